// Text substitutions the store drives before a text is cut into words:
// abbreviations expanded, fixed phrases marked as one token.
#include <string>

#include "lexicon/lexicon_store.h"

namespace relvo::lexicon {
namespace {

// Marks a phrase token: the speech service reads a word between two of them
// as a marked phrase.
constexpr char kPhraseMark = '\xFF';

// Punctuation an abbreviation may stand against, in the order it is tried.
constexpr char kAbbreviationPunctuation[] = {'.', '"', ',', ':', '\xBA', '(', ')', '\xBF', '!'};

// Every occurrence, left to right, without rescanning what was put in.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start).append(to);
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

void ReplaceIfPresent(std::string& text, const std::string& from, const std::string& to) {
  if (text.find(from) != std::string::npos) ReplaceAll(text, from, to);
}

}  // namespace

void LexiconStore::ExpandAbbreviations(std::string& text) {
  if (text.empty() || text.front() != ' ') text.insert(text.begin(), ' ');
  if (text.back() != ' ') text += ' ';
  for (int k = 0; k < abbreviation_count_; ++k) {
    TAbbreviationEntry entry;
    // An empty abbreviation would match every gap between words.
    if (!ReadAbbreviation(k, entry) || entry.abbreviation.empty()) continue;
    const std::string& a = entry.abbreviation;
    const std::string spaced = " " + entry.expansion + " ";
    ReplaceIfPresent(text, " " + a + " ", spaced);
    for (const char c : kAbbreviationPunctuation) {
      ReplaceIfPresent(text, a + c, spaced);
      ReplaceIfPresent(text, c + a, spaced);
    }
  }
}

void LexiconStore::MarkPhrases(std::string& text) {
  for (int k = 0; k < phrase_count_; ++k) {
    TPhraseEntry entry;
    if (!ReadPhrase(k, entry) || entry.phrase.empty()) continue;
    ReplaceIfPresent(text, entry.phrase,
                     std::string(" ") + kPhraseMark + entry.token + kPhraseMark + " ");
  }
}

void LexiconStore::ApplyLexiconSubstitutions(std::string& text) {
  if (switches_.tabdil_abbreviation) ExpandAbbreviations(text);
  if (switches_.tabdil_ebarat) MarkPhrases(text);
}

}  // namespace relvo::lexicon
