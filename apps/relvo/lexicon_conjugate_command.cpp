// relvo lexicon conjugate: the verb table into the verb dictionary source.
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "lexicon/verb_conjugation.h"

namespace relvo::app {
namespace {

struct ConjugateArguments {
  std::string table;
  std::string out_dir;
  std::string words;
};

void RunConjugate(const ConjugateArguments& arguments) {
  std::vector<std::string> faults;
  try {
    faults = lexicon::ConjugateVerbTable(arguments.table, arguments.words, arguments.out_dir);
  } catch (const std::exception& e) {
    throw CommandError(e.what());
  }
  if (faults.empty()) return;
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  throw CommandError(std::to_string(faults.size()) + (faults.size() == 1 ? " fault" : " faults") +
                     " in the verb table; nothing was written");
}

}  // namespace

void AddLexiconConjugateCommand(CLI::App& lexicon, const CommonOptions& /*common*/) {
  auto arguments = std::make_shared<ConjugateArguments>();
  CLI::App* conjugate = lexicon.add_subcommand(
      "conjugate", "generates the verb dictionary source from the verb table");
  conjugate->add_option("TABLE", arguments->table, "the verb table (verb_table.tsv)")->required();
  conjugate
      ->add_option("OUT_DIR", arguments->out_dir,
                   "the folder the generated sources are written to (created when missing)")
      ->required();
  conjugate->add_option("--words", arguments->words,
                        "the folder of the main dictionary's words*.tsv sources");
  conjugate->footer(
      "Reads TABLE (UTF-8 TSV: infinitive, past_stem, past_pron, present_stem, present_pron; "
      "one row per verb) and writes OUT_DIR/verbs.tsv and OUT_DIR/words.infinitives.tsv, the "
      "sources relvo lexicon build reads for Afal.Dat and Words.Dat. verbs.tsv holds, per verb: "
      "the past stem and its five person forms (F,F1,), the past participle in -e (F,F3,), the "
      "six present forms (F2,; a stem ending in a long vowel takes the glide y), the bare "
      "present stem (F10,) and, for a stem starting with a vowel, its forms with b- and n- "
      "(biyAyad, nayAmad; imperatives F,F11,). The verbs budan, dAStan, xAstan and tavAnestan "
      "get the copula (F,F4,), the progressive (F,F5,), the future (F,F8,) and the modal (F,F6,) "
      "forms. With --words, a past form with a person ending whose spelling is a word read "
      "otherwise (mardom, not mordam) is written hidden (1), since verbs are looked up before "
      "words. A present form with exact F2 tags that shares its spelling with another kind of "
      "form is written hidden (1). words.infinitives.tsv holds each infinitive tagged M1, "
      "pronounced past stem + an, preferred unless it repeats an earlier infinitive's "
      "spelling. The same table always gives the same bytes. Prints nothing when it succeeds. "
      "Otherwise every fault goes to standard error as FILE:LINE: MESSAGE, nothing is written "
      "and the exit status is 1.");
  conjugate->callback([arguments] { RunConjugate(*arguments); });
}

}  // namespace relvo::app
