/*
 * Converts word-class tags and affix features between enumerators and their names. The name tables
 * are indexed by ordinal (or bit), and kPrintOrder fixes the order in which tags print. ParseTags
 * and ParseFeatures share SplitList and Trim, so both accept the same loose comma lists. Tags are
 * upper-cased before lookup; features are not. Unmatched pieces can be reported back to the
 * caller.
 */
#include "lexicon/tags.h"

#include <algorithm>

namespace relvo::lexicon {
namespace {

using enum TType;

// Indexed by ordinal.
constexpr std::array<std::string_view, kTagCount> kTagNames = {
    "N1", "N2", "N3", "N4", "N5",  "N6", "N7",  "N8",  "S1", "S2", "S3", "S4", "S5",
    "S6", "S7", "S8", "S9", "S10", "M1", "M2",  "M3",  "Z1", "Z2", "Z3", "Z4", "H1",
    "H2", "H3", "H4", "H5", "H6",  "H7", "H8",  "D1",  "G1", "G2", "F",  "A1", "A2",
    "A3", "A4", "A5", "AL", "S11", "SY", "Z5",  "TA",  "TV", "TF", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "F8",  "F9", "F10", "F11", "K1", "K2", "AB",
};

// S11 and Z5 were added to the enumeration last but print with their class.
constexpr std::array<TType, kTagCount> kPrintOrder = {
    N1, N2, N3, N4, N5, N6, N7, N8, S1, S2, S3, S4, S5, S6, S7, S8, S9,  S10, S11, M1, M2,
    M3, Z1, Z2, Z3, Z4, Z5, H1, H2, H3, H4, H5, H6, H7, H8, D1, G1, G2,  F,   A1,  A2, A3,
    A4, A5, AL, SY, TA, TV, TF, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, K1,  K2, AB,
};

// Indexed by bit number.
constexpr std::array<std::string_view, kFeatureCount> kFeatureNames = {
    "bartar", "Eltezam", "manfi", "Estemrar", "No_tartib", "plus",   "sh1",     "sh2",
    "sh3",    "sh4",     "sh5",   "sh6",      "Kasreh",    "Nesbat", "Nakareh", "Feal",
};

// Blanks are spaces and control characters.
std::string_view Trim(std::string_view text) {
  // The byte is compared as unsigned char, so Windows-1256 letters above 0x7F are never taken for
  // blanks, as they would be if a signed char went negative.
  const auto is_blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The trimmed, non-empty pieces of a comma-separated list.
std::vector<std::string_view> SplitList(std::string_view text) {
  // For example, " N1, ,S2," yields "N1" and "S2": the blank middle piece and the empty piece
  // after the last comma are both dropped.
  std::vector<std::string_view> pieces;
  while (true) {
    // When no comma is left, substr(0, npos) takes the rest of the text as the last piece.
    const std::size_t comma = text.find(',');
    const std::string_view piece = Trim(text.substr(0, comma));
    if (!piece.empty()) pieces.push_back(piece);
    if (comma == std::string_view::npos) return pieces;
    text.remove_prefix(comma + 1);
  }
}

// Only ASCII letters change: tag names are ASCII, and other bytes are
// Windows-1256 letters that have no case.
std::string UpperAscii(std::string_view text) {
  // For example, "s10" becomes "S10", and "f" becomes the bare verb tag name "F".
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

std::string_view TagName(TType t) {
  const auto ordinal = static_cast<std::size_t>(t);
  // An ordinal past the table gives an empty name rather than reading out of bounds.
  return ordinal < kTagNames.size() ? kTagNames[ordinal] : std::string_view();
}

std::optional<TType> TagByName(std::string_view name) {
  // The match is exact and case-sensitive. A name's position in kTagNames is its ordinal, because
  // that table follows the declaration order.
  const auto it = std::find(kTagNames.begin(), kTagNames.end(), name);
  if (it == kTagNames.end()) return std::nullopt;
  return static_cast<TType>(it - kTagNames.begin());
}

std::vector<TType> TagList(TagSet tags) {
  std::vector<TType> list;
  // Walks kPrintOrder rather than the bits, so {M1, S11} gives S11 before M1, although M1 has the
  // lower ordinal.
  for (TType t : kPrintOrder) {
    if (tags.Has(t)) list.push_back(t);
  }
  return list;
}

// Every name, the last included, is followed by ",": {M1, S11} prints as "S11,M1,".
std::string PrintTags(TagSet tags) {
  std::string text;
  for (TType t : TagList(tags)) {
    text += TagName(t);
    text += ',';
  }
  return text;
}

TagSet ParseTags(std::string_view text) {
  // The list of unknown pieces is thrown away, so unknown tags are silently ignored.
  std::vector<std::string> ignored;
  return ParseTags(text, ignored);
}

TagSet ParseTags(std::string_view text, std::vector<std::string>& unknown) {
  TagSet tags;
  for (std::string_view piece : SplitList(text)) {
    // Only the lookup uses the upper-cased piece; the piece recorded as unknown keeps its original
    // case.
    if (const std::optional<TType> t = TagByName(UpperAscii(piece))) {
      tags.Add(*t);
    } else {
      // Appends to `unknown` without clearing it first, so faults from several calls add up.
      unknown.emplace_back(piece);
    }
  }
  return tags;
}

bool AnyTagIn(const std::vector<TType>& candidates, TagSet tags) {
  // An empty candidate list gives false.
  return std::any_of(candidates.begin(), candidates.end(), [tags](TType t) { return tags.Has(t); });
}

std::string PrintFeatures(FeatureSet features) {
  std::string text;
  // Walks the bits in order, so {sh1, manfi} prints as "manfi,sh1,".
  for (int bit = 0; bit < kFeatureCount; ++bit) {
    if (features.Has(static_cast<Feature>(bit))) {
      text += kFeatureNames[bit];
      text += ',';
    }
  }
  return text;
}

FeatureSet ParseFeatures(std::string_view text, std::vector<std::string>& unknown) {
  FeatureSet features;
  for (std::string_view piece : SplitList(text)) {
    // The match is case-sensitive: "Manfi" goes to `unknown`.
    const auto it = std::find(kFeatureNames.begin(), kFeatureNames.end(), piece);
    if (it != kFeatureNames.end()) {
      features.Add(static_cast<Feature>(it - kFeatureNames.begin()));
    } else {
      unknown.emplace_back(piece);
    }
  }
  return features;
}

}  // namespace relvo::lexicon
