/*
 * Tests ReadDates, which replaces each slash-separated date in Windows-1256 text with its Persian
 * reading, along with its helpers DateWords and DigitRuns. A candidate is two slashes one or two
 * characters apart, widened over the digits that touch it on both sides. DateWords reads the three
 * digit runs from last to first. ReadDatesReference restates the rewrite over the whole string.
 * The property tests check that ReadDates matches it on random and very long texts.
 */
#include "reading/dates.h"

#include <gtest/gtest.h>

#include <random>

#include "reading/numbers.h"
#include "support/win1256.h"

namespace relvo::reading {
namespace {

using relvo::testing::Win1256;

TEST(ReadDates, ReplacesEachDateByItsReading) {
  // The reading of 1390, shared by several expected strings.
  const std::string k1390 = "يك هزارو سيصدو نود";
  const struct {
    std::string text;
    std::string expected;
  } kCases[] = {
      {"1390/3/12", " دوازدهِ سهِ " + k1390 + " "},
      {"12/3/1390", " " + k1390 + "ِ سهِ دوازده "},  // read by position, not by meaning
      {"(1390/3/12)", "( دوازدهِ سهِ " + k1390 + " )"},
      {"تاريخ:1390/3/12", "تاريخ: دوازدهِ سهِ " + k1390 + " "},
      {"1390/10/1", " يكِ دهِ " + k1390 + " "},
      {"1390/100/1", "1390/100/1"},  // three characters between the slashes
      {"1390/3/", " 1390/3/ "},      // two runs: unchanged but spaced
      {"1390/1a/5", " پنجِ يكِ " + k1390 + " "},
      {"1/2", "1/2"},
      {"1390/3/12 - 1391/1/1", " دوازدهِ سهِ " + k1390 + "  -  يكِ يكِ يك هزارو سيصدو نودو يك "},
      {"1390/0/12", " دوازدهِ صفرِ " + k1390 + " "},
      // The second slash of an unchanged candidate starts the next one.
      {"/5/5/7/", " / هفتِ پنجِ پنج /"},
      {"//", "//"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadDates(Win1256(c.text)), Win1256(c.expected));
  }
}

TEST(DateWords, NeedsExactlyThreeDigitRuns) {
  EXPECT_EQ(DateWords("1/2"), "1/2");
  EXPECT_EQ(DateWords("1/2/3/4"), "1/2/3/4");
  // Runs are read last to first with a kasra after each but the last, so 1/2/3 reads as three,
  // two, one.
  EXPECT_EQ(DateWords("1/2/3"), Win1256("سهِ دوِ يك"));
  // A run too long for a number is still read, never as zero.
  EXPECT_EQ(DateWords("1/2/1234567890123456789012"),
            ReadNumberText("1234567890123456789012", Win1256("و ")) + Win1256("ِ دوِ يك"));
}

TEST(DigitRuns, SplitsAtEveryOtherCharacter) {
  // Every non-digit ends a run and empty runs are dropped, so "//" adds no empty entry.
  EXPECT_EQ(DigitRuns("a12b3//45"), (std::vector<std::string>{"12", "3", "45"}));
  EXPECT_TRUE(DigitRuns("").empty());
  EXPECT_TRUE(DigitRuns("abc").empty());
}

// The rewrite exactly as stated, on the whole text each time: the reference
// the windowed rewriter must agree with.
std::string ReadDatesReference(std::string w) {
  std::size_t a = w.find('/');
  while (a != std::string::npos) {
    const std::size_t b = w.find('/', a + 1);
    // b is npos when no second slash follows, which matches neither distance.
    if (b == a + 2 || b == a + 3) {
      // Widen back over digits before the first slash and forward over digits after the second.
      std::size_t start = a;
      while (start > 0 && std::isdigit(static_cast<unsigned char>(w[start - 1]))) --start;
      std::size_t end = b + 1;
      while (end < w.size() && std::isdigit(static_cast<unsigned char>(w[end]))) ++end;
      const std::string date = w.substr(start, end - start);
      // The padding spaces are added even when DateWords leaves the text unchanged, as with
      // "1390/3/".
      w.replace(start, end - start, " " + DateWords(date) + " ");
      a = w.find('/', b + 1);
    } else {
      // Not a date: the search resumes just after a, so b itself may open the next candidate.
      a = w.find('/', a + 1);
    }
  }
  return w;
}

TEST(ReadDatesProperty, AgreesWithTheWholeTextRewriteOnRandomTexts) {
  // A fixed seed gives the same random texts on every run.
  std::mt19937 random(1390);
  // Slashes appear four times in the alphabet so that candidates occur often.
  const std::string kAlphabet = "////0123456789  ab-";
  for (int i = 0; i < 2000; ++i) {
    // Every fiftieth text may reach 3000 characters; the rest stay under 40.
    std::string text(random() % (i % 50 == 0 ? 3000 : 40), ' ');
    for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
    SCOPED_TRACE(text);
    ASSERT_EQ(ReadDates(text), ReadDatesReference(text));
  }
}

TEST(ReadDatesProperty, ManyDatesInALongText) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "1390/3/12 ";
  const std::string read = ReadDates(text);
  ASSERT_EQ(read.find('/'), std::string::npos);
  std::string expected;
  // The long text must equal 20000 single-date readings joined, so no date's reading depends on
  // its neighbours.
  for (int i = 0; i < 20000; ++i) expected += ReadDates("1390/3/12 ");
  EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace relvo::reading
