/*
 * Checks BuildUnlistedWordRecord, which makes a TWordInfo for a word from its letters alone. The
 * record keeps only the derived pronunciation, an empty Word and Tags, and one default lexicon
 * entry.
 */
#include "analysis/unlisted_word.h"

#include <gtest/gtest.h>

#include "support/win1256.h"

namespace relvo::analysis {
namespace {

using relvo::testing::Win1256;

// The record keeps just the pronunciation. Word and Tags stay empty, and Entries holds exactly one
// value-initialised TInfo, the same shape WordAt gives for an index outside the sentence.
TEST(BuildUnlistedWordRecord, ReadsTheLettersIntoAClearedRecord) {
  const TWordInfo record = BuildUnlistedWordRecord(Win1256("ايران"), "\xF6");
  EXPECT_EQ(record.Pron, "wirAn");
  EXPECT_TRUE(record.Word.empty());
  EXPECT_TRUE(record.Tags.empty());
  ASSERT_EQ(record.Entries.size(), 1u);
  EXPECT_EQ(record.Entries[0], lexicon::TInfo{});
}

// 300 copies of one letter would read as 300 phonemes, so the result shows the reading is cut at
// 254. The second argument is empty here.
TEST(BuildUnlistedWordRecord, CutsLongReadingsTo254Phonemes) {
  const std::string long_word(300, '\xC8');  // ب
  EXPECT_EQ(BuildUnlistedWordRecord(long_word, "").Pron, std::string(254, 'b'));
}

}  // namespace
}  // namespace relvo::analysis
