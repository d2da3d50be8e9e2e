// Compound segmentation on a generated dictionary of ordinary size: an
// ordinary word, and a 60-letter run of one piece that is a word, a verb
// form, a prefix and a suffix, so every search has cuts to follow.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "host/windows1256.h"
#include "lexicon/lexicon_compiler.h"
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
  static const char* kLetters[] = {"ا", "ب", "پ", "ت", "ج", "چ", "خ", "د", "ر", "ز", "س", "ش",
                                   "ع", "ف", "ق", "ك", "گ", "ل", "م", "ن", "و", "ه", "ي"};
  const std::string run = Run();
  std::mt19937 random(20000);
  std::set<std::string> words = {kPiece, kStem};
  while (static_cast<int>(words.size()) < kWords) {
    std::string word;
    const int length = 4 + static_cast<int>(random() % 5);
    for (int j = 0; j < length; ++j) word += kLetters[random() % std::size(kLetters)];
    if (run.find(word) == std::string::npos) words.insert(word);
  }
  return words;
}

void WriteAffixes(const std::filesystem::path& file, const auto& affixes) {
  std::ofstream out(file);
  out << "affix\tpron\tvowelled\tfeatures\tfurther\tattach_tags\tresult_tags\n";
  for (const char* affix : affixes) out << affix << "\tx\t" << affix << "\t\t\tN1,\tN1,\n";
}

// Builds the data folder once per run, in the system's temporary folder.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    const auto root = std::filesystem::temp_directory_path() / "relvo-segmentation-bench";
    std::filesystem::create_directories(root / "src");
    std::ofstream words(root / "src" / "words.tsv");
    words << "word\tvowelled\ttags\tpron\tpreferred\n";
    for (const std::string& word : GeneratedWords()) {
      words << word << '\t' << word << "\tN1,\tkAlA\t1\n";
    }
    words.close();
    std::ofstream verbs(root / "src" / "verbs.tsv");
    verbs << "form\tvowelled\tpron\ttags\tfurther\tinfinitive\tinfinitive_key\thidden\n";
    for (const char* form : {kPiece, kStem})
      verbs << form << '\t' << form << "\tx\tF,\t\tx\tx\t0\n";
    verbs.close();
    WriteAffixes(root / "src" / "prefixes.tsv", kPrefixes);
    WriteAffixes(root / "src" / "suffixes.tsv", kSuffixes);
    const auto faults = CompileLexicon(root / "src", root / "data");
    if (!faults.empty()) throw std::runtime_error(faults.front());
    return root / "data";
  }();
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
