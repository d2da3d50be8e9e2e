// relvo wide2win, relvo dos2win: text arriving in other encodings.
#include <fstream>
#include <iterator>
#include <memory>

#include "commands.h"
#include "host/windows1256.h"
#include "reading/code_page.h"

namespace relvo::app {
namespace {

// Binary mode keeps every byte as it is, with no newline translation, since the DOS conversion
// works on raw bytes.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CommandError(path + ": cannot open");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void AddCodePageCommands(CLI::App& app, const CommonOptions& common) {
  // Local to registration; the shared_ptr keeps it alive until the callback runs.
  struct WideOptions {
    bool drop = false;
    std::optional<std::string> text;
  };
  auto wide = std::make_shared<WideOptions>();
  CLI::App* wide2win =
      app.add_subcommand("wide2win", "the word processor's wide-text conversion of a text");
  wide2win->add_flag("--drop", wide->drop,
                     "drop characters without a fixed form instead of passing them through");
  wide2win->add_option("TEXT", wide->text, "the text (default: standard input)");
  wide2win->footer(
      "Prints the converted text on one line. Presentation forms become their letters, Persian "
      "and Arabic-Indic digits ASCII digits, fullwidth forms ASCII, Persian yeh Arabic yeh; a "
      "character Windows-1256 lacks becomes '?' (or is dropped with --drop), control characters "
      "pass (or are dropped with --drop).");
  // Malformed UTF-8 is reported as "TEXT: ..." even when the text came from standard input.
  wide2win->callback([wide, &common] {
    std::u16string units;
    try {
      units = host::Utf8ToUtf16(InputText(wide->text));
    } catch (const host::EncodingError& e) {
      throw CommandError(std::string("TEXT: ") + e.what());
    }
    // The flag is inverted here: true unless --drop is given, so by default characters without a
    // fixed form pass through.
    PrintLine(reading::WideToWindows1256(units, !wide->drop), common);
  });

  auto file = std::make_shared<std::string>();
  CLI::App* dos2win =
      app.add_subcommand("dos2win", "converts a document in the DOS Persian code page");
  dos2win->add_option("FILE", *file, "the document")->required();
  dos2win->footer(
      "Prints the document in UTF-8 (or its Windows-1256 bytes with --hex) as one text. The "
      "built-in code table is amended by the section Convert of ConvertDosWin.INI in the "
      "program folder.");
  // The table is built when the command runs, from the program folder, so --home chooses which
  // ConvertDosWin.INI amends it; PrintLine then writes UTF-8 or hex.
  dos2win->callback([file, &common] {
    const auto table = reading::BuildDosCodeTable(ProgramFolder(common));
    PrintLine(reading::DosToWindows(ReadFileBytes(*file), table), common);
  });
}

}  // namespace relvo::app
