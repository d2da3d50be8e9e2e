// relvo syllables: pronunciations prepared for cutting into sound units.
#include <memory>

#include "commands.h"
#include "pronunciation/syllables.h"

namespace relvo::app {

void AddSyllablesCommand(CLI::App& app, const CommonOptions& common) {
  // The options live in a shared pointer held by the callback, because they are read after
  // AddSyllablesCommand has returned.
  struct Options {
    std::optional<std::string> separator;
    std::vector<std::string> prons;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("syllables", "prepares pronunciations for syllable units");
  cmd->add_option("--separator", options->separator,
                  "the syllable separator (default: the setting Setting.Erab_NotSylab; may be "
                  "empty)");
  cmd->add_option("PRON", options->prons,
                  "pronunciations in phoneme letters (default: the words of standard input)");
  cmd->footer(
      "Prints each prepared pronunciation on its own line: a glottal stop w before an initial "
      "vowel, glides (w, y, v) between vowels that meet, and the separator written into "
      "consonant runs.");
  cmd->callback([options, &common] {
    // A given --separator, even an empty one, takes precedence over the setting. Without it,
    // Setting.Erab_NotSylab is read, and an absent setting gives no separator.
    const std::string separator =
        options->separator ? TextArgument(options->separator, "--separator")
                           : LoadSettings(common).ReadText("Setting", "Erab_NotSylab", "");
    // The separator is settled once before the loop, so every pronunciation is prepared with the
    // same one.
    for (const std::string& pron : WordArguments(options->prons)) {
      PrintLine(pronunciation::PrepareSyllables(pron, separator), common);
    }
  });
}

}  // namespace relvo::app
