/*
 * Turns a built table back into TSV lines. DumpTable picks the layout by file name, and Dump opens
 * the table with that layout's index kind and record size. For each record, PrintRow asks
 * PrintCell for every column. Key and match text come from the in-memory index lines and every
 * other column from the decoded record. Columns with no stored form are dropped from both the
 * header line and every row, so the two keep the same column count.
 */
#include "lexicon/lexicon_dump.h"

#include <stdexcept>
#include <type_traits>

#include "lexicon/table_layouts.h"

namespace relvo::lexicon {
namespace {

std::string IndexLine(const LexTable& table, IndexKind kind, int k) {
  if (kind == IndexKind::kNarrow) {
    // An index line past the end prints as empty, so a record count larger than the index still
    // gives one line per record.
    return k < static_cast<int>(table.narrow_keys().size()) ? table.narrow_keys()[k] : "";
  }
  // Wide keys go back to Windows-1256 through FromUtf16, so a character with no byte there prints
  // as '?'.
  return k < static_cast<int>(table.keys().size()) ? FromUtf16(table.keys()[k]) : "";
}

std::string MatchLineOf(const LexTable& table, int k) {
  return k < static_cast<int>(table.match_lines().size()) ? FromUtf16(table.match_lines()[k]) : "";
}

template <class Record>
std::string RecordingCell(const Record& record) {
  if constexpr (requires { record.sound_offset; }) {
    // -1 is the compiler's no-recording mark. Only the stored block length is printed, never the
    // block bytes.
    if (record.sound_offset != -1 && record.sound_length > 0) {
      return std::to_string(record.sound_length);
    }
  }
  return "";
}

// The cell of record k in column `target`; nothing for a column not stored.
template <class Record>
std::optional<std::string> PrintCell(const Target<Record>& target, const Record& record,
                                     const LexTable& table, IndexKind kind, int k) {
  using Cell = std::optional<std::string>;
  return std::visit(
      Overloaded{
          [](Unstored) -> Cell { return std::nullopt; },
          [&](IndexKey) -> Cell { return IndexLine(table, kind, k); },
          [&](MatchLine) -> Cell { return MatchLineOf(table, k); },
          [&](Recording) -> Cell { return RecordingCell(record); },
          [&](std::string Record::*field) -> Cell { return record.*field; },
          [&](TagSet Record::*field) -> Cell { return PrintTags(record.*field); },
          [&](FeatureSet Record::*field) -> Cell { return PrintFeatures(record.*field); },
          [&](std::uint8_t Record::*field) -> Cell { return std::to_string(record.*field); },
          [&](std::int64_t Record::*field) -> Cell { return std::to_string(record.*field); },
      },
      target);
}

template <class Record>
std::string PrintRow(const TableLayout<Record>& layout, const Record& record, const LexTable& table,
                     int k) {
  std::string line;
  bool first = true;
  for (const Column<Record>& column : layout.columns) {
    const auto cell = PrintCell(column.target, record, table, layout.index, k);
    // An unstored column yields no cell, so no tab is added for it.
    if (!cell) continue;
    if (!first) line += '\t';
    line += *cell;
    first = false;
  }
  return line;
}

template <class Record>
std::string HeaderLine(const TableLayout<Record>& layout) {
  std::string line;
  for (const Column<Record>& column : layout.columns) {
    if (std::holds_alternative<Unstored>(column.target)) continue;
    if (!line.empty()) line += '\t';
    line += column.name;
  }
  return line;
}

template <class Record>
std::vector<std::string> Dump(const TableLayout<Record>& layout,
                              const std::filesystem::path& path) {
  constexpr bool kHasRecords = !std::is_same_v<Record, NoRecord>;
  LexTable table;
  if constexpr (kHasRecords) {
    table.Open(path, layout.index, RecordSize<Record>());
  } else {
    // With no records, the record size passed is 0 and no record is ever read.
    table.Open(path, layout.index, 0);
  }
  // Every table written has its index right after the header.
  if (table.header().index_offset == 0) {
    throw std::runtime_error(path.string() + ": damaged header");
  }
  std::vector<std::string> lines = {HeaderLine(layout)};
  // A table without records has a header count of 0, so its rows are counted from the index lines
  // instead.
  const int rows = kHasRecords ? table.count() : static_cast<int>(table.keys().size());
  for (int k = 0; k < rows; ++k) {
    Record record{};
    // A record that cannot be read prints as a cleared record rather than ending the dump.
    if constexpr (kHasRecords) record = table.Read<Record>(k).value_or(Record{});
    lines.push_back(PrintRow(layout, record, table, k));
  }
  return lines;
}

}  // namespace

std::vector<std::string> DumpTable(const std::filesystem::path& path) {
  const std::optional<AnyTableLayout> layout = FindTableLayout(path.filename().string());
  if (!layout) {
    throw std::invalid_argument(path.filename().string() +
                                " is not the name of a dictionary table, such as Words.Dat");
  }
  return std::visit([&](const auto* table) { return Dump(*table, path); }, *layout);
}

}  // namespace relvo::lexicon
