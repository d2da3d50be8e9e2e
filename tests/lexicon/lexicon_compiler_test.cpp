/*
 * Tests CompileLexicon, which turns tab-separated source files from one or more folders into the
 * .Dat tables. Each built table is dumped back to text with DumpTable and compared with its
 * source. The helpers split and join cells, apply the same letter unification the tables store,
 * and fill empty pron cells from the vowelled column, so source and dumped rows can be compared
 * cell for cell. Further tests cover reproducible output, header-only tables for missing sources,
 * merging of table parts across folders, sort order, where recordings go, and that every source
 * fault is reported with file and line while no table is written.
 */
#include "lexicon/lexicon_compiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "lexicon/lex_table.h"
#include "lexicon/lexicon_dump.h"
#include "pronunciation/letter_to_phoneme.h"
#include "support/temp_dir.h"
#include "support/win1256.h"

namespace relvo::lexicon {
namespace {

namespace fs = std::filesystem;
using relvo::testing::TempDir;
using relvo::testing::Win1256;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

using Rows = std::vector<std::vector<std::string>>;

// Splits at every separator and keeps empty pieces, so n separators always give n+1 pieces and an
// empty text gives one empty piece.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, const std::string& separator) {
  std::string text;
  // The separator goes only between pieces; no pieces give an empty string.
  for (const auto& piece : pieces) text += (text.empty() ? "" : separator) + piece;
  return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search restarts from the front after each replacement; this ends because no replacement
  // text contains the text it replaces.
  for (std::size_t at; (at = text.find(from)) != std::string::npos;) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The spelling the tables store: Arabic kaf and yeh, the plain heh.
std::string Unified(std::string utf8) {
  utf8 = ReplaceAll(std::move(utf8), "ک", "ك");
  utf8 = ReplaceAll(std::move(utf8), "ی", "ي");
  return ReplaceAll(std::move(utf8), "ھ", "ه");
}

// Header and data lines of a source file, comments dropped, cells unified.
Rows SourceLines(const fs::path& file) {
  std::ifstream in(file);
  Rows rows;
  for (std::string line; std::getline(in, line);) {
    // Empty lines and lines starting with # are dropped, and unification runs on the whole line
    // before it is split into cells.
    if (!line.empty() && line[0] != '#') rows.push_back(SplitAt(Unified(line), '\t'));
  }
  return rows;
}

// Header and data lines of a dumped table, in UTF-8.
Rows DumpLines(const fs::path& file) {
  Rows rows;
  for (const std::string& line : DumpTable(file)) {
    // DumpTable returns Windows-1256 text; converting it to UTF-8 lets the rows compare with the
    // UTF-8 sources.
    rows.push_back(SplitAt(host::Windows1256ToUtf8(line), '\t'));
  }
  return rows;
}

// Drops the header line, so the caller must pass at least one line.
Rows DataRows(Rows lines) { return Rows(lines.begin() + 1, lines.end()); }

// An empty pron cell of a table with a vowelled column is what the tables
// store: the phonemes of the vowelled form.
void FillPronunciations(Rows& lines) {
  const auto& header = lines[0];
  // find returns the end when a column is absent, so the subtraction then gives header.size().
  const auto pron = std::find(header.begin(), header.end(), "pron") - header.begin();
  const auto vowelled = std::find(header.begin(), header.end(), "vowelled") - header.begin();
  // A table without a vowelled column keeps its pron cells as written.
  if (vowelled == static_cast<std::ptrdiff_t>(header.size())) return;
  // The header row is visited too, but its pron cell holds the column name and is never empty.
  for (auto& row : lines) {
    if (!row[pron].empty()) continue;
    row[pron] = pronunciation::VowelledToPhonemes(Win1256(row[vowelled]));
    // An ASSERT inside a void helper returns only from the helper, and the calling test goes on.
    ASSERT_FALSE(row[pron].empty());
  }
}

class CompiledFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from a fresh compile of the sample sources into its own temporary folder.
    // Any fault fails setup and prints all the messages joined.
    const auto faults = CompileLexicon({RELVO_LEXICON_FIXTURE}, out_.path());
    ASSERT_TRUE(faults.empty()) << Join(faults, "\n");
  }
  fs::path Source(const std::string& name) const { return fs::path(RELVO_LEXICON_FIXTURE) / name; }
  fs::path Table(const std::string& name) const { return out_.path() / name; }

