// Digit strings read as Persian words: cardinals, decimal parts, leading
// zeros, telephone numbers, long digit strings and clock times. Text is
// Windows-1256. `joiner` goes between the parts of a number (" و " in every
// caller). Readings keep the spaces of their words, double spaces included;
// callers trim where they need to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace relvo::reading {

// 0 to 999; empty for 0.
std::string GroupToWords(int n, std::string_view joiner);

// Any 64-bit value; empty for 0. Below 10^18 the group before each scale word
// stays below a thousand; beyond, the count of 10^15 is read as a number of
// its own.
std::string NumberToWords(std::uint64_t v, std::string_view joiner);

// A real number, its fraction rounded to four decimals and read with its
// leading zeros (12.05 is "twelve point zero five"). Zero is "صفر"; NaN and
// infinities read as nothing.
std::string FloatToWords(std::string_view joiner, double x);

// True when `text` is not empty and all ASCII digits.
bool IsAllDigits(std::string_view text);

// Digits after a decimal point: each leading zero is said, then the rest as
// one number (long rests as two), trimmed. Empty unless all digits.
std::string ReadDecimalPart(std::string_view text, std::string_view joiner);

// A token that starts with a digit: an integer (short ones whole, a leading-0
// eleven-digit telephone number in its groups, long ones in threes), a
// decimal number with ".", "/" or "," as its point, or a clock time with ":".
// Trimmed.
std::string ReadNumberText(std::string_view text, std::string_view joiner);

}  // namespace relvo::reading
