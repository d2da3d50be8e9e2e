// The Windows-1256 letters, signs and marks that the cleanup and pronunciation
// rules test, and how those rules read the characters around a position.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace relvo::pronunciation {

// Vowel signs.
constexpr char kFathatan = '\xF0';
constexpr char kDammatan = '\xF1';
constexpr char kKasratan = '\xF2';
constexpr char kFatha = '\xF3';
constexpr char kDamma = '\xF5';
constexpr char kKasra = '\xF6';
constexpr char kShadda = '\xF8';
constexpr char kSukun = '\xFA';

// Letters.
constexpr char kAlefMadda = '\xC2';       // آ
constexpr char kAlef = '\xC7';            // ا
constexpr char kSeen = '\xD3';            // س
constexpr char kDal = '\xCF';             // د
constexpr char kAin = '\xDA';             // ع
constexpr char kKaf = '\xDF';             // ك
constexpr char kKeheh = '\x98';           // ک
constexpr char kHeh = '\xE5';             // ه
constexpr char kHehDoachashmee = '\xAA';  // ھ
constexpr char kVav = '\xE6';             // و
constexpr char kAlefMaksura = '\xEC';     // ى
constexpr char kYeh = '\xED';             // ي

// Punctuation and format characters.
constexpr char kTatweel = '\xDC';
constexpr char kZwnj = '\x9D';  // the Persian half-space
constexpr char kRightToLeftMark = '\xFE';
constexpr char kArabicComma = '\xA1';
constexpr char kArabicSemicolon = '\xBA';
constexpr char kLeftDoubleQuote = '\x93';

constexpr bool IsOneOf(char c, std::initializer_list<char> set) {
  for (char member : set) {
    if (c == member) return true;
  }
  return false;
}

// An absent character (before the start or past the end) is in no set.
constexpr bool IsOneOf(std::optional<char> c, std::initializer_list<char> set) {
  return c.has_value() && IsOneOf(*c, set);
}

// The character at `position`, or nothing past the end: rules look ahead
// freely and read the end of the text as a character of its own.
constexpr std::optional<char> CharAt(std::string_view text, std::size_t position) {
  if (position >= text.size()) return std::nullopt;
  return text[position];
}

}  // namespace relvo::pronunciation
