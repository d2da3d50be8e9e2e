#include "pronunciation/letter_to_phoneme.h"

#include <array>
#include <cstddef>
#include <optional>

#include "pronunciation/letters.h"
#include "pronunciation/unify.h"

namespace relvo::pronunciation {
namespace {

struct FixedReading {
  char letter;
  std::string_view phonemes;
};

// Letters and signs read the same wherever they stand, in both readings.
// Anything not listed here or handled by a context rule is silent: hamza and
// the hamza-bearing letters, teh marbuta, kasratan, shadda, sukun, tatweel,
// the half-space, digits, Latin letters and punctuation.
constexpr FixedReading kFixedReadings[] = {
    {'\xC8', "b"},       // ب
    {'\x81', "p"},       // پ
    {'\xCA', "t"},       // ت
    {'\xCB', "s"},       // ث
    {'\xCC', "j"},       // ج
    {'\x8D', "C"},       // چ
    {'\xCD', "h"},       // ح
    {'\xCE', "x"},       // خ
    {'\xCF', "d"},       // د
    {'\xD0', "z"},       // ذ
    {'\xD1', "r"},       // ر
    {'\xD2', "z"},       // ز
    {'\x8E', "Z"},       // ژ
    {'\xD3', "s"},       // س
    {'\xD4', "S"},       // ش
    {'\xD5', "s"},       // ص
    {'\xD6', "z"},       // ض
    {'\xD8', "t"},       // ط
    {'\xD9', "z"},       // ظ
    {'\xDA', "w"},       // ع
    {'\xDB', "q"},       // غ
    {'\xDD', "f"},       // ف
    {'\xDE', "q"},       // ق
    {'\xDF', "k"},       // ك
    {'\x90', "g"},       // گ
    {'\xE1', "l"},       // ل
    {'\xE3', "m"},       // م
    {'\xE4', "n"},       // ن
    {'\xE5', "h"},       // ه
    {kFatha, "a"},       // short a
    {kDamma, "o"},       // short o
    {kKasra, "e"},       // short e
    {kAlefMadda, "wA"},  // a long a with its glottal onset
};

constexpr std::array<std::string_view, 256> kFixedByByte = [] {
  std::array<std::string_view, 256> table{};
  for (const FixedReading& reading : kFixedReadings) {
    table[static_cast<unsigned char>(reading.letter)] = reading.phonemes;
  }
  return table;
}();

std::string_view Fixed(char c) { return kFixedByByte[static_cast<unsigned char>(c)]; }

bool IsShortVowel(std::optional<char> c) { return IsOneOf(c, {kFatha, kDamma, kKasra}); }

bool IsShortVowelOrSukun(std::optional<char> c) {
  return IsOneOf(c, {kFatha, kDamma, kKasra, kSukun});
}

bool IsYeh(std::optional<char> c) { return IsOneOf(c, {kYeh, kAlefMaksura}); }

std::string_view ReadVowelledLetter(std::string_view text, std::size_t position) {
  const char c = text[position];
  const std::optional<char> next = CharAt(text, position + 1);
  if (c == kAlef) return IsShortVowel(next) ? "w" : "A";
  if (c == kVav) return IsShortVowelOrSukun(next) ? "v" : "u";
  if (c == kYeh) return IsShortVowelOrSukun(next) ? "y" : "i";
  return Fixed(c);
}

// Letters and signs that carry or stand for a vowel. The end of the word
// counts as one too, so nothing is inserted before it.
bool IsVowelLikeOrEnd(std::optional<char> c) {
  return !c || IsOneOf(*c, {kAlefMadda, kAlef, kVav, kYeh, kDammatan, kFatha, kDamma, kKasra});
}

bool IsVowelLikeSukunOrEnd(std::optional<char> c) { return IsVowelLikeOrEnd(c) || c == kSukun; }

// A half-space ends a compound's part, so no cluster runs across it.
bool IsVowelLikeSukunZwnjOrEnd(std::optional<char> c) {
  return IsVowelLikeSukunOrEnd(c) || c == kZwnj;
}

// An initial alef before a consonant or sukun takes the cluster vowel. A lone
// alef has nothing after it to break up, so it is left as it is.
std::string BreakInitialAlef(std::string_view marked, std::string_view cluster_vowel) {
  std::string text(marked);
  if (text.size() >= 2 && text[0] == kAlef &&
      !IsOneOf(text[1], {kAlefMaksura, kYeh, kFatha, kDamma, kKasra})) {
    text.insert(1, cluster_vowel);
  }
  return text;
}

// The onset of آ and an alef carrying a short vowel are glottal stops; they
// are written as ع so the letter rules read them as consonants.
std::string MarkGlottalStops(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == kAlefMadda) {
      out += {kAin, kAlef};
    } else {
      out += c;
    }
  }
  for (std::size_t position = 0; position < out.size(); ++position) {
    if (out[position] == kAlef && IsShortVowel(CharAt(out, position + 1))) out[position] = kAin;
  }
  return out;
}

