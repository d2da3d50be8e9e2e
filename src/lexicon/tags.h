// Word-class tags and the feature flags of affix readings, as sets and as
// text. The dictionaries store both sets as bits; the rules read the tag text,
// the tag names each followed by "," in print order, and User.DIC and the
// lexicon sources write it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace relvo::lexicon {

// The 63 word classes. The ordinal is the bit number in a tag set, so the
// order is part of the data files and never changes.
// clang-format off
enum class TType : std::uint8_t {
  N1, N2, N3, N4, N5, N6, N7, N8,
  S1, S2, S3, S4, S5, S6, S7, S8, S9, S10,
  M1, M2, M3,
  Z1, Z2, Z3, Z4,
  H1, H2, H3, H4, H5, H6, H7, H8,
  D1, G1, G2, F,
  A1, A2, A3, A4, A5,
  AL, S11, SY, Z5, TA, TV, TF,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11,
  K1, K2, AB
};
inline constexpr int kTagCount = 63;
static_assert(static_cast<int>(TType::AB) + 1 == kTagCount);

// Readings of an affix, 16 flags; the ordinal is the bit number.
enum class Feature : std::uint8_t {
  bartar,     // comparative or superlative
  Eltezam,    // subjunctive
  manfi,      // negative
  Estemrar,   // continuous
  No_tartib,  // ordinal
  plus,
  sh1, sh2, sh3, sh4, sh5, sh6,  // person and number
  Kasreh,     // Ezafe ending
  Nesbat,     // relational "-i"
  Nakareh,    // indefinite "-i"
  Feal,       // verb
};
// clang-format on
inline constexpr int kFeatureCount = 16;
static_assert(static_cast<int>(Feature::Feal) + 1 == kFeatureCount);

// A set of enumerators held as bits, enumerator n in bit n. On disk it is
// little-endian: enumerator n is bit n % 8 of byte n / 8. Enumerators at or
// past kSize are never members; reading bytes drops their bits.
template <typename Enum, typename Bits, int kSize>
class EnumSet {
 public:
  static constexpr std::size_t kBytes = sizeof(Bits);
  using Bytes = std::array<std::uint8_t, kBytes>;

  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<Enum> members) {
    for (Enum e : members) Add(e);
  }

  constexpr bool Has(Enum e) const { return InRange(e) && (bits_ & Bit(e)) != 0; }
  constexpr void Add(Enum e) {
    if (InRange(e)) bits_ = static_cast<Bits>(bits_ | Bit(e));
  }
  constexpr void Remove(Enum e) {
    if (InRange(e)) bits_ = static_cast<Bits>(bits_ & ~Bit(e));
  }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool operator==(const EnumSet&) const = default;

  constexpr Bytes ToBytes() const {
    Bytes bytes{};
    for (std::size_t i = 0; i < kBytes; ++i) bytes[i] = static_cast<std::uint8_t>(bits_ >> (8 * i));
    return bytes;
  }
  static constexpr EnumSet FromBytes(std::span<const std::uint8_t, kBytes> bytes) {
    EnumSet set;
    for (std::size_t i = 0; i < kBytes; ++i) {
      set.bits_ = static_cast<Bits>(set.bits_ | (static_cast<Bits>(bytes[i]) << (8 * i)));
    }
    set.bits_ = static_cast<Bits>(set.bits_ & kMembers);
    return set;
  }

 private:
  static_assert(kSize > 0 && static_cast<std::size_t>(kSize) <= 8 * sizeof(Bits));
  static constexpr Bits kMembers = static_cast<std::size_t>(kSize) == 8 * sizeof(Bits)
                                       ? static_cast<Bits>(~Bits{0})
                                       : static_cast<Bits>((Bits{1} << kSize) - 1);

  static constexpr bool InRange(Enum e) { return static_cast<int>(e) < kSize; }
  static constexpr Bits Bit(Enum e) { return static_cast<Bits>(Bits{1} << static_cast<int>(e)); }

  Bits bits_ = 0;
};

// 8 bytes. Empty means the word has no analysis.
using TagSet = EnumSet<TType, std::uint64_t, kTagCount>;
// 2 bytes.
using FeatureSet = EnumSet<Feature, std::uint16_t, kFeatureCount>;

std::string_view TagName(TType t);
// The tag named exactly `name` ("F" is the bare verb tag).
std::optional<TType> TagByName(std::string_view name);

// The members in print order: declared order, except that S11 follows S10
// and Z5 follows Z4. The rules read the last tag of the text as the highest
// in this order.
std::vector<TType> TagList(TagSet tags);

// Tag text: each member's name followed by ",", in print order; "" for none.
std::string PrintTags(TagSet tags);

// The inverse of PrintTags, lenient as User.DIC needs: upper-cases, splits
// at ",", trims blanks from every piece, drops empty pieces and ignores
// pieces that name no tag.
TagSet ParseTags(std::string_view text);
// As above, and appends each ignored piece, trimmed but as written, to
// `unknown`, for callers that must reject bad input.
TagSet ParseTags(std::string_view text, std::vector<std::string>& unknown);

// True when any of `candidates` is in `tags`.
bool AnyTagIn(const std::vector<TType>& candidates, TagSet tags);

// Each member's name followed by ",", in bit order; "" for none.
std::string PrintFeatures(FeatureSet features);

// The inverse of PrintFeatures: splits at ",", trims blanks from every
// piece, drops empty pieces; names must match exactly, in their mixed case.
// Appends each piece that names no feature to `unknown`.
FeatureSet ParseFeatures(std::string_view text, std::vector<std::string>& unknown);

}  // namespace relvo::lexicon
