// relvo unify, relvo g2p: the character-level rules of the front-end.
#include <iostream>
#include <memory>

#include "commands.h"
#include "pronunciation/letter_to_phoneme.h"
#include "pronunciation/unify.h"

namespace relvo::app {
namespace {

// vowelled and bare choose the conversion and exclude each other; cluster only means something
// with bare.
struct G2pOptions {
  bool vowelled = false;
  bool bare = false;
  std::optional<std::string> cluster;
  std::vector<std::string> words;
};

void RunG2p(const G2pOptions& g2p, const CommonOptions& common) {
  // Equal flags mean both were given or neither was, and the converter cannot be chosen.
  if (g2p.vowelled == g2p.bare) throw CommandError("g2p: give exactly one of --vowelled, --bare");
  // A --cluster next to --vowelled is rejected rather than ignored, because the vowelled
  // conversion takes no cluster vowel.
  if (g2p.vowelled && g2p.cluster) throw CommandError("g2p: --cluster goes with --bare");
  std::string cluster_vowel;
  // cluster_vowel stays empty for --vowelled. For --bare, an explicit --cluster, even an empty
  // one, takes precedence over Setting.Erab_NotFound.
  if (g2p.bare) {
    cluster_vowel = g2p.cluster ? TextArgument(g2p.cluster, "--cluster")
                                : LoadSettings(common).ReadText("Setting", "Erab_NotFound", "");
  }
  // Each word gives exactly one printed line, converted by the routine the flags chose.
  for (const std::string& word : WordArguments(g2p.words)) {
    PrintLine(g2p.vowelled ? pronunciation::VowelledToPhonemes(word)
                           : pronunciation::BareWordToPhonemes(word, cluster_vowel),
              common);
  }
}

}  // namespace

void AddTextCommands(CLI::App& app, const CommonOptions& common) {
  // The text is an optional in a shared pointer, so the callback can read it after parsing; unset
  // means standard input.
  auto text = std::make_shared<std::optional<std::string>>();
  CLI::App* unify = app.add_subcommand("unify", "character unification of a text");
  unify->add_option("TEXT", *text, "the text (default: standard input)");
  unify->footer(
      "Prints the unified text on one line: one form of kaf, yeh and heh, Latin comma and "
      "semicolon, runs of spaces collapsed, a space after every ZWNJ, tatweel removed, blanks "
      "trimmed.");
  unify->callback([text, &common] {
    PrintLine(pronunciation::UnifyCharacters(TextArgument(*text, "TEXT")), common);
  });

  auto g2p = std::make_shared<G2pOptions>();
  CLI::App* g2p_cmd = app.add_subcommand("g2p", "letter-to-phoneme conversion of words");
  g2p_cmd->add_flag("--vowelled", g2p->vowelled, "the words are vowelled forms");
  g2p_cmd->add_flag("--bare", g2p->bare, "the words are bare letters (words no dictionary lists)");
  g2p_cmd->add_option("--cluster", g2p->cluster,
                      "with --bare: the vowel put into consonant clusters (default: the setting "
                      "Setting.Erab_NotFound; may be empty)");
  g2p_cmd->add_option("WORD", g2p->words, "the words (default: the words of standard input)");
  g2p_cmd->footer(
      "Prints one phoneme string per word, one per line: A a e o u i vowels, w glottal stop, "
      "C ch, S sh, Z zh, x kh, q gh/q, y consonant yeh, v consonant vav; with --bare a space "
      "separates the parts of a word written with spaces.");
  g2p_cmd->callback([g2p, &common] { RunG2p(*g2p, common); });
}

}  // namespace relvo::app
