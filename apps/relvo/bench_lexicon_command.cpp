// relvo bench lexicon: how much of real Persian text the shipped dictionaries
// and the morphology cover, and how often the word records say a word the way
// a pronunciation list does, next to espeak-ng's own reading of the same words.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "commands.h"
#include "host/espeak_engine.h"
#include "host/windows1256.h"
#include "lexicon/lexicon_key.h"
#include "speech/front_end.h"
#include "speech/text_preparation.h"
#include "speech/tokens.h"
#include "speech/word_records.h"

namespace relvo::app {
namespace {

struct LexiconBenchOptions {
  std::string ezafe = "../shared/data/dev/ezafe_dev.tsv";
  std::string frequency = "../shared/data/hazm/words.dat";
  std::string g2p = "../shared/data/dev/g2p_dev.tsv";
  std::size_t top = 20000;
};

bool IsPersianLetter(unsigned char c) {
  return c == 0x81 || c == 0x8D || c == 0x8E || c == 0x90 || c == 0x98 ||
         (c >= 0xC1 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDF) || c == 0xE1 ||
         (c >= 0xE3 && c <= 0xE6) || c == 0xEC || c == 0xED;
}

bool HasPersianLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return IsPersianLetter(static_cast<unsigned char>(c)); });
}

// Persian and Arabic digits are folded to ASCII on the way in.
bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A word form from a file in Windows-1256, or nothing when it has no form there.
std::optional<std::string> Convert(std::string_view utf8) {
  try {
    return host::Utf8ToWindows1256(utf8);
  } catch (const host::EncodingError&) {
    return std::nullopt;
  }
}

std::ifstream Open(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw CommandError(file + ": cannot open");
  return in;
}

double Share(double part, double whole) { return whole > 0 ? part / whole : 0; }

std::string Fixed(double value, int decimals = 4) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

using Clock = std::chrono::steady_clock;

void PrintTime(const std::string& name, Clock::time_point start) {
  const std::chrono::duration<double> took = Clock::now() - start;
  std::cout << name << " time (s): " << Fixed(took.count(), 3) << '\n';
}

// What the word-record builder makes of one written word. A word written
// with half-spaces is cut into its parts as the front-end cuts a text.
struct WordResult {
  bool analysed = false;  // every part has a dictionary, affix or morphological reading
  std::string pron;       // the parts' pronunciations joined
};

class WordAnalyser {
 public:
  explicit WordAnalyser(const CommonOptions& common)
      : settings_(LoadSettings(common)), store_(lexicon::ReadLexiconSwitches(settings_)) {
    store_.OpenLexicon(DataFolder(common));
    builder_ = std::make_unique<speech::WordRecordBuilder>(
        store_, speech::ReadFrontEndSettings(settings_).words);
  }

  // `word` is Windows-1256 and has a Persian letter.
  const WordResult& Analyse(const std::string& word) {
    const auto known = cache_.find(word);
    if (known != cache_.end()) return known->second;
    std::vector<std::string> tokens;
    for (std::string& token : speech::SplitTokens(speech::NormalizeText(word))) {
      if (HasPersianLetter(token)) tokens.push_back(std::move(token));
    }
    WordResult result;
    result.analysed = !tokens.empty();
    for (const analysis::TWordInfo& record : builder_->AnalyseWords(tokens)) {
      // An affix written apart ("mi" of "mi-Savad", "hA" of "An-hA") is a
      // reading of the affix table even though it carries no tags.
      // The bare-word fallback has the same kind but no affix readings.
      const lexicon::TLexData& lex = record.Entries.front().lex;
      const bool affix = lex.kind == lexicon::TLexData::kAffixes && !lex.affixes.empty();
      result.analysed = result.analysed && (!record.Tags.empty() || affix);
      result.pron += record.Pron;
    }
    return cache_.emplace(word, std::move(result)).first->second;
  }

 private:
  host::IniFile settings_;
  lexicon::LexiconStore store_;
  std::unique_ptr<speech::WordRecordBuilder> builder_;
  std::unordered_map<std::string, WordResult> cache_;
};

// The `limit` most frequent forms, most frequent first, ties in byte order.
void PrintTop(const std::string& name, const std::map<std::string, long>& counts, std::size_t limit,
              const CommonOptions& common) {
  std::vector<std::pair<std::string, long>> sorted(counts.begin(), counts.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (sorted.size() > limit) sorted.resize(limit);
  for (const auto& [form, count] : sorted) {
    PrintLine(name + " unanalysed: " + form + ' ' + std::to_string(count), common);
  }
}

constexpr std::size_t kShownForms = 30;
constexpr std::size_t kShownMisses = 40;

void MeasureEzafeFile(std::ifstream& in, WordAnalyser& analyser, const CommonOptions& common) {
  const Clock::time_point start = Clock::now();
  long tokens = 0, analysed = 0, unconverted = 0;
  std::map<std::string, long> missing;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    for (std::string field; fields >> field;) {
      const std::size_t slash = field.rfind('/');
      if (slash == std::string::npos) continue;
      const std::optional<std::string> word = Convert(field.substr(0, slash));
      if (!word) {
        ++unconverted;
        continue;
      }
      if (!HasPersianLetter(*word) || HasDigit(*word)) continue;
      ++tokens;
      if (analyser.Analyse(*word).analysed) {
        ++analysed;
      } else {
        ++missing[lexicon::UnifyLetters(*word)];  // one line for both kafs and yehs
      }
    }
  }
  std::cout << "ezafe tokens: " << tokens << "\nezafe analysed: " << analysed
            << "\nezafe share: " << Fixed(Share(analysed, tokens))
            << "\nezafe skipped (no Windows-1256 form): " << unconverted << '\n';
  PrintTop("ezafe", missing, kShownForms, common);
  PrintTime("ezafe", start);
}

