#include "speech/text_preparation.h"

#include <gtest/gtest.h>

#include "support/win1256.h"

namespace relvo::speech {
namespace {

using relvo::testing::Win1256;

TEST(NormalizeText, UnifiesCharactersAndSpaces) {
  const struct {
    std::string text;
    std::string normalized;
  } kCases[] = {
      {Win1256("،"), "kAmA"},
      {",", "kAmA"},
      {Win1256(" ، "), ","},  // only a comma alone is named
      {"a  b    c", "a b c"},
      {"\x98\xEC\xAA\xA1\x93\xBA", "\xDF\xED\xE5,\";"},
      {Win1256("کتاب‌ها"), Win1256("كتاب‌ ها")},
      // A right-to-left mark becomes a half-space.
      {"a\xFEz", "a\x9D z"},
      {"a\nb\rc", "a \nb \rc"},
      // Spaces are collapsed before no-break spaces become spaces.
      {"a\xA0 b", "a  b"},
      {"  \tab \r\n", "ab"},
      {Win1256("سـلـام"), Win1256("سلام")},
      // Tatweels go while the trimmed text is longer than two characters.
      {Win1256("بـ"), Win1256("بـ")},
      {Win1256("بـــ"), Win1256("بـ")},
      {Win1256("ـ ـ"), Win1256("ـ")},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NormalizeText(c.text), c.normalized);
  }
}

TEST(EncodeHtsSymbols, CodesTheHtsVoicesSymbolCharacters) {
  const struct {
    int speech_flag;
    std::string symbols;
    std::string text;
    std::string encoded;
  } kCases[] = {
      {kHtsVoice, "?!", Win1256("چرا؟"), Win1256("چرا") + "\x9D\x15"},
      {kHtsVoice, "?!", "z!z?", "z\x9D\x16z\x9D\x15"},
      {kHtsVoice, ",", Win1256("،"), "\x9D\x15"},
      {kHtsVoice, "", Win1256("چرا؟،"), Win1256("چرا") + "?,"},
      // A repeated character keeps its first code; the codes count every listed one.
      {kHtsVoice, "!?!x", "!x", "\x9D\x15\x9D\x18"},
      // Only ten codes exist.
      {kHtsVoice, "abcdefghijk", "jk", "\x9D\x1Ek"},
      {kRecordedWordVoice, "?!", Win1256("چرا؟ !"), Win1256("چرا؟ !")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EncodeHtsSymbols(c.text, c.speech_flag, c.symbols), c.encoded);
  }
}

TEST(SeparateDigits, SpacesDigitRunsFromTheLettersAroundThem) {
  const struct {
    const char* text;
    const char* separated;
  } kCases[] = {
      {"ab12cd", "ab 12 cd"},
      // A single digit gets a space only after it.
      {"a5b", "a5 b"},
      {"a1.5b", "a 1.5 b"},
      // Nothing goes before the first character; the last is never examined.
      {"12ab", "12 ab"},
      {"ab12", "ab 12"},
      {"ab1", "ab1"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SeparateDigits(c.text), c.separated);
  }
}

TEST(StripControls, KeepsSymbolBytesAndLineBreaks) {
  const struct {
    std::string text;
    std::string stripped;
  } kCases[] = {
      {"\x01z\x02z\n\t", "zz"},
      // A control character after a ZWNJ stays, and so does a CR, unless first.
      {"z\x9D\x15z", "z\x9D\x15z"},
      {"z\rz", "z\rz"},
      {"\rz", "z"},
      // A run goes whole; after a ZWNJ only its first character stays.
      {"\x05\x05\x05z", "z"},
      {"z\x9D\x01\x02", "z\x9D\x01"},
      {"z\x9D\x02\x01", "z\x9D\x02"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StripControls(c.text), c.stripped);
  }
}

}  // namespace
}  // namespace relvo::speech
