/*
 * Checks LexiconStore lookups against a lexicon compiled from fixture sources into a temporary
 * data folder: words, verbs, affixes, pairs, homograph rules, syllable units and text
 * substitutions, plus the error raised when tables are missing. Each test first shapes its
 * sources, by appending rows or writing User.DIC, and then calls Open, which compiles the sources,
 * builds a new store with the chosen switches and opens the data folder. Keys are passed through
 * Win1256, so the store sees single-byte text, while pronunciations compare as plain ASCII.
 */
#include "lexicon/lexicon_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lexicon/lexicon_compiler.h"
#include "support/temp_dir.h"
#include "support/win1256.h"

namespace relvo::lexicon {
namespace {

using relvo::testing::TempDir;
using relvo::testing::Win1256;

// The fixture sources compiled into a fresh data folder; tests may add
// sources or a user dictionary first.
class LexiconStoreTest : public ::testing::Test {
 protected:
  // The fixture tree is copied into a private folder, so AddSourceRows can append to a source file
  // without changing the shared fixture seen by other tests.
  LexiconStoreTest() {
    std::filesystem::copy(RELVO_LEXICON_FIXTURE, sources_.path(),
                          std::filesystem::copy_options::recursive);
  }

  // Appending puts the new rows after the fixture's own rows. The temporary stream is flushed and
  // closed when the statement ends, before any later Open compiles the file.
  void AddSourceRows(const std::string& file, const std::string& utf8_rows) {
    std::ofstream(sources_.path() / file, std::ios::app) << utf8_rows;
  }

  // User.DIC goes into the compiled data folder rather than the sources, so the compiler never
  // reads it and only the opened store does. Binary mode keeps each "\n" as written.
  void WriteUserDictionary(const std::string& utf8_lines) {
    std::filesystem::create_directories(data_.path());
    std::ofstream(data_.path() / "User.DIC", std::ios::binary) << utf8_lines;
  }

  // Open recompiles on every call and replaces store_, so a second call in the same test, as in
  // the hamza test, gives a store with other switches over the same data. gtest evaluates the
  // streamed faults.front() only when the expectation fails, which means faults is non-empty
  // whenever front() is called.
  LexiconStore& Open(LexiconSwitches switches = {}) {
    const auto faults = CompileLexicon({sources_.path()}, data_.path());
    EXPECT_TRUE(faults.empty()) << faults.front();
    store_ = LexiconStore(switches);
    store_.OpenLexicon(data_.path());
    return store_;
  }

  // A word that is not found is reported under its own text, and the default entry is still
  // returned, so any field check that follows also fails instead of the test stopping.
  TWordEntry FoundWord(const char* word) {
    TWordEntry entry;
    EXPECT_TRUE(store_.FindWord(Win1256(word), entry)) << word;
    return entry;
  }

