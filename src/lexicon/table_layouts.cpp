#include "lexicon/table_layouts.h"

#include <algorithm>

namespace relvo::lexicon {
namespace {

using enum CellKind;

const TableLayout<TSyllableEntry>& SyllableLayout() {
  using E = TSyllableEntry;
  static const TableLayout<E> layout{.file = "Heja.Dat",
                                     .source = "syllables.tsv",
                                     .index = IndexKind::kNarrow,
                                     .key_column = "key",
                                     .columns = {{"key", kText, 0, IndexKey{}},
                                                 {"label", kText, 38, &E::label},
                                                 {"phonemes", kText, 15, &E::phonemes},
                                                 {"values1", kIntegers, 15, &E::values1},
                                                 {"values2", kIntegers, 15, &E::values2},
                                                 {"values3", kIntegers, 15, &E::values3},
                                                 {"recording", kRecording, 0, Recording{}}}};
  return layout;
}

const TableLayout<TWordEntry>& WordLayout() {
  using E = TWordEntry;
  static const TableLayout<E> layout{.file = "Words.Dat",
                                     .source = "words.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "word",
                                     .columns = {{"word", kWord, 22, &E::word},
                                                 {"vowelled", kWord, 35, &E::vowelled},
                                                 {"tags", kTags, 0, &E::tags},
                                                 {"pron", kPron, 22, &E::pron, "vowelled"},
                                                 {"preferred", kFlag, 0, &E::preferred}}};
  return layout;
}

std::vector<Column<TAffixEntry>> AffixColumns() {
  using E = TAffixEntry;
  return {{"affix", kWord, 20, &E::affix},           {"pron", kPron, 20, &E::pron, "vowelled"},
          {"vowelled", kWord, 20, &E::vowelled},     {"features", kFeatures, 0, &E::features},
          {"further", kText, 20, &E::further},       {"attach_tags", kTags, 0, &E::attach_tags},
          {"result_tags", kTags, 0, &E::result_tags}};
}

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

const TableLayout<TVerbEntry>& VerbLayout() {
  using E = TVerbEntry;
  static const TableLayout<E> layout{.file = "Afal.Dat",
                                     .source = "verbs.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "form",
                                     .columns = {{"form", kWord, 20, &E::form},
                                                 {"vowelled", kWord, 20, &E::vowelled},
                                                 {"pron", kPron, 20, &E::pron, "vowelled"},
                                                 {"tags", kTags, 0, &E::tags},
                                                 {"further", kText, 20, &E::further},
                                                 {"infinitive", kWord, 20, &E::infinitive},
                                                 {"infinitive_key", kWord, 20, &E::infinitive_key},
                                                 {"hidden", kFlag, 0, &E::hidden}}};
  return layout;
}

const TableLayout<TVerbPairEntry>& VerbPairLayout() {
  using E = TVerbPairEntry;
  static const TableLayout<E> layout{
      .file = "Afal2.Dat",
      .source = "verb_pairs.tsv",
      .index = IndexKind::kWide,
      .key_column = "nonverbal",
      .columns = {{"nonverbal", kWord, 20, &E::nonverbal},
                  {"pron", kPron, 20, &E::pron},
                  {"light_infinitive", kWord, 20, &E::light_infinitive},
                  {"light_key", kWord, 20, &E::light_key}}};
  return layout;
}

const TableLayout<TWordTwoEntry>& WordTwoLayout() {
  using E = TWordTwoEntry;
  static const TableLayout<E> layout{.file = "Word_Two.Dat",
                                     .source = "word_two.tsv",
                                     .index = IndexKind::kWordTwo,
                                     .key_column = "second",
                                     .columns = {{"first", kWord, 50, &E::first},
                                                 {"second", kWord, 101, &E::second},
                                                 {"pron", kPronWords, 100, &E::pron},
                                                 {"tags", kTags, 0, &E::tags},
                                                 {"match", kWord, 0, MatchLine{}}}};
  return layout;
}

const TableLayout<TAbbreviationEntry>& AbbreviationLayout() {
  using E = TAbbreviationEntry;
  static const TableLayout<E> layout{.file = "Abberviation.Dat",
                                     .source = "abbreviations.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "abbreviation",
                                     .columns = {{"abbreviation", kWord, 20, &E::abbreviation},
                                                 {"expansion", kWord, 60, &E::expansion}}};
  return layout;
}

const TableLayout<TPhraseEntry>& PhraseLayout() {
  using E = TPhraseEntry;
  static const TableLayout<E> layout{
      .file = "Ebarat.Dat",
      .source = "phrases.tsv",
      .index = IndexKind::kWide,
      .key_column = "phrase",
      .columns = {{"phrase", kWord, 60, &E::phrase}, {"token", kWord, 60, &E::token}}};
  return layout;
}

// The joined token is the key and goes where Ebarat.Dat keeps its phrase; the
// display form goes where Ebarat.Dat keeps its token.
const TableLayout<TPhraseEntry>& PhraseEntryLayout() {
  using E = TPhraseEntry;
  static const TableLayout<E> layout{.file = "Ebarat_All.Dat",
                                     .source = "phrases_all.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "token",
                                     .columns = {{"token", kWord, 60, &E::phrase},
                                                 {"form", kWord, 60, &E::token},
                                                 {"tags", kTags, 0, &E::tags},
                                                 {"pron", kPronWords, 60, &E::pron}}};
  return layout;
}

const TableLayout<TWordPairEntry>& WordPairLayout() {
  using E = TWordPairEntry;
  static const TableLayout<E> layout{.file = "Word_Word.Dat",
                                     .source = "word_pairs.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "first",
                                     .columns = {{"first", kWord, 20, &E::first},
                                                 {"second", kWord, 20, &E::second},
                                                 {"pron1", kPron, 20, &E::pron1},
                                                 {"pron2", kPron, 20, &E::pron2},
                                                 {"tags1", kTags, 0, &E::tags1},
                                                 {"tags2", kTags, 0, &E::tags2}}};
  return layout;
}

// The count is checked but not stored: the table has no records.
const TableLayout<NoRecord>& FrequencyLayout() {
  static const TableLayout<NoRecord> layout{
      .file = "Words_Frequency.Dat",
      .source = "frequency.tsv",
      .index = IndexKind::kWide,
      .key_column = "word",
      .columns = {{"word", kWord, 0, IndexKey{}}, {"count", kCount, 0, Unstored{}}},
      .source_optional = true};
  return layout;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

const TableLayout<TWord2Entry>& HomographSourceLayout() {
  using E = TWord2Entry;
  static const TableLayout<E> layout{.file = "Word2.Dat",
                                     .source = "homographs.tsv",
                                     .index = IndexKind::kWide,
                                     .key_column = "head",
                                     .columns = {{"head", kWord, 20, &E::head},
                                                 {"reading", kPron, 20, &E::reading},
                                                 {"context", kWordList, 41, Unstored{}}}};
  return layout;
}

const TableLayout<TWord2Entry>& HomographRuleLayout() {
  using E = TWord2Entry;
  static const TableLayout<E> layout{.file = "Word2.Dat",
                                     .source = "",
                                     .index = IndexKind::kWide,
                                     .key_column = "head",
                                     .columns = {{"rule", kCount, 0, &E::own_number},
                                                 {"head", kWord, 20, &E::head},
                                                 {"reading", kPron, 20, &E::reading}}};
  return layout;
}

const TableLayout<TWord2LinkEntry>& HomographLinkLayout() {
  using E = TWord2LinkEntry;
  static const TableLayout<E> layout{
      .file = "Word2_1.Dat",
      .source = "",
      .index = IndexKind::kWide,
      .key_column = "context",
      .columns = {{"rule", kCount, 0, &E::rule_id}, {"context", kWord, 41, &E::context}}};
  return layout;
}

const std::vector<AnyTableLayout>& AllTableLayouts() {
  static const std::vector<AnyTableLayout> layouts = {
      &SyllableLayout(),      &WordLayout(),        &SuffixLayout(),   &PrefixLayout(),
      &VerbLayout(),          &VerbPairLayout(),    &WordTwoLayout(),  &AbbreviationLayout(),
      &PhraseLayout(),        &PhraseEntryLayout(), &WordPairLayout(), &HomographRuleLayout(),
      &HomographLinkLayout(), &FrequencyLayout()};
  return layouts;
}

std::optional<AnyTableLayout> FindTableLayout(std::string_view file_name) {
  for (const AnyTableLayout& layout : AllTableLayouts()) {
    if (std::visit([&](const auto* s) { return EqualsIgnoringCase(s->file, file_name); }, layout)) {
      return layout;
    }
  }
  return std::nullopt;
}

}  // namespace relvo::lexicon
