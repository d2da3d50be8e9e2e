// A record as one tab-separated line of its fields in payload order: numbers
// in decimal, texts as they are (Windows-1256), tag and feature sets as their
// text. What `relvo lexicon find` prints.
#pragma once

#include <cstdint>
#include <string>

#include "lexicon/record_layouts.h"
#include "lexicon/tags.h"

namespace relvo::lexicon {

class RecordRowPrinter {
 public:
  void Int64(std::size_t, std::int64_t value) { Add(std::to_string(value)); }
  void Byte(std::size_t, std::uint8_t value) { Add(std::to_string(value)); }
  void Text(std::size_t, std::size_t, const std::string& value) { Add(value); }
  void Tags(std::size_t, const TagSet& value) { Add(PrintTags(value)); }
  void Features(std::size_t, const FeatureSet& value) { Add(PrintFeatures(value)); }
  const std::string& row() const { return row_; }

 private:
  void Add(const std::string& field) {
    if (!first_) row_ += '\t';
    row_ += field;
    first_ = false;
  }

  std::string row_;
  bool first_ = true;
};

template <class Record>
std::string RecordRow(const Record& record) {
  RecordRowPrinter printer;
  Layout(printer, record);
  return printer.row();
}

}  // namespace relvo::lexicon
