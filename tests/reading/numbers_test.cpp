/*
 * Tests the readers that turn digit text and numeric values into Persian words in Windows-1256.
 * ReadNumberText reads whole tokens with separators, GroupToWords one three-digit group,
 * NumberToWords 64-bit integers, FloatToWords doubles and ReadDecimalPart fraction digits;
 * IsAllDigits is tested too. Each reader takes the joiner placed between word parts. A final
 * property test feeds random tokens to ReadNumberText and checks that only number-word bytes come
 * out. It also checks that every all-digit token gets a non-empty reading.
 */
#include "reading/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "support/win1256.h"

namespace relvo::reading {
namespace {

using relvo::testing::Win1256;

// The joiner every reader receives for the text between word parts.
const std::string kJoiner = Win1256(" و ");

// An input and its expected reading, both written in UTF-8 and converted with Win1256 before
// comparing.
struct Case {
  const char* input;
  const char* reading;
};

// Up to six digits read as one number (999999); 1000000 and 1234567 are read in pieces without
// scale words. A dot, slash or comma reads as the decimal point, and colons add minutes and
// seconds.
TEST(ReadNumberText, ReadsTokensAsWords) {
  const Case kCases[] = {
      {"1234", "يك هزار و دويست و سي و چهار"},
      {"0", "صفر"},
      {"007", "صفر صفر هفت"},
      {"999999", "نهصد و نود و نُه هزار و نهصد و نود و نُه"},
      {"1000000", "يك صفر صفر صفر  صفر صفر صفر"},  // every leading zero is said
      {"1234567", "يك دويست و سي و چهار پانصد و شصت و هفت"},
      {"09121234567", "صفر  نهصد و دوازده صد و بيست و سه چهل و پنج شصت و هفت"},
      {"19121234567", "نوزده صد و بيست و يك دويست و سي و چهار پانصد و شصت و هفت"},
      {"12.05", "دوازده مميز صفر پنج"},
      {"1/2", "يك مميز دو"},
      {"3,75", "سه مميز هفتاد و پنج"},
      {"1.2.3", "يك مميز دو مميز سه"},
      {"0.123456", "صفر مميز صد و بيست و سه هزار و چهارصد و پنجاه و شش"},
      {"0.1234567", "صفر مميز يك دويست و سي و چهار هزار و پانصد و شصت و هفت"},
      {"10:30", "ده و سي دقيقه"},
      {"8:05:20", "هشت و صفر پنج دقيقه  و بيست ثانيه"},
      {"10:", "ده و  دقيقه"},
      {"12a", ""},  // not a number: read as nothing
      {"abc", ""},
      {"", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ReadNumberText(Win1256(c.input), kJoiner), Win1256(c.reading));
  }
}

// Zero reads as empty, so a zero group adds nothing inside a larger number.
TEST(GroupToWords, ReadsZeroToNineHundredNinetyNine) {
  const struct {
    int n;
    const char* reading;
  } kCases[] = {
      {0, ""},     {9, "نُه"},        {19, "نوزده"},       {21, "بيست و يك"},
      {100, "صد"}, {110, "صد و ده"}, {305, "سيصد و پنج"}, {999, "نهصد و نود و نُه"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(GroupToWords(c.n, kJoiner), Win1256(c.reading));
  }
}

// Exact multiples end with the scale word and a space and no joiner. For the 64-bit maximum
// 18446744073709551615 the 10^15 count, 18446, is read as a number of its own.
TEST(NumberToWords, SaysEveryScale) {
  const struct {
    std::uint64_t v;
    const char* reading;
  } kCases[] = {
      {0, ""},
      {1000, "يك هزار"},
      {1001, "يك هزار و يك"},
      {2000000, "دو ميليون "},
      {3000000000, "سه ميليارد "},
      {4000000000000, "چهار تريلون "},
      {1000000000000001, "يك كاتريلون  و يك"},
      {999999999999999999,
       "نهصد و نود و نُه كاتريلون  و نهصد و نود و نُه تريلون  و نهصد و نود و "
       "نُه ميليارد  و نهصد و نود و نُه ميليون  و نهصد و نود و نُه هزار و "
       "نهصد و نود و نُه"},
      // Past the word table the count of 10^15 is a number of its own.
      {std::numeric_limits<std::uint64_t>::max(),
       "هجده هزار و چهارصد و چهل و شش كاتريلون  و هفتصد و چهل و چهار تريلون  و هفتاد و سه "
       "ميليارد  و هفتصد و نُه ميليون  و پانصد و پنجاه و يك هزار و ششصد و پانزده"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(NumberToWords(c.v, kJoiner), Win1256(c.reading));
  }
}

// The joiner comes first here. Values are rounded to four places, so 2.99996 becomes 3 with no
// fraction said; NaN and infinity read as empty.
TEST(FloatToWords, ReadsRealNumbers) {
  const struct {
    double x;
    const char* reading;
  } kCases[] = {
      {0, "صفر"},
      {7, "هفت"},
      {12.5, "دوازده مميز پنج"},
      {0.25, " مميز بيست و پنج"},      // nothing is said for a whole part of 0
      {12.05, "دوازده مميز صفر پنج"},  // the fraction keeps its leading zero
      {3.0001, "سه مميز صفر صفر صفر يك"},
      {2.99996, "سه"},  // rounding to four places carries into the whole part
      {-3.5, "منفي سه مميز پنج"},
      {1234567, "يك ميليون  و دويست و سي و چهار هزار و پانصد و شصت و هفت"},
      {1e18, "يك صفر صفر صفر  صفر صفر صفر  صفر صفر صفر  صفر صفر صفر  صفر صفر صفر  صفر صفر صفر "},
      {std::numeric_limits<double>::quiet_NaN(), ""},
      {std::numeric_limits<double>::infinity(), ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(FloatToWords(kJoiner, c.x), Win1256(c.reading));
  }
}

// Each leading zero is said. 12345 reads as 12 then 345, while 123456 is one number; 0012005 says
// two zeros, 12, two zeros and 5.
TEST(ReadDecimalPart, SaysLeadingZerosAndSplitsLongRests) {
  const Case kCases[] = {
      {"05", "صفر پنج"},
      {"1234", "يك هزار و دويست و سي و چهار"},
      {"12345", "دوازده سيصد و چهل و پنج"},
      {"123456", "صد و بيست و سه هزار و چهارصد و پنجاه و شش"},
      {"0012005", "صفر صفر دوازده صفر صفر پنج"},
      {"000", "صفر صفر صفر"},
      {"1a", ""},
      {"", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ReadDecimalPart(Win1256(c.input), kJoiner), Win1256(c.reading));
  }
}

TEST(IsAllDigits, OnlyAsciiDigits) {
  EXPECT_TRUE(IsAllDigits("0123456789"));
  // Non-ASCII bytes, a sign, a point, a space and the empty string are each rejected.
  for (const char* text : {"", " 1", "1.0", "\xD9\xA1", "-1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsAllDigits(text));
  }
}

// Every byte of a reading is a letter of the number words, a space, the
// joiner or a damma: nothing else may leak into what is spoken.
bool HasOnlyWordBytes(const std::string& reading) {
  // find_first_not_of treats this as a set of bytes, so only which bytes occur matters, not the
  // order of the words.
  static const std::string kAllowed = Win1256(
      "صفر يك دو سه چهار پنج شش هفت هشت نُه ده يازده دوازده سيزده چهارده پانزده "
      "شانزده هفده هجده نوزده بيست سي چهل پنجاه شصت هفتاد هشتاد نود صد دويست سيصد "
      "پانصد ششصد هفتصد هشتصد نهصد هزار ميليون ميليارد تريلون كاتريلون مميز دقيقه "
      "ثانيه و");
  return reading.find_first_not_of(kAllowed) == std::string::npos;
}

TEST(ReadNumberTextProperty, RandomTokensGiveWordsAndNeverFail) {
  std::mt19937 random(20261212);
  // Zeros are weighted four times and separators twice; a space and x make tokens that are not
  // numbers.
  const std::string kAlphabet = "0000123456789::..//,, x";
  for (int i = 0; i < 3000; ++i) {
    // Every tenth token may reach 420 characters; the rest stay under 24.
    std::string token(random() % (i % 10 == 0 ? 420 : 24), '0');
    for (char& c : token) c = kAlphabet[random() % kAlphabet.size()];
    SCOPED_TRACE(token);
    const std::string reading = ReadNumberText(token, kJoiner);
    EXPECT_TRUE(HasOnlyWordBytes(reading));
    // Only all-digit tokens must read as something; others may read as empty, as "12a" does.
    if (IsAllDigits(token)) {
      EXPECT_FALSE(reading.empty());
    }
  }
}

}  // namespace
}  // namespace relvo::reading
