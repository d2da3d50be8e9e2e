// Compound segmentation on a generated dictionary of ordinary size: an
// ordinary word, and a 60-letter run of one piece that is a word, a verb
// form, a prefix and a suffix, so every search has cuts to follow.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "generated_lexicon.h"
#include "host/windows1256.h"
#include "lexicon/lexicon_store.h"
#include "lexicon/segmentation.h"

namespace relvo::lexicon {
namespace {

constexpr int kWords = 20000;
constexpr const char* kPiece = "دوز";
constexpr int kRunCopies = 20;
constexpr const char* kStem = "بستنيك";  // a generated word stands between
constexpr const char* kPrefixes[] = {"مي", "ن", "ب", "بي", kPiece};
constexpr const char* kSuffixes[] = {"ها", "ان", "ي", "تر", "گان", "ات", "م", kPiece};

std::string Run() {
  std::string run;
  for (int i = 0; i < kRunCopies; ++i) run += kPiece;
  return run;
}

// Words of four to eight Persian letters, in UTF-8, none of them a piece of
// the run (so the run has few candidates and the figures measure the search).
std::set<std::string> GeneratedWords() {
  const std::string run = Run();
  std::mt19937 random(20000);
  std::set<std::string> words = {kPiece, kStem};
  while (static_cast<int>(words.size()) < kWords) {
    const std::string word = bench::GeneratedWord(random, 4, 8);
    if (run.find(word) == std::string::npos) words.insert(word);
  }
  return words;
}

void WriteAffixes(const std::filesystem::path& file, const auto& affixes) {
  std::ofstream out(file);
  out << "affix\tpron\tvowelled\tfeatures\tfurther\tattach_tags\tresult_tags\n";
  for (const char* affix : affixes) out << affix << "\tx\t" << affix << "\t\t\tN1,\tN1,\n";
}

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder =
      bench::CompileGeneratedLexicon("segmentation", [](const std::filesystem::path& src) {
        bench::WriteWords(src / "words.tsv", GeneratedWords());
        std::ofstream verbs(src / "verbs.tsv");
        verbs << "form\tvowelled\tpron\ttags\tfurther\tinfinitive\tinfinitive_key\thidden\n";
        for (const char* form : {kPiece, kStem}) {
          verbs << form << '\t' << form << "\tx\tF,\t\tx\tx\t0\n";
        }
        WriteAffixes(src / "prefixes.tsv", kPrefixes);
        WriteAffixes(src / "suffixes.tsv", kSuffixes);
      });
  return folder;
}

// Arguments: the compound type, and 0 for the ordinary word ("مي", a
// generated word, "ها"; 10 letters) or 1 for the run.
void BM_SplitCompound(benchmark::State& state) {
  LexiconStore store;
  store.OpenLexicon(DataFolder());
  Segmenter segmenter(store);
  const int type = static_cast<int>(state.range(0));
  const std::string word =
      host::Utf8ToWindows1256(state.range(1) == 0 ? std::string("مي") + kStem + "ها" : Run());
  std::size_t candidates = 0;
  for (auto _ : state) {
    candidates = segmenter.SplitCompound(1, word, type).size();
    benchmark::DoNotOptimize(candidates);
  }
  state.counters["letters"] = static_cast<double>(word.size());
  state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_SplitCompound)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"type", "run"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace relvo::lexicon
