// relvo lexicon build, relvo lexicon dump: the dictionary compiler and its
// inverse.
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "commands.h"
#include "lexicon/lexicon_compiler.h"
#include "lexicon/lexicon_dump.h"

namespace relvo::app {
namespace {

// The last folder is the output, the ones before it the sources.
void RunBuild(const std::vector<std::string>& folders) {
  const std::vector<std::filesystem::path> sources(folders.begin(), folders.end() - 1);
  std::vector<std::string> faults;
  try {
    faults = lexicon::CompileLexicon(sources, folders.back());
  } catch (const std::exception& e) {
    throw CommandError(e.what());
  }
  if (faults.empty()) return;
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  throw CommandError(std::to_string(faults.size()) + (faults.size() == 1 ? " fault" : " faults") +
                     " in the lexicon sources; nothing was written");
}

void RunDump(const std::string& file, const CommonOptions& common) {
  std::vector<std::string> lines;
  try {
    lines = lexicon::DumpTable(file);
  } catch (const std::exception& e) {
    throw CommandError(e.what());
  }
  for (const std::string& line : lines) PrintLine(line, common);
}

}  // namespace

void AddLexiconBuildCommands(CLI::App& lexicon, const CommonOptions& common) {
  auto folders = std::make_shared<std::vector<std::string>>();
  CLI::App* build =
      lexicon.add_subcommand("build", "compiles the lexicon sources into the dictionary tables");
  build
      ->add_option("SRC_DIR... OUT_DIR", *folders,
                   "the folders of the TSV sources, then the folder the tables are written to "
                   "(created when missing)")
      ->required()
      ->expected(2, -1);
  build->footer(
      "Reads the UTF-8 TSV sources of each SRC_DIR (syllables, words, suffixes, prefixes, verbs, "
      "verb_pairs, word_two, abbreviations, phrases, phrases_all, word_pairs, homographs and the "
      "optional frequency, each NAME.tsv followed by every NAME.PART.tsv in file-name order, "
      "the folders in the order given) and writes the tables Heja.Dat, Words.Dat, Pas1.Dat, "
      "Pish1.Dat, Afal.Dat, Afal2.Dat, Word_Two.Dat, Abberviation.Dat, Ebarat.Dat, "
      "Ebarat_All.Dat, Word_Word.Dat, Word2.Dat, Word2_1.Dat and, from frequency.tsv only, "
      "Words_Frequency.Dat into OUT_DIR. A missing source gives an empty table; the same "
      "sources always give the same bytes. Prints nothing when it succeeds. Otherwise every "
      "fault of every source goes to standard error as FILE:LINE: MESSAGE, no table is written "
      "and the exit status is 1.");
  build->callback([folders] { RunBuild(*folders); });

  auto file = std::make_shared<std::string>();
  CLI::App* dump = lexicon.add_subcommand("dump", "prints a dictionary table as TSV");
  dump->add_option("FILE", *file, "a table file, known by its name (any letter case)")->required();
  dump->footer(
      "Prints a header line naming the columns, then one tab-separated line per record in index "
      "order, in UTF-8 (or the Windows-1256 bytes in hexadecimal with --hex). The columns are "
      "those of the table's source, so a dump gives back the source rows as stored: sorted, "
      "with kaf, yeh and heh unified and empty prons filled. Heja.Dat: recording is the stored "
      "size in bytes of the recording block, empty when the unit has none. "
      "Words_Frequency.Dat: word only (counts are not stored). Word2.Dat: rule (the rule's "
      "number), head, reading. Word2_1.Dat: rule (the number of its Word2.Dat rule), context, "
      "one line per context word.");
  dump->callback([file, &common] { RunDump(*file, common); });
}

}  // namespace relvo::app
