// The word-class rules that decide whether a word may take the Ezafe, each
// reading the word and up to four words after it. Texts are Windows-1256.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/word_info.h"
#include "lexicon/lexicon_store.h"
#include "lexicon/records.h"

namespace relvo::analysis {

// What the rules see of one decision: copies of the word at `index` (w[0])
// and the four after it (cleared records past the end), their tag texts,
// and the compound-verb and verb dictionaries. A lone "S7" word is read as
// "S7" plus "N1" here only; the sentence keeps its tags.
class EzafeWindow {
 public:
  static constexpr int kSize = 5;

  EzafeWindow(const Sentence& sentence, int index, lexicon::LexiconStore& store);

  const TWordInfo& W(int k) const { return words_[k]; }
  const std::string& T(int k) const { return tags_[k]; }
  // True when the word after w[0] lies inside the sentence.
  bool HasNext() const { return has_next_; }

  // The compound-verb dictionary lists `nonverbal` with the light verb
  // whose infinitive is `infinitive`.
  bool Pair(std::string_view nonverbal, std::string_view infinitive) const;
  // The verb dictionary lists `form`.
  bool Verb(std::string_view form) const;

 private:
  std::array<TWordInfo, kSize> words_;
  std::array<std::string, kSize> tags_;
  bool has_next_ = false;
  lexicon::LexiconStore* store_;
};

// The first lexicon entry of a word; a cleared entry when it has none.
const lexicon::TInfo& FirstEntry(const TWordInfo& word);
// The first affix reading of that entry; a cleared reading when it has none.
const lexicon::TAffixEntry& FirstReading(const TWordInfo& word);

// One rule per word class; each is true when that class allows the Ezafe on
// w[0].
bool NounAllowsEzafe(const EzafeWindow& x);
bool AdjectiveAllowsEzafe(const EzafeWindow& x);
bool InfinitiveAllowsEzafe(const EzafeWindow& x);
bool VerbAllowsEzafe(const EzafeWindow& x);
bool PronounAllowsEzafe(const EzafeWindow& x);
bool NumberAllowsEzafe(const EzafeWindow& x);
bool GAllowsEzafe(const EzafeWindow& x);
bool DAllowsEzafe(const EzafeWindow& x);

// True when every class whose letter or name occurs in w[0]'s tag text
// allows the Ezafe (particles and symbols never do).
bool ClassRulesAllowEzafe(const EzafeWindow& x);

}  // namespace relvo::analysis
