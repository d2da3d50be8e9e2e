// relvo voice-input: what the speech service hands each voice, sentence by
// sentence, printed instead of spoken.
#include <cstdio>
#include <iostream>
#include <memory>

#include "commands.h"
#include "host/windows1256.h"
#include "service.h"

namespace relvo::app {
namespace {

// voice is range-checked in RunVoiceInput, not by the option. It defaults to 2, the .pho voice.
struct VoiceInputOptions {
  int voice = 2;
  std::optional<std::string> text;
};

// Control bytes as \xNN, line ends as they read, the rest as UTF-8.
std::string Printable(const std::string& text) {
  // Bytes gather in run until a control byte interrupts, and then the run is converted from
  // Windows-1256 to UTF-8 in one piece.
  std::string shown;
  std::string run;
  const auto flush = [&] {
    shown += host::Windows1256ToUtf8(run);
    run.clear();
  };
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Carriage returns are dropped, so a CRLF line end prints as LF.
    if (c == '\r') continue;
    // Every other byte below 0x20 is escaped, tab included: byte 0x01 prints as \x01.
    if (u < 0x20 && c != '\n') {
      flush();
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
      shown += escaped;
      continue;
    }
    run += c;
  }
  // This flushes the last run, which no control byte followed.
  flush();
  return shown;
}

// Printer keeps track of whether any sentence has been printed, so sentences are separated by
// blank lines without a leading one.
class Printer {
 public:
  void Sentence(const std::string& text) {
    if (printed_) std::cout << '\n';
    std::cout << Printable(text);
    // A newline is added only when the text lacks one, so text ending in LF does not leave an
    // extra blank line. Empty text prints a single empty line.
    if (text.empty() || text.back() != '\n') std::cout << '\n';
    printed_ = true;
  }

 private:
  bool printed_ = false;
};

// A voice that prints what it is given and is done at once.
template <class Voice>
class PrintingVoice : public Voice {
 public:
  PrintingVoice(host::EventLoop& loop, Printer& printer) : loop_(loop), printer_(printer) {}
  void Speak(const std::string& text) override {
    printer_.Sentence(text);
    // Done is posted rather than called, so the service sees the voice finish only after Speak has
    // returned, from within the loop.
    loop_.Post([this] { this->Done(); });
  }
  void Stop() override {}

 private:
  host::EventLoop& loop_;
  Printer& printer_;
};

class PrintingHts : public PrintingVoice<speech::HtsVoice> {
 public:
  using PrintingVoice::PrintingVoice;
  // The file is only remembered, so voice_file reports what was loaded; no model is read.
  void LoadVoice(const std::filesystem::path& file, int) override { file_ = file; }
  std::filesystem::path voice_file() const override { return file_; }
  std::string symbol_chars() const override { return {}; }

 private:
  std::filesystem::path file_;
};

class PrintingEci : public PrintingVoice<speech::EciVoice> {
 public:
  using PrintingVoice::PrintingVoice;
  int rate() const override { return rate_; }
  void SetRate(int rate) override { rate_ = rate; }
  void SetVoiceNumber(int) override {}
  std::string AnnotationPrefix() const override { return {}; }

 private:
  // The rate is kept so that SetRate followed by rate() round-trips.
  int rate_ = 70;
};

// Units are "heard" at once; the service goes on to the next.
class SilentPlayer : public speech::SoundPlayer {
 public:
  explicit SilentPlayer(host::EventLoop& loop) : loop_(loop) {}
  // Any non-empty sound image counts as loaded.
  bool LoadSound(std::string_view image) override { return !image.empty(); }
  void Play() override {
    // Play posts the near-end callback at once, so the service moves to the next unit without
    // waiting.
    loop_.Post([this] { on_near_end_(); });
  }
  void PlayNow() override {}
  void Stop() override {}
  double TempoStep() const override { return 0; }
  void SetTempoStep(double) override {}
  void SetNearEnd(int, std::function<void()> on_near_end) override {
    on_near_end_ = std::move(on_near_end);
  }

 private:
  host::EventLoop& loop_;
  std::function<void()> on_near_end_;
};

void RunVoiceInput(const VoiceInputOptions& options, const CommonOptions& common) {
  // This check sits here because the --voice option itself has no range check.
  if (options.voice < 0 || options.voice > 4) throw CommandError("--voice must be 0 to 4");
  const std::string text = TextArgument(options.text, "TEXT");
  // loop and printer are declared before tts, so they are destroyed after it; the voices and the
  // player keep references to both.
  host::PollEventLoop loop;
  host::NoKeyboard keys;
  Printer printer;
  speech::SpeechParts parts;
  parts.player = std::make_unique<SilentPlayer>(loop);
  parts.diphone = std::make_unique<PrintingVoice<speech::DiphoneVoice>>(loop, printer);
  // The HTS voice is built only when the service asks for one with a voice file, which the double
  // records.
  parts.make_hts = [&](const std::filesystem::path& file) {
    auto hts = std::make_unique<PrintingHts>(loop, printer);
    hts->LoadVoice(file, 3);
    return hts;
  };
  parts.make_eci = [&] { return std::make_unique<PrintingEci>(loop, printer); };
  auto tts = MakeService(common, loop, keys, std::move(parts));
  // The voice number selects which voice the service feeds, and so what gets printed.
  tts->SetSpeechFlag(options.voice);
  // Recorded units are joined one per line and printed as one block, like a sentence.
  tts->OnRecordedUnits = [&printer](const speech::UnitList& units) {
    std::string lines;
    for (const std::string& unit : units) lines += unit + "\n";
    printer.Sentence(lines);
  };
  // Returns once the service reports that the queue ended.
  SpeakToTheEnd(*tts, loop, text);
}

}  // namespace

void AddVoiceInputCommand(CLI::App& app, const CommonOptions& common) {
  auto options = std::make_shared<VoiceInputOptions>();
  CLI::App* cmd =
      app.add_subcommand("voice-input", "prints what the speech service hands the voice");
  cmd->add_option("--voice", options->voice, "the voice, 0-4 (default 2)");
  cmd->add_option("TEXT", options->text, "the text (default: standard input)");
  cmd->footer(
      "Runs the text through the speech service as relvo say would and prints, for each "
      "sentence, what the service gives the voice, with a blank line between sentences: for "
      "voices 0 and 1 the units, one per line (a blank line ends each word's units); for 2 the "
      ".pho text; for 3 the ECI text; for 4 the full-context labels. Latin sentences show the "
      "ECI text for every voice. Line ends are printed as LF, other control bytes as \\xNN, "
      "Persian text as UTF-8. The ECI voice's rate and voice annotations and the HTS voice's "
      "symbol characters are those of stand-ins (none) until those voices are built.");
  cmd->callback([options, &common] { RunVoiceInput(*options, common); });
}

}  // namespace relvo::app
