#include "speech/segments.h"

#include <gtest/gtest.h>

#include "support/win1256.h"

namespace relvo::speech {
namespace {

using relvo::testing::Win1256;

// Test text with "|" for the segment separator and "^" for the Latin marker.
std::string Marked(std::string_view utf8) {
  std::string text = Win1256(utf8);
  for (char& c : text) {
    if (c == '|') c = '\x03';
    if (c == '^') c = '\x01';
  }
  return text;
}

TEST(SplitSegments, AlternatesFarsiAndLatinSegments) {
  const struct {
    const char* sentence;
    int limit;
    const char* segments;
  } kCases[] = {
      {"سلام hello دنیا", 100, "سلام |^hello |دنيا"},
      {"hi سلام", 100, "^hi |سلام"},
      // Neutral characters stay where they occur and end no segment.
      {"12 abc", 100, "12 |^abc"},
      {"abc 12, x", 100, "^abc 12, x"},
      {"caf\xC3\xA9", 100, "^caf\xC3\xA9"},
      // A run longer than the limit is cut.
      {"بابا", 3, "باب|ا"},
      {"باب بابا", 3, "باب باب|ا"},
      {"بابابابا", 3, "باب|ابا|با"},
      {"بابا", 4, "بابا"},
      {"", 100, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(SplitSegments(Win1256(c.sentence), c.limit, false), Marked(c.segments));
  }
}

TEST(SplitSegments, ReadsNumbersForTheRecordedWordVoice) {
  const struct {
    const char* sentence;
    const char* segments;
  } kCases[] = {
      {"كتاب 12 تا", "كتاب  دوازده تا"},
      {"كتاب 12", "كتاب  دوازده "},
      {"2.5", " دو مميز پنج "},
      {"12 34", " دوازده  سي و چهار "},
      // Not a number, nor one inside a Latin segment.
      {"12ab تا", "12|^ab |تا"},
      {"abc 12 تا", "^abc 12 |تا"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(SplitSegments(Win1256(c.sentence), kSegmentLetters, true), Marked(c.segments));
  }
  EXPECT_EQ(SplitSegments("12", kSegmentLetters, false), "12");
}

}  // namespace
}  // namespace relvo::speech