// An alef before a vav or yeh that is a vowel (one followed by a consonant)
// is the glottal onset of that vowel, as in ايران. An alef before a short
// vowel sign was rewritten as ع already.
std::string_view ReadAlef(std::optional<char> next, std::optional<char> next2) {
  if (next == kVav) {
    const bool long_a = !next2 || IsOneOf(*next2, {kAlefMadda, kAlef, kAlefMaksura, kYeh, kFatha,
                                                   kDamma, kKasra, kSukun});
    return long_a ? "A" : "w";
  }
  if (IsYeh(next)) {
    const bool long_a = !next2 || IsOneOf(*next2, {kAlefMadda, kAlef, kVav, kAlefMaksura, kYeh,
                                                   kFatha, kDamma, kKasra, kSukun});
    return long_a ? "A" : "w";
  }
  return "A";
}

// Vav and yeh are consonants at the word start and before a vowel or sukun.
bool IsGlide(std::size_t position, std::optional<char> next) {
  return position == 0 || IsOneOf(next, {kAlefMadda, kAlef, kFatha, kDamma, kKasra, kSukun});
}

std::string_view ReadBareLetter(std::string_view text, std::size_t position) {
  const char c = text[position];
  const std::optional<char> next = CharAt(text, position + 1);
  if (c == kAlef) return ReadAlef(next, CharAt(text, position + 2));
  if (c == kVav) return IsGlide(position, next) ? "v" : "u";
  if (IsYeh(c)) return IsGlide(position, next) ? "y" : "i";
  // Dammatan before vav is the vowel that vav spells out.
  if (c == kDammatan) return next == kVav ? "" : "o";
  if (c == kFathatan) return "A";
  if (c == ' ') return " ";
  return Fixed(c);
}

}  // namespace

std::string VowelledToPhonemes(std::string_view vowelled) {
  const std::string text = UnifyCharacters(vowelled);
  std::string phonemes;
  for (std::size_t position = 0; position < text.size(); ++position) {
    phonemes += ReadVowelledLetter(text, position);
  }
  return phonemes;
}

std::string InsertClusterVowel(std::string_view marked, std::string_view cluster_vowel) {
  const std::string text = BreakInitialAlef(marked, cluster_vowel);
  std::string out;
  std::size_t position = 0;
  while (position < text.size()) {
    const char c1 = text[position];
    // The end of the text is vowel-like, so c2 and c3 exist wherever they are
    // appended below.
    const std::optional<char> c2 = CharAt(text, position + 1);
    const std::optional<char> c3 = CharAt(text, position + 2);
    out += c1;
    if (position == 0 && !IsVowelLikeOrEnd(c1) && !IsVowelLikeOrEnd(c2)) {
      // A word may not start with two consonants.
      out += cluster_vowel;
      out += *c2;
      position += 2;
    } else if (IsVowelLikeOrEnd(c1) || IsVowelLikeSukunOrEnd(c2) || IsVowelLikeSukunZwnjOrEnd(c3)) {
      position += 1;
    } else {
      // Three consonants in a row.
      out += *c2;
      out += cluster_vowel;
      out += *c3;
      position += 3;
    }
  }
  return out;
}

std::string MapLettersToPhonemes(std::string_view text) {
  const std::string glottal = MarkGlottalStops(text);
  std::string phonemes;
  for (std::size_t position = 0; position < glottal.size(); ++position) {
    phonemes += ReadBareLetter(glottal, position);
  }
  return phonemes;
}

std::string BareWordToPhonemes(std::string_view word, std::string_view cluster_vowel) {
  return MapLettersToPhonemes(InsertClusterVowel(MarkVowelLetters(word), cluster_vowel));
}

}  // namespace relvo::pronunciation