  // sources_ holds the copied and extended sources, data_ holds the compiled tables and any
  // User.DIC, and store_ is the store returned by the most recent Open.
  TempDir sources_;
  TempDir data_;
  LexiconStore store_;
};

TEST_F(LexiconStoreTest, FindsWordsAndPrefersTheMarkedHomograph) {
  Open();
  EXPECT_EQ(FoundWord("كتاب").pron, "ketAb");
  EXPECT_EQ(FoundWord("کتاب").pron, "ketAb");  // keheh is looked up as kaf
  EXPECT_EQ(FoundWord("مرد").pron, "mord");
  EXPECT_EQ(FoundWord("گل").pron, "gel");            // preferred, and the last record of the file
  EXPECT_EQ(FoundWord("كتابدار").pron, "ketAbdAr");  // filled from the vowelled form
  // The sentinel pronunciation shows that a failed FindWord leaves the caller's entry unchanged.
  TWordEntry untouched;
  untouched.pron = "kept";
  EXPECT_FALSE(store_.FindWord(Win1256("ناشناخته"), untouched));
  EXPECT_EQ(untouched.pron, "kept");
}

// ListWordEntries returns record numbers without a fixed order, so either order of the two گل
// homographs is accepted. Both must be the last two records, since the preferred one is the file's
// last record.
TEST_F(LexiconStoreTest, ListsEveryHomographUpToTheLastRecord) {
  Open();
  const TArrInt numbers = store_.ListWordEntries(Win1256("گل"));
  ASSERT_EQ(numbers.size(), 2u);
  const int last = store_.words_table().count() - 1;
  EXPECT_TRUE((numbers[0] == last && numbers[1] == last - 1) ||
              (numbers[0] == last - 1 && numbers[1] == last));
  TWordEntry entry;
  ASSERT_TRUE(store_.ReadWordEntry(numbers[0], entry));
  EXPECT_EQ(entry.word, Win1256("گل"));
  // One past the last record number cannot be read.
  EXPECT_FALSE(store_.ReadWordEntry(last + 1, entry));
}

TEST_F(LexiconStoreTest, HamzaSpellingsAreTriedOnlyWhenSwitchedOn) {
  Open();
  TWordEntry entry;
  EXPECT_FALSE(store_.FindWord(Win1256("اثر"), entry));
  // This second Open recompiles and reopens with tabdil_hamze set, and only then does the bare
  // alef spelling reach the hamza form.
  Open({.tabdil_hamze = true});
  ASSERT_TRUE(store_.FindWord(Win1256("اثر"), entry));
  EXPECT_EQ(entry.word, Win1256("أثر"));
  // "شان" and "مان" are endings, never tried with a hamza alef.
  EXPECT_FALSE(store_.FindWord(Win1256("شان"), entry));
}

// A user line has exactly four ";"-separated fields, so the three-field and five-field lines are
// dropped. When the same word appears on several lines, the latest one decides, and its last field
// selects a word entry (N) or a verb entry (F).
TEST_F(LexiconStoreTest, UserEntriesComeFirstAndTheLatestLineWins) {
  WriteUserDictionary(
      "كتاب;كتاب;كَتاب;N\n"
      "three;fields;only\n"
      "مرد;مرد;مَرد;N\n"
      "مرد;مرد;مَرد;F\n"  // the latest line for مرد is a verb entry
      "نو;نو;نُو;S;\n");  // five fields: ignored
  Open();
  const TWordEntry user = FoundWord("كتاب");
  // User entries have no record number, so own_number is -1, and they carry preferred 0.
  EXPECT_EQ(user.own_number, -1);
  EXPECT_EQ(user.pron, "katAb");
  EXPECT_EQ(user.tags, (TagSet{TType::N1}));
  EXPECT_EQ(user.preferred, 0);
  // The latest user line for مرد is a verb entry, so the word lookup falls through to the compiled
  // table, while FindVerb below returns the user entry.
  EXPECT_EQ(FoundWord("مرد").pron, "mord");  // from Words.Dat
  EXPECT_EQ(FoundWord("نو").pron, "now");
  TVerbEntry verb;
  ASSERT_TRUE(store_.FindVerb(Win1256("مرد"), verb));
  EXPECT_EQ(verb.own_number, -1);
  // The user entry is listed ahead of the compiled records, with the number -1.
  EXPECT_EQ(store_.ListWordEntries(Win1256("كتاب")).front(), -1);
  TUserEntry entry;
  ASSERT_TRUE(store_.FindUserEntry(Win1256("كتاب"), entry));
  EXPECT_EQ(entry.phonemes, "katAb");
}

TEST_F(LexiconStoreTest, VerbLookupsSkipHiddenFormsAndCheckPrefixes) {
  Open();
  TVerbEntry verb;
  ASSERT_TRUE(store_.FindVerb(Win1256("كرد"), verb));
  EXPECT_EQ(verb.hidden, 0);
  const struct {
    const char* form;
    const char* before;
    bool found;
  } kCases[] = {
      {"رود", "", false},  // a bare present stem needs its prefix
      {"رود", "مي", true}, {"رود", "نمي", true},
      {"نرود", "", true},   // its pronunciation carries the prefix
      {"زد", "مي", false},  // F10 forms never stand alone
      {"رفت", "", true},
  };
  // The trace names each form and its preceding prefix, so a failing row can be identified in the
  // loop.
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.form) + " after " + c.before);
    EXPECT_EQ(store_.FindVerbWithPrefix(Win1256(c.form), Win1256(c.before), verb), c.found);
  }
  // Two verb entries are spelled كرد, including any hidden one that FindVerb skips.
  EXPECT_EQ(store_.ListVerbEntries(Win1256("كرد")).size(), 2u);
}

// The fixture already holds three readings of ي, so the 14 appended rows make 17 readings. Only 15
// fit, and the last slot is still filled.
TEST_F(LexiconStoreTest, AffixesFillAtMostFifteenSlots) {
  std::string rows;
  for (int i = 0; i < 14; ++i) rows += "ي\ti\tي\tNakareh,\t\tN1,\tN1,\n";
  AddSourceRows("suffixes.tsv", rows);
  Open();
  TAffixSlots slots;
  ASSERT_TRUE(store_.FindSuffixes(Win1256("ي"), slots));
  EXPECT_EQ(slots.back().affix, Win1256("ي"));  // 17 readings, 15 slots
  ASSERT_TRUE(store_.FindSuffixes(Win1256("ها"), slots));
  EXPECT_EQ(slots[0].pron, "hA");
  // With a single reading, every slot after the first is left with an empty affix.
  EXPECT_TRUE(slots[1].affix.empty());
  TAffixEntry affix;
  EXPECT_TRUE(store_.FindPrefix(Win1256("مي"), affix));
  EXPECT_EQ(affix.features, (FeatureSet{Feature::Estemrar}));
  EXPECT_TRUE(store_.FindSuffix(Win1256("تر"), affix));
  EXPECT_FALSE(store_.FindPrefixes(Win1256("فرا"), slots));
}

