/*
 * Tests FindSentenceEnd and CutSentences. FindSentenceEnd returns the index just past the first
 * sentence end, or 0 if there is none. CutSentences cuts text into sentences and segments and
 * marks Latin ones with a leading 0x01 byte. It takes cutting options, a KnowsWord callback that
 * makes a known word count as Persian, and a StopRequested callback that can end cutting early.
 */
#include "speech/sentence_cutting.h"

#include <gtest/gtest.h>

#include "support/win1256.h"

namespace relvo::speech {
namespace {

using relvo::testing::Win1256;
using Sentences = std::vector<std::string>;

// The callback stubs: no word is known and a stop is never requested.
const KnowsWord kKnowsNothing = [](std::string_view) { return false; };
const StopRequested kNeverStop = [] { return false; };

// "ab. cd." gives 3, one past the dot. Separators between digits end nothing, so "1,000/2:30"
// gives 0, and a row of dots counts only at its last dot.
TEST(FindSentenceEnd, StopsAtTheFirstEndOutsideNumbersAndRowsOfDots) {
  const struct {
    std::string text;
    std::size_t end;
  } kCases[] = {
      {"ab. cd.", 3},
      {"3.14 is pi.", 11},
      {"1,000/2:30", 0},
      // The last dot of a row.
      {"a...b", 4},
      {"...!", 3},
      {"1.", 2},
      {"1-2", 2},
      {"a\rb", 2},
      {Win1256("چرا؟"), 4},
      {Win1256("«"), 1},
      {"abc", 0},
      {"", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FindSentenceEnd(c.text), c.end);
  }
}

// Text with no Persian letter stays one Latin sentence; a control byte other than CR is dropped
// and trailing spaces after the last end go.
TEST(CutSentences, CutsSentencesAndSegments) {
  const struct {
    std::string text;
    Sentences sentences;
  } kCases[] = {
      {"Hello world. Bye", {"\x01Hello world. Bye"}},
      {Win1256("سلام. خوبی؟"), {Win1256("سلام."), Win1256(" خوبي؟")}},
      {Win1256("سلام\rدنیا"), {Win1256("سلام\r"), Win1256("دنيا")}},
      {Win1256("سلام\x05 دنیا"), {Win1256("سلام دنيا")}},
      // Latin segments next to each other are joined, without a space.
      {Win1256("سلام. Hello. World"), {Win1256("سلام."), "\x01Hello.World"}},
      {Win1256("Hi سلام Hi"), {"\x01Hi ", Win1256("سلام "), "\x01Hi"}},
      {Win1256("سلام.   "), {Win1256("سلام.")}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CutSentences(c.text, {}, kKnowsNothing, kNeverStop), c.sentences);
  }
}

TEST(CutSentences, CutsAKnownWordLikePersianText) {
  const KnowsWord knows_net = [](std::string_view word) { return word == ".NET"; };
  // Unknown, ".NET" is one Latin sentence; once known, it is cut like Persian text, so the dot
  // stands alone before a Latin "NET".
  EXPECT_EQ(CutSentences(".NET", {}, kKnowsNothing, kNeverStop), Sentences{"\x01.NET"});
  EXPECT_EQ(CutSentences(".NET", {}, knows_net, kNeverStop), (Sentences{".", "\x01NET"}));
}

TEST(CutSentences, PassesTheVoiceOptionsToTheSegments) {
  // A segment limit of three letters cuts the four-letter word after its third letter.
  EXPECT_EQ(CutSentences(Win1256("بابا"), {.segment_letters = 3}, kKnowsNothing, kNeverStop),
            (Sentences{Win1256("باب"), Win1256("ا")}));
  EXPECT_EQ(
      CutSentences(Win1256("كتاب 12"), {.recorded_word_voice = true}, kKnowsNothing, kNeverStop),
      Sentences{Win1256("كتاب  دوازده ")});
}

TEST(CutSentences, EndsWhenStopIsRequested) {
  int asked = 0;
  // The callback answers true from its second call on, so cutting ends after the first sentence.
  const StopRequested stop_after_one = [&asked] { return ++asked > 1; };
  EXPECT_EQ(CutSentences(Win1256("يك. دو. سه."), {}, kKnowsNothing, stop_after_one),
            Sentences{Win1256("يك.")});
}

}  // namespace
}  // namespace relvo::speech
