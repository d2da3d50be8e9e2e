/*
 * Tests the joining passes on hand-built sentences: JoinArabicNames, JoinSuffixWords,
 * JoinVerbPrefixes and JoinNumbersWithVa. Each pass rewrites the Sentence in place, merging
 * neighbouring words into one and shrinking the vector. Some cases instead check that the sentence
 * comes back equal. JoinArabicNames reads the fixture store that PassesTest opens; the other three
 * passes take only the sentence. The helpers Reading, SuffixWord and ExpectJoins build
 * detached-suffix words from affix readings and check whether they join.
 */
#include <gtest/gtest.h>

#include <span>

#include "analysis/sentence_passes.h"
#include "passes_test_support.h"

namespace relvo::analysis {
namespace {

using lexicon::FeatureSet;
using lexicon::TAffixEntry;
using lexicon::TagSet;
using lexicon::TType;
using testing::MakeStemWord;
using testing::MakeWord;
using testing::PassesTest;
using testing::Prons;
using testing::Win1256;
using testing::Words;

// Each case puts a different word after "ebn" to cover the article rules. A plain word is
// appended: "hasan"+"ebne"+"wali". With a moon letter, "al" becomes "l" before the listed stem's
// reading. With a sun letter, the stem's first phoneme is doubled: "aldin" gives "ddin". A stem
// the store does not list keeps its own Pron.
TEST_F(PassesTest, JoinsANameWithIbnAndReadsTheArticleOfTheNext) {
  const struct {
    const char* next;
    const char* next_pron;
    const char* pron;
  } kCases[] = {
      {"علي", "wali", "hasanebnewali"},
      {"الفضل", "alfazl", "hasanebnelfazl"},   // moon letter: "l" + the stem
      {"الدين", "aldin", "hasanebneddin"},     // sun letter: first phoneme doubled
      {"الصبا", "alsabA", "hasanebnealsabA"},  // stem not listed: own reading
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.next);
    Sentence sentence = {MakeWord("حسن", "hasan", {TType::N1}), MakeWord("ابن", "ebn"),
                         MakeWord(c.next, c.next_pron), MakeWord("آمد", "wAmad", {TType::F})};
    // Name, "ebn" and the next word become one N3 word spelled with a kasra after the name. The
    // verb after stays separate, so 4 words become 2.
    JoinArabicNames(sentence, store_);
    ASSERT_EQ(sentence.size(), 2u);
    EXPECT_EQ(sentence[0].Word, Win1256("حسنِابن") + Win1256(c.next));
    EXPECT_EQ(sentence[0].Pron, c.pron);
    EXPECT_EQ(sentence[0].Tags, TagSet{TType::N3});
    EXPECT_EQ(sentence[1].Word, Win1256("آمد"));
  }
}

TEST_F(PassesTest, LeavesIbnAloneWithoutANounBeforeOrAWordAfter) {
  // The first sentence has a verb, not an N1 noun, before "ebn". The second ends at "ebn". Neither
  // may change.
  const Sentence kSentences[] = {
      {MakeWord("آمد", "wAmad", {TType::F}), MakeWord("ابن", "ebn"), MakeWord("علي", "wali")},
      {MakeWord("حسن", "hasan", {TType::N1}), MakeWord("ابن", "ebn")},
  };
  for (const Sentence& original : kSentences) {
    Sentence sentence = original;
    JoinArabicNames(sentence, store_);
    EXPECT_EQ(sentence, original);
  }
}

TEST_F(PassesTest, JoinsAbuWithTheArticleWordUnlessTheyAreAListedExpression) {
  // "abu" before "alfazl" joins as "wabolfazl", and "zu" before the sun-letter "aldin" joins as
  // "zoddin". The first joined word takes tag N3.
  Sentence sentence = {MakeWord("ابو", "abu"), MakeWord("الفضل", "alfazl"), MakeWord("ذو", "zu"),
                       MakeWord("الدين", "aldin")};
  JoinArabicNames(sentence, store_);
  EXPECT_EQ(Words(sentence), (std::vector{Win1256("ابوالفضل"), Win1256("ذوالدين")}));
  EXPECT_EQ(Prons(sentence), (std::vector<std::string>{"wabolfazl", "zoddin"}));
  EXPECT_EQ(sentence[0].Tags, TagSet{TType::N3});

  // "abu alqAsem" is a listed expression in the store, so the pass leaves it for other passes and
  // the sentence must not change.
  Sentence listed = {MakeWord("ابو", "abu"), MakeWord("القاسم", "alqAsem")};
  const Sentence original = listed;
  JoinArabicNames(listed, store_);
  EXPECT_EQ(listed, original);
}

TEST_F(PassesTest, ReadsMardAsTheNounBeforeRaOrAfterZ2) {
  const TagSet verb = {TType::F, TType::F2};
  // "mord" is tagged as a verb. It is re-read as the noun "mard" (Form, Pron, tags and first-entry
  // pronunciation) when "rA" (H1) follows it, or when a Z2 word comes before it.
  const Sentence kSentences[] = {
      {MakeStemWord("مرد", "مرد", "مُرد", "mord", verb), MakeWord("را", "rA", {TType::H1})},
      {MakeWord("آن", "wAn", {TType::Z2}), MakeStemWord("مرد", "مرد", "مُرد", "mord", verb)},
  };
  for (const Sentence& original : kSentences) {
    Sentence sentence = original;
    JoinArabicNames(sentence, store_);
    // The target word is first in one sentence and second in the other, so it is found by its
    // spelling.
    const TWordInfo& mard = sentence[0].Word == Win1256("مرد") ? sentence[0] : sentence[1];
    EXPECT_EQ(mard.Pron, "mard");
    EXPECT_EQ(mard.Form, Win1256("مَرد"));
    EXPECT_EQ(mard.Tags, TagSet{TType::N1});
    EXPECT_EQ(mard.Entries[0].lex.word.pron, "mard");
  }
  // With no neighbour, neither rule applies and "mord" stays.
  Sentence alone = {MakeStemWord("مرد", "مرد", "مُرد", "mord", verb)};
  JoinArabicNames(alone, store_);
  EXPECT_EQ(alone[0].Pron, "mord");
}

TAffixEntry Reading(const char* affix, const char* pron, std::uint8_t list_marker,
                    FeatureSet features, TagSet attach, TagSet result) {
  // One reading of a detached suffix. affix and vowelled share the same spelling. attach_tags are
  // the tags the host word must carry, and result_tags replace the host's tags after joining. For
  // example, the second reading in the first JoinSuffixWords test turns an N1 host into N2.
  TAffixEntry reading;
  reading.affix = Win1256(affix);
  reading.vowelled = Win1256(affix);
  reading.pron = pron;
  reading.list_marker = list_marker;
  reading.features = features;
  reading.attach_tags = attach;
  reading.result_tags = result;
  return reading;
}

TWordInfo SuffixWord(const char* affix, std::vector<TAffixEntry> readings) {
  // A word with an empty Pron whose first entry is of kind kAffixes, holding the given readings in
  // order. This is the shape JoinSuffixWords treats as a detached suffix.
  TWordInfo word = MakeWord(affix, "");
  word.Entries.front().lex.kind = lexicon::TLexData::kAffixes;
  word.Entries.front().lex.affixes = std::move(readings);
  return word;
}

// A host word, a detached suffix after it, and the joined reading ("" when
// the suffix stays a word of its own).
struct JoinCase {
  const char* name;
  TWordInfo host;
  TWordInfo suffix;
  const char* pron;
};

void ExpectJoins(std::span<const JoinCase> cases) {
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence sentence = {c.host, c.suffix};
    JoinSuffixWords(sentence);
    // An empty expected pron means the suffix must stay a separate word, so the sentence keeps
    // both entries.
    if (*c.pron == '\0') {
      EXPECT_EQ(sentence.size(), 2u);
    } else {
      ASSERT_EQ(sentence.size(), 1u);
      EXPECT_EQ(sentence[0].Pron, c.pron);
    }
  }
}

