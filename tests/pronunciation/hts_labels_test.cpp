/*
 * Tests the label writer that turns a Latin phoneme string into full-context label lines joined by
 * CRLF, and the helpers it depends on. MergeGlottalVowels folds a glottal stop and its vowel into
 * one capital symbol, SyllabifyWord splits a word into syllables, and LabelWordClass tags function
 * words. GenerateLabels combines these into labels, where each line names neighbouring phones and
 * describes the syllable, the word and its neighbours. Its second argument lists marker
 * characters; each marker found in the text becomes a block of three marker lines among the
 * labels.
 */
#include "pronunciation/hts_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace relvo::pronunciation {
namespace {

// Splits only on "\r\n" and always pushes the text after the last separator, so "a\r\nb" gives
// {"a", "b"} and an empty string gives one empty element. Since the expected label vectors have no
// empty last element, the label text does not end in CRLF.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Moving start two bytes past each match skips both bytes of the separator.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// "bA salAm": two words, bA | sa lAm, worked out by hand.
const std::vector<std::string> kBaSalamLabels = {
    "x^x-pau+b=@@x_x/A:0_0_0/B:x-x-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+2/D:0_0/E:x+x@x+x&x+x#x+x"
    "/F:content_1/G:0_0/H:x=x@1=1|0/I:3=2/J:3+2-1",
    "x^pau-b+@=s@1_2/A:0_0_0/B:0-1-2@1-1&1-3#1-1$0-1!0-0;0-2|@/C:0+0+2/D:0_0"
    "/E:in+1@1+2&1+1#0+1/F:content_2/G:0_0/H:3=2@1=1|NONE/I:0=0/J:3+2-1",
    "pau^b-@+s=a@2_1/A:0_0_0/B:0-1-2@1-1&1-3#1-1$0-1!0-0;0-2|@/C:0+0+2/D:0_0"
    "/E:in+1@1+2&1+1#0+1/F:content_2/G:0_0/H:3=2@1=1|NONE/I:0=0/J:3+2-1",
    "b^@-s+a=l@1_2/A:0_1_2/B:0-0-2@1-2&2-2#1-1$1-1!0-0;1-2|a/C:0+1+3/D:in_1"
    "/E:content+2@2+1&2+0#1+0/F:0_0/G:0_0/H:3=2@1=1|NONE/I:0=0/J:3+2-1",
    "@^s-a+l=@@2_1/A:0_1_2/B:0-0-2@1-2&2-2#1-1$1-1!0-0;1-2|a/C:0+1+3/D:in_1"
    "/E:content+2@2+1&2+0#1+0/F:0_0/G:0_0/H:3=2@1=1|NONE/I:0=0/J:3+2-1",
    "s^a-l+@=m@1_3/A:0_0_2/B:0-1-3@2-1&3-1#1-1$1-0!0-0;0-0|@/C:0+0+0/D:in_1"
    "/E:content+2@2+1&2+0#1+0/F:0_0/G:0_0/H:3=2@1=1|NONE/I:0=0/J:3+2-1",
    "a^l-@+m=pau@2_2/A:0_0_2/B:0-1-3@2-1&3-1#1-1$1-0!0-0;0-0|@/C:0+0+0/D:in_1"
    "/E:content+2@2+1&2+0#1+0/F:0_0/G:0_0/H:3=2@1=1|NONE/I:0=0/J:3+2-1",
    "l^@-m+pau=x@3_1/A:0_0_2/B:0-1-3@2-1&3-1#1-1$1-0!0-0;0-0|@/C:0+0+0/D:in_1"
    "/E:content+2@2+1&2+0#1+0/F:0_0/G:0_0/H:3=2@1=1|NONE/I:0=0/J:3+2-1",
    "@^m-pau+x=x@x_x/A:0_0_3/B:x-x-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+0/D:content_2"
    "/E:x+x@x+x&x+x#x+x/F:0_0/G:3_2/H:x=x@1=1|0/I:0=0/J:3+2-1",
    "m^pau-pau+x=x@x_x/A:0_0_3/B:x-x-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+0/D:content_2"
    "/E:x+x@x+x&x+x#x+x/F:0_0/G:3_2/H:x=x@1=1|0/I:0=0/J:3+2-1",
    "pau^pau-x+x=x@x_x/A:0_0_3/B:x-x-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+0/D:content_2"
    "/E:x+x@x+x&x+x#x+x/F:0_0/G:3_2/H:x=x@1=1|0/I:0=0/J:3+2-1",
};

// A w before a vowel merges into one capital: wA gives W, wa gives H, and e, i, o and u give E, I,
// O and U. A w before a consonant or at the end stays, and in "wwA" only the second w merges.
// Capitals that are already in the input are lowered ("Et" gives "et"), so only merging makes
// capitals. Spaces between words survive.
TEST(MergeGlottalVowels, JoinsGlottalStopAndVowel) {
  const struct {
    const char* phonemes;
    const char* merged;
  } kCases[] = {
      {"wAb", "Wb"}, {"wasb", "Hsb"},     {"we", "E"},  {"wiran", "Iran"}, {"wo", "O"},
      {"wu", "U"},   {"dow", "dow"},      {"wb", "wb"}, {"wwA", "wW"},     {"Et", "et"},
      {"Tb", "tb"},  {"bA wAb", "bA Wb"}, {"", ""},
  };
  for (const auto& c : kCases) {
    // Tags any failure with the input, because all cases run in one test.
    SCOPED_TRACE(c.phonemes);
    EXPECT_EQ(MergeGlottalVowels(c.phonemes), c.merged);
  }
}

// Each syllable takes exactly one consonant before its vowel as onset, and any other consonants
// between vowels stay as the coda of the syllable before. In "dastgAh", s and t stay with "da" and
// g opens "gAh". Consonants before the first onset are dropped ("krAvAt" loses k), and a word with
// no vowel ("Sr") gives no syllables. Capital merged vowels count as vowels, so "Ha" splits into H
// and a.
TEST(SyllabifyWord, TakesOneOnsetConsonantAndLeavesTheRestToTheCoda) {
  const struct {
    const char* word;
    std::vector<std::string> syllables;
  } kCases[] = {
      {"salAm", {"sa", "lAm"}},
      {"xAne", {"xA", "ne"}},
      {"dastgAh", {"dast", "gAh"}},
      {"man", {"man"}},
      {"Sr", {}},
      {"Es", {"Es"}},
      {"EstAd", {"Es", "tAd"}},
      {"HmIn", {"Hm", "In"}},
      {"baWd", {"ba", "Wd"}},
      {"krAvAt", {"rA", "vAt"}},  // consonants before the first onset belong to no syllable
      {"pAiz", {"pA", "iz"}},     // a vowel after a vowel has no onset to take
      {"abad", {"a", "bad"}},     // nor has a vowel at the word start
      {"Ha", {"H", "a"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(SyllabifyWord(c.word), c.syllables);
  }
}

// Words on a fixed list are tagged "in" or "cc", and any other word is "content". The match is on
// the whole word, because "bAr" is content although "bA" is a preposition. The word "in" is a
// conjunction here, so its class "cc" differs from the label "in".
TEST(LabelWordClass, GuessesPrepositionsAndConjunctions) {
  const struct {
    const char* word;
    const char* word_class;
  } kCases[] = {
      {"Hz", "in"}, {"barAye", "in"}, {"rA", "in"},         {"va", "cc"},
      {"in", "cc"}, {"agar", "cc"},   {"ketAb", "content"}, {"bAr", "content"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(LabelWordClass(c.word), c.word_class);
  }
}

TEST(GenerateLabels, WritesTheLabelsOfAShortPhrase) {
  // Compares every line with the table worked out by hand, so any change in field order or
  // numbering fails here.
  EXPECT_EQ(SplitLines(GenerateLabels("bA salAm", "")), kBaSalamLabels);
}

TEST(GenerateLabels, DescribesWordsAndTheirNeighbours) {
  const struct {
    const char* name;
    const char* phonemes;
    std::size_t line;
    const char* part;
  } kCases[] = {
      {"one word of one syllable", "man", 1, "/D:0_0/E:content+1@1+1&1+0#0+1/F:0_0/"},
      {"preposition before conjunction", "Hz va", 1, "/E:in+1@1+2&1+1#0+1/F:cc_1/"},
      {"conjunction after preposition", "Hz va", 3, "/D:in_1/E:cc+1@2+1&2+0#1+0/F:0_0/"},
      {"middle word", "bA man ketAb", 3, "/D:in_1/E:content+1@2+2&2+1#1+1/F:content_2/"},
      {"word without vowels before", "bA Sr salAm", 1, "/E:in+1@1+3&1+2#0+1/F:content_0/"},
      {"word without vowels after", "bA Sr salAm", 3, "/D:content_0/E:content+2@3+1&3+0#1+0/"},
      {"word without vowels counts as a word", "bA Sr salAm", 0, "/I:3=3/J:3+3-1"},
      {"words with syllables counted", "bA Sr salAm", 1, "#1-1$0-1!0-0;0-0|@"},
      {"distance back from the last final", "man ketAbhA", 4, "$1-1!0-0;1-3|e/C:0+0+3"},
      {"next word of one syllable", "salAm man", 4, "/B:0-1-3@2-1&2-2#1-1$0-1!0-0;0-1|@/C:0+1+3"},
      {"merged vowel names", "Wb", 1, "x^pau-@h+b=pau@1_2/"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = SplitLines(GenerateLabels(c.phonemes, ""));
    // Stops this case before a missing line would be indexed.
    ASSERT_LT(c.line, lines.size());
    EXPECT_NE(lines[c.line].find(c.part), std::string::npos) << lines[c.line];
  }
}

// A marker listed in the second argument adds three lines of itself just before the label line of
// the next phone, plus one marker line at the very end. A half-space followed by a control byte
// also picks a symbol from the markers string. When that byte picks no symbol, or one past the end
// of the string, nothing is added. A half-space alone, tabs, CR and LF add nothing.
TEST(GenerateLabels, PutsThreeMarkerLinesWhereTheMarkerStood) {
  std::vector<std::string> with_comma = kBaSalamLabels;
  // The block goes before index 3, which is the line centred on the s of "salAm", the first phone
  // after the comma.
  with_comma.insert(with_comma.begin() + 3, 3, ",");
  with_comma.push_back(",");
  const struct {
    const char* name;
    std::string phonemes;
    const char* markers;
    std::vector<std::string> lines;
  } kCases[] = {
      {"marker character between words", "bA, salAm", ".,", with_comma},
      {"marker glued to both words", "bA,salAm", ",", with_comma},
      {"control marker", "bA\x9D\x16 salAm", ".,", with_comma},
      {"control marker without a symbol", "bA\x9D\x14 salAm", ",", kBaSalamLabels},
      {"control marker past the symbols", "bA\x9D\x17 salAm", ".,", kBaSalamLabels},
      {"ZWNJ alone", "bA\x9D salAm\x9D", ",", kBaSalamLabels},
      {"other control characters", "\tbA salAm\r\n", "", kBaSalamLabels},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitLines(GenerateLabels(c.phonemes, c.markers)), c.lines);
  }
}

TEST(GenerateLabels, CountsEarlierMarkerBlocksWhenPlacingLaterOnes) {
  const std::vector<std::string> lines = SplitLines(GenerateLabels(".bA. salAm", "."));
  const std::vector<std::string> markers(3, ".");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4), markers);
  EXPECT_EQ(lines[4].substr(0, 8), "x^pau-b+");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 9), markers);
  EXPECT_EQ(lines[9].substr(0, 8), "b^@-s+a=");
  EXPECT_EQ(lines.back(), ".");
}

