// relvo labels: the full-context labels the HTS voice is given.
#include <memory>
#include <sstream>

#include "commands.h"
#include "pronunciation/hts_labels.h"

namespace relvo::app {
namespace {

struct LabelsOptions {
  std::optional<std::string> markers;
  std::optional<std::string> phonemes;
};

void RunLabels(const LabelsOptions& options, const CommonOptions& common) {
  const std::string markers = options.markers ? TextArgument(options.markers, "--markers") : "";
  const std::string merged =
      pronunciation::MergeGlottalVowels(TextArgument(options.phonemes, "PHONEMES"));
  std::istringstream labels(pronunciation::GenerateLabels(merged, markers));
  for (std::string line; std::getline(labels, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    PrintLine(line, common);
  }
}

}  // namespace

void AddLabelsCommand(CLI::App& app, const CommonOptions& common) {
  auto options = std::make_shared<LabelsOptions>();
  CLI::App* labels = app.add_subcommand("labels", "full-context labels for the HTS voice");
  labels->add_option("--markers", options->markers,
                     "the voice's symbol characters, written in the phonemes as themselves or as "
                     "ZWNJ and the byte 20 + k for the k-th (default: none)");
  labels->add_option("PHONEMES", options->phonemes,
                     "word pronunciations as 'relvo g2p' prints them, separated by spaces "
                     "(default: standard input)");
  labels->footer(
      "Joins each glottal stop w with the vowel after it, then prints one label per line: first a "
      "silence line, then one line per phone of every syllable, "
      "pp^p-cur+next=next2@k_(m-k+1)/A:../B:../C:../D:../E:../F:../G:0_0/H:../I:0=0/J:.. giving "
      "the phone, its neighbours (pau just outside the phones, x further out) and its place in "
      "the syllable, word and utterance, then three closing silence lines. Each marker adds "
      "three lines holding its character where it stood, and the first marker is repeated on "
      "the last line. Prints nothing when no word has a vowel.");
  labels->callback([options, &common] { RunLabels(*options, common); });
}

}  // namespace relvo::app
