/*
 * Shared plumbing for every relvo command: the global options, where the program and dictionary
 * folders are, settings loading with --set overrides, and the two edges where text is converted.
 * Input arrives as UTF-8 (an argument or standard input) and is turned into the internal
 * Windows-1256 by TextArgument and WordArguments. Output goes through PrintLine, which turns it
 * back into UTF-8 or prints the bytes in hex. ProgramFolder feeds both LoadSettings and
 * DataFolder, so --home moves settings and dictionaries together.
 */
#include "common.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>

#include "host/windows1256.h"

namespace relvo::app {

void AddCommonOptions(CLI::App& app, CommonOptions& options) {
  app.add_option("--home", options.home,
                 "program folder holding the settings files (default: $RELVO_HOME, else the "
                 "folder the build filled)");
  // allow_extra_args(false) makes each --set take exactly one value; repeat the option to override
  // several settings.
  app.add_option("--set", options.sets,
                 "override one setting for this run, e.g. --set Setting.Erab_NotFound=ُ")
      ->type_name("Section.Key=Value")
      ->allow_extra_args(false);
  app.add_option("--data", options.data,
                 "dictionary folder (default: the setting Speech.NewData, else Data in the "
                 "program folder)");
  app.add_flag("--hex", options.hex,
               "print the internal Windows-1256 bytes in hexadecimal instead of UTF-8");
}

std::filesystem::path ProgramFolder(const CommonOptions& options) {
  // Precedence: --home, then a non-empty RELVO_HOME, then the path fixed at build time.
  if (!options.home.empty()) return options.home;
  if (const char* env = std::getenv("RELVO_HOME"); env != nullptr && *env != '\0') return env;
  return RELVO_BUILD_HOME;
}

host::IniFile LoadSettings(const CommonOptions& options) {
  host::IniFile settings(ProgramFolder(options), "VuvAdid.INI");
  // Split at the first '.' and the first '=', so the value may hold more dots or '='. Example:
  // "Speech.NewData=D.x" gives section Speech, key NewData, value D.x. "a=b.c" is rejected because
  // its dot comes after the '='; an empty value is allowed.
  for (const std::string& set : options.sets) {
    const auto dot = set.find('.');
    const auto eq = set.find('=');
    if (dot == std::string::npos || eq == std::string::npos || dot > eq || dot == 0 ||
        eq == dot + 1) {
      throw CommandError("--set " + set + ": expected Section.Key=Value");
    }
    settings.Override(set.substr(0, dot), set.substr(dot + 1, eq - dot - 1), set.substr(eq + 1));
  }
  return settings;
}

std::filesystem::path DataFolder(const CommonOptions& options) {
  if (!options.data.empty()) return options.data;
  const std::filesystem::path home = ProgramFolder(options);
  // Loads the settings again, so a --set Speech.NewData override also takes effect here;
  // backslashes become '/' so Windows-style paths still join.
  std::string configured = LoadSettings(options).ReadString("Speech", "NewData", "");
  if (configured.empty()) return home / "Data";
  std::replace(configured.begin(), configured.end(), '\\', '/');
  return home / configured;  // an absolute setting replaces the program folder
}

namespace {

std::string ReadStandardInput() {
  std::cin >> std::noskipws;
  std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  // At most one line ending is removed: "abc\r\n" becomes "abc", but "abc\n\n" keeps one newline.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

}  // namespace

std::string InputText(const std::optional<std::string>& utf8) {
  return utf8 ? *utf8 : ReadStandardInput();
}

std::string TextArgument(const std::optional<std::string>& utf8, const std::string& argument) {
  const std::string text = InputText(utf8);
  try {
    return host::Utf8ToWindows1256(text);
  } catch (const host::EncodingError& e) {
    // The error names the argument when the text was given on the command line, otherwise standard
    // input.
    throw CommandError((utf8 ? argument : std::string("standard input")) + ": " + e.what());
  }
}

std::vector<std::string> WordArguments(const std::vector<std::string>& utf8) {
  std::vector<std::string> words;
  // With no word arguments, standard input is split on whitespace and each word is converted on
  // its own.
  if (utf8.empty()) {
    std::istringstream in(ReadStandardInput());
    for (std::string word; in >> word;) words.push_back(TextArgument(word, "standard input"));
    return words;
  }
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    words.push_back(TextArgument(utf8[i], "word " + std::to_string(i + 1)));
  }
  return words;
}

void PrintLine(const std::string& text, const CommonOptions& options) {
  if (!options.hex) {
    std::cout << host::Windows1256ToUtf8(text) << '\n';
    return;
  }
  std::string line;
  // Each byte becomes two uppercase hex digits, separated by single spaces; bytes 0x41 0xC7 print
  // as "41 C7", and empty text prints an empty line.
  for (const char c : text) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned char>(c));
    if (!line.empty()) line += ' ';
    line += byte;
  }
  std::cout << line << '\n';
}

}  // namespace relvo::app
