#include "lexicon/scrambled_block.h"

#include <gtest/gtest.h>

namespace relvo::lexicon {
namespace {

// A block made by hand from the layout: key run "\x01\x02", digits "0F".
TEST(UnscrambleBlock, ReadsABlockLaidOutByHand) {
  const std::string plain = "hi";
  const unsigned char key = static_cast<unsigned char>(~0x0F);
  const std::string key_run = "\x01\x02";
  std::string stored_payload;
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const auto b =
        static_cast<unsigned char>(plain[i] ^ key ^ static_cast<unsigned char>(~key_run[1 - i]));
    stored_payload += static_cast<char>(b);
    sum += b;
  }
  const std::uint32_t check = ~(sum ^ 2u);
  std::string block;
  for (int i = 0; i < 4; ++i) block += static_cast<char>((check >> (8 * i)) & 0xFF);
  block += key_run + "0f" + stored_payload;
  EXPECT_EQ(UnscrambleBlock(block), plain);
}

TEST(ScrambledBlock, RoundTripsAndHasTheStoredSize) {
  for (const std::string& payload : {std::string("x"), std::string(36, '\0'),
                                     std::string("\xFF\x00\x80 text", 8), std::string(111, 'a')}) {
    SCOPED_TRACE(payload.size());
    const std::string narrow = ScrambleBlock(payload);
    const std::string wide = ScrambleWideBlock(payload);
    EXPECT_EQ(narrow.size(), NarrowBlockSize(payload.size()));
    EXPECT_EQ(wide.size(), WideBlockSize(payload.size()));
    EXPECT_EQ(UnscrambleBlock(narrow), payload);
    EXPECT_EQ(UnscrambleWideBlock(wide), payload);
    EXPECT_EQ(ScrambleBlock(payload), narrow);  // the same payload, the same bytes
  }
  EXPECT_EQ(NarrowBlockSize(36), 78u);
  EXPECT_EQ(NarrowBlockSize(111), 228u);
}

// Breaking any byte of a good block, or its length, makes it read as empty.
TEST(ScrambledBlock, DamageReadsAsEmpty) {
  const std::string payload = "a record payload";
  const std::string good = ScrambleBlock(payload);
  const std::size_t n = payload.size();
  for (std::size_t i = 0; i < good.size(); ++i) {
    if (i >= 4 && i < 4 + n) continue;  // the key run is not checked by itself
    std::string bad = good;
    bad[i] = static_cast<char>(bad[i] ^ 0x40);
    SCOPED_TRACE(i);
    EXPECT_EQ(UnscrambleBlock(bad), "");
  }
  std::string bad_digit = good;
  bad_digit[4 + n] = 'g';
  EXPECT_EQ(UnscrambleBlock(bad_digit), "");
  EXPECT_EQ(UnscrambleBlock(good.substr(1)), "");                   // odd length
  EXPECT_EQ(UnscrambleBlock(good.substr(0, good.size() - 2)), "");  // shortened
  EXPECT_EQ(UnscrambleBlock(""), "");
  EXPECT_EQ(UnscrambleBlock("\x01\x02"), "");
  EXPECT_EQ(UnscrambleWideBlock(good), "");  // a narrow block is no wide block
}

}  // namespace
}  // namespace relvo::lexicon
