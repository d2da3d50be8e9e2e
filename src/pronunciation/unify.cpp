#include "pronunciation/unify.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "pronunciation/letters.h"

namespace relvo::pronunciation {
namespace {

// Seyyed is written with a sukun on its yeh by some typists; the lexicon
// spells it without.
constexpr char kSeyyedWithSukun[] = {kSeen, kYeh, kSukun, kDal, '\0'};
constexpr char kSeyyed[] = {kSeen, kYeh, kDal, '\0'};
constexpr char kHalfSpace[] = {kZwnj, '\0'};
constexpr char kHalfSpaceAndSpace[] = {kZwnj, ' ', '\0'};

bool IsMarkingSign(std::optional<char> c) {
  return IsOneOf(c, {kFatha, kDamma, kKasra, kShadda, kSukun});
}

bool IsVowelSign(char c) {
  return IsOneOf(c, {kFathatan, kDammatan, kKasratan, kFatha, kDamma, kKasra, kShadda, kSukun});
}

// Trimming drops spaces and control characters alike.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t found = text.find(from); found != std::string_view::npos;
       found = text.find(from, start)) {
    out.append(text.substr(start, found - start)).append(to);
    start = found + from.size();
  }
  out.append(text.substr(start));
  return out;
}

std::string RemoveSeyyedSukun(std::string text) {
  while (text.find(kSeyyedWithSukun) != std::string::npos) {
    text = ReplaceAll(text, kSeyyedWithSukun, kSeyyed);
  }
  return text;
}

// Tatweels go one at a time from the first on, until the trimmed text is two
// characters or shorter, so a lone tatweel or a letter shown with its tatweel
// survives.
std::string RemoveTatweel(std::string_view text) {
  // Each removal drops one non-blank character and the trimmed text is never
  // shorter than its non-blank count, so the first removals need no check;
  // taking them in one pass keeps long texts linear.
  const auto non_blank = std::ranges::count_if(text, [](char c) { return !IsBlank(c); });
  auto unchecked = non_blank - 2;
  std::string out;
  for (char c : text) {
    if (c == kTatweel && unchecked > 0) {
      --unchecked;
      continue;
    }
    out += c;
  }
  while (Trim(out).size() > 2) {
    const std::size_t tatweel = out.find(kTatweel);
    if (tatweel == std::string::npos) break;
    out.erase(tatweel, 1);
  }
  return out;
}

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace

std::string UnifyCharacters(std::string_view text) {
  std::string out = RemoveTatweel(RemoveSeyyedSukun(std::string(text)));
  std::ranges::replace(out, kKeheh, kKaf);
  std::ranges::replace(out, kAlefMaksura, kYeh);
  std::ranges::replace(out, kHehDoachashmee, kHeh);
  std::ranges::replace(out, kArabicComma, ',');
  out = CollapseSpaces(out);
  std::ranges::replace(out, kRightToLeftMark, kZwnj);
  out = ReplaceAll(out, kHalfSpace, kHalfSpaceAndSpace);
  out = ReplaceAll(out, "\n", " \n");
  out = ReplaceAll(out, "\r", " \r");
  std::ranges::replace(out, kLeftDoubleQuote, '"');
  std::ranges::replace(out, kArabicSemicolon, ';');
  return std::string(Trim(out));
}

bool HasVowelSigns(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return IsMarkingSign(c); });
}

std::string RemoveVowelSigns(std::string_view text) {
  std::string out(text);
  std::erase_if(out, IsVowelSign);
  return out;
}

int VowelSignAgreement(std::string_view typed, std::string_view candidate) {
  if (candidate.empty()) return 0;
  int score = 0;
  std::size_t j = 0;
  for (const char t : typed) {
    const std::optional<char> c = CharAt(candidate, j);
    if (!IsMarkingSign(t)) {
      // A sign the user did not type is skipped together with its letter.
      j += IsMarkingSign(c) ? 2 : 1;
    } else if (c == t || (t == kSukun && !IsMarkingSign(CharAt(candidate, j + 1)))) {
      ++score;
      ++j;
    } else if (IsMarkingSign(c)) {
      --score;
      ++j;
    } else {
      --score;
    }
  }
  return score;
}

}  // namespace relvo::pronunciation
