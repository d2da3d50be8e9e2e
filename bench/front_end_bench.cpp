// The front-end on ordinary Persian text against espeak-ng's own phonemizer
// on the same text. The text is the development corpus's sentences (labels
// stripped) when ../shared/data is there, else generated text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "generated_lexicon.h"
#include "host/espeak_engine.h"
#include "host/windows1256.h"
#include "lexicon/lexicon_store.h"
#include "speech/front_end.h"

namespace relvo::speech {
namespace {

constexpr std::size_t kTextBytes = 200 * 1024;
constexpr int kLexiconWords = 20000;

// "word/1 word/0 ..." lines: the words, without their labels.
std::string CorpusText() {
  std::ifstream in(std::filesystem::path(RELVO_SOURCE_DIR) / "../shared/data/dev/ezafe_dev.tsv");
  std::string text;
  for (std::string line; std::getline(in, line) && text.size() < kTextBytes;) {
    std::istringstream tokens(line);
    for (std::string token; tokens >> token;) text += token.substr(0, token.rfind('/')) + ' ';
    text += '\n';
  }
  return text;
}

// UTF-8 text to read: the corpus, or generated words in sentences.
const std::string& Utf8Text() {
  static const std::string text = [] {
    std::string corpus = CorpusText();
    if (!corpus.empty()) return corpus;
    std::mt19937 random(200);
    while (corpus.size() < kTextBytes) {
      corpus += bench::GeneratedWord(random, 2, 7) + (random() % 12 == 0 ? ". " : " ");
    }
    return corpus;
  }();
  return text;
}

// A lexicon of ordinary size: generated words and a few affixes.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder =
      bench::CompileGeneratedLexicon("front-end", [](const std::filesystem::path& src) {
        std::mt19937 random(kLexiconWords);
        std::vector<std::string> words;
        for (int i = 0; i < kLexiconWords; ++i) words.push_back(bench::GeneratedWord(random, 2, 7));
        bench::WriteWords(src / "words.tsv", words);
        std::ofstream suffixes(src / "suffixes.tsv");
        suffixes << "affix\tpron\tvowelled\tfeatures\tfurther\tattach_tags\tresult_tags\n"
                 << "ها\thA\tها\t\t\tN1,\tN2,\n"
                 << "ی\ti\tی\tNakareh,\t\tN1,\tN1,\n"
                 << "ی\ti\tی\tNesbat,\t\tN1,\tS1,\n"
                 << "ان\tAn\tان\t\t\tN1,\tN2,\n";
      });
  return folder;
}

void BM_FrontEnd(benchmark::State& state) {
  lexicon::LexiconStore store;
  store.OpenLexicon(DataFolder());
  FrontEndSettings settings;
  settings.words.cluster_vowel = "\xF6";
  FrontEnd front_end(store, settings);
  const std::string text = host::Utf8OrWindows1256(Utf8Text());
  for (auto _ : state) benchmark::DoNotOptimize(front_end.Analyse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Utf8Text().size()));
}
BENCHMARK(BM_FrontEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

// The slowest kind of word: a 60-letter run of pieces the lexicon knows,
// analysed alone (every cut of every compound search is tried).
void BM_LongWord(benchmark::State& state) {
  lexicon::LexiconStore store;
  store.OpenLexicon(DataFolder());
  std::mt19937 random(kLexiconWords);
  std::string piece;
  while (piece.size() != 6) piece = bench::GeneratedWord(random, 2, 7);  // three letters, in UTF-8
  std::string word;
  for (int i = 0; i < 20; ++i) word += piece;
  WordRecordBuilder builder(store, {"\xF6", false});
  const std::string text = host::Utf8OrWindows1256(word);
  for (auto _ : state) benchmark::DoNotOptimize(builder.AnalyseWord(text, 0, ""));
}
BENCHMARK(BM_LongWord)->Unit(benchmark::kMillisecond);

void BM_EspeakPhonemizer(benchmark::State& state) {
  host::EspeakEngine engine;
  for (auto _ : state) benchmark::DoNotOptimize(engine.TextToPhonemes(Utf8Text()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Utf8Text().size()));
}
BENCHMARK(BM_EspeakPhonemizer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace relvo::speech
