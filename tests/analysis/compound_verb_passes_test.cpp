/*
 * Runs the compound-verb passes over hand-built sentences against the fixture store.
 * ReadCompoundNonverbalParts rereads a noun by the light verb that follows it. ReadCompoundVerbs
 * picks the verb record that fits its object, picks a continuous reading, or turns "kard" before a
 * verb into a noun. Words come from the Make*Word helpers.
 */
#include <gtest/gtest.h>

#include "analysis/sentence_passes.h"
#include "passes_test_support.h"

namespace relvo::analysis {
namespace {

using lexicon::TagSet;
using lexicon::TType;
using testing::MakeStemWord;
using testing::MakeVerbWord;
using testing::MakeWord;
using testing::PassesTest;
using testing::Win1256;

const TagSet kPast = {TType::F, TType::F1};

// Given the pron "kor", so a rereading to "kAr" shows that the pass took the compound's own
// reading of the word.
TWordInfo Kor() { return MakeStemWord("كار", "كار", "كُر", "kor"); }
TWordInfo Kard() { return MakeVerbWord("كرد", "kard", kPast, "كرد", "kard", "كردن", "كردن"); }
TWordInfo Raft() { return MakeVerbWord("رفت", "raft", kPast, "رفت", "raft", "رفتن", "رفتن"); }
TWordInfo Xahad() {
  return MakeVerbWord("خواهد", "xAhad", {TType::F, TType::F8}, "خواهد", "xAhad", "خواستن",
                      "خواستن");
}
TWordInfo Ra() { return MakeWord("را", "rA", {TType::H1}); }

// The light verb is found right after the noun, after را, after an F8 word, or as an M1
// infinitive. Each case expects the noun at index 0 to be rewritten.
TEST_F(PassesTest, RereadsTheNonverbalPartByItsLightVerb) {
  const struct {
    const char* name;
    Sentence sentence;
    std::size_t nonverbal;
  } kCases[] = {
      {"noun before the verb", {Kor(), Kard()}, 0},
      {"object before ra", {Kor(), Ra(), Kard()}, 0},
      {"light verb after an F8 word", {Kor(), Xahad(), Kard()}, 0},
      {"light verb as an infinitive", {Kor(), MakeWord("كردن", "kardan", {TType::M1})}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Sentence sentence = c.sentence;
    ReadCompoundNonverbalParts(sentence, store_);
    const TWordInfo& word = sentence[c.nonverbal];
    EXPECT_EQ(word.Pron, "kAr");
    EXPECT_EQ(word.Form, Win1256("كار"));
    // The chosen entry's word pron changes too, not only the record's Pron and Form.
    EXPECT_EQ(word.Entries[0].lex.word.pron, "kAr");
  }
}

TEST_F(PassesTest, KeepsTheNonverbalPartWithAnUnlistedLightVerb) {
  const Sentence original = {Kor(), Raft()};
  Sentence sentence = original;
  ReadCompoundNonverbalParts(sentence, store_);
  // With an unlisted light verb, the whole sentence still compares equal to the original, so no
  // field is touched.
  EXPECT_EQ(sentence, original);
}

TWordInfo Xord() { return MakeVerbWord("خورد", "xord", kPast, "خورد", "xord", "خوردن", "خوردن"); }

TEST_F(PassesTest, ChoosesTheVerbRecordThatFitsTheObject) {
  const TWordInfo zamin = MakeStemWord("زمين", "زمين", "زَمين", "zamin");
  const struct {
    const char* name;
    Sentence sentence;
  } kCases[] = {
      {"object before the verb", {zamin, Xord()}},
      {"object before ra", {zamin, Ra(), Xord()}},
      {"verb after an F8 word", {zamin, Xahad(), Xord()}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Sentence sentence = c.sentence;
    ReadCompoundVerbs(sentence, store_);
    const TWordInfo& verb = sentence.back();
    EXPECT_EQ(verb.Pron, "xvard");
    EXPECT_EQ(verb.Form, Win1256("خوَرد"));
    // The chosen record is the one keyed "خوردن2", read "xvard". The unrelated object below leaves
    // the default "xord".
    EXPECT_EQ(verb.Entries[0].lex.verb.infinitive_key, Win1256("خوردن2"));
  }
  Sentence unrelated = {MakeStemWord("كتاب", "كتاب", "كِتاب", "ketAb"), Xord()};
  ReadCompoundVerbs(unrelated, store_);
  EXPECT_EQ(unrelated[1].Pron, "xord");
}

TEST_F(PassesTest, ReadsAContinuousFormByItsF2Record) {
  const struct {
    const char* word;
    const char* pron;
    const char* expected;
  } kCases[] = {
      {"ميرفت", "miraft", "miroft"},
      {"نميرفت", "nemiraft", "nemiroft"},  // the negative continuous alike
  };
  // A form starting with "mi" or "nemi" moves to the F2 record's "roft" while its pron keeps the
  // prefix.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pron);
    Sentence sentence = {MakeWord("او", "u", {TType::Z1}),
                         MakeVerbWord(c.word, c.pron, kPast, "رفت", "raft", "رفتن", "رفتن")};
    ReadCompoundVerbs(sentence, store_);
    EXPECT_EQ(sentence[1].Pron, c.expected);
    EXPECT_EQ(sentence[1].Entries[0].lex.verb.pron, "roft");
  }

  // Without "mi" or "nemi" the past reading stays.
  Sentence plain = {MakeWord("او", "u", {TType::Z1}), Raft()};
  ReadCompoundVerbs(plain, store_);
  EXPECT_EQ(plain[1].Pron, "raft");

  // A form with a single record keeps it.
  Sentence single = {MakeWord("او", "u", {TType::Z1}),
                     MakeVerbWord("ميكرد", "mikard", kPast, "كرد", "kard", "كردن", "كردن")};
  // Whole-sentence equality shows that nothing changes when the form has only one record.
  const Sentence original = single;
  ReadCompoundVerbs(single, store_);
  EXPECT_EQ(single, original);
}

TEST_F(PassesTest, ReadsKardAsTheNounBeforeAVerb) {
  Sentence sentence = {Kard(), Raft()};
  // With its infinitive set, the verb record before another verb becomes the noun "kord". Its tags
  // become N1, and both its infinitive and its verb form are cleared.
  sentence[0].Infinitive = Win1256("كردن");
  ReadCompoundVerbs(sentence, store_);
  EXPECT_EQ(sentence[0].Pron, "kord");
  EXPECT_EQ(sentence[0].Form, Win1256("كُرد"));
  EXPECT_EQ(sentence[0].Tags, TagSet{TType::N1});
  EXPECT_EQ(sentence[0].Infinitive, "");
  EXPECT_EQ(sentence[0].Entries[0].lex.word.pron, "kord");
  EXPECT_EQ(sentence[0].Entries[0].lex.verb.form, "");

  // Before را instead of a verb, "kard" keeps its verb reading.
  Sentence alone = {Kard(), MakeWord("را", "rA", {TType::H1})};
  ReadCompoundVerbs(alone, store_);
  EXPECT_EQ(alone[0].Pron, "kard");
}

}  // namespace
}  // namespace relvo::analysis