TEST(GenerateLabels, PutsMarkersPastTheLastLineAtTheEnd) {
  // The comma follows the last word, so its block and the single closing marker are the last four
  // lines.
  const std::vector<std::string> lines = SplitLines(GenerateLabels("bcdfgklmnpqrst bA,", ","));
  ASSERT_EQ(lines.size(), 1 + 2 + 3 + 1 + 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            std::vector<std::string>(4, ","));
}

// When "HA" is the whole input it reads as h plus A. Inside a longer phrase the H stays a merged
// vowel and is labelled "ah".
TEST(GenerateLabels, ReadsHAAloneAsHA) {
  EXPECT_EQ(GenerateLabels("HA", ""), GenerateLabels("hA", ""));
  EXPECT_NE(GenerateLabels("HA bA", "").find("-ah+"), std::string::npos);
}

// Any input without a vowel gives an empty string, even when it holds a marker or a half-space
// control marker, so markers never make lines on their own.
TEST(GenerateLabels, GivesNothingWithoutAVowel) {
  for (const char* phonemes : {"", "   ", "Sr", "bd kr", ",", "\x9D\x15"}) {
    SCOPED_TRACE(phonemes);
    EXPECT_EQ(GenerateLabels(phonemes, ","), "");
  }
}

}  // namespace
}  // namespace relvo::pronunciation
