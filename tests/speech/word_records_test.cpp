/*
 * Runs WordRecordBuilder::AnalyseWords over Windows-1256 tokens against the fixture lexicon. It
 * checks the records it returns: written word, pronunciation, tags, stem, infinitive and Ezafe
 * flag. Analyse keeps the converted tokens in tokens_, because AnalyseWords rewrites them and some
 * tests check the rewritten tokens. The cases cover homographs, an attached "و", typed vowel
 * signs, numbers, half-spaces, tanvin, foreign words, verb prefixes, two-part words and affix
 * splitting.
 */
#include "speech/word_records.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/compiled_lexicon.h"
#include "support/win1256.h"

namespace relvo::speech {
namespace {

using analysis::Sentence;
using lexicon::TagSet;
using lexicon::TType;
using relvo::testing::Win1256;

class WordRecordsTest : public relvo::testing::OpenFixtureLexicon {
 protected:
  // tokens_ is cleared on each call, so it holds only the tokens of the latest analysis.
  Sentence Analyse(std::vector<std::string> utf8_tokens) {
    tokens_.clear();
    for (const auto& t : utf8_tokens) tokens_.push_back(Win1256(t));
    WordRecordBuilder builder(store_, {"\xF6", true});
    return builder.AnalyseWords(tokens_);
  }

  std::vector<std::string> tokens_;
};

TEST_F(WordRecordsTest, LooksEachTokenUpInOrder) {
  const struct {
    const char* token;
    const char* word;
    const char* pron;
  } kCases[] = {
      {"كتاب", "كتاب", "ketAb"},     {"مرد", "مرد", "mord"},  // the preferred homograph
      {"وكتاب", "وكتاب", "vaketAb"},                          // "و" written onto the word after it
      {"كتابو", "كتابو", "ketAbo"},                           // and onto the word before it
      {"آبء", "آب", "wAbye"},                                 // a final hamza read as "ye"
      {"كتابِ", "كتاب", "ketAbe"},                             // a typed final kasra is the Ezafe
      {"مُرْد", "مُرْد", "mord"},                                 // typed signs agree best with mord
      {"مَرد", "مَرد", "mard"},                                 // typed signs equal a vowelled form
      {"زززز", "زززز", "zezzz"},                              // read by its letters
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.token);
    const Sentence words = Analyse({c.token});
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Word, Win1256(c.word));
    EXPECT_EQ(words[0].Pron, c.pron);
    // Every case has at least one lexicon entry, the word read letter by letter included.
    EXPECT_FALSE(words[0].Entries.empty());
  }
}

TEST_F(WordRecordsTest, NumbersBecomeTheirWords) {
  const Sentence words = Analyse({"21", "31"});
  ASSERT_EQ(words.size(), 2u);
  // The number's record holds its written words, and the pronunciation joins them with "o".
  EXPECT_EQ(words[0].Word, Win1256("بيست و يك"));
  EXPECT_EQ(words[0].Pron, "bistoyek");
  EXPECT_EQ(words[1].Pron, "siyoyek");  // "yo" after "si"
  // The token itself is replaced by the number's words.
  EXPECT_EQ(tokens_[0], Win1256("بيست و يك"));
}

TEST_F(WordRecordsTest, AHalfSpaceKeepsTheEzafeOff) {
  const Sentence words = Analyse({"كتاب\u200C", "مرد"});
  ASSERT_EQ(words.size(), 2u);
  // The half-space blocks the Ezafe on the first word, while the second word's flag is set.
  EXPECT_FALSE(words[0].Kasreh);
  EXPECT_TRUE(words[1].Kasreh);
  // The half-space is removed from the rewritten token.
  EXPECT_EQ(tokens_[0], Win1256("كتاب"));
}

TEST_F(WordRecordsTest, TanvinAndForeignTokens) {
  const Sentence words = Analyse({"كتاباً", "abc"});
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].Word, Win1256("كتاباً"));
  EXPECT_EQ(words[0].Pron, "ketAban");
  EXPECT_EQ(words[0].Tags, TagSet{TType::G2});
  // The foreign token is marked Fixed, keeps its text and gets no pronunciation.
  EXPECT_TRUE(words[1].Fixed);
  EXPECT_EQ(words[1].Word, "abc");
  EXPECT_TRUE(words[1].Pron.empty());
}

TEST_F(WordRecordsTest, VerbsAfterTheirPrefixAndWordsInTwoParts) {
  Sentence words = Analyse({"مي", "رود"});
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[1].Pron, "ravad");
  EXPECT_EQ(words[1].Infinitive, Win1256("رفتن"));
  words = Analyse({"به", "درستي"});
  ASSERT_EQ(words.size(), 1u);  // the second part takes the first's place
  // The two parts are joined without a space into one written word.
  EXPECT_EQ(words[0].Word, Win1256("بهدرستي"));
  EXPECT_EQ(words[0].Pron, "bedorosti");
}

TEST_F(WordRecordsTest, UnlistedWordsAreCutIntoStemAndAffixes) {
  const Sentence words = Analyse({"كتابها"});
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].Pron, "ketAbhA");
  EXPECT_EQ(words[0].Tags, TagSet{TType::N2});
  // The listed stem and the plural tag come from splitting off the affix.
  EXPECT_EQ(words[0].Stem, Win1256("كتاب"));
}

}  // namespace
}  // namespace relvo::speech
