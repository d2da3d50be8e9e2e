/*
 * Checks how affix readings are chosen. A suffix reading is picked by the stem's pronunciation so
 * far and by its tags, and a prefix reading by tags alone. The vowel-meeting checks and
 * MatchingTag are covered too. Each reading is built by Reading, with hand-set prons, features and
 * tag sets.
 */
#include "analysis/affix_readings.h"

#include <gtest/gtest.h>

#include "support/win1256.h"

namespace relvo::analysis {
namespace {

using lexicon::Feature;
using lexicon::FeatureSet;
using lexicon::TAffixEntry;
using lexicon::TagSet;
using lexicon::TType;
using relvo::testing::Win1256;

// Builds a reading whose vowelled form equals its Win1256 affix. By default it attaches to N1 and
// yields N2, which fits the N1 stems that most cases pass.
TAffixEntry Reading(const char* affix, const char* pron, FeatureSet features = {},
                    TagSet attach = {TType::N1}, TagSet result = {TType::N2}) {
  TAffixEntry r;
  r.affix = Win1256(affix);
  r.pron = pron;
  r.vowelled = r.affix;
  r.features = features;
  r.attach_tags = attach;
  r.result_tags = result;
  return r;
}

TEST(ChooseSuffixReading, FitsTheReadingToTheStem) {
  // kAn lists only "An" twice, yet after "mAhi" the expected pron is "yAn". So the chosen pron is
  // fitted to the stem rather than copied from the entry.
  const std::vector<TAffixEntry> kAst = {Reading("ست", "st"), Reading("ست", "ast")};
  const std::vector<TAffixEntry> kAn = {Reading("ان", "An"), Reading("ان", "An")};
  const std::vector<TAffixEntry> kAt = {Reading("ات", "At"),
                                        Reading("ات", "At", FeatureSet{Feature::plus})};
  const std::vector<TAffixEntry> kYeh = {Reading("ي", "i", FeatureSet{Feature::Nesbat}),
                                         Reading("ي", "ye", FeatureSet{Feature::Kasreh})};
  const std::vector<TAffixEntry> kAm = {Reading("ام", "am"), Reading("ام", "Am")};
  const struct {
    const char* name;
    const char* affix;
    const char* so_far;
    const std::vector<TAffixEntry>* readings;
    const char* pron;  // nullptr: no reading fits
  } kCases[] = {
      {"ast after a consonant", "ست", "ketAb", &kAst, "ast"},
      {"st after a vowel", "ست", "xAne", &kAst, "st"},
      {"yAn after i", "ان", "mAhi", &kAn, "yAn"},
      {"An otherwise", "ان", "mard", &kAn, "An"},
      {"iyAt after e, plus only", "ات", "nazariye", &kAt, "iyAt"},
      {"yAt after i", "ات", "bAzi", &kAt, "yAt"},
      {"relational after a consonant", "ي", "irAn", &kYeh, "i"},
      {"Ezafe ye after A", "ي", "xodA", &kYeh, "ye"},
      {"nothing after e", "ي", "xAne", &kYeh, nullptr},
      {"never chosen", "ام", "mard", &kAm, nullptr},
      {"unknown suffix", "زز", "mard", &kAm, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Every case passes N1 stem tags, so the default attach tags fit and only the stem's sound,
    // the features or the affix decide.
    const auto chosen =
        ChooseSuffixReading(Win1256(c.affix), c.so_far, TagSet{TType::N1}, *c.readings);
    if (c.pron == nullptr) {
      EXPECT_FALSE(chosen.has_value());
    } else {
      ASSERT_TRUE(chosen.has_value());
      EXPECT_EQ(chosen->pron, c.pron);
    }
  }
}

TEST(ChooseSuffixReading, SkipsReadingsThatDoNotAttach) {
  // The first reading attaches only to F, so an N1 stem gets "hA2". An S1 stem fits neither
  // reading and gets nothing.
  const std::vector<TAffixEntry> readings = {Reading("ها", "hA", {}, {TType::F}),
                                             Reading("ها", "hA2", {}, {TType::N1})};
  EXPECT_EQ(ChooseSuffixReading(Win1256("ها"), "ketAb", TagSet{TType::N1}, readings)->pron, "hA2");
  EXPECT_FALSE(ChooseSuffixReading(Win1256("ها"), "ketAb", TagSet{TType::S1}, readings));
}

TEST(ChoosePrefixReading, OnlyTheKnownPrefixes) {
  const std::vector<TAffixEntry> readings = {Reading("بي", "bi", {}, {TType::N1}, {TType::S1})};
  EXPECT_EQ(ChoosePrefixReading(Win1256("بي"), TagSet{TType::N1}, readings)->pron, "bi");
  EXPECT_FALSE(ChoosePrefixReading(Win1256("بي"), TagSet{TType::F}, readings));
  EXPECT_FALSE(ChoosePrefixReading(Win1256("مي"), TagSet{TType::N1}, readings));
}

TEST(Hiatus, TwoVowelsMayNotMeet) {
  EXPECT_FALSE(SuffixHiatusPasses("xAne", "An"));
  EXPECT_TRUE(SuffixHiatusPasses("xAne", "hA"));
  EXPECT_TRUE(SuffixHiatusPasses("", "An"));
  EXPECT_FALSE(PrefixHiatusPasses("esm", "bi"));
  EXPECT_TRUE(PrefixHiatusPasses("", "bi"));
  EXPECT_TRUE(PrefixHiatusPasses("kAr", "bi"));
}

// F and F2 both match, and F comes later in the attach list, yet F2 is expected. So the order used
// is not the list's own order.
TEST(MatchingTag, TheLastMatchingTagInPrintOrder) {
  const TAffixEntry r = Reading("مي", "mi", {}, {TType::F1, TType::F2, TType::F});
  EXPECT_EQ(MatchingTag(r, TagSet{TType::F, TType::F2}), TType::F2);
  EXPECT_FALSE(MatchingTag(r, TagSet{TType::N1}));
}

}  // namespace
}  // namespace relvo::analysis
