#include "analysis/morphology.h"

#include <gtest/gtest.h>

#include "support/compiled_lexicon.h"
#include "support/win1256.h"

namespace relvo::analysis {
namespace {

using lexicon::TagSet;
using lexicon::TType;
using relvo::testing::Win1256;

class MorphologyTest : public relvo::testing::OpenFixtureLexicon {
 protected:
  TWordInfo Analyse(const char* word) {
    MorphologicalAnalysis analysis(store_, "\xF6");
    return analysis.AnalyseUnlisted(Win1256(word), 3);
  }
};

TEST_F(MorphologyTest, ReadsStemsWithTheirAffixes) {
  const struct {
    const char* word;
    const char* pron;
    TagSet tags;
  } kCases[] = {
      {"كتابها", "ketAbhA", {TType::N2}},   // plural written without a space
      {"كتابست", "ketAbast", {TType::N1}},  // "ast" after a consonant
      {"خانهست", "xAnest", {TType::N1}},    // "st" after a vowel
      {"ماهيان", "mAhiyAn", {TType::N2}},   // "yAn" after "i"
      {"بيكتاب", "biketAb", {TType::S1}},   // a prefix before the stem
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    const TWordInfo record = Analyse(c.word);
    EXPECT_EQ(record.Word, Win1256(c.word));
    EXPECT_EQ(record.Pron, c.pron);
    EXPECT_EQ(record.Tags, c.tags);
    ASSERT_FALSE(record.Entries.empty());
    EXPECT_EQ(record.Entries.front().lex.identifier, "0000003");
  }
}

TEST_F(MorphologyTest, BeBeforeAPastStemReadsTheSameSpelledPresentStem) {
  // The segment starts from the past record, or "ب" has nothing to replace.
  lexicon::TVerbEntry found;
  ASSERT_TRUE(store_.FindVerb(Win1256("خورد"), found));
  ASSERT_EQ(found.pron, "xord");
  const struct {
    const char* word;
    const char* pron;
    const char* form;
    TagSet tags;
  } kCases[] = {
      // خورد is both xord (past) and xorad (present): "ب" takes the present.
      {"بخورد", "bexorad", "بِخورَد", {TType::F2}},
      // رفت has no present record of its own spelling and stays past.
      {"برفت", "beraft", "بِرَفت", {TType::F}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    const TWordInfo record = Analyse(c.word);
    EXPECT_EQ(record.Pron, c.pron);
    EXPECT_EQ(record.Form, Win1256(c.form));
    EXPECT_EQ(record.Tags, c.tags);
  }
}

TEST_F(MorphologyTest, TwoWordsOfAKnownExpressionTakeItsReading) {
  const TWordInfo record = Analyse("آبانبار");
  EXPECT_EQ(record.Word, Win1256("آبانبار"));
  EXPECT_EQ(record.Pron, "wAbanbAr");
  EXPECT_EQ(record.Tags, TagSet{TType::N1});
  EXPECT_EQ(record.Entries.size(), 2u);
}

TEST_F(MorphologyTest, TwoPlainWordsAreReadOneAfterTheOther) {
  const TWordInfo record = Analyse("كتابمرد");
  EXPECT_EQ(record.Pron, "ketAbmord");
  EXPECT_TRUE(record.Tags.empty());
}

TEST_F(MorphologyTest, AWordNothingFitsIsReadByItsLetters) {
  const TWordInfo record = Analyse("زززز");
  EXPECT_EQ(record.Pron, "zezzz");
  EXPECT_TRUE(record.Tags.empty());
  EXPECT_EQ(record.Entries.size(), 1u);
}

TEST_F(MorphologyTest, TypedSignsChooseTheStemsReading) {
  MorphologicalAnalysis analysis(store_, "\xF6");
  // The preferred reading of گل is gel; the typed damma asks for gol.
  const TWordInfo record = analysis.AnalyseTyped(Win1256("گُلها"), Win1256("گلها"), 0);
  EXPECT_EQ(record.Word, Win1256("گلها"));
  EXPECT_TRUE(record.Form.empty());
  EXPECT_EQ(record.Pron, "golhA");
  EXPECT_EQ(analysis.AnalyseTyped(Win1256("گِلها"), Win1256("گلها"), 0).Pron, "gelhA");
  // The preferred reading of مرد is a verb, which takes no plural.
  EXPECT_TRUE(analysis.AnalyseTyped(Win1256("مَردها"), Win1256("مردها"), 0).Word.empty());
}

}  // namespace
}  // namespace relvo::analysis
