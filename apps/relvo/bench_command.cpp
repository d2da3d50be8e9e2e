// relvo bench ezafe FILE: how well the front-end places the Ezafe, against a
// corpus of sentences whose words are labelled "word/1" (Ezafe) or "word/0".
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "commands.h"
#include "host/windows1256.h"
#include "lexicon/lexicon_key.h"
#include "speech/front_end.h"

namespace relvo::app {
namespace {

// Tests one byte after UnifyLetters: ASCII letters and a fixed set of Windows-1256 byte values and
// ranges; anything else is left out of the alignment.
bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0x81 || c == 0x8D || c == 0x8E ||
         c == 0x90 || (c >= 0xC1 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDF) || c == 0xE1 ||
         (c >= 0xE3 && c <= 0xE6) || c == 0xED;
}

// Letters only: words are aligned by the letters they cover, whatever the
// spaces, half-spaces, signs and punctuation between them.
std::string Letters(std::string_view text) {
  std::string letters;
  // Gold words and analysed words both pass through UnifyLetters, so whatever it folds together
  // compares equal on both sides.
  for (const char c : lexicon::UnifyLetters(text)) {
    if (IsLetter(static_cast<unsigned char>(c))) letters += c;
  }
  return letters;
}

// Offsets count letters up to and including a word's last letter; a word with no letters gets the
// previous word's offset and overwrites it in `words`.
struct Labelled {
  std::string text;                          // the sentence without labels (Windows-1256)
  std::string letters;                       // its letters
  std::set<std::size_t> ends;                // letter offsets where a word with the Ezafe ends
  std::map<std::size_t, std::string> words;  // every word, by the offset where it ends
};

// Tokens split on whitespace and the label is what follows the last '/'; tokens with no '/' are
// dropped, and only "1" marks the Ezafe. Example: "ab/1 cd/0" gives letters "abcd", words {2:"ab",
// 4:"cd"}, ends {2}.
Labelled ParseLine(const std::string& line) {
  Labelled sentence;
  std::istringstream tokens(line);
  for (std::string token; tokens >> token;) {
    const std::size_t slash = token.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string word = host::Utf8OrWindows1256(token.substr(0, slash));
    sentence.text += word + ' ';
    sentence.letters += Letters(word);
    sentence.words[sentence.letters.size()] = word;
    if (token.substr(slash + 1) == "1") sentence.ends.insert(sentence.letters.size());
  }
  return sentence;
}

struct Counts {
  // `sentences` counts aligned sentences and `skipped` counts those whose letters differ;
  // `predicted`, `gold` and `true_positive` count Ezafe marks over the aligned sentences only.
  long true_positive = 0, predicted = 0, gold = 0, sentences = 0, skipped = 0;
  std::map<std::string, long> wrong;   // our word and its tags, given an Ezafe it lacks
  std::map<std::string, long> missed;  // the labelled word, not given its Ezafe
};

// Rebuilds the letter string over every sentence the front-end split the text into and keys each
// predicted Ezafe by its end offset; a prediction is right when a gold word ends at the same
// offset.
void Score(const Labelled& gold, const std::vector<speech::AnalysedSentence>& analysed,
           Counts& counts) {
  std::string letters;
  std::map<std::size_t, std::string> ends;  // our words with the Ezafe and their tags
  for (const auto& sentence : analysed) {
    for (const auto& word : sentence.words) {
      letters += Letters(word.Word);
      if (word.Kasreh) ends[letters.size()] = word.Word + " " + lexicon::PrintTags(word.Tags);
    }
  }
  if (letters != gold.letters) {  // numbers read as words, dates, dropped symbols
    ++counts.skipped;
    return;
  }
  ++counts.sentences;
  counts.predicted += static_cast<long>(ends.size());
  counts.gold += static_cast<long>(gold.ends.size());
  for (const auto& [end, word] : ends) {
    // Keyed by word plus tags, so one word read with different tags is tallied as separate errors.
    if (gold.ends.contains(end)) {
      ++counts.true_positive;
    } else {
      ++counts.wrong[word];
    }
  }
  for (const std::size_t end : gold.ends) {
    // at() finds the key, because ParseLine records a word at every offset it adds to ends.
    if (!ends.contains(end)) ++counts.missed[gold.words.at(end)];
  }
}

// Negating the counts lets an ascending sort put the largest first, with ties in byte order of the
// word. Example: {a:2, b:5, c:2} prints b 5, a 2, c 2.
void PrintMostFrequent(const std::string& label, const std::map<std::string, long>& tally,
                       int count, const CommonOptions& common) {
  std::vector<std::pair<long, std::string>> sorted;
  for (const auto& [word, n] : tally) sorted.emplace_back(-n, word);
  std::sort(sorted.begin(), sorted.end());
  // With the default --errors 0, nothing is printed.
  for (int i = 0; i < count && i < static_cast<int>(sorted.size()); ++i) {
    PrintLine(label + "\t" + sorted[i].second + "\t" + std::to_string(-sorted[i].first), common);
  }
}

void RunEzafe(const std::string& file, int errors, const CommonOptions& common) {
  std::ifstream in(file);
  if (!in) throw CommandError(file + ": cannot open");
  host::IniFile settings = LoadSettings(common);
  // Applied after the user's --set overrides, so those cannot turn Analyse_Kasre off.
  settings.Override("Setting", "Analyse_Kasre", "1");
  lexicon::LexiconStore store(lexicon::ReadLexiconSwitches(settings));
  store.OpenLexicon(DataFolder(common));
  speech::FrontEnd front_end(store, speech::ReadFrontEndSettings(settings));
  Counts counts;
  for (std::string line; std::getline(in, line);) {
    const Labelled gold = ParseLine(line);
    // Lines with no letters (blank, or with no labelled tokens) count neither as sentences nor as
    // skipped.
    if (!gold.letters.empty()) Score(gold, front_end.Analyse(gold.text), counts);
  }
  // A zero denominator gives 0 rather than NaN. Example: 8 correct of 10 predicted and 16 gold
  // gives precision 0.8, recall 0.5, f1 = 0.8/1.3 ≈ 0.615.
  const double precision =
      counts.predicted ? static_cast<double>(counts.true_positive) / counts.predicted : 0;
  const double recall = counts.gold ? static_cast<double>(counts.true_positive) / counts.gold : 0;
  const double f1 = precision + recall > 0 ? 2 * precision * recall / (precision + recall) : 0;
  std::cout << "sentences\t" << counts.sentences << "\nskipped\t" << counts.skipped
            << "\npredicted\t" << counts.predicted << "\ngold\t" << counts.gold << "\ncorrect\t"
            << counts.true_positive << "\nprecision\t" << precision << "\nrecall\t" << recall
            << "\nf1\t" << f1 << '\n';
  PrintMostFrequent("wrong", counts.wrong, errors, common);
  PrintMostFrequent("missed", counts.missed, errors, common);
}

}  // namespace

