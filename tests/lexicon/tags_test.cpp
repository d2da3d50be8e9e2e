/*
 * Tests the tag and feature sets used by the lexicon: their printed text, parsing with and without
 * reporting unknown pieces, exact name lookup, and their fixed byte layouts. Tags are printed in a
 * print order that differs from their ordinals, while their bytes follow the ordinals. Features
 * are printed in bit order. Both sets drop ordinals beyond their last defined name.
 */
#include "lexicon/tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/win1256.h"

namespace relvo::lexicon {
namespace {

using enum TType;
using relvo::testing::Win1256;

// This text holds 63 names, each followed by a comma, which matches the 63 bits set in the byte
// case for every tag (seven 0xFF bytes and then 0x7F).
constexpr char kAllTagsText[] =
    "N1,N2,N3,N4,N5,N6,N7,N8,S1,S2,S3,S4,S5,S6,S7,S8,S9,S10,S11,M1,M2,M3,Z1,Z2,Z3,Z4,Z5,"
    "H1,H2,H3,H4,H5,H6,H7,H8,D1,G1,G2,F,A1,A2,A3,A4,A5,AL,SY,TA,TV,TF,"
    "F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,K1,K2,AB,";

// The set is built from ordinals 0 to kTagCount - 1, so it does not depend on print order.
TagSet AllTags() {
  TagSet all;
  for (int n = 0; n < kTagCount; ++n) all.Add(static_cast<TType>(n));
  return all;
}

// Print order is not ordinal order. H8 is ordinal 32, since it is bit 0 of byte 4, yet it is
// printed 35th, and S11 and Z5 are printed with their classes.
TEST(PrintTags, ListsNamesInPrintOrder) {
  const struct {
    const char* name;
    TagSet tags;
    std::string text;
  } kCases[] = {
      {"empty", {}, ""},
      {"S11 with its class", {F1, S11, N1}, "N1,S11,F1,"},
      {"Z5 with its class", {H1, Z5, Z1}, "Z1,Z5,H1,"},
      {"last ordinals", {AB, K2, F11}, "F11,K2,AB,"},
      {"every tag", AllTags(), kAllTagsText},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrintTags(c.tags), c.text);
  }
}

// TagList returns the members in the same print order as PrintTags.
TEST(TagList, ListsMembersInPrintOrder) {
  EXPECT_EQ(TagList({F1, Z5, S11, AB, Z4, N1}), (std::vector<TType>{N1, S11, Z4, Z5, F1, AB}));
  EXPECT_TRUE(TagList({}).empty());
}

// Pieces are split only at commas, trimmed of spaces, tabs and line breaks, and matched without
// regard to case. Empty and unknown pieces are skipped, and a repeated tag is kept once. "F" and
// "F1" remain separate tags.
TEST(ParseTags, KeepsOnlyExactTagNames) {
  const struct {
    std::string text;
    TagSet tags;
  } kCases[] = {
      {" n1 , ,s11,xyz, f1 ", {N1, S11, F1}},
      {"F", {F}},
      {"F1", {F1}},
      {"f,n1", {F, N1}},
      {"N1\t,\r\nS2,", {N1, S2}},
      {"N1,N1,", {N1}},
      {"", {}},
      {",,,", {}},
      {"N 1,S", {}},  // a blank inside a name or a bare class letter names no tag
      {"N1;S2", {}},  // only "," separates
      {Win1256("اسم,Z1"), {Z1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseTags(c.text), c.tags);
  }
}

// The reporting overload appends each trimmed unknown piece after what the vector already held.
// Empty pieces are not reported.
TEST(ParseTags, ReportsPiecesThatNameNoTag) {
  std::vector<std::string> unknown = {"earlier"};
  EXPECT_EQ(ParseTags(" n1 , xyz ,F11,, Sx ,", unknown), (TagSet{N1, F11}));
  EXPECT_EQ(unknown, (std::vector<std::string>{"earlier", "xyz", "Sx"}));
}

// Every tag must print as its name plus a comma, parse back from that text, and be found again by
// TagByName.
TEST(ParseTags, ReadsBackEveryPrintedTag) {
  for (int n = 0; n < kTagCount; ++n) {
    const auto t = static_cast<TType>(n);
    SCOPED_TRACE(TagName(t));
    const TagSet tags = {t};
    EXPECT_EQ(PrintTags(tags), std::string(TagName(t)) + ",");
    EXPECT_EQ(ParseTags(PrintTags(tags)), tags);
    EXPECT_EQ(TagByName(TagName(t)), t);
  }
}

TEST(ParseTags, ReadsBackPrintedSets) {
  const TagSet kSets[] = {AllTags(), {N1, S11, F1}, {Z4, Z5, TA, TV}, {F, F1, F10, F11}};
  for (const TagSet& tags : kSets) {
    SCOPED_TRACE(PrintTags(tags));
    EXPECT_EQ(ParseTags(PrintTags(tags)), tags);
  }
}

// Unlike ParseTags, TagByName is case-sensitive, so "n1" names nothing. "F12" is past the last F
// ordinal.
TEST(TagByName, FindsExactNamesOnly) {
  EXPECT_EQ(TagByName("S11"), S11);
  EXPECT_EQ(TagByName("n1"), std::nullopt);
  EXPECT_EQ(TagByName("F12"), std::nullopt);
  EXPECT_EQ(TagByName(""), std::nullopt);
}

// Tag n lives in byte n / 8 at bit n % 8. For example, AB is ordinal 62, so it is byte 7, bit 6,
// which is 0x40.
TEST(TagSet, StoresTagNAsBitNMod8OfByteNDiv8) {
  const struct {
    const char* name;
    TagSet tags;
    TagSet::Bytes bytes;
  } kCases[] = {
      {"first", {N1}, {0x01, 0, 0, 0, 0, 0, 0, 0}},
      {"S1 opens byte 1", {S1}, {0, 0x01, 0, 0, 0, 0, 0, 0}},
      {"word boundary", {N8, H8}, {0x80, 0, 0, 0, 0x01, 0, 0, 0}},
      {"bare verb", {F}, {0, 0, 0, 0, 0x10, 0, 0, 0}},
      {"AB is bit 6 of byte 7", {AB}, {0, 0, 0, 0, 0, 0, 0, 0x40}},
      {"every tag", AllTags(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.tags.ToBytes(), c.bytes);
    EXPECT_EQ(TagSet::FromBytes(c.bytes), c.tags);
  }
}

// Bit 7 of byte 7 would be ordinal 63, which no tag has, so FromBytes drops it.
TEST(TagSet, DropsTheUnusedTopBitWhenRead) {
  const TagSet::Bytes kAllOnes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(TagSet::FromBytes(kAllOnes), AllTags());
}

TEST(TagSet, AddsAndRemovesMembers) {
  TagSet tags;
  EXPECT_TRUE(tags.empty());
  tags.Add(S11);
  tags.Add(N1);
  EXPECT_TRUE(tags.Has(S11));
  EXPECT_FALSE(tags.Has(S1));
  tags.Remove(S11);
  EXPECT_EQ(tags, TagSet{N1});
  tags.Remove(N1);
  EXPECT_TRUE(tags.empty());
}

// Adding ordinal kTagCount is ignored, and the set stays equal to every tag.
TEST(TagSet, NeverHoldsOrdinalsPastTheLastTag) {
  const auto beyond = static_cast<TType>(kTagCount);
  TagSet tags = AllTags();
  tags.Add(beyond);
  EXPECT_FALSE(tags.Has(beyond));
  EXPECT_EQ(tags, AllTags());
}

// With no candidates or an empty set the answer is false, and an ordinal past the last tag never
// counts as a member.
TEST(AnyTagIn, TrueWhenACandidateIsAMember) {
  const struct {
    const char* name;
    std::vector<TType> candidates;
    TagSet tags;
    bool any;
  } kCases[] = {
      {"one of two", {S1, F1}, {N1, F1}, true},
      {"none", {S1}, {S11}, false},
      {"no candidates", {}, {N1}, false},
      {"empty set", {N1}, {}, false},
      {"past the last tag", {static_cast<TType>(kTagCount)}, AllTags(), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnyTagIn(c.candidates, c.tags), c.any);
  }
}

using enum Feature;

// There are 16 feature names, printed in bit order, one per bit of the two stored bytes.
constexpr char kAllFeaturesText[] =
    "bartar,Eltezam,manfi,Estemrar,No_tartib,plus,sh1,sh2,sh3,sh4,sh5,sh6,Kasreh,Nesbat,"
    "Nakareh,Feal,";

FeatureSet AllFeatures() {
  FeatureSet all;
  for (int n = 0; n < kFeatureCount; ++n) all.Add(static_cast<Feature>(n));
  return all;
}

TEST(PrintFeatures, ListsNamesInBitOrder) {
  EXPECT_EQ(PrintFeatures({}), "");
  EXPECT_EQ(PrintFeatures({Feal, bartar, sh3}), "bartar,sh3,Feal,");
  EXPECT_EQ(PrintFeatures(AllFeatures()), kAllFeaturesText);
}

TEST(ParseFeatures, ReadsBackPrintedSets) {
  std::vector<FeatureSet> sets = {AllFeatures(), {Kasreh, Nesbat}};
  for (int n = 0; n < kFeatureCount; ++n) sets.push_back({static_cast<Feature>(n)});
  for (const FeatureSet& features : sets) {
    SCOPED_TRACE(PrintFeatures(features));
    std::vector<std::string> unknown;
    EXPECT_EQ(ParseFeatures(PrintFeatures(features), unknown), features);
    EXPECT_TRUE(unknown.empty());
  }
}

// Feature names are matched with case, unlike tags, so "Manfi" is reported along with "bogus".
// Surrounding blanks are trimmed, and empty pieces are neither kept nor reported.
TEST(ParseFeatures, MatchesExactNamesAndReportsTheRest) {
  std::vector<std::string> unknown;
  EXPECT_EQ(ParseFeatures(" manfi, ,sh3 ,Manfi,bogus", unknown), (FeatureSet{manfi, sh3}));
  EXPECT_EQ(unknown, (std::vector<std::string>{"Manfi", "bogus"}));
}

// Feature n is bit n % 8 of byte n / 8. bartar (0) and No_tartib (4) give 0x11 in byte 0, and sh3
// (8) gives 0x01 in byte 1. Feal (15) is 0x80 in byte 1.
TEST(FeatureSet, StoresBitZeroFirstInTwoBytes) {
  EXPECT_EQ((FeatureSet{bartar, No_tartib, sh3}.ToBytes()), (FeatureSet::Bytes{0x11, 0x01}));
  EXPECT_EQ(FeatureSet{Feal}.ToBytes(), (FeatureSet::Bytes{0x00, 0x80}));
  EXPECT_EQ(FeatureSet::FromBytes(FeatureSet::Bytes{0x04, 0x10}), (FeatureSet{manfi, Kasreh}));
}

}  // namespace
}  // namespace relvo::lexicon
