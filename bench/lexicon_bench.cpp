// The lexicon store on a generated dictionary of ordinary size: how long
// opening takes, what it holds in memory, and how fast a word is found.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lexicon/lexicon_compiler.h"
#include "lexicon/lexicon_store.h"

namespace relvo::lexicon {
namespace {

constexpr int kWords = 100000;

// Words of two to eight Persian letters, in UTF-8.
std::vector<std::string> GeneratedWords() {
  static const char* kLetters[] = {"ا", "ب", "پ", "ت", "ج", "چ", "خ", "د", "ر", "ز", "س", "ش",
                                   "ع", "ف", "ق", "ك", "گ", "ل", "م", "ن", "و", "ه", "ي"};
  std::mt19937 random(100000);
  std::vector<std::string> words;
  for (int i = 0; i < kWords; ++i) {
    std::string word;
    const int length = 2 + static_cast<int>(random() % 7);
    for (int j = 0; j < length; ++j) word += kLetters[random() % std::size(kLetters)];
    words.push_back(word);
  }
  return words;
}

// Builds the data folder once per run, in the system's temporary folder.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    const auto root = std::filesystem::temp_directory_path() / "relvo-lexicon-bench";
    std::filesystem::create_directories(root / "src");
    std::ofstream words(root / "src" / "words.tsv");
    words << "word\tvowelled\ttags\tpron\tpreferred\n";
    for (const std::string& word : GeneratedWords()) {
      words << word << '\t' << word << "\tN1,\tkAlA\t1\n";
    }
    words.close();
    const auto faults = CompileLexicon(root / "src", root / "data");
    if (!faults.empty()) throw std::runtime_error(faults.front());
    return root / "data";
  }();
  return folder;
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Each store opened stays open, so the resident growth per store is what one
// open lexicon holds in memory.
void BM_OpenLexicon(benchmark::State& state) {
  const auto& folder = DataFolder();
  std::vector<std::unique_ptr<LexiconStore>> stores;
  const long before = ResidentKilobytes();
  for (auto _ : state) {
    stores.push_back(std::make_unique<LexiconStore>());
    stores.back()->OpenLexicon(folder);
  }
  state.counters["resident_MB_per_store"] = static_cast<double>(ResidentKilobytes() - before) /
                                            1024.0 / static_cast<double>(stores.size());
}
BENCHMARK(BM_OpenLexicon)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FindWord(benchmark::State& state) {
  LexiconStore store;
  store.OpenLexicon(DataFolder());
  std::vector<std::string> keys;
  for (const std::u16string& key : store.words_table().keys()) keys.push_back(FromUtf16(key));
  std::mt19937 random(7);
  TWordEntry entry;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.FindWord(keys[random() % keys.size()], entry));
  }
}
BENCHMARK(BM_FindWord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace relvo::lexicon

BENCHMARK_MAIN();
