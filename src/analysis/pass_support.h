// Small helpers the sentence passes share. Texts are Windows-1256.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/word_info.h"
#include "lexicon/lexicon_store.h"

namespace relvo::analysis::passes {

inline constexpr std::size_t kWordCapacity = 50;
inline constexpr std::size_t kPronCapacity = 254;
inline constexpr std::size_t kVerbFieldCapacity = 20;

// The first `capacity` characters of `text`.
std::string Cut(std::string_view text, std::size_t capacity);

// Replaces the first occurrence of `old_text` (not empty) in `text` and cuts
// the result to `capacity`; without an occurrence `text` stays as it is.
void ReplaceFirst(std::string& text, std::string_view old_text, std::string_view new_text,
                  std::size_t capacity);

std::string TagText(const TWordInfo& word);

// The last entry whose chosen dictionary record has a headword, or null.
const lexicon::TInfo* LastWordEntry(const TWordInfo& word);
lexicon::TInfo* LastWordEntry(TWordInfo& word);
// The last entry that carries a verb record, or null.
const lexicon::TInfo* LastVerbEntry(const TWordInfo& word);

// The headword of the last entry that has one; "" when none has.
std::string StemOf(const TWordInfo& word);

inline constexpr std::string_view kVa = "\xE6";      // و, the conjunction
inline constexpr std::string_view kRa = "\xD1\xC7";  // را, the object marker

// True for "مرد", "شست" and "كرد", each a noun or a verb by its context.
bool IsNounOrVerbSpelling(std::string_view word);

// Removes the word at `index` with its entries.
void RemoveWord(Sentence& sentence, std::size_t index);

// True when `text` starts with the Arabic article "ال".
bool HasArticle(std::string_view text);

// The word's reading when it is "ال" + Y: "l" + Y's reading before a moon
// letter, Y's reading with its first phoneme doubled before a sun letter,
// its own Pron otherwise or when the dictionary does not list Y.
std::string ArticlePron(const TWordInfo& word, lexicon::LexiconStore& store);

// True for the 14 letters before which the article keeps its "l".
bool IsMoonLetter(char letter);

}  // namespace relvo::analysis::passes