void MeasureFrequencyFile(std::ifstream& in, std::size_t top, WordAnalyser& analyser,
                          const CommonOptions& common) {
  const Clock::time_point start = Clock::now();
  std::vector<std::pair<std::string, long>> forms;
  long unconverted = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string form;
    long count = 0;
    if (!std::getline(fields, form, '\t') || !(fields >> count)) continue;
    const std::optional<std::string> word = Convert(form);
    if (!word) {
      ++unconverted;
      continue;
    }
    if (HasPersianLetter(*word) && !HasDigit(*word)) forms.emplace_back(*word, count);
  }
  std::stable_sort(forms.begin(), forms.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (forms.size() > top) forms.resize(top);
  long analysed = 0;
  double total = 0, covered = 0;
  std::map<std::string, long> missing;
  for (const auto& [word, count] : forms) {
    total += count;
    if (analyser.Analyse(word).analysed) {
      ++analysed;
      covered += count;
    } else {
      missing[lexicon::UnifyLetters(word)] += count;
    }
  }
  std::cout << "frequency forms: " << forms.size() << "\nfrequency analysed: " << analysed
            << "\nfrequency share: " << Fixed(Share(analysed, forms.size()))
            << "\nfrequency weighted share: " << Fixed(Share(covered, total))
            << "\nfrequency skipped (no Windows-1256 form): " << unconverted << '\n';
  PrintTop("frequency", missing, kShownForms, common);
  PrintTime("frequency", start);
}

bool IsVowel(char c) {
  return c == 'A' || c == 'a' || c == 'e' || c == 'o' || c == 'i' || c == 'u';
}

// The two spellings compared on equal terms: no spaces, no leading glottal
// stop (the list never writes it), and the diphthong written "oo" by the list
// and "ov" by us (before a consonant or at the end) both as "O".
std::string Normalise(std::string_view phonemes) {
  std::string letters;
  for (const char c : phonemes) {
    if (c != ' ') letters += c;
  }
  if (!letters.empty() && letters.front() == 'w') letters.erase(0, 1);
  std::string out;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const bool next_o = i + 1 < letters.size() && letters[i + 1] == 'o';
    const bool next_v = i + 1 < letters.size() && letters[i + 1] == 'v';
    const bool then_consonant = i + 2 >= letters.size() || !IsVowel(letters[i + 2]);
    if (letters[i] == 'o' && (next_o || (next_v && then_consonant))) {
      out += 'O';
      ++i;
    } else {
      out += letters[i];
    }
  }
  return out;
}

// espeak-ng's mnemonics in our letters: the inverse of host::EspeakMnemonic,
// plus its plain "r". Limits: stress marks, length marks, variant digits
// ("q1") and the "_" and "-" it puts between the parts of a compound are
// dropped, so a vowel it tells apart only by length reads as the short one;
// "tS" and "dZ" always read as the affricates, though "t" then "S" would be
// written the same; anything else it might write is dropped, which makes the
// word a miss unless the sound was silent.
std::string FromEspeak(std::string_view mnemonics) {
  static constexpr std::string_view kSame = "AaeoiubptdkgqfszSZxmnlvh";
  std::string out;
  for (std::size_t i = 0; i < mnemonics.size(); ++i) {
    const std::string_view rest = mnemonics.substr(i);
    if (rest.starts_with("dZ") || rest.starts_with("tS")) {
      out += rest.front() == 'd' ? 'j' : 'C';
      ++i;
    } else if (rest.front() == 'R' || rest.front() == 'r') {
      out += 'r';
    } else if (rest.front() == 'j') {
      out += 'y';
    } else if (rest.front() == '?') {
      out += 'w';
    } else if (kSame.find(rest.front()) != std::string_view::npos) {
      out += rest.front();
    }
  }
  return out;
}

// The list often writes our "A" as "a": a second figure that forgives it.
bool SameButForA(std::string a, std::string b) {
  std::replace(a.begin(), a.end(), 'A', 'a');
  std::replace(b.begin(), b.end(), 'A', 'a');
  return a == b;
}

struct Agreement {
  long exact = 0, but_for_a = 0;
  void Add(const std::string& ours, const std::string& theirs) {
    exact += ours == theirs;
    but_for_a += SameButForA(ours, theirs);
  }
};