  TempDir out_;
};

TEST_F(CompiledFixture, DumpGivesBackTheSourceRows) {
  // Pairs each source file with the table compiled from it.
  const struct {
    const char* source;
    const char* table;
  } kCases[] = {
      {"syllables.tsv", "Heja.Dat"},       {"words.tsv", "Words.Dat"},
      {"suffixes.tsv", "Pas1.Dat"},        {"prefixes.tsv", "Pish1.Dat"},
      {"verbs.tsv", "Afal.Dat"},           {"verb_pairs.tsv", "Afal2.Dat"},
      {"word_two.tsv", "Word_Two.Dat"},    {"abbreviations.tsv", "Abberviation.Dat"},
      {"phrases.tsv", "Ebarat.Dat"},       {"phrases_all.tsv", "Ebarat_All.Dat"},
      {"word_pairs.tsv", "Word_Word.Dat"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.table);
    Rows source = SourceLines(Source(c.source));
    FillPronunciations(source);
    const Rows dumped = DumpLines(Table(c.table));
    ASSERT_FALSE(dumped.empty());
    // The dumped header must equal the source header exactly, column order included. Data rows may
    // come out in any order, since the compiler sorts them.
    EXPECT_EQ(dumped[0], source[0]);
    EXPECT_THAT(DataRows(dumped), UnorderedElementsAreArray(DataRows(source)));
  }
}

// Word2.Dat holds the rules, Word2_1.Dat one line per context word naming its
// rule; joined they give back homographs.tsv (context words in any order).
TEST_F(CompiledFixture, HomographRulesAndContextWordsJoinBackToTheSource) {
  const Rows rules = DumpLines(Table("Word2.Dat"));
  const Rows links = DumpLines(Table("Word2_1.Dat"));
  ASSERT_THAT(rules[0], ElementsAre("rule", "head", "reading"));
  ASSERT_THAT(links[0], ElementsAre("rule", "context"));
  Rows joined;
  for (const auto& rule : DataRows(rules)) {
    std::vector<std::string> context;
    for (const auto& link : DataRows(links)) {
      // Context words are gathered by the rule number in the first cell of each link row.
      if (link[0] == rule[0]) context.push_back(link[1]);
    }
    // Sorting the context words on both sides makes the comparison ignore their order.
    std::sort(context.begin(), context.end());
    // The rule number is dropped, since the source has only head, reading and context.
    joined.push_back({rule[1], rule[2], Join(context, "|")});
  }
  Rows expected = DataRows(SourceLines(Source("homographs.tsv")));
  for (auto& row : expected) {
    std::vector<std::string> context = SplitAt(row[2], '|');
    std::sort(context.begin(), context.end());
    row[2] = Join(context, "|");
  }
  EXPECT_THAT(joined, UnorderedElementsAreArray(expected));
}

TEST_F(CompiledFixture, FrequencyTableKeepsTheWordsInIndexOrder) {
  EXPECT_EQ(DumpLines(Table("Words_Frequency.Dat")),
            (Rows{{"word"}, {"آب"}, {"كتاب"}}));  // the counts are checked, not stored
}

