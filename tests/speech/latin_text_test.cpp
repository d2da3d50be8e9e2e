#include "speech/latin_text.h"

#include <gtest/gtest.h>

#include "support/win1256.h"

namespace relvo::speech {
namespace {

using relvo::testing::Win1256;

TEST(IsLatinText, IsTrueWithoutPersianLettersUnlessTheWordIsKnown) {
  const KnowsWord knows_ok = [](std::string_view word) { return word == "ok"; };
  const struct {
    std::string text;
    bool latin;
  } kCases[] = {
      {"hello world 12.", true},
      // A word the dictionaries know is read as Persian.
      {"ok", false},
      {"ok ok", true},
      {Win1256("سلام"), false},
      // Persian punctuation counts as Persian, a half-space does not.
      {"hello" + Win1256("؟"), false},
      {"z\x9Dz", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsLatinText(c.text, knows_ok), c.latin);
  }
}

}  // namespace
}  // namespace relvo::speech
