// How the records of each table map onto the columns of its lexicon source.
// One description per table drives both the compiler and the dump, so the
// two always agree on columns, capacities and index order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "lexicon/lex_table.h"
#include "lexicon/record_layouts.h"
#include "lexicon/records.h"
#include "lexicon/source_cells.h"

namespace relvo::lexicon {

// Where a cell goes, besides a record field.
struct IndexKey {};   // only into the record's index line
struct MatchLine {};  // into the record's line of the second index (Word_Two.Dat)
struct Recording {};  // the named recording into the sound area (Heja.Dat)
struct Unstored {};   // checked, then dropped

// Words_Frequency.Dat has an index and no records.
struct NoRecord {};

template <class Record>
struct TargetOf {
  using type = std::variant<Unstored, IndexKey, MatchLine, Recording, std::string Record::*,
                            TagSet Record::*, FeatureSet Record::*, std::uint8_t Record::*,
                            std::int64_t Record::*>;
};
template <>
struct TargetOf<NoRecord> {
  using type = std::variant<Unstored, IndexKey>;
};
template <class Record>
using Target = typename TargetOf<Record>::type;

template <class Record>
struct Column {
  std::string_view name;
  CellKind kind;
  Target<Record> target;
  // A pron column whose empty cells take the phonemes of this vowelled column.
  std::string_view filled_from = {};
  // The characters a cell stored outside the record may hold; 0: no limit.
  std::size_t capacity = 0;
};

// The capacity of the short string `field`, as the record's payload layout
// gives it.
template <class Record>
std::size_t TextCapacity(std::string Record::*field) {
  struct Finder {
    const std::string* field;
    std::size_t capacity = 0;
    void Int64(std::size_t, const std::int64_t&) {}
    void Byte(std::size_t, const std::uint8_t&) {}
    void Text(std::size_t, std::size_t text_capacity, const std::string& text) {
      if (&text == field) capacity = text_capacity;
    }
    void Tags(std::size_t, const TagSet&) {}
    void Features(std::size_t, const FeatureSet&) {}
  };
  const Record record{};
  Finder finder{&(record.*field)};
  Layout(finder, record);
  return finder.capacity;
}

// The characters a cell may hold: those of the text field it goes into.
template <class Record>
std::size_t CellCapacity(const Column<Record>& column) {
  if constexpr (!std::is_same_v<Record, NoRecord>) {
    if (const auto* field = std::get_if<std::string Record::*>(&column.target)) {
      return TextCapacity(*field);
    }
  }
  return column.capacity;
}

template <class Record>
struct TableLayout {
  std::string_view file;    // "Words.Dat"
  std::string_view source;  // "words.tsv"; empty when another table's source builds it
  IndexKind index;
  std::string_view key_column;  // its cell is the index line
  std::vector<Column<Record>> columns;
  bool source_optional = false;  // no source, no file

  std::vector<std::string_view> ColumnNames() const;
  std::size_t ColumnIndex(std::string_view name) const;  // columns.size() when absent
};

template <class Record>
std::vector<std::string_view> TableLayout<Record>::ColumnNames() const {
  std::vector<std::string_view> names;
  for (const Column<Record>& column : columns) names.push_back(column.name);
  return names;
}

template <class Record>
std::size_t TableLayout<Record>::ColumnIndex(std::string_view name) const {
  std::size_t i = 0;
  while (i < columns.size() && columns[i].name != name) ++i;
  return i;
}

using AnyTableLayout =
    std::variant<const TableLayout<TSyllableEntry>*, const TableLayout<TWordEntry>*,
                 const TableLayout<TAffixEntry>*, const TableLayout<TVerbEntry>*,
                 const TableLayout<TVerbPairEntry>*, const TableLayout<TWordTwoEntry>*,
                 const TableLayout<TAbbreviationEntry>*, const TableLayout<TPhraseEntry>*,
                 const TableLayout<TWordPairEntry>*, const TableLayout<TWord2Entry>*,
                 const TableLayout<TWord2LinkEntry>*, const TableLayout<NoRecord>*>;

// The fourteen tables as built and dumped.
const std::vector<AnyTableLayout>& AllTableLayouts();

// The table whose file is named `file_name`, compared without letter case.
std::optional<AnyTableLayout> FindTableLayout(std::string_view file_name);

// homographs.tsv as read: each row is a rule of Word2.Dat, its context words
// become records of Word2_1.Dat.
const TableLayout<TWord2Entry>& HomographSourceLayout();
// Word2.Dat: rule (the rule's own number), head, reading.
const TableLayout<TWord2Entry>& HomographRuleLayout();
// Word2_1.Dat: rule (the rule a context word belongs to), context.
const TableLayout<TWord2LinkEntry>& HomographLinkLayout();

// Visits a variant with one lambda per alternative.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace relvo::lexicon