TEST(JoinSuffixWords, AppendsTheFirstAcceptingReadingToTheWordBefore) {
  // The first reading needs an F host and is passed over for the N1 "ketAb". The second joins:
  // Word, Form and Pron are concatenated and tags become N2. The "rA" after is untouched, so 3
  // words become 2.
  Sentence sentence = {MakeStemWord("كتاب", "كتاب", "كِتاب", "ketAb"),
                       SuffixWord("ها", {Reading("ها", "hA", 1, {}, {TType::F}, {TType::F}),
                                         Reading("ها", "hA", 1, {}, {TType::N1}, {TType::N2})}),
                       MakeWord("را", "rA", {TType::H1})};
  JoinSuffixWords(sentence);
  ASSERT_EQ(sentence.size(), 2u);
  EXPECT_EQ(sentence[0].Word, Win1256("كتابها"));
  EXPECT_EQ(sentence[0].Form, Win1256("كِتابها"));
  EXPECT_EQ(sentence[0].Pron, "ketAbhA");
  EXPECT_EQ(sentence[0].Tags, TagSet{TType::N2});
}

TEST(JoinSuffixWords, AppliesTheRulesOfAtAndAm) {
  const TagSet n1 = {TType::N1};
  // "at" has a consonant-initial "At" reading and a plain "t" reading with feature sh2, both
  // attaching to N1.
  const TWordInfo at = SuffixWord("ات", {Reading("ات", "At", 1, {}, n1, {TType::N2}),
                                         Reading("ات", "t", 1, {lexicon::Feature::sh2}, n1, n1)});
  const TWordInfo am =
      SuffixWord("ام", {Reading("ام", "Am", 1, {}, {TType::F}, n1),
                        Reading("ام", "om", 2, {}, n1, n1), Reading("ام", "am", 1, {}, n1, n1)});
  // After "xAne" or "mAhi" only the sh2 reading "t" joins, giving "xAnet" and "mAhit". After the
  // consonant of "ketAb" nothing of "at" joins. The last case gives "ketAbam".
  const JoinCase kCases[] = {
      {"at after h", MakeStemWord("خانه", "خانه", "خانه", "xAne"), at, "xAnet"},
      {"at after i", MakeStemWord("ماهي", "ماهي", "ماهي", "mAhi"), at, "mAhit"},
      {"at after a consonant", MakeStemWord("كتاب", "كتاب", "كتاب", "ketAb"), at, ""},
      {"am skips the prefix reading", MakeStemWord("كتاب", "كتاب", "كتاب", "ketAb"), am, "ketAbam"},
  };
  ExpectJoins(kCases);
}

