// The lexicon store on a generated dictionary of ordinary size: how long
// opening takes, what it holds in memory, and how fast a word is found.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "generated_lexicon.h"
#include "lexicon/lexicon_store.h"

namespace relvo::lexicon {
namespace {

constexpr int kWords = 100000;

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder =
      bench::CompileGeneratedLexicon("lexicon", [](const std::filesystem::path& src) {
        std::mt19937 random(kWords);
        std::vector<std::string> words;
        for (int i = 0; i < kWords; ++i) words.push_back(bench::GeneratedWord(random, 2, 8));
        bench::WriteWords(src / "words.tsv", words);
      });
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
