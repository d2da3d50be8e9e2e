// Each command group registers its subcommands on the relvo application.
#pragma once

#include <CLI/CLI.hpp>

#include "common.h"

namespace relvo::app {

// Each function only registers subcommands, options and callbacks; nothing runs until CLI11 parses
// the arguments. Callbacks keep a reference to `common`, so it must outlive parsing.
void AddTextCommands(CLI::App& app, const CommonOptions& common);
void AddCodePageCommands(CLI::App& app, const CommonOptions& common);
void AddReadingCommands(CLI::App& app, const CommonOptions& common);
void AddSayCommand(CLI::App& app, const CommonOptions& common);
void AddLexiconCommands(CLI::App& app, const CommonOptions& common);
void AddSubstituteCommand(CLI::App& app, const CommonOptions& common);
void AddAnalyseCommand(CLI::App& app, const CommonOptions& common);
void AddBenchCommand(CLI::App& app, const CommonOptions& common);
// Takes the bench subcommand, not the top application; AddBenchCommand calls it.
void AddBenchLexiconCommand(CLI::App& bench, const CommonOptions& common);
void AddSyllablesCommand(CLI::App& app, const CommonOptions& common);
// These four register under the lexicon subcommand, so they take that command rather than the
// application.
void AddLexiconBuildCommands(CLI::App& lexicon, const CommonOptions& common);
void AddLexiconFindCommand(CLI::App& lexicon, const CommonOptions& common);
void AddLexiconConjugateCommand(CLI::App& lexicon, const CommonOptions& common);
void AddLexiconSyllablesCommand(CLI::App& lexicon, const CommonOptions& common);
void AddPreparationCommands(CLI::App& app, const CommonOptions& common);
void AddSegmentCommands(CLI::App& app, const CommonOptions& common);
void AddLabelsCommand(CLI::App& app, const CommonOptions& common);
void AddVoiceInputCommand(CLI::App& app, const CommonOptions& common);

}  // namespace relvo::app