TEST_F(CompiledFixture, DumpKnowsTablesByNameInAnyCaseOnly) {
  // A copy under a lowercase name dumps the same, so the table kind comes from the file name
  // compared without regard to case.
  fs::copy_file(Table("Words.Dat"), out_.path() / "words.dat");
  EXPECT_EQ(DumpTable(out_.path() / "words.dat"), DumpTable(Table("Words.Dat")));
  fs::copy_file(Table("Words.Dat"), out_.path() / "Other.Dat");
  // An unknown table name is an invalid_argument, unlike the runtime_error for a missing or
  // damaged file.
  EXPECT_THROW(DumpTable(out_.path() / "Other.Dat"), std::invalid_argument);
  fs::remove(Table("Afal2.Dat"));
  EXPECT_THROW(DumpTable(Table("Afal2.Dat")), std::runtime_error);
  std::string bytes = out_.Read("Abberviation.Dat");
  // Changing one bit of the last stored header byte is enough to make the dump throw.
  bytes[NarrowBlockSize(kLexHeaderSize) - 1] ^= 1;  // the last stored header byte
  out_.Write("Abberviation.Dat", bytes);
  EXPECT_THROW(DumpTable(Table("Abberviation.Dat")), std::runtime_error);
}

TEST(CompileLexicon, TwoBuildsGiveTheSameBytes) {
  TempDir first;
  TempDir second;
  ASSERT_TRUE(CompileLexicon({RELVO_LEXICON_FIXTURE}, first.path()).empty());
  ASSERT_TRUE(CompileLexicon({RELVO_LEXICON_FIXTURE}, second.path()).empty());
  int files = 0;
  for (const auto& entry : fs::directory_iterator(first.path())) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    // Each file must match byte for byte, so nothing in the output may vary between runs.
    EXPECT_EQ(first.Read(name), second.Read(name));
    ++files;
  }
  // 14 is the thirteen tables listed in MissingSourcesGiveEmptyTables plus Words_Frequency.Dat.
  EXPECT_EQ(files, 14);
}

