#include "lexicon/segmentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/lexicon_compiler.h"
#include "support/temp_dir.h"
#include "support/win1256.h"

namespace relvo::lexicon {
namespace {

using relvo::testing::TempDir;
using relvo::testing::Win1256;
using Lines = std::vector<std::string>;

// `piece` `count` times, separated by spaces.
std::string Repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? " " : "") + piece;
  return text;
}

std::string Joined(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// Candidates as lines of Windows-1256 piece texts separated by spaces.
Lines ChainLines(const TArrArrPasPishREC& chains) {
  Lines lines;
  for (const TAffixSlots& row : chains) {
    std::string line;
    for (const TAffixEntry& slot : row) {
      if (slot.affix.empty()) break;
      line += (line.empty() ? "" : " ") + slot.affix;
    }
    lines.push_back(line);
  }
  return lines;
}

Lines CandidateLines(const TArrArrInfo& candidates) {
  Lines lines;
  for (const TArrInfo& candidate : candidates) {
    std::string line;
    for (const TInfo& piece : candidate) line += (line.empty() ? "" : " ") + piece.text;
    lines.push_back(line);
  }
  return lines;
}

Lines Win1256Lines(const Lines& utf8) {
  Lines lines;
  for (const std::string& line : utf8) lines.push_back(Win1256(line));
  return lines;
}

class SegmenterTest : public ::testing::Test {
 protected:
  SegmenterTest() {
    const auto faults = CompileLexicon({RELVO_SEGMENTATION_FIXTURE}, data_.path());
    EXPECT_TRUE(faults.empty()) << faults.front();
    store_.OpenLexicon(data_.path());
  }

  TArrArrInfo Split(const std::string& word, int type, int number = 1) {
    return segmenter_.SplitCompound(number, Win1256(word), type);
  }

  TempDir data_;
  LexiconStore store_;
  Segmenter segmenter_{store_};
};

TEST_F(SegmenterTest, WritesATextAsEveryChainOfAffixes) {
  const struct {
    int mode;
    std::string text;
    Lines chains;
  } kCases[] = {
      {0, "هاي", {"ها ي", "هاي"}},  // one suffix, and two
      {0, "هاب", {}},
      {1, "بينمي", {"بي ن مي"}},
      {1, "بي", {"بي"}},  // "ي" is no prefix
      // A full suffix chain drops its last affix; a prefix chain stops.
      {0, Joined("ها", 16), {Repeated("ها", 15)}},
      {1, Joined("ن", 15), {Repeated("ن", 15)}},
      {1, Joined("ن", 16), {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ChainLines(segmenter_.SplitAffixes(Win1256(c.text), c.mode)), Win1256Lines(c.chains));
  }
}

TEST_F(SegmenterTest, ChainRowsHoldTheFoundEntriesInTextOrder) {
  const TArrArrPasPishREC chains = segmenter_.SplitAffixes(Win1256(" هاي "), 0);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0][0].affix, Win1256("ها"));
  EXPECT_EQ(chains[0][0].pron, "hA");
  EXPECT_EQ(chains[0][1].affix, Win1256("ي"));
  EXPECT_EQ(chains[0][1].pron, "i");
  EXPECT_EQ(chains[0][2], TAffixEntry{});
  EXPECT_EQ(chains[1][0].pron, "hAye");
}

