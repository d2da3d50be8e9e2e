/*
 * Checks the sentence passes that run over a whole Sentence of TWordInfo records.
 * PronounceRemainingWords fills in pronunciations still missing. RunSentencePasses runs the
 * built-in passes with a store, an options triple and PassHooks made of three callbacks called
 * ezafe, pauses and intonation. The PassesTest fixture supplies store_, and the support helpers
 * build words and read back their Prons and Words.
 */
#include "analysis/sentence_passes.h"

#include <gtest/gtest.h>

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

// A word with an empty Pron that is not Fixed is read from its letters, and its Tags change. The
// tagged ايران loses N1, and اي with H1 becomes N8. The Fixed word keeps its empty Pron, and the
// already pronounced كتاب keeps both its Pron and N1.
TEST(PronounceRemainingWords, ReadsUnpronouncedWordsByTheirLetters) {
  TWordInfo tagged = MakeWord("ايران", "", {TType::N1});
  TWordInfo fixed = MakeWord("ايران", "");
  fixed.Fixed = true;
  Sentence sentence = {tagged, MakeWord("اي", "", {TType::H1}), fixed,
                       MakeWord("كتاب", "ketAb", {TType::N1})};
  PronounceRemainingWords(sentence, "\xF6");
  EXPECT_EQ(Prons(sentence), (std::vector<std::string>{"wirAn", "wey", "", "ketAb"}));
  EXPECT_EQ(sentence[0].Tags, TagSet{});
  EXPECT_EQ(sentence[1].Tags, TagSet{TType::N8});
  EXPECT_EQ(sentence[3].Tags, TagSet{TType::N1});
}

// Records the hooks in the order they ran and what they saw.
struct HookLog {
  // Holds the hook names in the order they fired.
  std::vector<std::string> calls;
  // Holds the first word's Pron at the moment the pauses hook runs, which shows what earlier
  // passes have already done.
  std::string pron_seen_by_pauses;
  // The lambdas capture this, so the HookLog must outlive every run that uses these hooks.
  PassHooks Hooks() {
    return {[this](Sentence&) { calls.push_back("ezafe"); },
            [this](Sentence& s) {
              calls.push_back("pauses");
              pron_seen_by_pauses = s.front().Pron;
            },
            [this](Sentence&) { calls.push_back("intonation"); }};
  }
};

// The options' first value turns the ezafe hook on or off. Either way, pauses runs after the word
// has been read as wirAn. The word's Kasreh mark survives only when the Ezafe analysis is on.
TEST_F(PassesTest, RunsTheEzafeHookOnlyWhenAnalyseKasreIsOn) {
  for (const bool analyse_kasre : {false, true}) {
    SCOPED_TRACE(analyse_kasre);
    TWordInfo word = MakeWord("ايران", "");
    word.Kasreh = true;
    Sentence sentence = {word};
    HookLog log;
    RunSentencePasses(sentence, store_, {analyse_kasre, false, "\xF6"}, log.Hooks());
    const std::vector<std::string> expected =
        analyse_kasre ? std::vector<std::string>{"ezafe", "pauses", "intonation"}
                      : std::vector<std::string>{"pauses", "intonation"};
    EXPECT_EQ(log.calls, expected);
    EXPECT_EQ(log.pron_seen_by_pauses, "wirAn");
    EXPECT_EQ(sentence[0].Kasreh, analyse_kasre);
  }
}

// The original sentence is copied for each run so both runs start from the same words. With the
// second option on, the va that carries H1 is merged into the word before it: آب + و becomes آبو,
// read as wAbo.
TEST_F(PassesTest, ReadsVaAsOOnlyWhenTabdilVaOIsOn) {
  const Sentence original = {MakeStemWord("آب", "آب", "آب", "wAb"),
                             MakeStemWord("و", "و", "وَ", "va", {TType::H1}),
                             MakeStemWord("هوا", "هوا", "هوا", "havA")};
  Sentence off = original;
  RunSentencePasses(off, store_, {false, false, "\xF6"}, {});
  EXPECT_EQ(Prons(off), (std::vector<std::string>{"wAb", "va", "havA"}));

  Sentence on = original;
  RunSentencePasses(on, store_, {false, true, "\xF6"}, {});
  EXPECT_EQ(Words(on), (std::vector{Win1256("آبو"), Win1256("هوا")}));
  EXPECT_EQ(Prons(on), (std::vector<std::string>{"wAbo", "havA"}));
}

// With default options and no hooks, the first word's written مِرد reading is replaced by mard
// because of the word زن that follows it.
TEST_F(PassesTest, ChoosesAHomographByAContextWordAfterItInTheSecondRound) {
  TWordInfo merd = MakeStemWord("مرد", "مرد", "مِرد", "merd");
  Sentence sentence = {merd, MakeStemWord("زن", "زن", "زَن", "zan")};
  RunSentencePasses(sentence, store_, {}, {});
  EXPECT_EQ(sentence[0].Pron, "mard");
}

// Five words become three in a single run. بيست and و join into bisto, and the prefix mi joins the
// verb raft, giving miraft.
TEST_F(PassesTest, JoinsAVerbPrefixAndNumbersInOneRun) {
  const TagSet a1 = {TType::A1};
  Sentence sentence = {MakeWord("بيست", "bist", a1), MakeWord("و", "va"), MakeWord("يك", "yek", a1),
                       MakeWord("مي", "mi"), MakeWord("رفت", "raft", {TType::F, TType::F1})};
  RunSentencePasses(sentence, store_, {}, {});
  EXPECT_EQ(Prons(sentence), (std::vector<std::string>{"bisto", "yek", "miraft"}));
}

}  // namespace
}  // namespace relvo::analysis
