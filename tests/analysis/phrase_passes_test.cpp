/*
 * Tests JoinTwoWordExpressions and ReadVaAsO against expressions listed in the fixture store that
 * PassesTest opens. JoinTwoWordExpressions merges a listed pair, or a word followed by an untagged
 * moon-letter article word, into one word. It carries on from a joined word, so a chain of three
 * can collapse into one. ReadVaAsO attaches a "va" standing between a listed pair of stems to the
 * first word, read as "o".
 */
#include <gtest/gtest.h>

#include "analysis/sentence_passes.h"
#include "passes_test_support.h"

namespace relvo::analysis {
namespace {

using lexicon::TagSet;
using lexicon::TType;
using testing::MakeStemWord;
using testing::MakeWord;
using testing::PassesTest;
using testing::Prons;
using testing::Win1256;
using testing::Words;

// The word with a Pron that its affixes lengthened past the stem's reading.
TWordInfo Pronounced(TWordInfo word, const char* pron) {
  word.Pron = pron;
  return word;
}

TEST_F(PassesTest, JoinsListedTwoWordExpressions) {
  // Joined Pron is the first word's Pron followed by the second's, so a suffix on the second
  // survives: "wAb"+"anbArhA". Tags come from the listed expression: N1 and K1, or none for the
  // article case. Form is always the second word's. For the article, "al" is read "ol":
  // "fi"+"olketAb".
  const struct {
    const char* name;
    TWordInfo first;
    TWordInfo second;
    const char* word;
    const char* pron;
    TagSet tags;
  } kCases[] = {
      {"both stems as written",
       MakeStemWord("آب", "آب", "آب", "wAb"),
       MakeStemWord("انبار", "انبار", "اَنبار", "anbAr"),
       "آبانبار",
       "wAbanbAr",
       {TType::N1}},
      {"second carries a suffix",
       MakeStemWord("آب", "آب", "آب", "wAb"),
       Pronounced(MakeStemWord("انبارها", "انبار", "اَنبار", "anbAr"), "anbArhA"),
       "آبانبارها",
       "wAbanbArhA",
       {TType::N1}},
      {"listed by the second as written",
       MakeStemWord("به", "به", "بِه", "be", {TType::H1}),
       Pronounced(MakeStemWord("درستي", "درست", "دُرُست", "dorost", {TType::S1}), "dorosti"),
       "بهدرستي",
       "bedorosti",
       {TType::K1}},
      {"moon-letter article after a word",
       MakeWord("في", "fi", {TType::H1}),
       MakeWord("الكتاب", "alketAb"),
       "فيالكتاب",
       "fiolketAb",
       {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Sentence sentence = {c.first, c.second};
    JoinTwoWordExpressions(sentence, store_);
    ASSERT_EQ(sentence.size(), 1u);
    EXPECT_EQ(sentence[0].Word, Win1256(c.word));
    EXPECT_EQ(sentence[0].Pron, c.pron);
    EXPECT_EQ(sentence[0].Tags, c.tags);
    EXPECT_EQ(sentence[0].Form, c.second.Form);
  }
}

TEST_F(PassesTest, KeepsPairsApartWhenNoCaseApplies) {
  // Pron "wAbhA" is longer than the stem reading "wAb", so the first word counts as carrying
  // affixes.
  const TWordInfo affixed_first = Pronounced(MakeStemWord("آبها", "آب", "آب", "wAb"), "wAbhA");
  const struct {
    const char* name;
    Sentence sentence;
  } kCases[] = {
      {"first carries affixes", {affixed_first, MakeStemWord("انبار", "انبار", "اَنبار", "anbAr")}},
      {"sun-letter article", {MakeWord("في", "fi", {TType::H1}), MakeWord("الدين", "addin")}},
      {"tagged article word",
       {MakeWord("في", "fi", {TType::H1}), MakeWord("الكتاب", "alketAb", {TType::N1})}},
      {"article word first", {MakeWord("الكتاب", "alketAb"), MakeWord("في", "fi")}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Sentence sentence = c.sentence;
    JoinTwoWordExpressions(sentence, store_);
    EXPECT_EQ(sentence, c.sentence);
  }
}

TEST_F(PassesTest, JoinsAfterAJoinedPairWithTheJoinedWord) {
  // After "wAb anbAr" joins, the joined word is the left partner for the article word. All three
  // merge, with the article read "ol".
  Sentence sentence = {MakeStemWord("آب", "آب", "آب", "wAb"),
                       MakeStemWord("انبار", "انبار", "اَنبار", "anbAr"),
                       MakeWord("الكتاب", "alketAb")};
  JoinTwoWordExpressions(sentence, store_);
  ASSERT_EQ(sentence.size(), 1u);
  EXPECT_EQ(sentence[0].Word, Win1256("آبانبارالكتاب"));
  EXPECT_EQ(sentence[0].Pron, "wAbanbArolketAb");
}

TWordInfo StemmedWord(const char* word, const char* pron) {
  TWordInfo record = MakeStemWord(word, word, word, pron);
  // Stem is filled from the headword because ReadVaAsO is only run here on words whose Stem is
  // already set.
  record.Stem = record.Entries[0].lex.word.word;
  return record;
}

TEST_F(PassesTest, ReadsVaAsOBetweenAListedPair) {
  const struct {
    const char* name;
    TWordInfo first;
    TWordInfo second;
    const char* word;
    const char* pron;
  } kCases[] = {
      {"after a consonant", StemmedWord("آب", "wAb"), StemmedWord("هوا", "havA"), "آبو", "wAbo"},
      {"after a vowel", StemmedWord("دانا", "dAnA"), StemmedWord("توانا", "tavAnA"), "داناو",
       "dAnAwo"},
      {"the pair's reading of a homograph", StemmedWord("گل", "gel"), StemmedWord("بلبل", "bolbol"),
       "گلو", "golo"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Sentence sentence = {c.first, MakeWord("و", "va", {TType::H1}), c.second};
    ReadVaAsO(sentence, store_);
    ASSERT_EQ(sentence.size(), 2u);
    EXPECT_EQ(sentence[0].Word, Win1256(c.word));
    EXPECT_EQ(sentence[0].Pron, c.pron);
    EXPECT_EQ(sentence[1].Word, c.second.Word);
  }
}

TEST_F(PassesTest, KeepsVaBetweenAnUnlistedPairOrAtTheEdges) {
  const TWordInfo va = MakeWord("و", "va", {TType::H1});
  // An unlisted pair, a va at the start and a va at the end each come back unchanged.
  const Sentence kSentences[] = {
      {StemmedWord("آب", "wAb"), va, StemmedWord("كتاب", "ketAb")},
      {va, StemmedWord("هوا", "havA")},
      {StemmedWord("آب", "wAb"), va},
  };
  for (const Sentence& original : kSentences) {
    Sentence sentence = original;
    ReadVaAsO(sentence, store_);
    EXPECT_EQ(sentence, original);
  }
}

}  // namespace
}  // namespace relvo::analysis
