#include "speech/units.h"

#include <gtest/gtest.h>

#include "pronunciation/hts_labels.h"
#include "pronunciation/intonation_adjustment.h"
#include "speech/voice_input.h"
#include "support/compiled_lexicon.h"
#include "support/win1256.h"

namespace relvo::speech {
namespace {

class UnitsTest : public ::testing::Test {
 protected:
  UnitsTest() { store_.OpenLexicon(relvo::testing::CompiledLexicon(RELVO_SERVICE_FIXTURE)); }

  UnitList Split(std::string_view pron, int flag, std::string_view separator = "") {
    UnitList units;
    SplitUnits(pron, separator, flag, store_, units);
    return units;
  }

  lexicon::LexiconStore store_;
};

TEST_F(UnitsTest, CutsPronunciationsIntoSyllableUnits) {
  const struct {
    const char* pron;
    int flag;
    UnitList units;
  } kCases[] = {
      {"ketAb", 2, {"ke", "tAb"}},
      {"xAne", 2, {"xA", "ne"}},
      {"raftam", 2, {"raf"}},  // "tam" is not in the syllable table
      {"dast", 2, {"dast"}},   // a closing cluster the table lists
      {"dastgAh", 2, {"dast"}},
      {"dast", 0, {"dast"}},    // recorded voices: it has a recording
      {"nAn", 0, {"nA", "n"}},  // no recording: opening syllable, closing consonant
      {"Ab", 2, {"wAb"}},       // a glottal stop before the first vowel
      {"   ", 2, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pron);
    EXPECT_EQ(Split(c.pron, c.flag), c.units);
  }
}

TEST_F(UnitsTest, RecordedVoicesWriteTheSeparatorIntoAnUnrecordedClosingCluster) {
  // "dast" has a recording; with the table's "xub" as a cluster test, a four-
  // letter cluster without one is split around the separator.
  EXPECT_EQ(Split("nAn", 1, "+"), (UnitList{"nA", "n"}));
}

TEST_F(UnitsTest, SymbolRulesAndMarkers) {
  auto word = [](std::string text, std::string pron, std::string tags) {
    analysis::TWordInfo w = analysis::ClearedWordInfo();
    w.Word = std::move(text);
    w.Pron = std::move(pron);
    w.Tags = lexicon::ParseTags(tags);
    return w;
  };
  UnitSettings settings;
  UnitList units;
  analysis::Sentence lone = {word(".", "noqte", "SY,")};
  EXPECT_FALSE(BuildUnits(lone, settings, store_, {}, {}, units));  // dropped
  EXPECT_TRUE(units.empty());

  analysis::Sentence words = {word("a", "xub", "S1,"), word(",", "kAmA", "SY,"),
                              word("b", "nAn", "N1,")};
  words[2].Intonation = 2;
  words[2].Pause = 3;
  ASSERT_TRUE(BuildUnits(words, settings, store_, {}, {}, units));
  // The comma between single letters is read; a pause class marker follows
  // every word for the diphone voice, the intonation and tags the last one.
  EXPECT_EQ(units, (UnitList{"xub",
                             "\x01\x01\x01"
                             "0",
                             "", "kA", "mA",
                             "\x01\x01\x01"
                             "0",
                             "", "nAn",
                             "\x02\x02\x02"
                             "2",
                             "\x03\x03\x03N1,",
                             "\x01\x01\x01"
                             "3",
                             ""}));

  words[0].Word = "ab";
  words[2].Word = "bc";
  units.clear();
  ASSERT_TRUE(BuildUnits(words, settings, store_, {}, {}, units));
  EXPECT_EQ(units[3],
            "\x01\x01\x01"
            "0");  // the comma is silenced
}

TEST_F(UnitsTest, EciInputIsOneGroupPerWord) {
  UnitList units = {"xub", "", "ke", "tAb", "", ""};
  EXPECT_EQ(BuildEciInput(units, "`vv4", store_), "`vv4`[.1xub+] `[.1tAb+] ");
  EXPECT_TRUE(units.empty());
}

TEST_F(UnitsTest, HtsInputReadsALoneCommaByName) {
  // The comma's symbol code alone: trimming drops its control byte, and the
  // sentence is read as the word for comma.
  UnitList units = {"\x9D\x15", ""};
  analysis::Sentence words = {analysis::ClearedWordInfo()};
  words[0].Word = "\x9D\x15";
  const std::string labels = BuildHtsInput(units, words, ",", store_);
  EXPECT_EQ(labels, pronunciation::GenerateLabels(" kAmA ", ","));
  EXPECT_FALSE(labels.empty());
  EXPECT_TRUE(units.empty());
}

TEST_F(UnitsTest, DiphoneInputWritesPausesAndAdjustsTheIntonation) {
  UnitList units = {"xub",
                    "\x01\x01\x01"
                    "2",
                    "",
                    "nAn",
                    "\x02\x02\x02"
                    "2",
                    "\x03\x03\x03N1,",
                    ""};
  const std::string text = BuildDiphoneInput(units, {0, 150, 400}, store_);
  EXPECT_EQ(text,
            "x 80 75 90 \r\nu 130 75 90 \r\nb 85 75 90 \r\n_ 150 500 500\r\n\r\n"
            "n 80 75 90 \r\na: 110.5 75 72  \r\nn 85 75 90 \r\n\r\n"
            "\r\n? 0\r\n;TAG 170\r\n? 0\r\n");
}

TEST(AdjustIntonation, ScalesTheFirstAndSecondVowel) {
  std::string pho = "b 80 75 90 \r\na 130 75 90 \r\nt 80 75 90 \r\na 120 75 80 \r\n";
  pronunciation::AdjustIntonation(pho, {"ba", "ta"}, 4);
  EXPECT_EQ(pho, "b 80 75 90 \r\na 195 75 162  \r\nt 80 75 90 \r\na 162 75  124  \r\n");
  std::string unchanged = "b 80 75 90 \r\nE 130 75 90 \r\n";
  pronunciation::AdjustIntonation(unchanged, {"bE"}, 2);
  EXPECT_EQ(unchanged, "b 80 75 90 \r\nE 130 75 90 \r\n");
}

TEST(ReadSymbols, SpellsSymbolsForTheLatinVoice) {
  EXPECT_EQ(ReadSymbols("a-b.", 1), "a dash b dot ");
  EXPECT_EQ(ReadSymbols("\x01!!", 0), " exclaime ");
  EXPECT_EQ(ReadSymbols("a-b", 0), "a-b");
  EXPECT_EQ(LatinEciText("\x01Hi\x15 ok\x16", 0), " `v1 Hi kAmA  ok question ");
}

}  // namespace
}  // namespace relvo::speech