void AddBenchCommand(CLI::App& app, const CommonOptions& common) {
  CLI::App* bench = app.add_subcommand("bench", "measures the front-end against labelled data");
  // A bare "bench" with no subcommand is rejected by CLI11.
  bench->require_subcommand(1);
  // Held by shared_ptr so the values outlive this function for the callback.
  auto file = std::make_shared<std::string>();
  auto errors = std::make_shared<int>(0);
  CLI::App* ezafe = bench->add_subcommand("ezafe", "Ezafe precision and recall");
  ezafe->add_option("FILE", *file, "sentences of word/1 (Ezafe) and word/0 tokens")->required();
  ezafe->add_option("--errors", *errors, "also list the N most frequent errors of each kind");
  ezafe->footer(
      "Runs the front-end with Setting.Analyse_Kasre on over each line and compares the words "
      "given the Ezafe with the labels, aligning words by their letters (sentences whose letters "
      "differ, as when numbers are read as words, are skipped and counted). Prints "
      "tab-separated lines: sentences, skipped, predicted, gold, correct, precision, recall, f1. "
      "With --errors N, then up to N lines \"wrong WORD TAGS COUNT\" (words given an Ezafe "
      "they lack, with their tags) and N lines \"missed WORD COUNT\" (labelled words not given "
      "theirs), most frequent first.");
  ezafe->callback([file, errors, &common] { RunEzafe(*file, *errors, common); });
  AddBenchLexiconCommand(*bench, common);
}

}  // namespace relvo::app
