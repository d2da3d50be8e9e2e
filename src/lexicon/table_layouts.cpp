/*
 * Describes each lexicon table as a TableLayout: its file, its source, its index kind, its key
 * column and its columns in order, each with a cell kind and a target. The target is a record
 * field or one of the markers IndexKey, MatchLine, Recording or Unstored. Each accessor builds its
 * layout once, as a function-local static, and returns a reference to it. This is what lets
 * AllTableLayouts keep plain pointers for the whole run. FindTableLayout picks a layout from that
 * list by file name. The three homograph layouts are public: one describes homographs.tsv as read,
 * and the other two describe the Word2.Dat and Word2_1.Dat tables it fills.
 */
#include "lexicon/table_layouts.h"

#include <algorithm>

namespace relvo::lexicon {
namespace {

using enum CellKind;

// The "key" cell has no record field: IndexKey sends it only into the index line. The recording
// cell goes into the sound area as the named file's bytes. This is the only table here with a
// narrow index.
const TableLayout<TSyllableEntry>& SyllableLayout() {
  using E = TSyllableEntry;
  // The static is built on the first call, and C++ makes that first initialisation thread-safe;
  // later calls return the same object.
  static const TableLayout<E> layout{.file = "Heja.Dat",
                                     .source = "syllables.tsv",
                                     .index = IndexKind::kNarrow,
                                     .key_column = "key",
                                     .columns = {{"key", kText, IndexKey{}},
                                                 {"label", kText, &E::label},
                                                 {"phonemes", kText, &E::phonemes},
                                                 {"values1", kIntegers, &E::values1},
                                                 {"values2", kIntegers, &E::values2},
                                                 {"values3", kIntegers, &E::values3},
                                                 {"recording", kRecording, Recording{}}}};
  return layout;
}

// The pron column names "vowelled" in filled_from, so an empty pron cell takes the phonemes made
// from that row's vowelled cell. The capacity is left at 0 on every column, because CellCapacity
// takes a string field's limit from the record layout.
const TableLayout<TWordEntry>& WordLayout() {
  using E = TWordEntry;
  static const TableLayout<E> layout{.file = "Words.Dat",
                                     .source = "words.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "word",
                                     .columns = {{"word", kWord, &E::word},
                                                 {"vowelled", kWord, &E::vowelled},
                                                 {"tags", kTags, &E::tags},
                                                 {"pron", kPron, &E::pron, "vowelled"},
                                                 {"preferred", kFlag, &E::preferred}}};
  return layout;
}

// Returns a fresh vector, so the suffix and prefix layouts each own their own copy. Pron comes
// before vowelled yet still names it in filled_from, which refers to a column by name, not by
// position.
std::vector<Column<TAffixEntry>> AffixColumns() {
  using E = TAffixEntry;
  return {{"affix", kWord, &E::affix},
          {"pron", kPron, &E::pron, "vowelled"},
          {"vowelled", kWord, &E::vowelled},
          {"features", kFeatures, &E::features},
          {"further", kText, &E::further},
          {"attach_tags", kTags, &E::attach_tags},
          {"result_tags", kTags, &E::result_tags}};
}

// Has the same columns as PrefixLayout; only the file and source names differ.
const TableLayout<TAffixEntry>& SuffixLayout() {
  static const TableLayout<TAffixEntry> layout{.file = "Pas1.Dat",
                                               .source = "suffixes.tsv",
                                               .index = IndexKind::kWide,
                                               .key_column = "affix",
                                               .columns = AffixColumns()};
  return layout;
}

const TableLayout<TAffixEntry>& PrefixLayout() {
  static const TableLayout<TAffixEntry> layout{.file = "Pish1.Dat",
                                               .source = "prefixes.tsv",
                                               .index = IndexKind::kWide,
                                               .key_column = "affix",
                                               .columns = AffixColumns()};
  return layout;
}

// The key column is "form", the first column; "hidden" is a 1-or-0 flag stored in a byte field.
const TableLayout<TVerbEntry>& VerbLayout() {
  using E = TVerbEntry;
  static const TableLayout<E> layout{.file = "Afal.Dat",
                                     .source = "verbs.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "form",
                                     .columns = {{"form", kWord, &E::form},
                                                 {"vowelled", kWord, &E::vowelled},
                                                 {"pron", kPron, &E::pron, "vowelled"},
                                                 {"tags", kTags, &E::tags},
                                                 {"further", kText, &E::further},
                                                 {"infinitive", kWord, &E::infinitive},
                                                 {"infinitive_key", kWord, &E::infinitive_key},
                                                 {"hidden", kFlag, &E::hidden}}};
  return layout;
}

// There is no vowelled column here, so pron has no filled_from.
const TableLayout<TVerbPairEntry>& VerbPairLayout() {
  using E = TVerbPairEntry;
  static const TableLayout<E> layout{.file = "Afal2.Dat",
                                     .source = "verb_pairs.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "nonverbal",
                                     .columns = {{"nonverbal", kWord, &E::nonverbal},
                                                 {"pron", kPron, &E::pron},
                                                 {"light_infinitive", kWord, &E::light_infinitive},
                                                 {"light_key", kWord, &E::light_key}}};
  return layout;
}

// The key is "second" although "first" is listed first. The "match" cell goes into the record's
// line of the second index (MatchLine) rather than into a field. Pron is kPronWords, so phoneme
// words may be separated by spaces.
const TableLayout<TWordTwoEntry>& WordTwoLayout() {
  using E = TWordTwoEntry;
  static const TableLayout<E> layout{.file = "Word_Two.Dat",
                                     .source = "word_two.tsv",
                                     .index = IndexKind::kWordTwo,
                                     .key_column = "second",
                                     .columns = {{"first", kWord, &E::first},
                                                 {"second", kWord, &E::second},
                                                 {"pron", kPronWords, &E::pron},
                                                 {"tags", kTags, &E::tags},
                                                 {"match", kWord, MatchLine{}}}};
  return layout;
}

// FindTableLayout matches this file name exactly as spelled here, differing only in letter case.
const TableLayout<TAbbreviationEntry>& AbbreviationLayout() {
  using E = TAbbreviationEntry;
  static const TableLayout<E> layout{
      .file = "Abberviation.Dat",
      .source = "abbreviations.tsv",
      .index = IndexKind::kWide,
      .key_column = "abbreviation",
      .columns = {{"abbreviation", kWord, &E::abbreviation}, {"expansion", kWord, &E::expansion}}};
  return layout;
}

// Both columns are Persian words stored in fields; "phrase" is also the index line.
const TableLayout<TPhraseEntry>& PhraseLayout() {
  using E = TPhraseEntry;
  static const TableLayout<E> layout{
      .file = "Ebarat.Dat",
      .source = "phrases.tsv",
      .index = IndexKind::kWide,
      .key_column = "phrase",
      .columns = {{"phrase", kWord, &E::phrase}, {"token", kWord, &E::token}}};
  return layout;
}

// The joined token is the key and goes where Ebarat.Dat keeps its phrase; the
// display form goes where Ebarat.Dat keeps its token.
const TableLayout<TPhraseEntry>& PhraseEntryLayout() {
  using E = TPhraseEntry;
  // key_column names the source column, "token"; its field is E::phrase, not E::token.
  static const TableLayout<E> layout{.file = "Ebarat_All.Dat",
                                     .source = "phrases_all.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "token",
                                     .columns = {{"token", kWord, &E::phrase},
                                                 {"form", kWord, &E::token},
                                                 {"tags", kTags, &E::tags},
                                                 {"pron", kPronWords, &E::pron}}};
  return layout;
}

// Each of the two words has its own pron and tags columns; only "first" is the index line.
const TableLayout<TWordPairEntry>& WordPairLayout() {
  using E = TWordPairEntry;
  static const TableLayout<E> layout{.file = "Word_Word.Dat",
                                     .source = "word_pairs.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "first",
                                     .columns = {{"first", kWord, &E::first},
                                                 {"second", kWord, &E::second},
                                                 {"pron1", kPron, &E::pron1},
                                                 {"pron2", kPron, &E::pron2},
                                                 {"tags1", kTags, &E::tags1},
                                                 {"tags2", kTags, &E::tags2}}};
  return layout;
}

// The count is checked but not stored: the table has no records.
const TableLayout<NoRecord>& FrequencyLayout() {
  // With source_optional set, a missing frequency.tsv means Words_Frequency.Dat is not made. The
  // word goes only into the index line and the count is checked, then dropped.
  static const TableLayout<NoRecord> layout{
      .file = "Words_Frequency.Dat",
      .source = "frequency.tsv",
      .index = IndexKind::kWide,
      .key_column = "word",
      .columns = {{"word", kWord, IndexKey{}}, {"count", kCount, Unstored{}}},
      .source_optional = true};
  return layout;
}

// Only ASCII A–Z are lowered, by adding 32; any other byte must match exactly. The four-iterator
// std::equal returns false when the lengths differ. For example, "words.dat" matches "Words.Dat",
// but "Words.Da" does not.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// This layout is not in AllTableLayouts; it describes the rows as read. Context is a kWordList
// whose target is Unstored. CellCapacity therefore falls back to the explicit capacity, which
// TextCapacity takes from TWord2LinkEntry::context, and that limit holds for each "|" piece.
const TableLayout<TWord2Entry>& HomographSourceLayout() {
  using E = TWord2Entry;
  static const TableLayout<E> layout{
      .file = "Word2.Dat",
      .source = "homographs.tsv",
      .index = IndexKind::kWide,
      .key_column = "head",
      .columns = {{"head", kWord, &E::head},
                  {"reading", kPron, &E::reading},
                  {"context", kWordList, Unstored{}, {}, TextCapacity(&TWord2LinkEntry::context)}}};
  return layout;
}

// The source is empty because homographs.tsv builds this table. The "rule" column is a whole
// number stored in own_number, and it comes first although "head" is the key column.
const TableLayout<TWord2Entry>& HomographRuleLayout() {
  using E = TWord2Entry;
  static const TableLayout<E> layout{.file = "Word2.Dat",
                                     .source = "",
                                     .index = IndexKind::kWide,
                                     .key_column = "head",
                                     .columns = {{"rule", kCount, &E::own_number},
                                                 {"head", kWord, &E::head},
                                                 {"reading", kPron, &E::reading}}};
  return layout;
}

// The source is empty as well. rule_id ties each context word back to the own_number of its rule
// in Word2.Dat.
const TableLayout<TWord2LinkEntry>& HomographLinkLayout() {
  using E = TWord2LinkEntry;
  static const TableLayout<E> layout{
      .file = "Word2_1.Dat",
      .source = "",
      .index = IndexKind::kWide,
      .key_column = "context",
      .columns = {{"rule", kCount, &E::rule_id}, {"context", kWord, &E::context}}};
  return layout;
}

// The order of this list is the order in which tables are built and dumped. It has fourteen
// entries: the homograph rule and link layouts are in it, HomographSourceLayout is not.
const std::vector<AnyTableLayout>& AllTableLayouts() {
  static const std::vector<AnyTableLayout> layouts = {
      &SyllableLayout(),      &WordLayout(),        &SuffixLayout(),   &PrefixLayout(),
      &VerbLayout(),          &VerbPairLayout(),    &WordTwoLayout(),  &AbbreviationLayout(),
      &PhraseLayout(),        &PhraseEntryLayout(), &WordPairLayout(), &HomographRuleLayout(),
      &HomographLinkLayout(), &FrequencyLayout()};
  return layouts;
}

// This is a linear search that returns the first layout whose file matches, or nullopt when none
// does. std::visit calls the generic lambda with whichever layout pointer the variant holds, and
// each of those types has a file member.
std::optional<AnyTableLayout> FindTableLayout(std::string_view file_name) {
  for (const AnyTableLayout& layout : AllTableLayouts()) {
    if (std::visit([&](const auto* s) { return EqualsIgnoringCase(s->file, file_name); }, layout)) {
      return layout;
    }
  }
  return std::nullopt;
}

}  // namespace relvo::lexicon
