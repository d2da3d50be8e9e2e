// Prints a built table back in the columns of its lexicon source, so that
// dumping a compiled table reproduces the source rows as stored: sorted by
// the index, letters unified, empty pronunciations filled.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace relvo::lexicon {

// The table's records as TSV lines in Windows-1256, the header line of
// column names first. The table is known by its file name, in any letter
// case. Columns as in the source, except: Heja.Dat's recording is the stored
// length of the recording block, empty for none; Words_Frequency.Dat has
// only words (it stores no counts); Word2.Dat prints rule (the rule's number),
// head, reading and Word2_1.Dat rule, context, one line per context word.
// Throws std::invalid_argument for a name that is no table and
// std::runtime_error for a file that cannot be opened or whose header is
// damaged.
std::vector<std::string> DumpTable(const std::filesystem::path& path);

}  // namespace relvo::lexicon