TEST_F(LexiconStoreTest, PairedLookupsMatchTheirSecondArgument) {
  Open();
  TVerbPairEntry pair;
  ASSERT_TRUE(store_.FindVerbPair(Win1256("كار"), Win1256("داشتن"), pair));
  EXPECT_EQ(pair.light_key, Win1256("داشتن"));
  EXPECT_FALSE(store_.FindVerbPair(Win1256("كار"), Win1256("زدن"), pair));
  TWordPairEntry word_pair;
  EXPECT_TRUE(store_.FindWordPair(Win1256("آب"), Win1256("هوا"), word_pair));
  TWordTwoEntry two;
  ASSERT_TRUE(store_.FindWordTwo(Win1256("مي"), Win1256("رود"), two));
  EXPECT_EQ(two.pron, "miravad");
  T2ArrWordREC found;
  // SearchWordTwo scans a whole sentence instead of one pair and is expected to report two matches
  // in it.
  ASSERT_TRUE(store_.SearchWordTwo(Win1256("او به درستي مي رود"), found));
  EXPECT_EQ(found.size(), 2u);
  TPhraseEntry phrase;
  ASSERT_TRUE(store_.FindPhraseAll(Win1256("به_هر_حال"), phrase));
  EXPECT_EQ(phrase.pron, "behar hAl");
}

// ListWord2 fills two parallel arrays: ReadWord2 takes an entry of indexes, while ListWord2Links
// takes the matching entry of ids. The collected "reading:context" strings are sorted because no
// order is promised.
TEST_F(LexiconStoreTest, HomographRulesAndTheirContextWords) {
  Open();
  TArrInt indexes, ids;
  store_.ListWord2(Win1256("مرد"), indexes, ids);
  ASSERT_EQ(indexes.size(), 2u);
  std::vector<std::string> contexts;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    TWord2Entry rule;
    ASSERT_TRUE(store_.ReadWord2(indexes[i], rule));
    for (const int link : store_.ListWord2Links(ids[i])) {
      TWord2LinkEntry entry;
      ASSERT_TRUE(store_.ReadWord2Link(link, entry));
      contexts.push_back(rule.reading + ":" + entry.context);
    }
  }
  std::sort(contexts.begin(), contexts.end());
  EXPECT_EQ(contexts, (std::vector<std::string>{"mard:" + Win1256("بزرگ"), "mard:" + Win1256("زن"),
                                                "mord:" + Win1256("پير")}));
}

TEST_F(LexiconStoreTest, SyllableUnits) {
  Open();
  // Each phone of the unit is written as a line of numbers ending in "\r\n".
  EXPECT_EQ(store_.GetSyllablePho("ba"), "b 85 75 82 \r\na 95 80 75 \r\n");
  EXPECT_EQ(store_.GetSyllableLabel("ba"), "ba+");
  EXPECT_EQ(store_.GetSyllableLabel("Ba"), "Ba+");  // found by its exact bytes
  EXPECT_EQ(store_.GetSyllablePho("BA"), "");       // equal only without case
  EXPECT_EQ(store_.GetSyllableSound("ba"), "");     // no recording
}

// Replacements come back padded with spaces, and a matched phrase is joined with underscores and
// framed by 0xFF bytes.
TEST_F(LexiconStoreTest, AbbreviationsAndPhrases) {
  Open({.tabdil_abbreviation = true, .tabdil_ebarat = true});
  const std::string kMark = "\xFF";
  const struct {
    const char* text;
    std::string expected;
  } kCases[] = {
      {"ص ص", Win1256(" صفحه ص ")},  // the space between is used up by the first match
      {"ص.", Win1256("  صفحه  ")},   // the full stop goes with it
      {"(ج 2", Win1256("  جلد  2 ")},
      {"او به هر حال رفت",
       Win1256(" او  ") + kMark + Win1256("به_هر_حال") + kMark + Win1256("  رفت ")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::string text = Win1256(c.text);
    store_.ApplyLexiconSubstitutions(text);
    EXPECT_EQ(text, c.expected);
  }
}

// This store opens data_ before anything has been compiled there, so a table is missing. FAIL runs
// only if no exception is thrown, and an exception of another type leaves the test and fails it.
TEST_F(LexiconStoreTest, AMissingTableStopsOpening) {
  LexiconStore store;
  try {
    store.OpenLexicon(data_.path());
    FAIL();
  } catch (const std::runtime_error& e) {
    // rfind at position 0 tests whether the message starts with the quoted text.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"", 0), 0u);
    EXPECT_NE(std::string(e.what()).find("Heja.Dat\". "), std::string::npos);
  }
}

}  // namespace
}  // namespace relvo::lexicon
