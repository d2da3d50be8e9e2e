#include "pronunciation/syllables.h"

#include <cstring>
#include <vector>

namespace relvo::pronunciation {
namespace {

bool IsVowel(char c) { return c != '\0' && std::strchr("AEaeiou", c) != nullptr; }

std::vector<std::size_t> VowelPositions(const std::string& text) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsVowel(text[i])) positions.push_back(i);
  }
  return positions;
}

// What two meeting vowels become: a glide, and the second vowel unless the
// glide replaces it. Pairs with "E" give nothing.
std::string_view Glide(char first, char second) {
  static constexpr std::string_view kColumns = "Aaeiou";
  static constexpr std::string_view kAfterA[] = {"wA", "wa", "we", "yi", "wo", "vu"};
  static constexpr std::string_view kAfterI[] = {"yA", "ya", "ye", "yi", "yo", "vu"};
  static constexpr std::string_view kAfterU[] = {"vA", "va", "ve", "vi", "vo", "vu"};
  static constexpr std::string_view kAfterShort[] = {"wA", "wa", "we", "y", "wo", "v"};
  const std::size_t column = kColumns.find(second);
  if (column == std::string_view::npos) return {};
  switch (first) {
    case 'A':
      return kAfterA[column];
    case 'i':
      return kAfterI[column];
    case 'u':
      return kAfterU[column];
    case 'e':
    case 'a':
    case 'o':
      return kAfterShort[column];
    default:
      return {};
  }
}

std::string PlaceGlides(const std::string& d) {
  const std::vector<std::size_t> vowels = VowelPositions(d);
  // Everything up to the first vowel is kept. Ordinary pronunciations begin
  // consonant-vowel, where that is the first two letters; text that does not
  // (a consonant cluster, no vowel at all) keeps its letters instead of
  // losing those before its first vowel.
  if (vowels.empty()) return d;
  std::string r = d.substr(0, vowels.front() + 1);
  for (std::size_t k = 0; k < vowels.size(); ++k) {
    const std::size_t a = vowels[k];
    if (k + 1 < vowels.size() && vowels[k + 1] == a + 1) {
      r += Glide(d[a], d[a + 1]);
    } else if (k + 1 == vowels.size()) {
      r += d.substr(a + 1);
    } else {
      r += d.substr(a + 1, vowels[k + 1] - a);
    }
  }
  return r;
}

// Positions are 1-based, as the walk counts them; positions after an
// insertion keep their values.
void PlaceSeparators(std::string& d, std::string_view separator) {
  std::vector<std::size_t> list;
  for (const std::size_t p : VowelPositions(d)) list.push_back(p + 1);
  // A separator of three or more letters would keep the walk from ever
  // reaching the end; the original length bounds the insertions.
  std::size_t insertions_left = d.size() + 1;
  for (std::size_t k = 0; k < list.size() && insertions_left > 0; ++k) {
    const std::size_t v = list[k];
    if (d.size() <= v + 2) break;
    const bool has_next = k + 1 < list.size();
    if ((has_next && v + 4 < list[k + 1]) || (!has_next && k > 0)) {
      d.insert(v + 2, separator);
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(k) + 1, v + 3);
      --insertions_left;
    }
  }
}

}  // namespace

std::string PrepareSyllables(std::string_view pron, std::string_view separator) {
  std::string d(pron);
  if (!d.empty() && IsVowel(d.front())) d.insert(d.begin(), 'w');
  if (!d.empty() && (d.size() < 2 || !IsVowel(d[1]))) d.insert(1, separator);
  d = PlaceGlides(d);
  PlaceSeparators(d, separator);
  return d;
}

}  // namespace relvo::pronunciation
