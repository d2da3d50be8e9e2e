/*
 * Compiles the TSV lexicon sources into the dictionary table files. For each layout, SourceFiles
 * lists the source files and ReadRows turns every row into checked stored-form cells, filling
 * empty pronunciations. MakeRow then stores those cells into a record through the column targets.
 * AssembleTable sorts the rows into index order, numbers them, places recordings and hands a
 * TableImage to BuildTableFile. The homograph source feeds two tables at once. All table bytes are
 * held in memory as OutputFiles, and WriteFiles runs only when no fault was logged anywhere.
 */
#include "lexicon/lexicon_compiler.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "host/collation.h"
#include "lexicon/lexicon_key.h"
#include "lexicon/table_layouts.h"
#include "lexicon/tsv_source.h"
#include "pronunciation/letter_to_phoneme.h"

namespace relvo::lexicon {
namespace {

namespace fs = std::filesystem;

// One record on its way into a table.
template <class Record>
struct TableRow {
  std::string key;        // the index line
  std::string match;      // the line of the second index (Word_Two.Dat)
  std::string recording;  // the sound file's bytes (Heja.Dat)
  Record record{};
  // Kept after the record is filled, so CompileHomographs can still read a column's cell by
  // position.
  std::vector<std::string> cells;  // every cell in its stored form
};

// A table file to write; nothing means the file must not exist.
struct OutputFile {
  std::string name;
  std::optional<std::string> bytes;
};

// In the order the loader searches each index with; stable, so homographs
// keep their source order.
template <class Record>
void SortRows(std::vector<TableRow<Record>>& rows, IndexKind kind) {
  // Each key is converted to UTF-16 once up front, so the comparator does not convert on every
  // comparison.
  std::vector<std::u16string> wide_keys;
  for (const TableRow<Record>& row : rows) wide_keys.push_back(ToUtf16(row.key));
  // Sorting a permutation of indices lets the comparator reach the precomputed wide keys by
  // position. The rows are then moved once into their new order.
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
    // The narrow syllable index uses host collation on the Windows-1256 key. The wide indexes use
    // CompareIndexKeys, the order SearchWideIndex searches with.
    return kind == IndexKind::kNarrow ? host::CollateCompare(rows[i].key, rows[j].key) < 0
                                      : CompareIndexKeys(wide_keys[i], wide_keys[j]) < 0;
  });
  std::vector<TableRow<Record>> sorted;
  sorted.reserve(rows.size());
  for (const std::size_t i : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

// Writes one cell into the row as its column's target says. Unstored and index-key columns leave
// the row alone, since MakeRow sets the key itself. Match and recording cells go into the row, and
// field targets go into the record through a member pointer. A flag is 1 only for the exact text
// "1", and integer cells go through std::stoll, which throws on text that is no number.
template <class Record>
void Store(const Target<Record>& target, const std::string& cell, TableRow<Record>& row) {
  std::visit(Overloaded{
                 [](Unstored) {},
                 [](IndexKey) {},
                 [&](MatchLine) { row.match = cell; },
                 [&](Recording) { row.recording = cell; },
                 [&](std::string Record::*field) { row.record.*field = cell; },
                 [&](TagSet Record::*field) { row.record.*field = ParseTags(cell); },
                 [&](FeatureSet Record::*field) {
                   std::vector<std::string> unknown;
                   row.record.*field = ParseFeatures(cell, unknown);
                 },
                 [&](std::uint8_t Record::*field) { row.record.*field = cell == "1" ? 1 : 0; },
                 [&](std::int64_t Record::*field) { row.record.*field = std::stoll(cell); },
             },
             target);
}

// `cells` are in stored form and already checked.
template <class Record>
TableRow<Record> MakeRow(const TableLayout<Record>& layout, std::vector<std::string> cells) {
  TableRow<Record> row;
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    // cells must hold one entry per layout column, in column order, as ConvertRow builds them.
    Store(layout.columns[i].target, cells[i], row);
  }
  // The key is taken from the converted cell, so it is in the same stored form as the other cells.
  row.key = cells[layout.ColumnIndex(layout.key_column)];
  row.cells = std::move(cells);
  return row;
}

// Each column that has a filled_from source and an empty cell gets phonemes derived from the
// vowelled text of that source column. The result is checked against the column's capacity.
// Because good is updated after the call, every column is still filled and checked after an
// earlier failure, so each fault is logged.
template <class Record>
bool FillPronunciations(const TableLayout<Record>& layout, std::vector<std::string>& cells,
                        const CellSite& site) {
  bool good = true;
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    const Column<Record>& column = layout.columns[i];
    if (column.filled_from.empty() || !cells[i].empty()) continue;
    cells[i] = pronunciation::VowelledToPhonemes(cells[layout.ColumnIndex(column.filled_from)]);
    good = CheckMadePron(column.kind, column.name, CellCapacity(column), cells[i], site) && good;
  }
  return good;
}

