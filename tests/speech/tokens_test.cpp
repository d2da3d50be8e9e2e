/*
 * Checks SplitTokens on Windows-1256 text built from UTF-8 literals. A table of cases shows where
 * tokens are cut between letters, digits, punctuation, blanks and other bytes. Separate cases
 * cover two-byte HTS symbol codes, the half-space that NormalizeText leaves in a compound, and a
 * date expanded into words. Each table case is traced with its sentence, so a failure names its
 * input.
 */
#include "speech/tokens.h"

#include <gtest/gtest.h>

#include "speech/text_preparation.h"
#include "support/win1256.h"

namespace relvo::speech {
namespace {

using relvo::testing::Win1256;
using Tokens = std::vector<std::string>;

TEST(SplitTokens, CutsAtEachChangeOfCharacterClass) {
  const struct {
    std::string sentence;
    Tokens tokens;
  } kCases[] = {
      {Win1256("كتاب خوب"), {Win1256("كتاب"), Win1256("خوب")}},
      // A ZWNJ stays inside a word, a point inside a number when a digit follows.
      {Win1256("مي\u200Cرود"), {Win1256("مي\u200Cرود")}},
      {"12kg", {"12", "kg"}},
      {"12.5kg", {"12.5", "kg"}},
      {"12.kg", {"12", ".", "kg"}},
      {"1,000:30/2", {"1,000:30/2"}},
      // Punctuation is held together by dots only.
      {Win1256("سلام...!"), {Win1256("سلام"), "...!"}},
      {"a, (b)", {"a", ",", "(", "b", ")"}},
      {"z\x80\x80z", {"z", "\x80", "\x80", "z"}},
      {"\xFF" + Win1256("با هم") + "\xFF", {"\xFF" + Win1256("با"), Win1256("هم") + "\xFF"}},
      // Blanks are never tokens.
      {"a\x05 \t b", {"a", "b"}},
      {"", {}},
  };
  for (const auto& c : kCases) {
    // The sentence is traced so a failing case names its input among the dozen in the table.
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(SplitTokens(c.sentence), c.tokens);
  }
}

// Each of the two-byte codes stays a single token, and the following Latin letter starts a token
// of its own.
TEST(SplitTokens, KeepsEachHtsSymbolCodeWhole) {
  EXPECT_EQ(SplitTokens(Win1256("چرا") + "\x9D\x15\x9D\x16z"),
            (Tokens{Win1256("چرا"), "\x9D\x15", "\x9D\x16", "z"}));
}

// The input's first letter differs from the expected one, so this also shows NormalizeText's
// letter change; the half-space ends the first token instead of joining the compound.
TEST(SplitTokens, MakesTwoTokensOfACompoundWithAHalfSpace) {
  EXPECT_EQ(SplitTokens(NormalizeText(Win1256("کتاب\u200Cها"))),
            (Tokens{Win1256("كتاب\u200C"), Win1256("ها")}));
}

// The date comes out day first, then month, then the year 1390 as four words.
TEST(SplitTokens, ReadsDatesAsWords) {
  EXPECT_EQ(SplitTokens(Win1256("تا 1390/3/12")),
            (Tokens{Win1256("تا"), Win1256("دوازدهِ"), Win1256("سهِ"), Win1256("يك"),
                    Win1256("هزارو"), Win1256("سيصدو"), Win1256("نود")}));
}

}  // namespace
}  // namespace relvo::speech
