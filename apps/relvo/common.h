// What every relvo command shares: the program folder, the settings with
// their command-line overrides, text arguments (UTF-8, or standard input) and
// printing internal text as UTF-8 or hexadecimal.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/ini_file.h"

namespace relvo::app {

struct CommonOptions {
  std::string home;               // --home
  std::string data;               // --data
  std::vector<std::string> sets;  // --set Section.Key=Value
  bool hex = false;               // --hex
};

// Adds --home, --set and --hex to `app`; subcommands accept them too.
void AddCommonOptions(CLI::App& app, CommonOptions& options);

// --home, else $RELVO_HOME, else the folder the build filled.
std::filesystem::path ProgramFolder(const CommonOptions& options);

// "VuvAdid.INI" of the program folder with the --set overrides applied.
host::IniFile LoadSettings(const CommonOptions& options);

// The dictionary folder: --data, else the setting Speech.NewData (relative to
// the program folder, backslashes read as separators), else "Data" in the
// program folder.
std::filesystem::path DataFolder(const CommonOptions& options);

// A text argument as given (UTF-8), or standard input (without its final
// line break) when the optional is empty.
std::string InputText(const std::optional<std::string>& utf8);

// A text argument in Windows-1256; `argument` names it in errors. An empty
// optional reads standard input (without its final line break).
std::string TextArgument(const std::optional<std::string>& utf8, const std::string& argument);

// The words of the arguments, or of standard input when there are none.
std::vector<std::string> WordArguments(const std::vector<std::string>& utf8);

// Prints Windows-1256 text as one UTF-8 line, or its bytes in hexadecimal.
void PrintLine(const std::string& text, const CommonOptions& options);

// A command's failure: printed as "relvo: message", exit status 1.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace relvo::app
