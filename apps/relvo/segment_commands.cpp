// relvo segment, relvo affixes: every way to cut a word into known pieces.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "lexicon/lexicon_store.h"
#include "lexicon/segmentation.h"

namespace relvo::app {
namespace {

// type is handed straight to SplitCompound as the kind of cut to search; the option's range check
// keeps it within 0 to 2. An unset word means standard input, through TextArgument.
struct SegmentOptions {
  int type = 0;
  std::optional<std::string> word;
};

// suffix and prefix are two flags where one stands for the other's absence; RunAffixes rejects the
// case where both are set and the case where neither is.
struct AffixesOptions {
  bool suffix = false;
  bool prefix = false;
  std::optional<std::string> text;
};

// The settings are read first because the lexicon switches go into the constructor, before
// OpenLexicon loads the dictionaries from the data folder.
lexicon::LexiconStore OpenStore(const CommonOptions& common) {
  lexicon::LexiconStore store(lexicon::ReadLexiconSwitches(LoadSettings(common)));
  store.OpenLexicon(DataFolder(common));
  return store;
}

// Joins the pieces with single spaces and no leading or trailing space, so {"a", "b", "c"} prints
// "a b c".
void PrintPieces(const std::vector<std::string>& texts, const CommonOptions& common) {
  std::string line;
  for (const std::string& text : texts) line += (line.empty() ? "" : " ") + text;
  PrintLine(line, common);
}

// Each candidate is an array of pieces, and only each piece's text is printed, in the order
// SplitCompound returns the candidates.
void RunSegment(const SegmentOptions& segment, const CommonOptions& common) {
  const std::string word = TextArgument(segment.word, "WORD");
  lexicon::LexiconStore store = OpenStore(common);
  for (const lexicon::TArrInfo& candidate :
       lexicon::Segmenter(store).SplitCompound(0, word, segment.type)) {
    std::vector<std::string> texts;
    for (const lexicon::TInfo& piece : candidate) texts.push_back(piece.text);
    PrintPieces(texts, common);
  }
}

void RunAffixes(const AffixesOptions& affixes, const CommonOptions& common) {
  // Equal flags mean both were given or neither was; either way the search direction is ambiguous.
  if (affixes.suffix == affixes.prefix) {
    throw CommandError("affixes: give exactly one of --suffix, --prefix");
  }
  const std::string text = TextArgument(affixes.text, "TEXT");
  lexicon::LexiconStore store = OpenStore(common);
  // The second argument picks the direction: 0 searches for suffix chains, 1 for prefix chains.
  for (const lexicon::TAffixSlots& chain :
       lexicon::Segmenter(store).SplitAffixes(text, affixes.suffix ? 0 : 1)) {
    std::vector<std::string> texts;
    for (const lexicon::TAffixEntry& slot : chain) {
      // The first slot with an empty affix ends the chain, so no slot after it is printed even
      // when it holds text.
      if (slot.affix.empty()) break;
      texts.push_back(slot.affix);
    }
    PrintPieces(texts, common);
  }
}

}  // namespace

// The options sit in shared pointers captured by the callbacks, so they outlive this function;
// CLI11 fills them in before a callback runs.
void AddSegmentCommands(CLI::App& app, const CommonOptions& common) {
  auto segment = std::make_shared<SegmentOptions>();
  CLI::App* segment_cmd =
      app.add_subcommand("segment", "every cut of a word into prefixes, words or verbs, suffixes");
  // --type is required and range-checked here, so RunSegment does no validation of its own.
  segment_cmd
      ->add_option("--type", segment->type,
                   "0: prefixes, a word, suffixes; 1: words; 2: prefixes, a verb form, suffixes")
      ->required()
      ->check(CLI::Range(0, 2));
  segment_cmd->add_option("WORD", segment->word, "the word (default: standard input)");
  segment_cmd->footer(
      "Prints one candidate per line, its pieces in text order separated by single spaces, in "
      "the order the searches find them, each once. In type 1 a piece of one letter may only be "
      "ز or و. No candidate: prints nothing, exit status 0. Setting.Tabdil_Hamze and the data "
      "folder (--data) apply.");
  // common is captured by reference and must outlive the parse that runs this callback.
  segment_cmd->callback([segment, &common] { RunSegment(*segment, common); });

  auto affixes = std::make_shared<AffixesOptions>();
  CLI::App* affixes_cmd =
      app.add_subcommand("affixes", "every way to write a text as a chain of affixes");
  affixes_cmd->add_flag("--suffix", affixes->suffix, "a chain of suffixes");
  affixes_cmd->add_flag("--prefix", affixes->prefix, "a chain of prefixes");
  affixes_cmd->add_option("TEXT", affixes->text, "the text (default: standard input)");
  affixes_cmd->footer(
      "Prints one chain per line, its affixes in text order separated by single spaces, in the "
      "order the search finds them, each once. A chain holds at most 15 affixes: a longer "
      "suffix chain shows its first 15, a longer prefix chain is not shown. No chain: prints "
      "nothing, exit status 0. The data folder (--data) applies.");
  affixes_cmd->callback([affixes, &common] { RunAffixes(*affixes, common); });
}

}  // namespace relvo::app
