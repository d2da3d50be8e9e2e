#include "pronunciation/syllable_table.h"

#include <string_view>

namespace relvo::pronunciation {
namespace {

constexpr std::string_view kVowels = "Aaeoui";
constexpr std::string_view kConsonants = "bptjChxdrZSqfkglmnszvyw";
constexpr int kValueBase = 75;
// A steady male pitch; the intonation of the sentence end scales it. Two
// digits, as the intonation adjustment expects of the lines.
constexpr int kPitchHz = 95;

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

// Durations in ms: vowels of three digits, consonants of two, the line
// layout the intonation adjustment reads.
int DurationMs(char phoneme) {
  switch (phoneme) {
    case 'A':
      return 150;
    case 'i':
    case 'u':
      return 125;
    case 'a':
    case 'o':
      return 110;
    case 'e':
      return 100;
    case 'j':
    case 'C':
    case 'f':
    case 'v':
    case 's':
    case 'z':
    case 'S':
    case 'Z':
    case 'x':
    case 'h':
      return 95;
    case 'm':
    case 'n':
      return 80;
    case 'l':
    case 'r':
    case 'y':
    case 'w':
      return 75;
    default:  // stops
      return 85;
  }
}

SyllableRow MakeRow(const std::string& key) {
  SyllableRow row;
  row.key = key;
  row.label = "x-x-" + key + "+";
  for (const char phoneme : key) {
    const std::string separator = row.phonemes.empty() ? "" : ",";
    row.phonemes += separator + PhoName(phoneme);
    row.values1 += separator + std::to_string(DurationMs(phoneme) - kValueBase);
    row.values2 += separator + "0";
    row.values3 += separator + std::to_string(kPitchHz - kValueBase);
  }
  return row;
}

}  // namespace

std::string PhoName(char phoneme) {
  switch (phoneme) {
    case 'A':
      return "a:";
    case 'C':
      return "tS";
    case 'S':
      return "sh";
    case 'Z':
      return "zh";
    case 'w':
      return "?";
    default:
      return std::string(1, phoneme);
  }
}

std::vector<SyllableRow> GenerateSyllableTable() {
  std::vector<std::string> keys;
  std::string onsets(kConsonants);
  onsets += kVowels;  // a vowel after a vowel opens a unit of its own
  for (const char v : kVowels) keys.emplace_back(1, v);
  for (const char onset : onsets) {
    for (const char v : kVowels) {
      const std::string open{onset, v};
      keys.push_back(open);
      for (const char c1 : kConsonants) {
        keys.push_back(open + c1);
        if (IsVowel(onset)) continue;  // closed by two only after a consonant
        for (const char c2 : kConsonants) keys.push_back(open + c1 + c2);
      }
    }
  }
  for (const char v : kVowels) {  // a vowel after a vowel, closed by two
    for (const char c1 : kConsonants) {
      keys.push_back(std::string{v, c1});
      for (const char c2 : kConsonants) keys.push_back(std::string{v, c1, c2});
    }
  }
  std::vector<SyllableRow> rows;
  rows.reserve(keys.size());
  for (const std::string& key : keys) rows.push_back(MakeRow(key));
  return rows;
}

}  // namespace relvo::pronunciation
