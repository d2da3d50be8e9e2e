/*
 * Tests ChooseHomographs and SetStemsAndInfinitives on hand-built sentences, checked against the
 * fixture store that PassesTest opens. ChooseHomographs swaps a word's Pron, Form and first-entry
 * pronunciation for a homograph reading picked by a neighbouring word's Stem. It also fills Stem
 * itself. So a context word that comes after is only seen on a second call, once its Stem has been
 * filled by the first.
 */
#include <gtest/gtest.h>

#include "analysis/sentence_passes.h"
#include "passes_test_support.h"

namespace relvo::analysis {
namespace {

using lexicon::TType;
using testing::MakeStemWord;
using testing::MakeVerbWord;
using testing::MakeWord;
using testing::PassesTest;
using testing::Win1256;

// Builds a word whose dictionary record reads "merd". Pron can be overridden to stand for a
// reading lengthened by affixes, e.g. "merdhA".
TWordInfo Merd(const char* word = "مرد", const char* pron = "merd") {
  TWordInfo record = MakeStemWord(word, "مرد", "مِرد", "merd");
  record.Pron = pron;
  return record;
}

TEST_F(PassesTest, ChoosesTheHomographReadingOfAContextWordBefore) {
  // With "zan" before it, the stem reading changes from "merd" to "mard" while the suffix part of
  // Pron is kept: "merdhA" becomes "mardhA".
  Sentence sentence = {MakeStemWord("زن", "زن", "زَن", "zan"), Merd("مردها", "merdhA")};
  ChooseHomographs(sentence, store_);
  EXPECT_EQ(sentence[1].Pron, "mardhA");
  EXPECT_EQ(sentence[1].Form, Win1256("مَرد"));
  EXPECT_EQ(sentence[1].Stem, Win1256("مرد"));
  EXPECT_EQ(sentence[1].Entries[0].lex.word.pron, "mard");
}

TEST_F(PassesTest, SeesAContextWordAfterOnlyOnceItsStemIsSet) {
  // On the first call the following "zan" has no Stem yet, so no rule matches. That call fills
  // Stem, and the second call then switches "merd" to "mard".
  Sentence sentence = {Merd(), MakeStemWord("زن", "زن", "زَن", "zan")};
  ChooseHomographs(sentence, store_);
  EXPECT_EQ(sentence[0].Pron, "merd");
  EXPECT_EQ(sentence[1].Stem, Win1256("زن"));
  ChooseHomographs(sentence, store_);
  EXPECT_EQ(sentence[0].Pron, "mard");
}

TEST_F(PassesTest, KeepsAPronThatAlreadyHoldsTheRulesReading) {
  // Pron "nAmard" already holds the rule's reading "mard", so neither Pron nor Entries may change.
  Sentence sentence = {MakeStemWord("زن", "زن", "زَن", "zan"), Merd("نامرد", "nAmard")};
  const TWordInfo before = sentence[1];
  ChooseHomographs(sentence, store_);
  EXPECT_EQ(sentence[1].Pron, before.Pron);
  EXPECT_EQ(sentence[1].Entries, before.Entries);
}

TEST_F(PassesTest, LeavesWordsWithoutAHeadwordOrARuleAlone) {
  // MakeWord leaves a cleared entry with no headword, so the first word must come back equal. The
  // second has a headword but no rule, so only its Stem is filled.
  Sentence sentence = {MakeWord("زن", "zan", {TType::N1}),
                       MakeStemWord("كتاب", "كتاب", "كِتاب", "ketAb")};
  const Sentence original = sentence;
  ChooseHomographs(sentence, store_);
  EXPECT_EQ(sentence[0], original[0]);
  EXPECT_EQ(sentence[1].Pron, "ketAb");
  EXPECT_EQ(sentence[1].Stem, Win1256("كتاب"));
}

TEST(SetStemsAndInfinitives, TakesTheLastEntriesThatHaveThem) {
  // Covers a verb with a stale Stem, a noun with two entries whose last one has a headword, and a
  // Fixed copy of that noun.
  TWordInfo verb = MakeVerbWord("رفت", "raft", {TType::F}, "رفت", "raft", "رفتن", "رفتن");
  verb.Stem = "stale";
  TWordInfo noun = MakeStemWord("كتاب", "كتاب", "كِتاب", "ketAb");
  noun.Entries.push_back(MakeStemWord("ها", "ها", "ها", "hA").Entries[0]);
  TWordInfo fixed = noun;
  fixed.Fixed = true;
  Sentence sentence = {verb, noun, fixed};
  SetStemsAndInfinitives(sentence);
  // The stale "stale" Stem is cleared and the infinitive comes from the verb record.
  EXPECT_EQ(sentence[0].Stem, "");
  EXPECT_EQ(sentence[0].Infinitive, Win1256("رفتن"));
  // The noun takes the headword of its last entry, "hA", not "ketAb".
  EXPECT_EQ(sentence[1].Stem, Win1256("ها"));
  EXPECT_EQ(sentence[1].Infinitive, "");
  // The Fixed copy is skipped and keeps the empty Stem it was built with.
  EXPECT_EQ(sentence[2].Stem, "");
}

}  // namespace
}  // namespace relvo::analysis
