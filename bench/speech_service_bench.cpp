// The speech service on the dictionaries the build ships, with the voices
// replaced by the virtual-time doubles: only the service's own work (the
// queue, sentence cutting, the front-end, units and the .pho text) is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "host/testing/manual_event_loop.h"
#include "host/testing/scripted_keyboard.h"
#include "host/windows1256.h"
#include "speech/testing/fake_voices.h"
#include "speech/tts.h"

namespace relvo::speech {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kTextBytes = 200 * 1024;
// Each sentence takes this long to "speak"; the loop moves on in such steps.
constexpr auto kSpeakTime = 10ms;

// Twelve words, with a few Ezafe places in them.
constexpr const char* kSentence = "امروز صبح برادرم با دوستانش به کتابخانه جدید و بزرگ شهر رفت.";

std::filesystem::path ShippedDataFolder() {
  return std::filesystem::path(RELVO_BUILD_HOME) / "Data";
}

bool HaveShippedData() { return std::filesystem::exists(ShippedDataFolder() / "Words.Dat"); }

// A program folder holding only the speech settings.
const std::filesystem::path& ProgramFolder() {
  static const std::filesystem::path folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "relvo-speech-service-bench";
    std::filesystem::create_directories(path);
    std::ofstream(path / "VuvAdid.INI") << "[Speech]\nSpeechFlag=2\n";
    return path;
  }();
  return folder;
}

// The service with the doubles, as the unit tests make it.
struct Service {
  explicit Service(bool ezafe) {
    SpeechParts parts;
    parts.sound_store = std::make_unique<testing::FakeSoundStore>();
    parts.player = std::make_unique<testing::FakeSoundPlayer>(loop, kSpeakTime);
    auto voice = std::make_unique<testing::FakeDiphoneVoice>(loop, kSpeakTime);
    diphone = voice.get();
    parts.diphone = std::move(voice);
    parts.make_hts = [this](const std::filesystem::path&) {
      return std::make_unique<testing::FakeHtsVoice>(loop, kSpeakTime);
    };
    parts.make_eci = [this] { return std::make_unique<testing::FakeEciVoice>(loop, kSpeakTime); };
    tts = std::make_unique<TTTS>(host::IniFile(ProgramFolder(), "VuvAdid.INI"),
                                 ServicePaths{ProgramFolder(), ShippedDataFolder()}, loop, keys,
                                 std::move(parts));
    if (ezafe) tts->SetSpeechFlag(2);
    tts->OnEnd = [this](bool finished) { finished_ = finished_ || finished; };
  }

  // Speaks `text` and moves virtual time on until the queue is empty.
  void SpeakAll(const std::string& text) {
    finished_ = false;
    tts->Speak(text, false);
    while (!finished_) loop.Advance(kSpeakTime);
  }

  host::testing::ManualEventLoop loop;
  host::testing::ScriptedKeyboard keys;
  testing::FakeDiphoneVoice* diphone = nullptr;
  std::unique_ptr<TTTS> tts;

 private:
  bool finished_ = false;
};

// One service per variant: opening the dictionaries is not what is measured.
Service& SharedService(bool ezafe) {
  static Service plain(false);
  static Service with_ezafe(true);
  return ezafe ? with_ezafe : plain;
}

void BM_SpeakToFirstVoiceInput(benchmark::State& state) {
  if (!HaveShippedData()) {
    state.SkipWithError("no shipped dictionaries; build the relvo_data target");
    return;
  }
  Service& service = SharedService(state.range(0) != 0);
  const std::string text = host::Utf8ToWindows1256(kSentence);
  for (auto _ : state) {
    // Speak hands the first sentence to the voice before it returns.
    service.tts->Speak(text, false);
    state.PauseTiming();
    if (service.diphone->spoken.size() != 1) {
      state.SkipWithError("the diphone voice got no input");
      break;
    }
    service.tts->Stop();
    service.diphone->spoken.clear();
    service.diphone->spoken_at.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpeakToFirstVoiceInput)
    ->ArgName("ezafe")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The development corpus's sentences, labels stripped, one a line, up to
// kTextBytes of UTF-8; words with no Windows-1256 form are left out.
// Empty when the corpus is not there.
struct CorpusText {
  std::string utf8;
  std::string windows1256;
};

const CorpusText& Corpus() {
  static const CorpusText corpus = [] {
    CorpusText text;
    std::ifstream in(std::filesystem::path(RELVO_SOURCE_DIR) / "../shared/data/dev/ezafe_dev.tsv");
    for (std::string line; std::getline(in, line) && text.utf8.size() < kTextBytes;) {
      std::istringstream tokens(line);
      for (std::string token; tokens >> token;) {
        const std::string word = token.substr(0, token.rfind('/'));
        try {
          text.windows1256 += host::Utf8ToWindows1256(word) + ' ';
          text.utf8 += word + ' ';
        } catch (const host::EncodingError&) {
        }
      }
      text.utf8 += '\n';
      text.windows1256 += '\n';
    }
    return text;
  }();
  return corpus;
}

void BM_VoiceInputThroughput(benchmark::State& state) {
  if (!HaveShippedData()) {
    state.SkipWithError("no shipped dictionaries; build the relvo_data target");
    return;
  }
  const CorpusText& text = Corpus();
  if (text.utf8.empty()) {
    state.SkipWithError("no corpus at ../shared/data/dev/ezafe_dev.tsv");
    return;
  }
  Service& service = SharedService(state.range(0) != 0);
  std::size_t sentences = 0;
  for (auto _ : state) {
    service.SpeakAll(text.windows1256);
    state.PauseTiming();
    sentences = service.diphone->spoken.size();
    service.diphone->spoken.clear();
    service.diphone->spoken_at.clear();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.utf8.size()));
  state.counters["sentences"] = static_cast<double>(sentences);
  state.counters["cp1256_bytes"] = static_cast<double>(text.windows1256.size());
}
BENCHMARK(BM_VoiceInputThroughput)
    ->ArgName("ezafe")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace relvo::speech
