// relvo say: the main job, through the speech service.
#include <iostream>
#include <memory>

#include "commands.h"
#include "host/espeak_engine.h"
#include "host/pulse_audio_sink.h"
#include "host/wav_file_sink.h"
#include "service.h"
#include "voices/diphone_voice.h"

namespace relvo::app {
namespace {

constexpr char kFallbackWav[] = "relvo-say.wav";
constexpr int kDiphoneVoice = 2;

struct SayOptions {
  std::optional<int> voice;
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

// Counts what it is given, so an empty text can be reported.
class CountingSink : public host::AudioSink {
 public:
  explicit CountingSink(std::unique_ptr<host::AudioSink> sink) : sink_(std::move(sink)) {}
  void Open(int sample_rate_hz) override { sink_->Open(sample_rate_hz); }
  void Write(std::span<const std::int16_t> samples) override {
    written += samples.size();
    sink_->Write(samples);
  }
  void Drain() override { sink_->Drain(); }
  void Stop() override { sink_->Stop(); }
  std::size_t written = 0;

 private:
  std::unique_ptr<host::AudioSink> sink_;
};

void RunSay(const SayOptions& say, const CommonOptions& common) {
  const std::string text = TextArgument(say.text, "TEXT");
  const int voice = say.voice.value_or(
      static_cast<int>(LoadSettings(common).ReadInteger("Speech", "SpeechFlag", 2)));
  if (voice != kDiphoneVoice) {
    throw CommandError("voice " + std::to_string(voice) +
                       " is not built yet; only voice 2 (the diphone voice) speaks");
  }
  host::PollEventLoop loop;
  host::NoKeyboard keys;
  host::EspeakEngine engine;
  std::unique_ptr<host::AudioSink> device;
  try {
    device = OpenSink(say, engine.sample_rate_hz());
  } catch (const std::runtime_error& e) {
    throw CommandError(e.what());
  }
  CountingSink sink(std::move(device));
  speech::SpeechParts parts;
  parts.diphone = std::make_unique<voices::PhoDiphoneVoice>(loop, engine, sink);
  auto tts = MakeService(common, loop, keys, std::move(parts));
  tts->SetSpeechFlag(voice);
  SpeakToTheEnd(*tts, loop, text);
  sink.Drain();
  if (sink.written == 0) std::cerr << "relvo: nothing to say in this text\n";
}

}  // namespace

void AddSayCommand(CLI::App& app, const CommonOptions& common) {
  auto say = std::make_shared<SayOptions>();
  CLI::App* cmd = app.add_subcommand("say", "speaks a Persian text");
  cmd->add_option("--voice", say->voice, "the voice, 0-4 (default: the setting Speech.SpeechFlag)");
  cmd->add_option("--out", say->out, "write the sound to this WAV file instead of the device");
  cmd->add_option("TEXT", say->text, "the text (default: standard input)");
  cmd->footer(
      "Speaks the text through the speech service, sentence by sentence, with the selected "
      "voice. Voice 2, the diphone voice, is rendered through espeak-ng's Persian phonemes "
      "from the .pho text (a stand-in while no diphone synthesiser is installed); the other "
      "voices are not built yet and are refused with exit status 1. Latin sentences need the "
      "ECI voice and are passed over. Sound goes to the sound device; with --out, or when no "
      "sound device answers, to a 16-bit mono WAV file (relvo-say.wav in the current folder "
      "when --out is not given). Prints nothing on success.");
  cmd->callback([say, &common] { RunSay(*say, common); });
}

}  // namespace relvo::app
