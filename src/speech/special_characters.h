// The bytes that text preparation writes into a text to pass what it learnt
// to the later stages: which entries the ECI voice reads, where segments end
// and which characters the HTS voice names as symbols. Text is Windows-1256.
#pragma once

#include <string_view>

namespace relvo::speech {

// First character of a sentence or segment that the ECI voice reads.
inline constexpr char kLatinMarker = '\x01';
// Between the segments of one sentence.
inline constexpr char kSegmentSeparator = '\x03';

// An HTS symbol code is ZWNJ followed by one of these bytes: the first for the
// voice's first symbol character, the next for its second, and so on.
inline constexpr char kFirstHtsSymbolByte = '\x15';
inline constexpr char kLastHtsSymbolByte = '\x1E';

constexpr bool IsHtsSymbolByte(char c) {
  return c >= kFirstHtsSymbolByte && c <= kLastHtsSymbolByte;
}

// A token that is one HTS symbol code. The byte below the first is accepted
// too: the word analysis has always let it through.
constexpr bool IsHtsSymbolCode(std::string_view token) {
  return token.size() == 2 && token[0] == '\x9D' && token[1] >= '\x14' &&
         token[1] <= kLastHtsSymbolByte;
}

}  // namespace relvo::speech
