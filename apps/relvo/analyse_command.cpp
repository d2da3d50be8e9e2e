// relvo analyse: what the front-end makes of a text, word by word.
#include <iostream>
#include <memory>
#include <sstream>

#include "commands.h"
#include "lexicon/tags.h"
#include "speech/front_end.h"

namespace relvo::app {
namespace {

// Filled in by CLI11 when the command line is parsed, and read only inside the callback, which
// runs later.
struct AnalyseOptions {
  bool lines = false;
  bool no_passes = false;
  std::optional<std::string> text;
};

// Builds one tab-separated record in the column order the footer lists: Kasreh and Fixed are
// written as 0/1, and Pause and Intonation go through std::to_string.
std::string Row(std::size_t index, const analysis::TWordInfo& w) {
  return std::to_string(index) + '\t' + w.Word + '\t' + w.Form + '\t' + lexicon::PrintTags(w.Tags) +
         '\t' + w.Pron + '\t' + (w.Kasreh ? "1" : "0") + '\t' + std::to_string(w.Pause) + '\t' +
         std::to_string(w.Intonation) + '\t' + (w.Fixed ? "1" : "0");
}

void PrintSentences(const std::vector<speech::AnalysedSentence>& sentences,
                    const CommonOptions& common) {
  for (std::size_t s = 0; s < sentences.size(); ++s) {
    // The blank line goes before every sentence but the first, so the output never ends with an
    // empty line.
    if (s > 0) std::cout << '\n';
    const speech::AnalysedSentence& sentence = sentences[s];
    // A Latin sentence has no word records, so it is printed as one record that still has nine
    // columns: index 1, its text as Word, empty Form, tags and Pron, zeros, and Fixed 1.
    if (sentence.latin) {
      PrintLine("1\t" + sentence.latin_text + "\t\t\t\t0\t0\t0\t1", common);
      continue;
    }
    for (std::size_t i = 0; i < sentence.words.size(); ++i) {
      PrintLine(Row(i + 1, sentence.words[i]), common);
    }
  }
}

void RunAnalyse(const AnalyseOptions& options, const CommonOptions& common) {
  const std::string text = TextArgument(options.text, "TEXT");
  const host::IniFile settings = LoadSettings(common);
  lexicon::LexiconStore store(lexicon::ReadLexiconSwitches(settings));
  store.OpenLexicon(DataFolder(common));
  speech::FrontEndSettings front_end_settings = speech::ReadFrontEndSettings(settings);
  // Set after the settings are read, so --no-passes wins over whatever the settings file says.
  front_end_settings.run_passes = !options.no_passes;
  speech::FrontEnd front_end(store, front_end_settings);
  if (!options.lines) {
    PrintSentences(front_end.Analyse(text), common);
    return;
  }
  // Each line gets its own Analyse call, so no sentence spans two lines; a trailing '\r' from CRLF
  // input is dropped first, and the pre-increment numbers lines from 1.
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::cout << '#' << ++number << '\n';
    PrintSentences(front_end.Analyse(line), common);
  }
}

}  // namespace

void AddAnalyseCommand(CLI::App& app, const CommonOptions& common) {
  // The options live in a shared_ptr because the callback runs after this function has returned;
  // `common` is captured by reference, so it must outlive parsing.
  auto options = std::make_shared<AnalyseOptions>();
  CLI::App* cmd = app.add_subcommand("analyse", "shows the word records the front-end builds");
  cmd->add_flag("--lines", options->lines, "each line of the text is a request of its own");
  cmd->add_flag("--no-passes", options->no_passes,
                "the records as the lookups built them, before the sentence passes");
  cmd->add_option("TEXT", options->text, "the text (default: standard input)");
  cmd->footer(
      "Prints one line per word record, tab-separated: index (from 1 in each sentence), Word, "
      "Form, tags (tag text), Pron, Kasreh (0/1), Pause, Intonation, Fixed (0/1); a blank line "
      "between sentences. A Latin sentence is one record holding its text, Fixed 1. With "
      "--lines, each input line is analysed on its own and its records follow a line '#N' "
      "(N counting lines from 1). Settings: Setting.Erab_NotFound, Tabdil_Hamze, "
      "Tabdil_Abbreviation, Tabdil_Ebarat; dictionaries from the data folder.");
  cmd->callback([options, &common] { RunAnalyse(*options, common); });
}

}  // namespace relvo::app
