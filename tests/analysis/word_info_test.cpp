/*
 * Checks the helpers over sentences and comma-separated tag text. WordAt indexes a sentence and
 * falls back to a cleared record. Has, VerbFormDigit and IsEzafeBlocker test tag strings such as
 * "N1,F2,", and SentenceText joins words and forms. TwoWords supplies a small sentence whose
 * records differ in every field compared.
 */
#include "analysis/word_info.h"

#include <gtest/gtest.h>

#include <string>

#include "support/win1256.h"

namespace relvo::analysis {
namespace {

using lexicon::TType;
using relvo::testing::Win1256;

lexicon::TInfo Entry(const std::string& text, lexicon::TagSet tags) {
  lexicon::TInfo entry;
  entry.text = text;
  entry.tags = tags;
  return entry;
}

// The second word has a nonzero Pause and Intonation, so a wrong or partial copy in WordAt would
// fail the comparison.
Sentence TwoWords() {
  TWordInfo book;
  book.Word = Win1256("كتاب");
  book.Form = Win1256("كِتاب");
  book.Tags = {TType::N1};
  book.Pron = "ketAb";
  book.Entries = {Entry(book.Word, book.Tags)};
  TWordInfo good;
  good.Word = Win1256("خوب");
  good.Form = Win1256("خوب");
  good.Tags = {TType::S1};
  good.Pron = "xub";
  good.Pause = 3;
  good.Intonation = 2;
  good.Entries = {Entry(good.Word, good.Tags)};
  return {book, good};
}

// The cleared record is a default TWordInfo with one default entry added. The inside flag starts
// out opposite to the expected value, so the call must actually write it. Both overloads must give
// the same record, including for indices far outside.
TEST(WordAt, GivesACopyInsideAndAClearedRecordOutside) {
  const Sentence sentence = TwoWords();
  TWordInfo cleared;
  cleared.Entries.emplace_back();
  const struct {
    int index;
    bool inside;
    TWordInfo word;
  } kCases[] = {
      {-1, false, cleared}, {0, true, sentence[0]}, {1, true, sentence[1]},
      {2, false, cleared},  {-100, false, cleared}, {100, false, cleared},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    bool inside = !c.inside;
    EXPECT_EQ(WordAt(sentence, c.index, inside), c.word);
    EXPECT_EQ(inside, c.inside);
    EXPECT_EQ(WordAt(sentence, c.index), c.word);
  }
}

// With no words at all, even index 0 lies outside and yields the cleared record.
TEST(WordAt, GivesAClearedRecordForAnEmptySentence) {
  const TWordInfo word = WordAt(Sentence(), 0);
  ASSERT_EQ(word.Entries.size(), 1u);
  EXPECT_EQ(word.Entries[0], lexicon::TInfo());
  EXPECT_TRUE(word.Tags.empty());
  EXPECT_EQ(word.Word, "");
}

// Matching is a plain substring search. F1 is found in F10, S1 in S11 and A in AB, so a tag that
// prefixes another counts as present.
TEST(Has, MatchesAnywhereInTheTagText) {
  const struct {
    const char* tag_text;
    const char* t;
    bool has;
  } kCases[] = {
      {"SY,", "S", true},     {"N1,TF,", "F", true},   {"N1,F10,", "F1", true},
      {"S11,", "S1", true},   {"N1,AB,", "A", true},   {"H6,", "H6", true},
      {"N1,Z1,", "S", false}, {"N1,F2,", "F1", false}, {"", "H", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.tag_text) + " has " + c.t);
    EXPECT_EQ(Has(c.tag_text, c.t), c.has);
  }
}

// The digit before the final comma decides the result: for k=1 the digits 1, 2 and 4 pass while 0
// and 3 fail, and k=2, 3 and 4 accept their own digits. A non-verb tag text, text without a final
// comma, and k outside 1..4 give false.
TEST(VerbFormDigit, ReadsTheDigitBeforeTheFinalComma) {
  const struct {
    const char* tag_text;
    int k;
    bool result;
  } kCases[] = {
      {"F,F11,", 1, true},    {"F,F10,", 1, false}, {"F,F2,", 1, true},  {"F,F4,", 1, true},
      {"F,F3,", 1, false},    {"F,F3,", 2, true},   {"F,F9,", 2, true},  {"F,F4,", 2, false},
      {"F,F5,", 3, true},     {"F,F3,", 3, false},  {"F,F8,", 4, true},  {"F,F2,", 4, false},
      {"F,F1,K1,", 1, true},  // a K tag after the verb form supplies the digit
      {"F,F1,AB,", 1, false}, {"N1,A1,", 1, false},  // a digit but no verb
      {"F,", 1, false},       {"F1", 1, false},      // no comma
      {"", 1, false},         {"F,F1,", 0, false},  {"F,F1,", 5, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.tag_text) + " k=" + std::to_string(c.k));
    EXPECT_EQ(VerbFormDigit(c.tag_text, c.k), c.result);
  }
}

// Each word and each form is followed by a space, so the texts end in a trailing space. An empty
// sentence gives two empty strings.
TEST(SentenceText, FollowsEachWordAndFormWithASpace) {
  const SentenceTexts texts = SentenceText(TwoWords());
  EXPECT_EQ(texts.words, Win1256("كتاب خوب "));
  EXPECT_EQ(texts.forms, Win1256("كِتاب خوب "));

  const SentenceTexts empty = SentenceText(Sentence());
  EXPECT_EQ(empty.words, "");
  EXPECT_EQ(empty.forms, "");
}

// Empty tag text, H1, SY, TF, AL, A1 and D1 block. A4, N1, S1, Z1, verb tags, G1 and K2 do not, so
// the digit after A matters.
TEST(IsEzafeBlocker, BlocksOnParticlesSymbolsAndUnanalysedWords) {
  const struct {
    const char* tag_text;
    bool blocks;
  } kCases[] = {
      {"", true},     {"H1,", true},    {"N1,SY,", true},  {"N1,TF,", true},  {"AL,", true},
      {"A1,", true},  {"D1,", true},    {"N1,", false},    {"A4,", false},    {"S1,", false},
      {"Z1,", false}, {"F,F1,", false}, {"G1,N1,", false}, {"N1,K2,", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tag_text);
    EXPECT_EQ(IsEzafeBlocker(c.tag_text), c.blocks);
  }
}

}  // namespace
}  // namespace relvo::analysis
