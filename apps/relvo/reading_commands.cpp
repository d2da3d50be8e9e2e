// relvo number, relvo float, relvo dates: digit strings read as words.
#include <charconv>
#include <memory>

#include "commands.h"
#include "host/windows1256.h"
#include "reading/dates.h"
#include "reading/numbers.h"

namespace relvo::app {
namespace {

// The joiner every caller of the number readers passes.
std::string NumberJoiner() { return host::Utf8ToWindows1256(" و "); }

double ParseReal(const std::string& text) {
  double x = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    throw CommandError("X: '" + host::Windows1256ToUtf8(text) + "' is not a number");
  }
  return x;
}

}  // namespace

void AddReadingCommands(CLI::App& app, const CommonOptions& common) {
  auto token = std::make_shared<std::optional<std::string>>();
  CLI::App* number = app.add_subcommand("number", "reads a digit token as Persian words");
  number->add_option("TOKEN", *token, "the token (default: standard input)");
  number->footer(
      "Prints the reading on one line, trimmed: integers (short ones whole, an eleven-digit "
      "number starting with 0 as a telephone number, longer ones in groups of three), decimal "
      "numbers with '.', '/' or ',' as the point, clock times with ':'. Every leading zero is "
      "said. A token that is no number prints an empty line.");
  number->callback([token, &common] {
    PrintLine(reading::ReadNumberText(TextArgument(*token, "TOKEN"), NumberJoiner()), common);
  });

  auto real = std::make_shared<std::optional<std::string>>();
  CLI::App* float_cmd = app.add_subcommand("float", "reads a real number as Persian words");
  float_cmd->add_option("X", *real, "the number, e.g. 12.05 or -3.5 (default: standard input)");
  float_cmd->footer(
      "Prints the reading on one line, untrimmed: the whole part as a cardinal (nothing for "
      "0), then the fraction rounded to four places after ' مميز ', its leading zeros said.");
  float_cmd->callback([real, &common] {
    const double x = ParseReal(TextArgument(*real, "X"));
    PrintLine(reading::FloatToWords(NumberJoiner(), x), common);
  });

  auto text = std::make_shared<std::optional<std::string>>();
  CLI::App* dates = app.add_subcommand("dates", "reads the slash dates of a text as words");
  dates->add_option("TEXT", *text, "the text (default: standard input)");
  dates->footer(
      "Prints the text on one line with every date such as 1390/3/12 replaced by a space, its "
      "reading (day, month, year, joined by the Ezafe kasra) and a space.");
  dates->callback(
      [text, &common] { PrintLine(reading::ReadDates(TextArgument(*text, "TEXT")), common); });
}

}  // namespace relvo::app