// The row's cells in stored form; nothing when any cell has a fault.
template <class Record>
std::optional<std::vector<std::string>> ConvertRow(const TableLayout<Record>& layout,
                                                   const TsvRow& row, const CellSite& site) {
  bool good = true;
  // The key is tested on the raw source cell, before any conversion.
  if (row.cells[layout.ColumnIndex(layout.key_column)].empty()) {
    site.Fault(std::string(layout.key_column) + " is empty; the index needs a key");
    good = false;
  }
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    const Column<Record>& column = layout.columns[i];
    // Conversion continues after a fault, so every bad cell of the row is reported. A failed cell
    // holds an empty string only to keep the positions aligned.
    auto cell = ConvertCell(column.kind, column.name, CellCapacity(column), row.cells[i], site);
    good = good && cell.has_value();
    cells.push_back(cell.value_or(""));
  }
  // Pronunciations are filled only for rows whose cells all converted.
  if (!good || !FillPronunciations(layout, cells, site)) return std::nullopt;
  return cells;
}

// A table's sources: NAME.tsv, then every NAME.PART.tsv in file-name order,
// of each folder in turn; large tables are kept in parts, generated ones in
// the build folder.
std::vector<fs::path> SourceFiles(const std::vector<fs::path>& src_dirs, std::string_view name) {
  const fs::path whole(name);
  // For frequency.tsv the stem is "frequency.", so a part name needs more than 14 characters.
  // "frequency.1.tsv" (15) is a part, while "frequency.tsv" (13) and "frequency..tsv" (14) are
  // not.
  const std::string stem = whole.stem().string() + ".";
  std::vector<fs::path> files;
  for (const fs::path& dir : src_dirs) {
    // The whole-table file comes before that folder's parts.
    if (fs::exists(dir / whole)) files.push_back(dir / whole);
    std::vector<fs::path> parts;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
      const std::string file = entry.path().filename().string();
      if (file.size() > stem.size() + 4 && file.starts_with(stem) && file.ends_with(".tsv"))
        parts.push_back(entry.path());
    }
    // Sorting by path makes the part order independent of the directory iteration order, which
    // keeps the output deterministic.
    std::sort(parts.begin(), parts.end());
    files.insert(files.end(), parts.begin(), parts.end());
  }
  return files;
}

template <class Record>
std::vector<TableRow<Record>> ReadRows(const TableLayout<Record>& layout,
                                       const std::vector<fs::path>& sources, FaultLog& faults) {
  std::vector<TableRow<Record>> rows;
  for (const fs::path& source : sources) {
    for (const TsvRow& tsv : ReadTsvSource(source, layout.ColumnNames(), faults)) {
      // The site carries the source file and line into each fault message.
      const CellSite site{source, tsv.line, faults};
      // A row with any fault is dropped here. Its faults stay in the log, and that log later stops
      // all writing.
      if (auto cells = ConvertRow(layout, tsv, site))
        rows.push_back(MakeRow(layout, std::move(*cells)));
    }
  }
  return rows;
}

template <class Record>
void PlaceRecording(TableRow<Record>& row, std::string& sound_area) {
  // -1 marks a row with no recording. The dump's RecordingCell tests for it.
  if (row.recording.empty()) {
    row.record.sound_offset = -1;
    row.record.sound_length = 0;
    return;
  }
  // Each recording is scrambled as its own block and appended. Its offset and length are in stored
  // bytes, relative to the start of the sound area, which is what ReadSoundBlock takes.
  const std::string block = ScrambleBlock(row.recording);
  row.record.sound_offset = static_cast<std::int64_t>(sound_area.size());
  row.record.sound_length = static_cast<std::int64_t>(block.size());
  sound_area += block;
}

