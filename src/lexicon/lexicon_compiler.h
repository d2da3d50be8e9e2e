// The lexicon compiler: builds the dictionary table files from the UTF-8 TSV
// lexicon sources. Output is deterministic, so the same sources always give
// the same bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace relvo::lexicon {

// Reads the sources of the folders `src_dirs` (a table's rows come from
// NAME.tsv and every NAME.PART.tsv of each folder, in that order) and writes the fourteen tables
// into `out_dir` (created when missing); Words_Frequency.Dat only when frequency.tsv exists, and an
// earlier one is removed when it does not. A missing source builds an empty table. Returns every
// fault of every source, each "file:line: message"; when there is any, no file is written. Throws
// std::runtime_error when a source folder is not a folder or a file cannot be read
// or written.
std::vector<std::string> CompileLexicon(const std::vector<std::filesystem::path>& src_dirs,
                                        const std::filesystem::path& out_dir);

}  // namespace relvo::lexicon
