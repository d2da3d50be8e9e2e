// relvo say: the main job.
#include <iostream>
#include <memory>

#include "commands.h"
#include "host/espeak_engine.h"
#include "host/pulse_audio_sink.h"
#include "host/wav_file_sink.h"
#include "speech/bare_word_speaker.h"

namespace relvo::app {
namespace {

constexpr char kFallbackWav[] = "relvo-say.wav";

struct SayOptions {
  std::string out;
  std::optional<std::string> text;
};

// The sound device when one answers, else a WAV file in the current folder.
std::unique_ptr<host::AudioSink> OpenSink(const SayOptions& say, int sample_rate_hz) {
  if (!say.out.empty()) {
    auto file = std::make_unique<host::WavFileSink>(say.out);
    file->Open(sample_rate_hz);
    return file;
  }
  auto device = std::make_unique<host::PulseAudioSink>("relvo");
  try {
    device->Open(sample_rate_hz);
    return device;
  } catch (const std::runtime_error& e) {
    std::cerr << "relvo: " << e.what() << "; writing " << kFallbackWav << " instead\n";
  }
  auto file = std::make_unique<host::WavFileSink>(kFallbackWav);
  file->Open(sample_rate_hz);
  return file;
}

// Opens the sink lazily, once the engine's rate is known.
class DeferredSink : public host::AudioSink {
 public:
  explicit DeferredSink(const SayOptions& say) : say_(say) {}
  void Open(int sample_rate_hz) override { sink_ = OpenSink(say_, sample_rate_hz); }
  void Write(std::span<const std::int16_t> samples) override { sink_->Write(samples); }
  void Drain() override { sink_->Drain(); }
  void Stop() override { sink_->Stop(); }

 private:
  const SayOptions& say_;
  std::unique_ptr<host::AudioSink> sink_;
};

void RunSay(const SayOptions& say, const CommonOptions& common) {
  const std::string text = TextArgument(say.text, "TEXT");
  const std::string cluster_vowel = LoadSettings(common).ReadText("Setting", "Erab_NotFound", "");
  host::EspeakEngine engine;
  DeferredSink sink(say);
  const std::size_t samples = speech::SpeakBareWords(text, cluster_vowel, engine, sink);
  if (samples == 0) std::cerr << "relvo: nothing to say in this text\n";
}

}  // namespace

void AddSayCommand(CLI::App& app, const CommonOptions& common) {
  auto say = std::make_shared<SayOptions>();
  CLI::App* cmd = app.add_subcommand("say", "speaks a Persian text");
  cmd->add_option("--out", say->out, "write the sound to this WAV file instead of the device");
  cmd->add_option("TEXT", say->text, "the text (default: standard input)");
  cmd->footer(
      "Speaks each word through the bare-word letter-to-phoneme rules and espeak-ng's Persian "
      "phonemes (a stand-in until the dictionaries and voices exist). Sound goes to the sound "
      "device; with --out, or when no sound device answers, to a 16-bit mono WAV file "
      "(relvo-say.wav in the current folder when --out is not given). Prints nothing on success.");
  cmd->callback([say, &common] { RunSay(*say, common); });
}

}  // namespace relvo::app
