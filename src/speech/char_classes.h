// How the preparation steps class characters: sets of Windows-1256 bytes
// written as the ranges they are defined by and tested in constant time,
// blanks, digits.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace relvo::speech {

// A character class, built once at compile time from its ranges.
class ByteSet {
 public:
  // One byte, or the bytes from `first` to `last` inclusive.
  struct Range {
    constexpr Range(unsigned char only) : first(only), last(only) {}
    constexpr Range(unsigned char from, unsigned char to) : first(from), last(to) {}
    unsigned char first;
    unsigned char last;
  };

  constexpr ByteSet(std::initializer_list<Range> ranges) {
    for (const Range& range : ranges) {
      for (int byte = range.first; byte <= range.last; ++byte) members_[byte] = true;
    }
  }

  constexpr bool Contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> members_{};
};

// Trimming, as the preparation steps use it, drops spaces and control
// characters alike.
constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads from the front only, so a loop that consumes a text from the front
// never rescans its blank tail.
constexpr bool IsBlankText(std::string_view text) {
  for (const char c : text) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace relvo::speech
