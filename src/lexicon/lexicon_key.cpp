/*
 * Defines the lookup key and the three index searches. Text is unified, converted to UTF-16 and
 * cut to 256 code units. Wide indexes are binary-searched in the CompareIndexKeys order the
 * compiler sorted them in. The syllable index gets a collated lower bound followed by a byte-exact
 * scan around it.
 */
#include "lexicon/lexicon_key.h"

#include <algorithm>

#include "host/collation.h"
#include "lexicon/dict_format.h"

namespace relvo::lexicon {
namespace {

constexpr std::size_t kMaxKeyUnits = 256;
constexpr int kExactPassLines = 26;  // the position itself and 25 more

}  // namespace

// Three single-byte replacements on Windows-1256 text; every other byte passes unchanged.
std::string UnifyLetters(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\x98') c = '\xDF';
    if (c == '\xEC') c = '\xED';
    if (c == '\xAA') c = '\xE5';
  }
  return out;
}

std::u16string LexiconKey(std::string_view text) {
  std::u16string key = ToUtf16(UnifyLetters(text));
  // Longer keys are truncated, so two texts that share their first 256 units give the same key.
  if (key.size() > kMaxKeyUnits) key.resize(kMaxKeyUnits);
  return key;
}

int CompareIndexKeys(std::u16string_view a, std::u16string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    // The low bytes decide first. 0x0100 against 0x00FF compares 0x00 with 0xFF and sorts first,
    // unlike numeric order. 0x0141 against 0x0241 has equal low bytes, so the high bytes give 1 -
    // 2 = -1.
    const int low = (a[i] & 0xFF) - (b[i] & 0xFF);
    return low != 0 ? low : (a[i] >> 8) - (b[i] >> 8);
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

SearchResult SearchWideIndex(const std::vector<std::u16string>& lines, std::u16string_view key) {
  int low = 0;
  int high = static_cast<int>(lines.size()) - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = CompareIndexKeys(lines[middle], key);
    if (order < 0) {
      low = middle + 1;
    } else if (order == 0) {
      return {true, middle};
    } else {
      high = middle - 1;
    }
  }
  // On a miss, low is the position where key would be inserted.
  return {false, low};
}

SearchResult LowerBoundCollated(const std::vector<std::string>& lines, std::string_view key) {
  const auto it = std::lower_bound(lines.begin(), lines.end(), key,
                                   [](const std::string& line, std::string_view k) {
                                     return host::CollateCompare(line, k) < 0;
                                   });
  const int position = static_cast<int>(it - lines.begin());
  // found needs the line at the lower bound to collate equal, which does not require byte equality
  // with key.
  return {it != lines.end() && host::CollateCompare(*it, key) == 0, position};
}

SearchResult SearchSyllableIndex(const std::vector<std::string>& lines, std::string_view key) {
  if (lines.empty()) return {};
  const int last = static_cast<int>(lines.size()) - 1;
  // Clamping makes a key that sorts past every line start the scans at the last line.
  const int start = std::min(LowerBoundCollated(lines, key).position, last);
  // With start 30, the first scan covers 30 down to 5 and the second 30 up to 55, each cut at the
  // index ends. A miss returns start.
  for (int i = start; i >= 0 && i > start - kExactPassLines; --i) {
    if (lines[i] == key) return {true, i};
  }
  for (int i = start; i <= last && i < start + kExactPassLines; ++i) {
    if (lines[i] == key) return {true, i};
  }
  return {false, start};
}

}  // namespace relvo::lexicon