void MeasureG2pFile(std::ifstream& in, WordAnalyser& analyser, const CommonOptions& common) {
  Clock::time_point start = Clock::now();
  std::vector<std::pair<std::string, std::string>> words;  // UTF-8 word, its phonemes
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    words.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  Agreement agreement;
  long unconverted = 0;
  std::vector<std::string> misses;
  for (const auto& [utf8, listed] : words) {
    const std::optional<std::string> word = Convert(utf8);
    if (!word) ++unconverted;
    const std::string ours = word ? Normalise(analyser.Analyse(*word).pron) : std::string();
    const std::string theirs = Normalise(listed);
    agreement.Add(ours, theirs);
    if (ours != theirs && misses.size() < kShownMisses) {
      misses.push_back((word ? *word : "?") + ' ' + ours + ' ' + theirs);
    }
  }
  const auto size = static_cast<double>(words.size());
  std::cout << "g2p words: " << words.size() << "\ng2p matches: " << agreement.exact
            << "\ng2p accuracy: " << Fixed(Share(agreement.exact, size))
            << "\ng2p accuracy (A and a as one): " << Fixed(Share(agreement.but_for_a, size))
            << "\ng2p skipped (no Windows-1256 form): " << unconverted << '\n';
  for (const std::string& miss : misses) PrintLine("g2p miss: " + miss, common);
  PrintTime("g2p", start);

  start = Clock::now();
  try {
    host::EspeakEngine espeak;
    Agreement espeak_agreement;
    for (const auto& [utf8, listed] : words) {
      espeak_agreement.Add(Normalise(FromEspeak(espeak.TextToPhonemes(utf8))), Normalise(listed));
    }
    std::cout << "espeak matches: " << espeak_agreement.exact
              << "\nespeak accuracy (approximate mapping): "
              << Fixed(Share(espeak_agreement.exact, size))
              << "\nespeak accuracy (approximate mapping, A and a as one): "
              << Fixed(Share(espeak_agreement.but_for_a, size)) << '\n';
  } catch (const std::runtime_error& error) {
    std::cout << "espeak accuracy: unavailable (" << error.what() << ")\n";
  }
  PrintTime("espeak", start);
}

void RunLexiconBench(const LexiconBenchOptions& options, const CommonOptions& common) {
  // Every file is opened before the slow work starts.
  std::ifstream ezafe = Open(options.ezafe);
  std::ifstream frequency = Open(options.frequency);
  std::ifstream g2p = Open(options.g2p);
  WordAnalyser analyser(common);
  MeasureEzafeFile(ezafe, analyser, common);
  MeasureFrequencyFile(frequency, options.top, analyser, common);
  MeasureG2pFile(g2p, analyser, common);
}

}  // namespace

void AddBenchLexiconCommand(CLI::App& bench, const CommonOptions& common) {
  auto options = std::make_shared<LexiconBenchOptions>();
  CLI::App* cmd = bench.add_subcommand("lexicon", "coverage and pronunciation of the dictionaries");
  cmd->add_option("--ezafe", options->ezafe, "sentences of word/1 and word/0 tokens")
      ->capture_default_str();
  cmd->add_option("--frequency", options->frequency, "word TAB count TAB tags lines")
      ->capture_default_str();
  cmd->add_option("--g2p", options->g2p, "word TAB phonemes lines (a first '#' line is skipped)")
      ->capture_default_str();
  cmd->add_option("--top", options->top, "how many of the most frequent forms to measure")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  cmd->footer(
      "A word counts as analysed when the word records the front-end builds for it (a word "
      "written with half-spaces gives one record per part) all have tags (a dictionary entry or "
      "a morphological reading) or are an affix written apart, none being the bare-word "
      "fallback. Prints 'name: value' lines:\n"
      "  ezafe tokens, ezafe analysed, ezafe share: over the tokens of --ezafe (split at the last "
      "'/') that have a Persian letter and no digit;\n"
      "  frequency forms, frequency analysed, frequency share, frequency weighted share (by "
      "count): over the --top most frequent forms of --frequency with a Persian letter and no "
      "digit;\n"
      "  ezafe/frequency skipped (no Windows-1256 form): forms left out because they cannot be "
      "converted;\n"
      "  ezafe/frequency unanalysed: FORM COUNT, the 30 most frequent forms not analysed;\n"
      "  g2p words, g2p matches, g2p accuracy: our pronunciation against --g2p, both without "
      "spaces and a leading glottal stop w, the diphthong (the list's 'o o', our 'ov' before a "
      "consonant or at the end) written O; g2p accuracy (A and a as one): the same, forgiving "
      "the list's frequent 'a' for 'A'; g2p miss: WORD OURS THEIRS for the first 40 misses, "
      "both as compared;\n"
      "  espeak matches, espeak accuracy (approximate mapping) and its A-and-a figure: "
      "espeak-ng's reading of the same words, its mnemonics mapped to our letters without "
      "length or stress;\n"
      "  ezafe/frequency/g2p/espeak time (s): wall time of each measurement.\n"
      "Files default to ../shared/data (from the current folder); a missing file is an error.");
  cmd->callback([options, &common] { RunLexiconBench(*options, common); });
}

}  // namespace relvo::app
