// relvo lexicon ...: the dictionary compiler and lookups.
#include "commands.h"

namespace relvo::app {

void AddLexiconCommands(CLI::App& app, const CommonOptions& common) {
  CLI::App* lexicon = app.add_subcommand("lexicon", "builds, prints and searches the dictionaries");
  lexicon->require_subcommand(1);
  AddLexiconBuildCommands(*lexicon, common);
  AddLexiconFindCommand(*lexicon, common);
  AddLexiconConjugateCommand(*lexicon, common);
  AddLexiconSyllablesCommand(*lexicon, common);
}

}  // namespace relvo::app
