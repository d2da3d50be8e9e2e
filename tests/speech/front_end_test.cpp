/*
 * Tests FrontEnd, which cuts text into sentences and returns one AnalysedSentence for each.
 * Persian sentences carry word records with pronunciations; Latin ones are flagged, with their
 * text kept whole. The fixture opens a lexicon store, and each Analyse call builds a fresh
 * FrontEnd over it.
 */
#include "speech/front_end.h"

#include <gtest/gtest.h>

#include <random>

#include "support/compiled_lexicon.h"
#include "support/win1256.h"

namespace relvo::speech {
namespace {

using relvo::testing::Win1256;

class FrontEndTest : public relvo::testing::OpenFixtureLexicon {
 protected:
  // A new FrontEnd per call, with default settings except cluster_vowel, so no state carries from
  // one call to the next.
  std::vector<AnalysedSentence> Analyse(const std::string& text) {
    FrontEndSettings settings;
    settings.words.cluster_vowel = "\xF6";
    FrontEnd front_end(store_, settings);
    return front_end.Analyse(text);
  }
};

TEST_F(FrontEndTest, CutsSentencesAndBuildsTheirRecords) {
  // Three sentences: the Persian words up to the dot, the Latin "Hello world!", and the final
  // word.
  const auto sentences = Analyse(Win1256("كتابها مرد. Hello world! آب"));
  ASSERT_EQ(sentences.size(), 3u);
  ASSERT_EQ(sentences[0].words.size(), 3u);
  EXPECT_EQ(sentences[0].words[0].Pron, "ketAbhA");
  EXPECT_EQ(sentences[0].words[1].Pron, "mord");
  EXPECT_TRUE(sentences[1].latin);
  EXPECT_EQ(sentences[1].latin_text, "Hello world!");
  EXPECT_EQ(sentences[2].words.front().Pron, "wAb");
}

// Whatever comes in, every sentence comes out with records whose fields
// stay within their capacities.
TEST_F(FrontEndTest, BadInputStillGivesRecords) {
  // A fixed seed builds the same megabyte on every run.
  std::mt19937 random(4);
  std::string megabyte;
  // Pieces mix words, a half-space, control bytes, 0xFF, a number, a date and ends of sentences.
  const std::string pieces[] = {Win1256("كتاب "), Win1256("مرد"), " ",        "12.5", "abc",
                                "\x9D",           "\x01",         "\x1F",     ".",    "!!",
                                Win1256("؟"),     "\xFF",         "1390/3/12"};
  while (megabyte.size() < (1 << 20)) megabyte += pieces[random() % std::size(pieces)];
  const struct {
    const char* name;
    std::string text;
  } kCases[] = {
      {"a megabyte of mixed text", megabyte},
      {"a ten-thousand-letter word", std::string(10000, '\xC8')},
      {"control characters", std::string("\x01\x02\x03\x1F\x7F\r\n\t", 8)},
      {"lone half-spaces", "\x9D \x9D\x9D \x9D"},
      {"digits and letters", Win1256("12كتاب34مرد5.6.7")},
      {"only punctuation", "!?.,;:()[]{}-_/\\|\"'"},
      {"nothing", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const AnalysedSentence& sentence : Analyse(c.text)) {
      // Whatever the input, Word stays within 50 bytes, Pron within 254, and every word has at
      // least one entry.
      for (const analysis::TWordInfo& word : sentence.words) {
        EXPECT_LE(word.Word.size(), 50u);
        EXPECT_LE(word.Pron.size(), 254u);
        EXPECT_FALSE(word.Entries.empty());
      }
    }
  }
}

}  // namespace
}  // namespace relvo::speech
