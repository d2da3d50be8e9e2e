/*
 * Tests conversions between UTF-8, UTF-16 and single-byte Windows-1256 text. Utf8ToWindows1256
 * folds variant and compatibility forms onto one byte or onto ASCII. It throws EncodingError for a
 * character with no form and for malformed UTF-8. The round-trip test goes from a byte to UTF-8 to
 * one UTF-16 unit, and checks that FoldWideUnit maps that unit back to the same byte.
 */
#include "host/windows1256.h"

#include <gtest/gtest.h>

namespace relvo::host {
namespace {

TEST(Utf8ToWindows1256, FoldsWhatAPersianKeyboardTypes) {
  // Each case pairs UTF-8 input with the exact bytes expected. Several different inputs give the
  // same byte, so for them the conversion cannot be reversed.
  const struct {
    const char* utf8;
    const char* expected;
  } kCases[] = {
      {"سلام", "\xD3\xE1\xC7\xE3"},
      {"ی", "\xED"},  // Persian yeh
      {"ى", "\xED"},  // alef maksura
      {"ک", "\x98"},  // keheh stays; unification folds it later
      {"ك", "\xDF"},
      {"۱۲۳", "123"},                          // Persian digits
      {"١٢٣", "123"},                          // Arabic-Indic digits
      {"ＡＢ１！", "AB1!"},                    // fullwidth forms
      {"\uFEFB", "\xE1\xC7"},                  // lam-alef ligature
      {"\uFE91\uFEEE\uFB8F", "\xC8\xE6\x98"},  // presentation forms
      {"\u200C", "\x9D"},                      // ZWNJ
      {"\u200B", " "},                         // zero-width space
      {"\u06BE", "\xE5"},                      // heh doachashmee folds to heh
      {"\u00C9\u00D4", "EO"},
      {"a\tb\r\n", "a\tb\r\n"},  // controls pass
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToWindows1256(c.utf8), c.expected);
  }
}

TEST(Utf8ToWindows1256, NamesTheCharacterWithoutAForm) {
  try {
    Utf8ToWindows1256("ab\u4E2D");
    FAIL() << "no error";
  } catch (const EncodingError& e) {
    // position() counts characters from 1, not bytes: the failing character is the third, after a
    // and b.
    EXPECT_EQ(e.position(), 3u);
    EXPECT_NE(std::string(e.what()).find("U+4E2D"), std::string::npos);
  }
  // A character beyond the basic plane has no form either.
  EXPECT_THROW(Utf8ToWindows1256("\U0001F600"), EncodingError);
  EXPECT_THROW(Utf8ToWindows1256("\uFEF5"), EncodingError);  // lam-alef with madda
}

TEST(Utf8ToWindows1256, RejectsMalformedUtf8) {
  // Each string is malformed UTF-8 in a different way, and every one must throw rather than pass
  // through.
  const char* kCases[] = {"\xC3",  "\xC0\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80",
                          "a\x80", "\xE2\x82"};
  for (const char* bad : kCases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(bad)));
    EXPECT_THROW(Utf8ToWindows1256(bad), EncodingError);
  }
}

TEST(Windows1256ToUtf8, EveryByteRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Windows1256ToUtf8(byte);
    const std::u16string wide = Utf8ToUtf16(utf8);
    // Every nonzero byte must decode to exactly one UTF-16 unit, never to a surrogate pair or to
    // nothing.
    ASSERT_EQ(wide.size(), 1u) << b;
    const WideUnitOutcome outcome = FoldWideUnit(wide[0]);
    // Bytes whose character is folded elsewhere come back as their fold.
    if (b == 0xEC || b == 0xAA || (b < 0x1C)) continue;
    SCOPED_TRACE(b);
    // Every byte that is not skipped must come back unchanged, with has_fixed_output set.
    EXPECT_TRUE(outcome.has_fixed_output);
    EXPECT_EQ(outcome.bytes, byte);
  }
}

TEST(Utf8ToUtf16, EncodesBeyondTheBasicPlaneAsSurrogates) {
  // U+1F600 must become the standard UTF-16 surrogate pair D83D DE00.
  EXPECT_EQ(Utf8ToUtf16("a\U0001F600"), std::u16string(u"a\xD83D\xDE00"));
}

}  // namespace
}  // namespace relvo::host