TEST(JoinSuffixWords, AVowelFinalWordSkipsReadingsBeginningWithAVowel) {
  const TagSet n1 = {TType::N1};
  // "emAn" comes first and starts with a vowel, so the order of readings decides the result.
  const TWordInfo man = SuffixWord(
      "مان", {Reading("مان", "emAn", 1, {}, n1, n1), Reading("مان", "mAn", 1, {}, n1, n1)});
  const TWordInfo shan = SuffixWord("شان", {Reading("شان", "eSAn", 1, {}, n1, n1)});
  // After the vowel-final "xAne", "emAn" is skipped and "mAn" is taken. After "ketAb" the first
  // reading "emAn" is accepted. "eSAn" is the only reading of "shan", so after "hame" nothing is
  // left and the words stay apart.
  const JoinCase kCases[] = {
      {"after a vowel", MakeStemWord("خانه", "خانه", "خانه", "xAne"), man, "xAnemAn"},
      {"after a consonant", MakeStemWord("كتاب", "كتاب", "كتاب", "ketAb"), man, "ketAbemAn"},
      {"no reading left", MakeStemWord("همه", "همه", "همه", "hame"), shan, ""},
      {"after a consonant, one reading", MakeStemWord("كتاب", "كتاب", "كتاب", "ketAb"), shan,
       "ketAbeSAn"},
  };
  ExpectJoins(kCases);
}

