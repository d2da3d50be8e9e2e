// relvo: the product's front door and the test surface of every stage.
#include <CLI/CLI.hpp>
#include <iostream>

#include "commands.h"
#include "common.h"

int main(int argc, char** argv) {
  CLI::App app{"relvo: a Persian speech companion for blind and low-vision writers"};
  app.require_subcommand(1, 1);
  app.fallthrough();
  app.footer(
      "Text arguments and output are UTF-8; Persian may be typed with Persian or Arabic kaf and "
      "yeh. A text argument left out is read from standard input. Run 'relvo COMMAND --help' for "
      "a command's output format.");
  relvo::app::CommonOptions common;
  relvo::app::AddCommonOptions(app, common);
  relvo::app::AddTextCommands(app, common);
  relvo::app::AddCodePageCommands(app, common);
  relvo::app::AddReadingCommands(app, common);
  relvo::app::AddSayCommand(app, common);
  relvo::app::AddLexiconCommands(app, common);
  relvo::app::AddSubstituteCommand(app, common);
  relvo::app::AddAnalyseCommand(app, common);
  relvo::app::AddBenchCommand(app, common);
  relvo::app::AddSyllablesCommand(app, common);
  relvo::app::AddPreparationCommands(app, common);
  relvo::app::AddSegmentCommands(app, common);
  relvo::app::AddLabelsCommand(app, common);
  relvo::app::AddVoiceInputCommand(app, common);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const auto leftover = app.remaining();
    if (app.get_subcommands().empty() && !leftover.empty()) {
      std::cerr << "relvo: unknown command '" << leftover.front() << "'; see relvo --help\n";
      return 2;
    }
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << "relvo: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