TEST(CompileLexicon, MissingSourcesGiveEmptyTables) {
  TempDir src;
  TempDir out;
  src.Write("frequency.tsv", "word\tcount\n");
  ASSERT_TRUE(CompileLexicon({src.path()}, out.path()).empty());
  fs::remove(src.path() / "frequency.tsv");
  // The second build runs into the same folder after the frequency source is removed.
  ASSERT_TRUE(CompileLexicon({src.path()}, out.path()).empty());
  // Even though an earlier build into this folder had the frequency source, no Words_Frequency.Dat
  // is left after this build.
  EXPECT_FALSE(fs::exists(out.path() / "Words_Frequency.Dat"));  // no source, no table
  // Every other table is still written without a source and holds only its header, which names its
  // columns in source order.
  const struct {
    const char* table;
    const char* header;
  } kCases[] = {
      {"Heja.Dat", "key\tlabel\tphonemes\tvalues1\tvalues2\tvalues3\trecording"},
      {"Words.Dat", "word\tvowelled\ttags\tpron\tpreferred"},
      {"Pas1.Dat", "affix\tpron\tvowelled\tfeatures\tfurther\tattach_tags\tresult_tags"},
      {"Pish1.Dat", "affix\tpron\tvowelled\tfeatures\tfurther\tattach_tags\tresult_tags"},
      {"Afal.Dat", "form\tvowelled\tpron\ttags\tfurther\tinfinitive\tinfinitive_key\thidden"},
      {"Afal2.Dat", "nonverbal\tpron\tlight_infinitive\tlight_key"},
      {"Word_Two.Dat", "first\tsecond\tpron\ttags\tmatch"},
      {"Abberviation.Dat", "abbreviation\texpansion"},
      {"Ebarat.Dat", "phrase\ttoken"},
      {"Ebarat_All.Dat", "token\tform\ttags\tpron"},
      {"Word_Word.Dat", "first\tsecond\tpron1\tpron2\ttags1\ttags2"},
      {"Word2.Dat", "rule\thead\treading"},
      {"Word2_1.Dat", "rule\tcontext"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(DumpTable(out.path() / c.table), std::vector<std::string>{c.header});
  }
}

TEST(CompileLexicon, ReadsATableFromItsPartsInEveryFolder) {
  TempDir authored;
  TempDir generated;
  TempDir out;
  const std::string header = "word\tvowelled\ttags\tpron\tpreferred\n";
  // words.tsv and every words.<part>.tsv file in any folder feed Words.Dat; wordsx.tsv only begins
  // with words, so it is left out.
  authored.Write("words.tsv", header + "آب\t\tN1,\twAb\t1\n");
  authored.Write("words.b.tsv", header + "مرد\t\tN1,\tmard\t1\n");
  authored.Write("words.a.tsv", header + "مرد\t\tF,F1,\tmord\t0\n");
  authored.Write("wordsx.tsv", header + "نان\t\tN1,\tnAn\t1\n");  // not a part of words
  authored.Write("word_pairs.tsv", "first\tsecond\tpron1\tpron2\ttags1\ttags2\n");
  generated.Write("words.gen.tsv", header + "رفتن\t\tM1,\traftan\t1\n");
  ASSERT_TRUE(CompileLexicon({authored.path(), generated.path()}, out.path()).empty());
  std::vector<std::string> rows;
  for (const std::string& line : DumpTable(out.path() / "Words.Dat")) {
    const std::vector<std::string> cells = SplitAt(line, '\t');
    // Only the word cell is converted to UTF-8; the pron cell compares as it is.
    rows.push_back(host::Windows1256ToUtf8(cells[0]) + " " + cells[3]);
  }
  // Homographs keep the order of their files: the a part before the b part.
  EXPECT_THAT(rows, ElementsAre("word pron", "آب wAb", "رفتن raftan", "مرد mord", "مرد mard"));

  generated.Write("words.gen.tsv", header + "رفتن\t\tM9,\traftan\t1\n");
  EXPECT_THAT(CompileLexicon({authored.path(), generated.path()}, out.path()),
              ElementsAre("words.gen.tsv:2: tags: \"M9\" is not a tag"));
}

TEST(CompileLexicon, SortsEachIndexAsItIsSearched) {
  TempDir src;
  TempDir out;
  // é (U+00E9) sorts after ه (U+0647): the low byte of each UTF-16 unit
  // decides first. Enough homographs that an unstable sort would mix them.
  std::string words = "word\tvowelled\ttags\tpron\tpreferred\né\té\tN1,\te\t1\nه\tه\tN1,\the\t1\n";
  std::vector<std::string> readings;
  // Twenty readings of one homograph, every vowel with every consonant, in a fixed order.
  for (const char vowel : std::string("aeiou")) {
    for (const char consonant : std::string("bdrs")) readings.push_back({'m', vowel, consonant});
  }
  for (std::size_t i = 0; i < readings.size(); ++i) {
    words += "مرد\tمرد\tN1,\t" + readings[i] + "\t0\n";
    // آب is inserted midway through the homographs, so the sort has to move it ahead of all of
    // them.
    if (i == readings.size() / 2) words += "آب\tآب\tN1,\twAb\t1\n";
  }
  src.Write("words.tsv", words);
  // Letter case is ignored by the syllable order; equal keys keep their order.
  src.Write("syllables.tsv",
            "key\tlabel\tphonemes\tvalues1\tvalues2\tvalues3\trecording\n"
            "ba\t\t\t\t\t\t\n"
            "a\t\t\t\t\t\t\n"
            "B\t\t\t\t\t\t\n"
            "A\t\t\t\t\t\t\n"
            "b\t\t\t\t\t\t\n");
  ASSERT_TRUE(CompileLexicon({src.path()}, out.path()).empty());

  Rows dumped;
  for (const auto& row : DataRows(DumpLines(out.path() / "Words.Dat"))) {
    dumped.push_back({row[0], row[3]});
  }
  // Expected order: آب, then the twenty homographs in source order, then ه, then é.
  Rows expected = {{"آب", "wAb"}};
  for (const auto& reading : readings) expected.push_back({"مرد", reading});
  expected.insert(expected.end(), {{"ه", "he"}, {"é", "e"}});
  EXPECT_EQ(dumped, expected);
  LexTable table;
  table.Open(out.path() / "Words.Dat", IndexKind::kWide, kWordEntrySize);
  ASSERT_EQ(table.keys().size(), dumped.size());
  for (int k = 0; k < table.count(); ++k) {
    EXPECT_EQ(table.keys()[k], ToUtf16(Win1256(dumped[k][0])));  // index and records parallel
    // The opened table's index and records run parallel: key k matches dumped row k, and
    // own_number equals k.
    EXPECT_EQ(table.Read<TWordEntry>(k)->own_number, k);
  }

  std::vector<std::string> keys;
  for (const auto& row : DataRows(DumpLines(out.path() / "Heja.Dat"))) keys.push_back(row[0]);
  // Source order ba, a, B, A, b becomes a, A, B, b, ba. Within each pair equal without case, the
  // source order decides: a came before A, and B before b.
  EXPECT_THAT(keys, ElementsAre("a", "A", "B", "b", "ba"));
}

TEST(CompileLexicon, StoresRecordingsInTheSoundArea) {
  TempDir src;
  TempDir out;
  fs::create_directories(src.path() / "sounds");
  const std::string ba = "RIFF\x04\0\0\0WAVEba";
  // Two small RIFF byte strings of different lengths, so the two stored blocks differ in size.
  const std::string ta = "RIFF\x04\0\0\0WAVEta-longer";
  src.Write("sounds/ba.wav", ba);
  src.Write("sounds/ta.wav", ta);
  // The rows are out of key order, and the row for a has no recording.
  src.Write("syllables.tsv",
            "key\tlabel\tphonemes\tvalues1\tvalues2\tvalues3\trecording\n"
            "ta\tx-x-ta+x\tt,a\t1,2\t3,4\t5,-6\tsounds/ta.wav\n"
            "a\tx-x-a+x\ta\t1\t2\t3\t\n"
            "ba\tx-x-ba+x\tb,a\t10,20\t0,5\t7\tsounds/ba.wav\n");
  ASSERT_TRUE(CompileLexicon({src.path()}, out.path()).empty());

  LexTable table;
  table.Open(out.path() / "Heja.Dat", IndexKind::kNarrow, kSyllableEntrySize);
  // Keys come out sorted regardless of source order, so record k follows the sorted order, not the
  // file order.
  ASSERT_THAT(table.narrow_keys(), ElementsAre("a", "ba", "ta"));
  const auto silent = table.Read<TSyllableEntry>(0);
  // A row without a recording gets sound_offset -1 and length 0.
  EXPECT_EQ(silent->sound_offset, -1);
  EXPECT_EQ(silent->sound_length, 0);
  for (const auto& [k, bytes] : {std::pair{1, ba}, std::pair{2, ta}}) {
    const auto entry = table.Read<TSyllableEntry>(k);
    EXPECT_EQ(table.ReadSoundBlock(entry->sound_offset, entry->sound_length), bytes);
  }
  const Rows dumped = DumpLines(out.path() / "Heja.Dat");
  EXPECT_EQ(dumped[1].back(), "");
  // The dump shows a silent row's recording cell as empty and a recorded row's as the stored block
  // size, not as the file path.
  EXPECT_EQ(dumped[2].back(), std::to_string(NarrowBlockSize(ba.size())));
  EXPECT_EQ(dumped[3], (std::vector<std::string>{"ta", "x-x-ta+x", "t,a", "1,2", "3,4", "5,-6",
                                                 std::to_string(NarrowBlockSize(ta.size()))}));
}

TEST(CompileLexicon, ReportsEveryFaultWithFileAndLineAndWritesNothing) {
  TempDir src;
  TempDir out;
  src.Write("words.tsv",
            "word\tvowelled\ttags\tpron\tpreferred\n"
            "كتابكتابكتابكتابكتابكتا\tكتاب\tN1,\tketAb\t1\n"
            "كتاب\tكتاب\tN1,XX,\tketAb\t1\n"
            "كتاب\tكتاب\tN1,\tketAß\t1\n"
            "中\tكتاب\tN1,\tketAb\t1\n"
            "كتاب\tكتاب\tN1,\tketAb\t2\n"
            "# a comment counts as a line\n"
            "كتاب\tكتاب\tN1,\tketAb\n"
            "\xFF\tكتاب\tN1,\tketAb\t1\n"
            "\tكتاب\tN1,\tketAb\t1\n"
            "كتاب\tكُكُكُكُكُكُكُكُكُكُكُكُ\tN1,\t\t1\n"
            "آب\tآب\tN1,\twAb\t1\n");
  src.Write("suffixes.tsv",
            "affix\tpron\tvowelled\tfeatures\tfurther\tattach_tags\tresult_tags\n"
            "ها\thA\tها\tplural,\t\tN1,\tN2,\n");
  src.Write("verbs.tsv", "# verbs\nform\tvowelled\tpron\ttags\n");
  src.Write("syllables.tsv",
            "key\tlabel\tphonemes\tvalues1\tvalues2\tvalues3\trecording\n"
            "ba\tx-x-ba+x\tb,a\t1,x\t0\t0\t\n"
            "ta\tx-x-ta+x\tt,a\t1\t0\t0\tnone.wav\n");
  src.Write("homographs.tsv",
            "head\treading\tcontext\n"
            "مرد\tmard\tزن||بزرگ\n");
  src.Write("frequency.tsv", "word\tcount\nآب\tmany\n");
  // All files are checked in one run and every fault is returned, in no fixed order.
  const auto faults = CompileLexicon({src.path()}, out.path());
  EXPECT_THAT(
      faults,
      UnorderedElementsAreArray({
          "words.tsv:2: word has 23 letters; the record holds 22",
          "words.tsv:3: tags: \"XX\" is not a tag",
          "words.tsv:4: pron \"ketAß\" has \"ß\", which is outside the phoneme alphabet",
          "words.tsv:5: word: U+4E2D '中' at character 1 has no Windows-1256 form",
          "words.tsv:6: preferred is \"2\"; it must be 1 or 0",
          "words.tsv:8: has 4 cells; expected 5 (word, vowelled, tags, pron, preferred)",
          "words.tsv:9: word: invalid UTF-8 at character 1",
          "words.tsv:10: word is empty; the index needs a key",
          "words.tsv:11: pron made from the vowelled form has 24 letters; the record holds 22",
          "suffixes.tsv:2: features: \"plural\" is not a feature",
          "verbs.tsv:2: header has the columns \"form, vowelled, pron, tags\"; expected \"form, "
          "vowelled, pron, tags, further, infinitive, infinitive_key, hidden\"",
          "syllables.tsv:2: values1 is \"1,x\"; it must be integers separated by \",\"",
          "syllables.tsv:3: recording \"none.wav\" cannot be read",
          "homographs.tsv:2: context word 2 is empty",
          "frequency.tsv:2: count is \"many\"; it must be a whole number",
      }));
  // Faults stop the whole build: neither the words table nor the syllable table is written.
  EXPECT_FALSE(fs::exists(out.path() / "Words.Dat"));
  EXPECT_FALSE(fs::exists(out.path() / "Heja.Dat"));
}

TEST(CompileLexicon, RefusesASourceFolderThatIsNotThere) {
  TempDir out;
  // A missing source folder throws, unlike missing source files, which only give header-only
  // tables.
  EXPECT_THROW(CompileLexicon({out.path() / "missing"}, out.path()), std::runtime_error);
}

}  // namespace
}  // namespace relvo::lexicon
