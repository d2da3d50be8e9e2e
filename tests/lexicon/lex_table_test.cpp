/*
 * Tests the lexicon table format. EncodeRecord and DecodeRecord place each record type's fields at
 * fixed offsets, the index helpers split and encode key lines, and LexTable opens a file built by
 * BuildTableFile and gives back its keys, records and sound blocks. The file tests build an image
 * in memory and write it to a temporary folder. They open it with the same index kind and record
 * size the image was built for, since Open is told both rather than reading them. Damaged and
 * lying files must give empty or cleared results instead of throwing or reading past the data.
 */
#include "lexicon/lex_table.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/win1256.h"

namespace relvo::lexicon {
namespace {

using relvo::testing::TempDir;
using relvo::testing::Win1256;

// Builds a word entry whose plain and vowelled spellings are the same Windows-1256 text, with tags
// fixed to N1 and AB so the layout test can find both tag bits.
TWordEntry Word(const char* word, const char* pron, std::uint8_t preferred = 0) {
  TWordEntry e;
  e.word = Win1256(word);
  e.vowelled = Win1256(word);
  e.tags = {TType::N1, TType::AB};
  e.pron = pron;
  e.preferred = preferred;
  return e;
}

TEST(RecordLayout, PutsEachFieldAtItsOffset) {
  TWordEntry e = Word("كتاب", "ketAb", 1);
  // Distinct bytes in own_number reveal the byte order: the first eight payload bytes must hold
  // them low byte first.
  e.own_number = 0x0102030405060708;
  const std::string payload = EncodeRecord(e);
  ASSERT_EQ(payload.size(), kWordEntrySize);
  EXPECT_EQ(payload.substr(0, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
  // Text fields are stored as a length byte followed by the bytes, here 4 for the four-letter
  // word.
  EXPECT_EQ(payload.substr(8, 5), "\x04" + Win1256("كتاب"));
  EXPECT_EQ(payload[67], '\x01');      // N1 is bit 0 of byte 0
  EXPECT_EQ(payload[67 + 7], '\x40');  // AB, ordinal 62, is bit 6 of byte 7
  // The pron field at offset 75 uses the same length-prefixed form: 5, then ketAb.
  EXPECT_EQ(payload.substr(75, 6), "\x05ketAb");
  // Offset 98 holds preferred.
  EXPECT_EQ(payload[98], '\x01');
  EXPECT_EQ(DecodeRecord<TWordEntry>(payload), e);
}

TEST(RecordLayout, EveryRecordRoundTrips) {
  TAffixEntry affix;
  affix.affix = Win1256("ها");
  affix.pron = "hA";
  affix.features = {Feature::sh1, Feature::Feal};
  affix.attach_tags = {TType::N1};
  affix.result_tags = {TType::N2};
  EXPECT_EQ(DecodeRecord<TAffixEntry>(EncodeRecord(affix)), affix);
  TVerbEntry verb;
  verb.form = Win1256("رفت");
  verb.infinitive_key = "x";
  verb.hidden = 1;
  EXPECT_EQ(DecodeRecord<TVerbEntry>(EncodeRecord(verb)), verb);
  TWordTwoEntry two{Win1256("مي"), Win1256("رود"), "miravad", {TType::F}};
  EXPECT_EQ(DecodeRecord<TWordTwoEntry>(EncodeRecord(two)), two);
  TSyllableEntry syllable{"....ba_", "b,a", "10,20", "0,5", "7", -1, 12};
  EXPECT_EQ(DecodeRecord<TSyllableEntry>(EncodeRecord(syllable)), syllable);
  TWord2LinkEntry link{3, 7, Win1256("كتاب")};
  EXPECT_EQ(DecodeRecord<TWord2LinkEntry>(EncodeRecord(link)), link);
}

TEST(RecordLayout, TooLongTextsAreCutAndShortPayloadsReadCleared) {
  TWordEntry e;
  e.word = std::string(30, 'a');
  // On encode, a 30-letter word is cut to the field's capacity of 22 rather than rejected.
  EXPECT_EQ(DecodeRecord<TWordEntry>(EncodeRecord(e)).word, std::string(22, 'a'));
  // An empty payload decodes to a default entry instead of failing.
  EXPECT_EQ(DecodeRecord<TWordEntry>(""), TWordEntry{});
  std::string lying_length = EncodeRecord(TWordEntry{});
  lying_length[8] = '\xFF';  // a length byte past the field's capacity
  // A length byte larger than the field is clamped to the 22 bytes the field holds.
  EXPECT_EQ(DecodeRecord<TWordEntry>(lying_length).word.size(), 22u);
}

TEST(IndexText, SplitsAtEveryKindOfLineEnd) {
  // CRLF, a lone CR and a lone LF each end one line, so CRLF counts as one break, not two.
  EXPECT_EQ(SplitNarrowIndex("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A NUL also ends a line. The empty line between two CRLFs is kept, but a final line end adds no
  // empty last line.
  EXPECT_EQ(SplitNarrowIndex(std::string("a\0b\r\n\r\n", 7)),
            (std::vector<std::string>{"a", "b", ""}));
  // Empty input gives no lines at all, not one empty line.
  EXPECT_TRUE(SplitNarrowIndex("").empty());
  const std::vector<std::string> lines = {Win1256("كتاب"), "", "abc"};
  std::vector<std::u16string> wide;
  for (const auto& line : lines) wide.push_back(ToUtf16(line));
  // SplitWideIndex reads back what EncodeIndex wrote with true, line for line, empty lines
  // included.
  EXPECT_EQ(SplitWideIndex(EncodeIndex(lines, true)), wide);
  EXPECT_EQ(FromUtf16(ToUtf16("\xEC\xAA\x98")), "\xEC\xAA\x98");  // exact, no folding
}

class LexTableFile : public ::testing::Test {
 protected:
  std::filesystem::path WriteTable(const TableImage& image, IndexKind kind) {
    // Returns the written path, so Open reads exactly the bytes BuildTableFile produced.
    const std::string bytes = BuildTableFile(image, kind);
    return dir_.Write("table.dat", bytes);
  }

  TableImage WordsImage() {
    TableImage image;
    for (const auto& w : {Word("آب", "wAb"), Word("كتاب", "ketAb"), Word("مرد", "mard")}) {
      // Keys and payloads are pushed together, so index entry k and record k describe the same
      // word.
      image.keys.push_back(w.word);
      image.payloads.push_back(EncodeRecord(w));
    }
    return image;
  }

  TempDir dir_;
};

TEST_F(LexTableFile, ReadsWhatWasBuilt) {
  LexTable table;
  table.Open(WriteTable(WordsImage(), IndexKind::kWide), IndexKind::kWide, kWordEntrySize);
  ASSERT_EQ(table.count(), 3);
  EXPECT_EQ(table.keys()[1], ToUtf16(Win1256("كتاب")));
  EXPECT_EQ(table.Read<TWordEntry>(2)->pron, "mard");
  // Indexes past the last record or below zero give no value instead of throwing.
  EXPECT_FALSE(table.Read<TWordEntry>(3).has_value());
  EXPECT_FALSE(table.Read<TWordEntry>(-1).has_value());
}

TEST_F(LexTableFile, WordTwoKeepsTwoIndexes) {
  TableImage image;
  image.keys = {"b", "a"};
  // A kWordTwo file carries a second index, match_lines, next to keys. Both come back in the given
  // order, unsorted.
  image.match_lines = {"xb", "ya"};
  image.payloads = {EncodeRecord(TWordTwoEntry{}), EncodeRecord(TWordTwoEntry{})};
  LexTable table;
  table.Open(WriteTable(image, IndexKind::kWordTwo), IndexKind::kWordTwo, kWordTwoEntrySize);
  EXPECT_EQ(table.keys(), (std::vector<std::u16string>{u"b", u"a"}));
  EXPECT_EQ(table.match_lines(), (std::vector<std::u16string>{u"xb", u"ya"}));
}

TEST_F(LexTableFile, SyllableTableReadsItsSoundArea) {
  TableImage image;
  const std::string recording = "RIFF....WAVE";
  // Ten filler bytes come before the scrambled recording, so its block starts at offset 10, the
  // sound_offset stored in the entry below.
  image.sound_area = std::string(10, '\0') + ScrambleBlock(recording);
  TSyllableEntry entry{"....ba_",
                       "b,a",
                       "1,2",
                       "3,4",
                       "5,6",
                       10,
                       static_cast<std::int64_t>(NarrowBlockSize(recording.size()))};
  image.keys = {"ba"};
  image.payloads = {EncodeRecord(entry)};
  LexTable table;
  table.Open(WriteTable(image, IndexKind::kNarrow), IndexKind::kNarrow, kSyllableEntrySize);
  EXPECT_EQ(table.narrow_keys(), std::vector<std::string>{"ba"});
  const auto read = table.Read<TSyllableEntry>(0);
  ASSERT_TRUE(read.has_value());
  // Reading the block at the entry's offset and length gives back exactly the original recording.
  EXPECT_EQ(table.ReadSoundBlock(read->sound_offset, read->sound_length), recording);
  EXPECT_EQ(table.ReadSoundBlock(0, read->sound_length), "");  // not a block there
}

// Break bytes of a good file: the header, the index, one record, the length.
TEST_F(LexTableFile, DamageNeverCrashesOrOverreads) {
  const std::string good = BuildTableFile(WordsImage(), IndexKind::kWide);
  const std::size_t header = NarrowBlockSize(kLexHeaderSize);
  const std::size_t record = NarrowBlockSize(kWordEntrySize);
  // The file ends with the three records, each NarrowBlockSize(kWordEntrySize) long, so records_at
  // is where record 0 starts; the index lies just before it.
  const std::size_t records_at = good.size() - 3 * record;
  struct Damage {
    const char* what;
    std::string bytes;
    int count;
    bool index_kept;
    bool record1_zero;
  };
  auto flip = [&](std::size_t at) {
    std::string bad = good;
    // XOR with 0x21 always changes the byte, whatever its value.
    bad[at] = static_cast<char>(bad[at] ^ 0x21);
    return bad;
  };
  // Expected outcomes. A damaged header empties the table. A damaged index keeps the header's
  // count of 3 but drops all keys. A damaged record 1 only clears that record. A file cut short
  // keeps its count and keys. An empty file gives nothing.
  const Damage kCases[] = {
      {"header", flip(header - 3), 0, false, false},
      {"index", flip(records_at - 3), 3, false, false},
      {"record 1", flip(records_at + record + record - 5), 3, true, true},
      {"truncated", good.substr(0, good.size() - record - 7), 3, true, false},
      {"empty file", "", 0, false, false},
  };
  for (const Damage& d : kCases) {
    SCOPED_TRACE(d.what);
    LexTable table;
    table.Open(dir_.Write("bad.dat", d.bytes), IndexKind::kWide, kWordEntrySize);
    EXPECT_EQ(table.count(), d.count);
    EXPECT_EQ(table.keys().size(), d.index_kept ? 3u : 0u);
    if (d.record1_zero) {
      EXPECT_EQ(table.Read<TWordEntry>(1), TWordEntry{});
    }
    // Every record is read, damaged or missing, to exercise the bounds checks on each one.
    for (int k = 0; k < table.count(); ++k) table.ReadPayload(k);
  }
}

TEST_F(LexTableFile, AHeaderClaimingAHugeIndexAllocatesNothing) {
  TLexHeader lie;
  // Every field points far past this tiny file: a count near two billion, an index length at the
  // 32-bit maximum, and records 2^40 bytes in.
  lie.count = 2000000000;
  lie.index_offset = 78;
  lie.index_length = 0xFFFFFFFF;
  lie.record_offset = 1LL << 40;
  LexTable table;
  table.Open(dir_.Write("lie.dat", ScrambleBlock(EncodeHeader(lie, false))), IndexKind::kWide,
             kWordEntrySize);
  EXPECT_TRUE(table.keys().empty());
  // Even the last record the header claims reads as a cleared entry rather than failing.
  EXPECT_EQ(table.Read<TWordEntry>(1999999999), TWordEntry{});
}

TEST(LexTable, AMissingFileNamesItself) {
  LexTable table;
  try {
    table.Open("/nonexistent/Words.Dat", IndexKind::kWide, kWordEntrySize);
    FAIL();
  } catch (const std::runtime_error& e) {
    // rfind with start 0 matches only at the front, so the message must begin with the quoted path
    // and may go on with more text.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"/nonexistent/Words.Dat\". ", 0), 0u);
  }
}

}  // namespace
}  // namespace relvo::lexicon
