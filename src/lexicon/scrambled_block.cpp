/*
 * Wraps payloads in the self-checking block form and unwraps them, with a 4-byte check word for
 * narrow blocks and an 8-byte one for wide blocks. Scramble fills the key run from a generator
 * seeded by the payload's hash. It then XORs each byte with the inverted digit and the mirrored,
 * inverted key-run byte. Unscramble splits the same fields back out, undoes the XOR and recomputes
 * the sum.
 */
#include "lexicon/scrambled_block.h"

#include <cstdio>

namespace relvo::lexicon {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::uint64_t ReadLittleEndian(std::string_view bytes, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return value;
}

void AppendLittleEndian(std::uint64_t value, std::size_t width, std::string& out) {
  for (std::size_t i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The check word is `check_width` bytes (4 narrow, 8 wide); sums and the
// comparison are done in that many bits.
std::string Unscramble(std::string_view stored, std::size_t check_width) {
  // Sizes that cannot hold the check word and two digits fail. For a 3-byte narrow payload the
  // 12-byte block gives N = (12-4-2)/2 = 3, with the key run at offsets 4–6, the digits at 7–8 and
  // the stored bytes at 9–11.
  if (stored.empty() || stored.size() % 2 != 0 || stored.size() < check_width + 2) return {};
  const std::size_t n = (stored.size() - check_width - 2) / 2;
  const std::string_view key_run = stored.substr(check_width, n);
  const int high = HexValue(stored[check_width + n]);
  const int low = HexValue(stored[check_width + n + 1]);
  if (high < 0 || low < 0) return {};
  const auto key = static_cast<unsigned char>(~(high * 16 + low));
  const std::string_view scrambled = stored.substr(check_width + n + 2, n);
  const std::uint64_t mask = check_width == 8 ? ~std::uint64_t{0} : 0xFFFFFFFFu;
  std::uint64_t sum = 0;
  std::string plain(n, '\0');
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(scrambled[i]);
    // Sums the stored bytes, not the plain ones, as Scramble does.
    sum += b;
    plain[i] = static_cast<char>(b ^ key ^ static_cast<unsigned char>(~key_run[n - 1 - i]));
  }
  const std::uint64_t check = ReadLittleEndian(stored, check_width);
  // ~check is S XOR N, so XOR with N leaves S, and a narrow block compares only 32 bits. A 6-byte
  // narrow block yields an empty payload, just as a failed check does.
  if (((n ^ ~check) & mask) != (sum & mask)) return {};
  return plain;
}

// FNV-1a of the payload seeds the key run, so equal payloads scramble alike.
std::uint64_t Seed(std::string_view payload) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : payload) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

std::string Scramble(std::string_view payload, std::size_t check_width) {
  const std::size_t n = payload.size();
  std::uint64_t state = Seed(payload);
  std::string key_run(n, '\0');
  for (char& k : key_run) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    k = static_cast<char>(state >> 56);
  }
  // The digit is taken from the state after the last key-run byte, so an empty payload's digit
  // comes from the seed alone.
  const auto digit = static_cast<unsigned char>(state >> 48);
  const auto key = static_cast<unsigned char>(~digit);
  std::string scrambled(n, '\0');
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    scrambled[i] = static_cast<char>(static_cast<unsigned char>(payload[i]) ^ key ^
                                     static_cast<unsigned char>(~key_run[n - 1 - i]));
    sum += static_cast<unsigned char>(scrambled[i]);
  }
  std::string out;
  out.reserve(2 * n + check_width + 2);
  AppendLittleEndian(~(sum ^ n), check_width, out);
  out += key_run;
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", digit);
  out += hex;
  out += scrambled;
  return out;
}

}  // namespace

std::string UnscrambleBlock(std::string_view stored) { return Unscramble(stored, 4); }
std::string UnscrambleWideBlock(std::string_view stored) { return Unscramble(stored, 8); }
std::string ScrambleBlock(std::string_view payload) { return Scramble(payload, 4); }
std::string ScrambleWideBlock(std::string_view payload) { return Scramble(payload, 8); }

}  // namespace relvo::lexicon
