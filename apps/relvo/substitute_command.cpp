// relvo substitute: abbreviations and fixed phrases, as the speech service
// rewrites a text before cutting it into words.
#include <memory>

#include "commands.h"
#include "lexicon/lexicon_store.h"
#include "speech/text_preparation.h"

namespace relvo::app {

void AddSubstituteCommand(CLI::App& app, const CommonOptions& common) {
  auto text = std::make_shared<std::optional<std::string>>();
  CLI::App* cmd = app.add_subcommand(
      "substitute", "expands abbreviations and marks fixed phrases under the current settings");
  cmd->add_option("TEXT", *text, "the text (default: standard input)");
  cmd->footer(
      "Prints the text on one line, normalised as by 'relvo normalize', after the "
      "substitutions the settings switch on: "
      "Setting.Tabdil_Abbreviation expands abbreviations (the text then starts and ends with a "
      "space), Setting.Tabdil_Ebarat replaces each fixed phrase by a space, the byte 0xFF, its "
      "token, 0xFF and a space (0xFF prints as 'ے' in UTF-8). With both off the text is "
      "printed just normalised.");
  cmd->callback([text, &common] {
    // The front-end substitutes in normalised text, where phrases and
    // abbreviations are spelt with the letters the dictionaries hold.
    std::string value = speech::NormalizeText(TextArgument(*text, "TEXT"));
    lexicon::LexiconStore store(lexicon::ReadLexiconSwitches(LoadSettings(common)));
    store.OpenLexicon(DataFolder(common));
    store.ApplyLexiconSubstitutions(value);
    PrintLine(value, common);
  });
}

}  // namespace relvo::app
