/*
 * Tests IniFile, which reads and writes a sectioned key=value settings file, and ParseInteger,
 * which turns a value into an integer or nothing. The reading tests write kSettings into a
 * temporary folder and check three things: lookups ignore letter case and surrounding blanks,
 * quotes are stripped, and the default comes back when the section, the key or a valid integer is
 * missing. The writing tests compare the whole file afterwards, so they pin down where a replaced
 * key, a new key and a new section land, and that CRLF line ends are kept.
 */
#include "host/ini_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace relvo::host {
namespace {

using relvo::testing::TempDir;

// It has CRLF line ends, blanks padded around a key and a value, a comment line and an empty line
// between sections, so the write tests can check that all of them survive a rewrite. The last two
// values both read back through ReadText as the same single byte.
constexpr char kSettings[] =
    "; comment\r\n"
    "[Speech]\r\n"
    "  SpeechFlag =  3  \r\n"
    "Data=C:\\Relvo\\Data\\Data.stm\r\n"
    "Name=\"quoted value\"\r\n"
    "\r\n"
    "[Setting]\r\n"
    "Delay1=fast\r\n"
    "Delay2=-40\r\n"
    "Erab_NotFound=\xD9\x90\r\n"
    "Legacy=\xF6\r\n";

TEST(IniFile, ReadsWithTheProfileRules) {
  TempDir dir;
  const IniFile ini(dir.Write("VuvAdid.INI", kSettings));
  EXPECT_TRUE(ini.exists());
  EXPECT_EQ(ini.ReadInteger("speech", "SPEECHFLAG", 2), 3);  // no case, blanks trimmed
  EXPECT_EQ(ini.ReadString("Speech", "Data", ""), "C:\\Relvo\\Data\\Data.stm");
  EXPECT_EQ(ini.ReadString("Speech", "Name", ""), "quoted value");
  EXPECT_EQ(ini.ReadInteger("Setting", "Delay1", 7), 7);  // not an integer
  EXPECT_EQ(ini.ReadInteger("Setting", "Delay2", 7), -40);
  EXPECT_EQ(ini.ReadInteger("Setting", "Missing", 9), 9);
  EXPECT_EQ(ini.ReadString("Nowhere", "Data", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("Setting", "SpeechFlag", "x"), "x");     // key of another section
  // ReadText accepts a value stored in UTF-8 or already in the single-byte form, and returns the
  // single-byte form either way.
  EXPECT_EQ(ini.ReadText("Setting", "Erab_NotFound", ""), "\xF6");  // UTF-8 kasra
  EXPECT_EQ(ini.ReadText("Setting", "Legacy", ""), "\xF6");         // Windows-1256 kasra
}

TEST(IniFile, MissingFileGivesDefaults) {
  TempDir dir;
  // Nothing is written here, so exists() stays false and every read returns its default.
  const IniFile ini(dir.path(), "VuvAdid.INI");
  EXPECT_FALSE(ini.exists());
  EXPECT_EQ(ini.ReadInteger("Speech", "SpeechFlag", 2), 2);
}

TEST(IniFile, FindsTheFileWhateverTheCaseOfItsName) {
  TempDir dir;
  dir.Write("vuvadid.ini", kSettings);
  // The names given and the name on disk differ only in letter case, and both lookups still find
  // the file.
  EXPECT_EQ(IniFile(dir.path(), "VuvAdid.INI").ReadInteger("Speech", "SpeechFlag", 0), 3);
  EXPECT_EQ(IniFile(dir.path(), "Vuvadid.ini").ReadInteger("Speech", "SpeechFlag", 0), 3);
}

TEST(IniFile, WriteBackKeepsTheRestOfTheFile) {
  TempDir dir;
  IniFile ini(dir.Write("a.ini", kSettings));
  ini.WriteInteger("SPEECH", "speechflag", 4);  // replaced in place
  ini.WriteString("Speech", "Rate", "10");      // added at the end of its section
  ini.WriteString("Editor", "Font", "Arial");   // new section at the end
  std::string expected = kSettings;
  // 19 is the length of the padded line without its CRLF, so the whole line becomes speechflag=4,
  // spelled the way the caller spelled the key.
  expected.replace(expected.find("  SpeechFlag =  3  "), 19, "speechflag=4");
  // The +2 skips the CRLF that ends the Name line, so Rate lands before the blank line that
  // separates the sections, not after it.
  expected.insert(expected.find("\r\n\r\n[Setting]") + 2, "Rate=10\r\n");
  // A new section is appended after an empty line.
  expected += "\r\n[Editor]\r\nFont=Arial\r\n";
  EXPECT_EQ(dir.Read("a.ini"), expected);
  // A fresh instance reading the file from disk sees the appended key.
  EXPECT_EQ(IniFile(dir.path() / "a.ini").ReadInteger("Speech", "Rate", 0), 10);
}

TEST(IniFile, WriteCreatesAMissingFile) {
  TempDir dir;
  IniFile ini(dir.path() / "new.ini");
  ini.WriteString("Setting", "Tabdil_Va_O", "1");
  // With no file, the first write creates one holding just the section header and the key, with no
  // leading blank line.
  EXPECT_EQ(dir.Read("new.ini"), "[Setting]\r\nTabdil_Va_O=1\r\n");
}

TEST(IniFile, OverridesWinButAreNeverWritten) {
  TempDir dir;
  IniFile ini(dir.Write("a.ini", kSettings));
  ini.Override("speech", "speechflag", "1");
  EXPECT_EQ(ini.ReadInteger("Speech", "SpeechFlag", 0), 1);
  ini.WriteString("Setting", "Delay3", "5");
  // A fresh reader of the file still sees 3, so the rewrite caused by WriteString stored the file
  // value, not the override.
  EXPECT_EQ(IniFile(dir.path() / "a.ini").ReadInteger("Speech", "SpeechFlag", 0), 3);
}

TEST(ParseInteger, AcceptsOnlyWholeIntegers) {
  EXPECT_EQ(ParseInteger(" 12 "), 12);
  EXPECT_EQ(ParseInteger("+5"), 5);
  EXPECT_EQ(ParseInteger("-1"), -1);
  // Each text fails for a different reason: empty, blanks only, a fraction, trailing letters, a
  // hex prefix, a doubled sign, and a value past the range of any 64-bit integer.
  for (const char* bad : {"", " ", "1.5", "12a", "0x10", "--1", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseInteger(bad).has_value());
  }
}

}  // namespace
}  // namespace relvo::host
