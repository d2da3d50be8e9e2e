// relvo normalize, relvo sentences, relvo tokens: the text preparation steps
// of the speech service, up to the tokens that become word records.
#include <cstdio>
#include <iostream>
#include <memory>

#include "commands.h"
#include "lexicon/lexicon_store.h"
#include "speech/sentence_cutting.h"
#include "speech/text_preparation.h"
#include "speech/tokens.h"

namespace relvo::app {
namespace {

struct CutOptions {
  int voice = 0;
  std::optional<std::string> text;
};

// The sentences the service cuts from TEXT for a voice. The dictionaries tell
// a known word from Latin text; without them every word is unknown.
std::vector<std::string> CutText(const CutOptions& cut, const CommonOptions& common) {
  std::string text = speech::NormalizeText(TextArgument(cut.text, "TEXT"));
  if (cut.voice == speech::kRecordedWordVoice) text = speech::SeparateDigits(text);
  speech::CuttingOptions options;
  options.recorded_word_voice = cut.voice == speech::kRecordedWordVoice;
  const host::IniFile settings = LoadSettings(common);
  if (cut.voice == speech::kHtsVoice) {
    options.segment_letters =
        static_cast<int>(settings.ReadInteger("Speech", "maxWordsOfASen", 20));
  }
  lexicon::LexiconStore store(lexicon::ReadLexiconSwitches(settings));
  speech::KnowsWord knows_word = [](std::string_view) { return false; };
  try {
    store.OpenLexicon(DataFolder(common));
    knows_word = speech::LexiconKnowsWord(store);
  } catch (const std::exception&) {
    // The shipped lexicon may be empty or absent; every word is then unknown.
  }
  return speech::CutSentences(text, options, knows_word, [] { return false; });
}

// Bytes below 0x20 other than tab written as \xNN, so markers and line breaks
// stay visible on one line.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
      out += c;
      continue;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
    out += escape;
  }
  return out;
}

void PrintEntry(const std::string& text, const CommonOptions& common) {
  PrintLine(common.hex ? text : Escaped(text), common);
}

void RunTokens(const CutOptions& cut, const CommonOptions& common) {
  bool first = true;
  for (const std::string& sentence : CutText(cut, common)) {
    if (!first) std::cout << '\n';
    first = false;
    for (const std::string& token : speech::SplitTokens(sentence)) PrintEntry(token, common);
  }
}

constexpr char kEscapeNote[] =
    " Bytes below 0x20 other than tab are written as \\xNN (\\x01 is the Latin marker: the "
    "Latin voice reads the entry; \\x0D is a line break); with --hex every byte is printed in "
    "hexadecimal instead.";

}  // namespace

void AddPreparationCommands(CLI::App& app, const CommonOptions& common) {
  auto text = std::make_shared<std::optional<std::string>>();
  CLI::App* normalize = app.add_subcommand("normalize", "the speech service's text normalisation");
  normalize->add_option("TEXT", *text, "the text (default: standard input)");
  normalize->footer(
      "Prints the normalised text on one line: one form of kaf, yeh and heh, Latin comma, "
      "semicolon and double quote, runs of spaces collapsed, no-break spaces and right-to-left "
      "marks made spaces and ZWNJs, a space after every ZWNJ and before every line break, "
      "tatweel removed, blanks trimmed. A lone comma prints kAmA.");
  normalize->callback(
      [text, &common] { PrintLine(speech::NormalizeText(TextArgument(*text, "TEXT")), common); });

  auto sentences = std::make_shared<CutOptions>();
  CLI::App* sentences_cmd = app.add_subcommand("sentences", "cuts a text into sentences");
  sentences_cmd->add_option("--voice", sentences->voice, "the voice (SpeechFlag 0-4; default 0)");
  sentences_cmd->add_option("TEXT", sentences->text, "the text (default: standard input)");
  sentences_cmd->footer(
      std::string("Normalises TEXT (relvo normalize), separates digit runs for voice 1, then "
                  "prints each entry of the sentence list on its own line: each sentence split "
                  "into Farsi and Latin segments, consecutive Latin segments joined. Letter runs "
                  "are cut at 100 letters, for voice 4 at Speech.maxWordsOfASen (default 20; "
                  "HTS symbol characters are not encoded here); voice 1 reads numbers as words. "
                  "The dictionaries of the data folder decide whether a one-word text is Latin; "
                  "without them no word is known.") +
      kEscapeNote);
  sentences_cmd->callback([sentences, &common] {
    for (const std::string& sentence : CutText(*sentences, common)) PrintEntry(sentence, common);
  });

  auto tokens = std::make_shared<CutOptions>();
  CLI::App* tokens_cmd = app.add_subcommand("tokens", "cuts a text into tokens");
  tokens_cmd->add_option("TEXT", tokens->text, "the text (default: standard input)");
  tokens_cmd->footer(
      std::string("Cuts TEXT into sentences as relvo sentences does for voice 0, then prints "
                  "each token of each sentence on its own line, a blank line between sentences. "
                  "Slash dates are read as words first.") +
      kEscapeNote);
  tokens_cmd->callback([tokens, &common] { RunTokens(*tokens, common); });
}

}  // namespace relvo::app
