/*
 * Shared helpers for the sentence passes. Cut and ReplaceFirst keep texts within a capacity.
 * LastWordEntry and LastVerbEntry search a word's entries from the back, and StemOf is built on
 * the first of them. ArticlePron looks up the text after the article in the store and picks the
 * reading by that text's first letter.
 */
#include "analysis/pass_support.h"

#include <algorithm>
#include <array>

#include "lexicon/lexicon_store.h"

namespace relvo::analysis::passes {
namespace {

using lexicon::TInfo;
using lexicon::TLexData;

constexpr std::string_view kArticle = "\xC7\xE1";  // ال
// ا ب ج ح خ ع غ ف ق ك م ه و ي
constexpr std::string_view kMoonLetters =
    "\xC7\xC8\xCC\xCD\xCE\xDA\xDB\xDD\xDE\xDF\xE3\xE5\xE6\xED";
// ت ث د ذ ر ز س ش ص ض ط ظ ل ن
constexpr std::string_view kSunLetters = "\xCA\xCB\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xE1\xE4";

constexpr std::array<std::string_view, 3> kNounOrVerb = {
    "\xE3\xD1\xCF",  // مرد
    "\xD4\xD3\xCA",  // شست
    "\xDF\xD1\xCF",  // كرد
};

// An entry counts only when its record is a word record with a non-empty headword, so word records
// with an empty headword are passed over by the reverse searches.
bool HasHeadword(const TInfo& entry) {
  return entry.lex.kind == TLexData::kWord && !entry.lex.word.word.empty();
}

bool HasVerbRecord(const TInfo& entry) {
  return entry.lex.kind == TLexData::kVerb && !entry.lex.verb.form.empty();
}

}  // namespace

std::string Cut(std::string_view text, std::size_t capacity) {
  return std::string(text.substr(0, capacity));
}

void ReplaceFirst(std::string& text, std::string_view old_text, std::string_view new_text,
                  std::size_t capacity) {
  if (old_text.empty()) return;
  const std::size_t at = text.find(old_text);
  if (at == std::string::npos) return;
  text.replace(at, old_text.size(), new_text);
  // The cut comes after the replacement, so a longer new_text still respects the capacity:
  // capacity 5, "abcde" with "b" replaced by "xyz" gives "axyzcde", cut to "axyzc".
  text.resize(std::min(text.size(), capacity));
}

std::string TagText(const TWordInfo& word) { return lexicon::PrintTags(word.Tags); }

// The search runs from the back, so the entry added last in analysis order wins.
const TInfo* LastWordEntry(const TWordInfo& word) {
  for (auto it = word.Entries.rbegin(); it != word.Entries.rend(); ++it) {
    if (HasHeadword(*it)) return &*it;
  }
  return nullptr;
}

TInfo* LastWordEntry(TWordInfo& word) {
  // The cast only removes the const that the forwarding call added, and the caller's word is
  // itself mutable.
  return const_cast<TInfo*>(LastWordEntry(static_cast<const TWordInfo&>(word)));
}

const TInfo* LastVerbEntry(const TWordInfo& word) {
  for (auto it = word.Entries.rbegin(); it != word.Entries.rend(); ++it) {
    if (HasVerbRecord(*it)) return &*it;
  }
  return nullptr;
}

std::string StemOf(const TWordInfo& word) {
  const TInfo* entry = LastWordEntry(word);
  return entry ? entry->lex.word.word : std::string();
}

bool IsNounOrVerbSpelling(std::string_view word) {
  return std::find(kNounOrVerb.begin(), kNounOrVerb.end(), word) != kNounOrVerb.end();
}

void RemoveWord(Sentence& sentence, std::size_t index) {
  // `index` must lie inside the sentence. Erasing shifts every later word down by one, so a loop
  // that removes a word must not also advance past the word that moved into its place.
  sentence.erase(sentence.begin() + static_cast<std::ptrdiff_t>(index));
}

bool HasArticle(std::string_view text) { return text.starts_with(kArticle); }

bool IsMoonLetter(char letter) { return kMoonLetters.find(letter) != std::string_view::npos; }

std::string ArticlePron(const TWordInfo& word, lexicon::LexiconStore& store) {
  if (!HasArticle(word.Word)) return word.Pron;
  // The remainder starts right after the article's bytes. An empty remainder, one the dictionary
  // lacks, or one without a reading falls back to the word's own Pron.
  const std::string_view stem = std::string_view(word.Word).substr(kArticle.size());
  lexicon::TWordEntry record;
  if (stem.empty() || !store.FindWord(stem, record) || record.pron.empty()) return word.Pron;
  // With a remainder reading of "xyz", a moon letter gives "lxyz" and a sun letter gives "xxyz".
  // Only the reading's first character is doubled.
  if (IsMoonLetter(stem.front())) return "l" + record.pron;
  if (kSunLetters.find(stem.front()) != std::string_view::npos) {
    return record.pron.front() + record.pron;
  }
  return word.Pron;
}

}  // namespace relvo::analysis::passes