// Record k is the row whose key is index line k; its own number is k.
template <class Record>
std::string AssembleTable(std::vector<TableRow<Record>> rows, IndexKind kind) {
  SortRows(rows, kind);
  TableImage image;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    TableRow<Record>& row = rows[k];
    // The requires checks let one template serve records with or without these fields. own_number
    // is set after sorting, so it equals the record's index position.
    if constexpr (requires { row.record.own_number; }) {
      row.record.own_number = static_cast<std::int64_t>(k);
    }
    if constexpr (requires { row.record.sound_offset; }) PlaceRecording(row, image.sound_area);
    image.keys.push_back(row.key);
    // Match lines are collected only for Word_Two.Dat, one per key, so they stay aligned with the
    // keys.
    if (kind == IndexKind::kWordTwo) image.match_lines.push_back(row.match);
    // Tables without records get keys only and no payloads, so their header count is 0.
    if constexpr (!std::is_same_v<Record, NoRecord>) {
      image.payloads.push_back(EncodeRecord(row.record));
    }
  }
  return BuildTableFile(image, kind);
}

template <class Record>
void CompileTable(const TableLayout<Record>& layout, const std::vector<fs::path>& src_dirs,
                  FaultLog& faults, std::vector<OutputFile>& files) {
  const std::vector<fs::path> sources = SourceFiles(src_dirs, layout.source);
  // An optional source with no files yields a removal entry. A required source with no files still
  // builds an empty table.
  if (layout.source_optional && sources.empty()) {
    files.push_back({std::string(layout.file), std::nullopt});
    return;
  }
  files.push_back(
      {std::string(layout.file), AssembleTable(ReadRows(layout, sources, faults), layout.index)});
}

// One row of homographs.tsv is one rule of Word2.Dat and a record of
// Word2_1.Dat for each of its context words, which names the rule by its
// record number.
void CompileHomographs(const std::vector<fs::path>& src_dirs, FaultLog& faults,
                       std::vector<OutputFile>& files) {
  const TableLayout<TWord2Entry>& source = HomographSourceLayout();
  std::vector<TableRow<TWord2Entry>> rules =
      ReadRows(source, SourceFiles(src_dirs, source.source), faults);
  // Sorted now so that k is the record number; assembling keeps the order.
  SortRows(rules, source.index);
  const std::size_t context = source.ColumnIndex("context");
  std::vector<TableRow<TWord2LinkEntry>> links;
  for (std::size_t k = 0; k < rules.size(); ++k) {
    // A rule with three context words gives three link rows, each holding the rule's number k as
    // text plus one word. MakeRow stores them without ConvertRow's checks.
    for (std::string& word : SplitWordList(rules[k].cells[context])) {
      links.push_back(MakeRow(HomographLinkLayout(), {std::to_string(k), std::move(word)}));
    }
  }
  // The rules are moved only after the loop above has read their context cells.
  files.push_back({std::string(HomographRuleLayout().file),
                   AssembleTable(std::move(rules), HomographRuleLayout().index)});
  files.push_back({std::string(HomographLinkLayout().file),
                   AssembleTable(std::move(links), HomographLinkLayout().index)});
}

// Files marked absent are removed and every other file is rewritten whole. A failed write throws
// after the earlier files in the list are already written.
void WriteFiles(const std::vector<OutputFile>& files, const fs::path& out_dir) {
  fs::create_directories(out_dir);
  for (const OutputFile& file : files) {
    const fs::path path = out_dir / file.name;
    if (!file.bytes) {
      fs::remove(path);
      continue;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes->data(), static_cast<std::streamsize>(file.bytes->size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
  }
}

}  // namespace

std::vector<std::string> CompileLexicon(const std::vector<fs::path>& src_dirs,
                                        const fs::path& out_dir) {
  // Every folder is checked before anything is read.
  for (const fs::path& dir : src_dirs) {
    if (!fs::is_directory(dir)) throw std::runtime_error(dir.string() + ": not a folder");
  }
  FaultLog faults;
  std::vector<OutputFile> files;
  for (const AnyTableLayout& layout : AllTableLayouts()) {
    std::visit(
        [&](const auto* table) {
          // A layout with an empty source builds no file in this loop.
          if (!table->source.empty()) CompileTable(*table, src_dirs, faults, files);
        },
        layout);
  }
  CompileHomographs(src_dirs, faults, files);
  // Faults of every table are gathered before this test. Any fault returns them all before
  // WriteFiles, so not even out_dir is created.
  if (!faults.empty()) return faults.Take();
  WriteFiles(files, out_dir);
  return {};
}

}  // namespace relvo::lexicon
