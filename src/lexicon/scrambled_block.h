// The self-checking wrapper every block of the dictionary files is stored in.
//
// Narrow block of an N-byte payload, 2N+6 bytes:
//   check word (4 bytes, little-endian) = NOT(S XOR N), S the 32-bit sum of
//   the stored payload bytes; key run A (N bytes); two hex digits giving H;
//   stored payload B (N bytes), B[i] = plain[i] XOR NOT H XOR NOT A[N-1-i].
// A wide block has an 8-byte check word summed in 64 bits (2N+10 bytes) and
// carries UTF-16LE text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace relvo::lexicon {

constexpr std::size_t NarrowBlockSize(std::size_t payload) { return 2 * payload + 6; }
constexpr std::size_t WideBlockSize(std::size_t payload) { return 2 * payload + 10; }

// The payload, or empty when the block is empty, of odd length, has bad hex
// digits or fails its check.
std::string UnscrambleBlock(std::string_view stored);
std::string UnscrambleWideBlock(std::string_view stored);

// Scrambles with a key run and digit derived from the payload itself, so the
// same payload always gives the same bytes.
std::string ScrambleBlock(std::string_view payload);
std::string ScrambleWideBlock(std::string_view payload);

}  // namespace relvo::lexicon
