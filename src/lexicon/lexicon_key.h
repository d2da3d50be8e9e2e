// How the dictionaries are searched: the key every lookup unifies its text
// to, the byte-wise order of the wide indexes, and the three index searches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace relvo::lexicon {

// "ک" to "ك", "ى" to "ي", "ھ" to "ه": the one spelling the indexes hold.
std::string UnifyLetters(std::string_view text);

// The lexicon key: the unified text as UTF-16, at most 256 code units.
std::u16string LexiconKey(std::string_view text);

// Order of the wide indexes: their UTF-16LE bytes compared one by one, the
// low byte of each code unit first; a proper prefix sorts first. The compiler
// sorts with it and the loader searches with it.
int CompareIndexKeys(std::u16string_view a, std::u16string_view b);

struct SearchResult {
  bool found = false;
  int position = 0;
};

// Binary search of a wide index; among equal lines it stops at whichever
// the halving meets first.
SearchResult SearchWideIndex(const std::vector<std::u16string>& lines, std::u16string_view key);

// The first of the lines equal to `key` in the collation order, or where
// `key` would go.
SearchResult LowerBoundCollated(const std::vector<std::string>& lines, std::string_view key);

// The syllable index: a collated search, then a line byte-for-byte equal to
// `key` within 25 lines below the position reached, else within 25 above.
SearchResult SearchSyllableIndex(const std::vector<std::string>& lines, std::string_view key);

}  // namespace relvo::lexicon