TEST_F(SegmenterTest, RecordsCompoundsOnceInTheOrderFound) {
  const struct {
    int type;
    std::string word;
    Lines candidates;
  } kCases[] = {
      // Suffixes peeled from the right, each rest tried for a prefix first.
      {0, "بيكارهاي", {"بي كارها ي", "بي كار ها ي", "بي كار هاي"}},
      // Word and suffix, and prefix and word: one candidate.
      {0, "همتر", {"هم تر"}},
      // Both searches reach the three-word cut; the "و" cut leads nowhere.
      {1, "آبرودار", {"آب رو دار", "آب رودار"}},
      {2, "ميخوردم", {"مي خورد م"}},
      {3, "ميخوردم", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(CandidateLines(Split(c.word, c.type)), Win1256Lines(c.candidates));
  }
}

TEST_F(SegmenterTest, RestoresAStemFinalHehBeforeItsSuffixesInWordSearchOnly) {
  const struct {
    int type;
    std::string word;
    Lines candidates;
  } kCases[] = {
      {0, "ستارگان", {"ستاره گان"}},
      {0, "رفتگان", {"رفته گان"}},
      {0, "مردگان", {"مرد گان"}},  // the stem as written is a word
      {0, "ستارها", {}},
      {2, "رفتگان", {}},  // "رفته" is a verb too
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(CandidateLines(Split(c.word, c.type)), Win1256Lines(c.candidates));
  }
}

TEST_F(SegmenterTest, AllowsOnlyZainAndWawAsOneLetterWords) {
  const struct {
    std::string word;
    Lines candidates;
  } kCases[] = {
      {"آبو", {"آب و"}}, {"زآب", {"ز آب"}}, {"آبه", {}},  // "ه" is a word, but of one letter
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(CandidateLines(Split(c.word, 1)), Win1256Lines(c.candidates));
  }
}

TEST_F(SegmenterTest, PiecesCarryTheirEntryAndTheNumberAsIdentifier) {
  const TArrArrInfo verbs = Split("ميخوردم", 2, 42);
  ASSERT_EQ(verbs.size(), 1u);
  const TArrInfo& pieces = verbs[0];
  ASSERT_EQ(pieces.size(), 3u);
  for (const TInfo& piece : pieces) EXPECT_EQ(piece.lex.identifier, "0000042");
  EXPECT_EQ(pieces[0].lex.kind, TLexData::kAffixes);
  EXPECT_EQ(pieces[0].lex.affixes[0].pron, "mi");
  EXPECT_EQ(pieces[1].lex.kind, TLexData::kVerb);
  EXPECT_EQ(pieces[1].lex.verb.pron, "xord");
  EXPECT_EQ(pieces[1].lex.word, TWordEntry{});
  EXPECT_EQ(pieces[2].lex.affixes[0].pron, "am");
  EXPECT_EQ(pieces[2].lex.affixes.size(), 1u);

  const TArrArrInfo words = Split("همتر", 0, 1234567);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0][0].lex.kind, TLexData::kWord);
  EXPECT_EQ(words[0][0].lex.word.pron, "ham");
  EXPECT_EQ(words[0][0].lex.identifier, "1234567");
  EXPECT_EQ(words[0][0].tags, TagSet{});
}

// "غل" is a prefix and a suffix, "غلغل" the only word. A run of k copies
// has k - 1 candidates: a prefixes, the word, b suffixes for a + b = k - 2,
// found with b = 1 .. k - 2 from the right, then b = 0 from the left.
TEST_F(SegmenterTest, ARunOfSixtyLettersYieldsEveryPlaceOfItsStem) {
  constexpr int kCopies = 30;
  const std::string run = Joined("غل", kCopies);
  Lines expected;
  for (int b = 1; b <= kCopies - 2; ++b) {
    const int a = kCopies - 2 - b;
    expected.push_back(Joined("غل ", a) + "غلغل " + Repeated("غل", b));
  }
  expected.push_back(Joined("غل ", kCopies - 2) + "غلغل");
  EXPECT_EQ(CandidateLines(Split(run, 0)), Win1256Lines(expected));
  EXPECT_EQ(CandidateLines(Split(run, 1)), Win1256Lines({Repeated("غلغل", kCopies / 2)}));
  EXPECT_TRUE(Split(run, 2).empty());
}

TEST_F(SegmenterTest, AnEarlyStopKeepsTheFirstCandidatesInOrder) {
  const std::string run = Joined("غل", 30);
  const auto all = CandidateLines(Split(run, 0));
  ASSERT_GT(all.size(), 5u);
  const auto first = CandidateLines(segmenter_.SplitCompound(1, Win1256(run), 0, 5));
  EXPECT_EQ(first, Lines(all.begin(), all.begin() + 5));
}

}  // namespace
}  // namespace relvo::lexicon
