/*
 * Tests conversion into Windows-1256 bytes: UTF-16 text goes through WideToWindows1256, and
 * DOS-coded bytes go through a DosCodeTable. BuildDosCodeTable must build that table from a
 * directory before DosToWindows can use it. A convertdoswin.ini in the directory amends the
 * built-in entries. Each table-driven test traces its expected output, so a failing row names
 * itself.
 */
#include "reading/code_page.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/win1256.h"

namespace relvo::reading {
namespace {

using relvo::testing::TempDir;
using relvo::testing::Win1256;

// Presentation forms, ligatures, Persian digits and full-width Latin are all folded to plain
// forms; the true argument is the pass-through flag tested below.
TEST(WideToWindows1256, FoldsToTheFormsTheFrontEndKnows) {
  const struct {
    std::u16string wide;
    std::string expected;
  } kCases[] = {
      {u"\uFEB3\uFEE0\uFE8E\uFEE1", Win1256("سلام")},  // presentation forms
      {u"\uFEFB", Win1256("لا")},
      {u"\u06F1\u06F2\u06F3", "123"},
      {u"\uFF21\uFF11", "A1"},
      {u"\u06CC", "\xED"},
      {u"\u06A9\u0643", "\x98\xDF"},         // both kafs survive; unification folds them later
      {u"\uFE7C\uFE7E", "\xF8\xFA"},         // shadda and sukun forms
      {std::u16string(u"ab\0cd", 5), "ab"},  // ends at the terminating zero
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(WideToWindows1256(c.wide, true), c.expected);
  }
}

// With true, tab and CR pass through and each of the two characters with no Windows-1256 form
// becomes one kReplacementByte; with false, the controls and those characters are dropped, leaving
// "abcd".
TEST(WideToWindows1256, PassThroughDecidesTheDefaultOutcome) {
  const std::u16string text = u"a\tb\rc\u4E2D\uFF1Fd";
  EXPECT_EQ(WideToWindows1256(text, true),
            std::string("a\tb\rc") + kReplacementByte + kReplacementByte + "d");
  EXPECT_EQ(WideToWindows1256(text, false), "abcd");
}

TEST(DosToWindows, ConvertsThroughTheBuiltInTable) {
  // The empty temporary directory holds no settings file, so only the built-in table applies.
  TempDir no_settings;
  const DosCodeTable table = BuildDosCodeTable(no_settings.path());
  const struct {
    std::string dos;
    std::string expected;
  } kCases[] = {
      {"\x90\x92", Win1256("اب")},
      {"\xF2", Win1256("لا")},
      {"(x)", ")x("},
      {"{[", "}]"},
      {"\xBC", std::string(1, '\0')},
      {"\xB0", "#"},
      {"\x80\x89", "09"},
      {"\xD0", Win1256("ي")},  // 0xD0 reads as 0xFD, a yeh
      {"\xF9\xFC", Win1256("هي")},
      {"Az", "Az"},  // bytes without an entry are copied
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(DosToWindows(c.dos, table), c.expected);
  }
}

TEST(DosToWindows, SettingsFileAmendsTheTable) {
  TempDir home;
  // Keys are DOS byte codes: 65=66 turns 'A' into 'B', while the values -1 and x leave bytes 144
  // (0x90) and 200 (0xC8) not set to them.
  home.Write("convertdoswin.ini", "[Convert]\r\n65=66\r\n144=-1\r\n200=x\r\n");
  const DosCodeTable table = BuildDosCodeTable(home.path());
  EXPECT_EQ(DosToWindows("A\x90\xC8", table), "B" + Win1256("ا«"));
}

}  // namespace
}  // namespace relvo::reading
