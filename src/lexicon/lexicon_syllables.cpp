// Lookups of the syllable units: records, recordings, phoneme lines, labels.
#include <string>
#include <vector>

#include "host/ini_file.h"
#include "lexicon/lexicon_key.h"
#include "lexicon/lexicon_store.h"

namespace relvo::lexicon {
namespace {

// The base the voices' phoneme values are counted from.
constexpr long long kPhoValueBase = 75;

// Cuts at every comma and keeps empty pieces, so "a,,b" gives three pieces and an empty text gives
// one empty piece, which makes GetSyllablePho write one line even for a record with no phoneme
// names.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t cut = text.find(',', start);
    pieces.push_back(text.substr(start, cut - start));
    if (cut == std::string::npos) return pieces;
    start = cut + 1;
  }
}

// A value that is missing or no decimal integer counts as 0.
long long ValueAt(const std::vector<std::string>& values, std::size_t i) {
  return i < values.size() ? host::ParseInteger(values[i]).value_or(0) : 0;
}

}  // namespace

// Looks the key up in the narrow index of the syllable table; -1 stands for absence and is handed
// as is to the record read in FindSyllable.
int LexiconStore::SyllablePosition(std::string_view key) {
  const SearchResult hit = SearchSyllableIndex(heja_.narrow_keys(), key);
  return hit.found ? hit.position : -1;
}

bool LexiconStore::FindSyllable(std::string_view key, TSyllableEntry& entry) {
  const auto record = heja_.Read<TSyllableEntry>(SyllablePosition(key));
  if (record) entry = *record;
  return record.has_value();
}

std::string LexiconStore::GetSyllableSound(std::string_view key) {
  TSyllableEntry entry;
  // An offset of -1 or a length of zero or less means the unit has no recording, and the empty
  // string reports it.
  if (!FindSyllable(key, entry) || entry.sound_offset == -1 || entry.sound_length <= 0) return {};
  return heja_.ReadSoundBlock(entry.sound_offset, entry.sound_length);
}

std::string LexiconStore::GetSyllablePho(std::string_view key) {
  TSyllableEntry entry;
  if (!FindSyllable(key, entry)) return {};
  const auto names = SplitCommas(entry.phonemes);
  const auto values1 = SplitCommas(entry.values1);
  const auto values2 = SplitCommas(entry.values2);
  const auto values3 = SplitCommas(entry.values3);
  std::string lines;
  // One line per comma-separated name; a value list shorter than the names gives 0 there, so names
  // "a,b" with values1 "3" yield 78 and then 75 in the first value column.
  for (std::size_t i = 0; i < names.size(); ++i) {
    lines += names[i];
    for (const auto* values : {&values1, &values2, &values3}) {
      lines += ' ' + std::to_string(ValueAt(*values, i) + kPhoValueBase);
    }
    lines += " \r\n";
  }
  return lines;
}

std::string LexiconStore::GetSyllableLabel(std::string_view key) {
  TSyllableEntry entry;
  if (!FindSyllable(key, entry)) return {};
  std::string_view label = entry.label;
  while (!label.empty() && static_cast<unsigned char>(label.front()) <= ' ') label.remove_prefix(1);
  while (!label.empty() && static_cast<unsigned char>(label.back()) <= ' ') label.remove_suffix(1);
  // The stored label carries four characters in front and one behind.
  if (label.size() <= 5) return {};
  // Example: a trimmed label "abcdXYZe" of 8 characters gives substr(4, 3), that is "XYZ".
  return std::string(label.substr(4, label.size() - 5));
}

}  // namespace relvo::lexicon