TEST(JoinSuffixWords, KeepsWordsThatAreNoDetachedSuffix) {
  const TagSet n1 = {TType::N1};
  // A Fixed word, a suffix whose only reading has list marker 2, and the spelling "tar" are each
  // expected to stay a separate word.
  TWordInfo fixed = SuffixWord("ها", {Reading("ها", "hA", 1, {}, n1, n1)});
  fixed.Fixed = true;
  const TWordInfo prefix_first = SuffixWord("ها", {Reading("ها", "hA", 2, {}, n1, n1)});
  const TWordInfo unlisted = SuffixWord("تر", {Reading("تر", "tar", 1, {}, n1, n1)});
  for (const TWordInfo& suffix : {fixed, prefix_first, unlisted}) {
    Sentence sentence = {MakeStemWord("كتاب", "كتاب", "كتاب", "ketAb"), suffix};
    JoinSuffixWords(sentence);
    EXPECT_EQ(sentence.size(), 2u);
  }
}

TEST(JoinVerbPrefixes, JoinsMiAndNemiIntoTheVerbAfter) {
  const TagSet verb = {TType::F, TType::F1};
  const struct {
    TWordInfo prefix;
    TWordInfo next;
    const char* word;
    const char* pron;
    TagSet tags;
  } kCases[] = {
      {MakeWord("مي", "mi"), MakeWord("رفت", "raft", verb), "ميرفت", "miraft", verb},
      {MakeWord("نمي", "nemi"), MakeWord("رفت", "raft", verb), "نميرفت", "nemiraft", verb},
      {MakeWord("مي", "mi"), MakeWord("توان", "tavAn"), "ميتوان", "mitavAn", {TType::F6}},
      {MakeWord("نمي", "nemi"),
       MakeWord("توان", "tavAn", {TType::N1}),
       "نميتوان",
       "nemitavAn",
       {TType::N1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    // The Z1 word before the prefix must not be touched, so index 1 holds the joined verb and 3
    // words become 2.
    Sentence sentence = {MakeWord("او", "u", {TType::Z1}), c.prefix, c.next};
    JoinVerbPrefixes(sentence);
    ASSERT_EQ(sentence.size(), 2u);
    EXPECT_EQ(sentence[1].Word, Win1256(c.word));
    EXPECT_EQ(sentence[1].Pron, c.pron);
    EXPECT_EQ(sentence[1].Tags, c.tags);
  }
}

TEST(JoinVerbPrefixes, KeepsMiBeforeANonVerbOrAtTheEnd) {
  // "mi" before an N1 noun, and "mi" as the last word, are both left as they are.
  const Sentence kSentences[] = {
      {MakeWord("مي", "mi"), MakeWord("كتاب", "ketAb", {TType::N1})},
      {MakeWord("كتاب", "ketAb", {TType::N1}), MakeWord("مي", "mi")},
  };
  for (const Sentence& original : kSentences) {
    Sentence sentence = original;
    JoinVerbPrefixes(sentence);
    EXPECT_EQ(sentence, original);
  }
}

TEST(JoinNumbersWithVa, ReadsVaBetweenNumbersAsO) {
  const TagSet a1 = {TType::A1};
  // Three A1 numbers joined by "va", then a "va" before a noun.
  Sentence sentence = {MakeWord("بيست", "bist", a1),
                       MakeWord("و", "va"),
                       MakeWord("سي", "si", a1),
                       MakeWord("و", "va"),
                       MakeWord("يك", "yek", a1),
                       MakeWord("و", "va"),
                       MakeWord("كتاب", "ketAb", {TType::N1})};
  JoinNumbersWithVa(sentence);
  EXPECT_EQ(Words(sentence), (std::vector{Win1256("بيستو"), Win1256("سيو"), Win1256("يك"),
                                          Win1256("و"), Win1256("كتاب")}));
  // A va between two numbers is joined onto the number before it and read "o": "bist" gives
  // "bisto", and the vowel-final "si" gives "siyo". The va after "yek" precedes a noun, so it
  // stays "va".
  EXPECT_EQ(Prons(sentence), (std::vector<std::string>{"bisto", "siyo", "yek", "va", "ketAb"}));
}

}  // namespace
}  // namespace relvo::analysis
