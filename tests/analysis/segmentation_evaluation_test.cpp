/*
 * Checks EvaluateSegmentation, which takes a row of segments (a stem record and affix records with
 * one or more readings) and a stem kind, and reports whether they combine, along with the joined
 * pronunciation, the joined form and the tags that result. The helpers build these records by
 * hand. WordStem and VerbStem fill the word or verb part of the lexical data from one text. Affix
 * stamps its text into each reading, and R builds a single reading. Each test passes a fresh,
 * empty LexiconStore.
 */
#include "analysis/segmentation_evaluation.h"

#include <gtest/gtest.h>

#include "support/win1256.h"

namespace relvo::analysis {
namespace {

using lexicon::Feature;
using lexicon::FeatureSet;
using lexicon::TAffixEntry;
using lexicon::TagSet;
using lexicon::TArrInfo;
using lexicon::TInfo;
using lexicon::TLexData;
using lexicon::TType;
using relvo::testing::Win1256;

// The Win1256-encoded text serves as the record text, the word and the vowelled form all at once,
// so the form the evaluation returns is the plain input letters joined.
TInfo WordStem(const char* word, const char* pron, TagSet tags) {
  TInfo info;
  info.text = Win1256(word);
  info.lex.kind = TLexData::kWord;
  info.lex.word.word = info.text;
  info.lex.word.vowelled = info.text;
  info.lex.word.pron = pron;
  info.lex.word.tags = tags;
  return info;
}

// Same as WordStem but fills the verb member and marks the kind kVerb, which is what lets
// StemKind::kWord reject it below.
TInfo VerbStem(const char* form, const char* pron, TagSet tags) {
  TInfo info;
  info.text = Win1256(form);
  info.lex.kind = TLexData::kVerb;
  info.lex.verb.form = info.text;
  info.lex.verb.vowelled = info.text;
  info.lex.verb.pron = pron;
  info.lex.verb.tags = tags;
  return info;
}

// The readings are taken by value so that each one's affix and vowelled fields can be set to the
// encoded affix text before it is appended. An empty list gives an affix with no readings.
TInfo Affix(const char* affix, std::vector<TAffixEntry> readings) {
  TInfo info;
  info.text = Win1256(affix);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    readings[i].affix = info.text;
    readings[i].vowelled = info.text;
    info.lex.affixes.push_back(readings[i]);
  }
  return info;
}

// Going by the tests, attach holds the stem tags a reading may follow and result holds the tags
// the word carries once it is attached. Features default to none.
TAffixEntry R(const char* pron, TagSet attach, TagSet result, FeatureSet features = {}) {
  TAffixEntry r;
  r.pron = pron;
  r.attach_tags = attach;
  r.result_tags = result;
  r.features = features;
  return r;
}

TEST(EvaluateSegmentation, StemAndSuffixesMakeTheWord) {
  lexicon::LexiconStore store;
  TArrInfo plural = {WordStem("كتاب", "ketAb", {TType::N1}),
                     Affix("ها", {R("hA", {TType::N1}, {TType::N2})})};
  // Traced: stem N1 meets the reading that attaches to N1, so the pronunciations join as ketAb +
  // hA = ketAbhA and the tags become that reading's result, N2.
  const Evaluation e = EvaluateSegmentation(store, plural, StemKind::kWord);
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.pron, "ketAbhA");
  EXPECT_EQ(e.form, Win1256("كتابها"));
  EXPECT_EQ(e.tags, (TagSet{TType::N2}));
}

// Each case breaks one condition: the stem is S1 while the reading wants N1, xAne ends in a vowel
// and An begins with one, the stem has no tags, or the only stem is a verb while a word is asked
// for.
TEST(EvaluateSegmentation, FailsWhereNoReadingFits) {
  lexicon::LexiconStore store;
  const struct {
    const char* name;
    TArrInfo segments;
  } kCases[] = {
      {"the suffix does not attach",
       {WordStem("كتاب", "ketAb", {TType::S1}), Affix("ها", {R("hA", {TType::N1}, {TType::N2})})}},
      {"two vowels would meet",
       {WordStem("خانه", "xAne", {TType::N1}), Affix("ان", {R("An", {TType::N1}, {TType::N2})})}},
      {"a stem without classes",
       {WordStem("كتاب", "ketAb", {}), Affix("ها", {R("hA", {TType::N1}, {TType::N2})})}},
      {"no stem of this kind", {VerbStem("رفت", "raft", {TType::F1})}},
  };
  for (auto c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(EvaluateSegmentation(store, c.segments, StemKind::kWord).ok);
  }
}

// The stem carries F and F1. Both affixes accept F1, so F1 is the tag that survives, and the
// affixes' own result tag N1 does not show up in the outcome.
TEST(EvaluateSegmentation, VerbAffixesKeepTheMatchingVerbTag) {
  lexicon::LexiconStore store;
  TArrInfo segments = {Affix("مي", {R("mi", {TType::F1, TType::F2}, {TType::N1},
                                      FeatureSet{Feature::Estemrar, Feature::Feal})}),
                       VerbStem("رفت", "raft", {TType::F, TType::F1}),
                       Affix("م", {R("am", {TType::F1}, {TType::N1}, FeatureSet{Feature::Feal})})};
  const Evaluation e = EvaluateSegmentation(store, segments, StemKind::kVerb);
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.tags, (TagSet{TType::F1}));
  EXPECT_EQ(e.pron, "miraftam");
}

// The first reading wants S1 and cannot follow this N1 stem, so the second one (with the plus
// feature) is used. The stem's final e is dropped before At: nazariye + At gives nazariyAt.
TEST(EvaluateSegmentation, IyatReplacesTheStemsFinalIye) {
  lexicon::LexiconStore store;
  TArrInfo segments = {WordStem("نظريه", "nazariye", {TType::N1}),
                       Affix("ات", {R("At", {TType::S1}, {TType::N2}),
                                    R("At", {TType::N1}, {TType::N2}, FeatureSet{Feature::plus})})};
  const Evaluation e = EvaluateSegmentation(store, segments, StemKind::kWord);
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.pron, "nazariyAt");
}

}  // namespace
}  // namespace relvo::analysis
