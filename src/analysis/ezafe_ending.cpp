#include "analysis/ezafe_ending.h"

#include "pronunciation/letters.h"

namespace relvo::analysis {
namespace {

using pronunciation::kHeh;
using pronunciation::kVav;

constexpr char kHah = '\xCD';  // ح

constexpr std::string_view kE = "e";
constexpr std::string_view kYe = "ye";
constexpr std::string_view kNothing = "";

bool EndsWithChar(std::string_view text, char c) { return !text.empty() && text.back() == c; }

// A vowel that only sometimes carries a written glide before the Ezafe.
std::string_view LongVowelEnding(bool add_kasre_vowel) { return add_kasre_vowel ? kYe : kNothing; }

// A final "h" that is a real consonant after a vowel, or is the letter ح.
bool IsConsonantH(std::string_view word, std::string_view pron) {
  for (std::string_view end : {"Ah", "uh", "ih", "ah"}) {
    if (pron.ends_with(end)) return true;
  }
  return EndsWithChar(word, kHah);
}

}  // namespace

std::string_view EzafeEnding(std::string_view word, std::string_view pron, bool add_kasre_vowel) {
  const char last = pron.empty() ? '\0' : pron.back();
  if (EndsWithChar(word, kHeh) && last == 'e') return pron.ends_with(kYe) ? kNothing : kYe;
  switch (last) {
    case 'e':
    case 'A':
    case 'u':
      return LongVowelEnding(add_kasre_vowel);
    case 'o':
      return EndsWithChar(word, kVav) ? LongVowelEnding(add_kasre_vowel) : kYe;
    case 'i':
      return kYe;
    case 'h':
      return IsConsonantH(word, pron) ? kE : kYe;
    default:
      return kE;
  }
}

}  // namespace relvo::analysis
