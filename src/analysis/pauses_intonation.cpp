/*
 * Fills each word's Pause and the closing Intonation marks from tag text printed by PrintTags.
 * MarkPauses compares each word with the one after it through WordAt, which returns a cleared
 * record past the end, so the last word sees empty tags. MarkIntonation looks only at the final
 * word's punctuation and the H6 tags before it.
 */
#include "analysis/pauses_intonation.h"

#include <optional>
#include <string>

#include "lexicon/tags.h"

namespace relvo::analysis {
namespace {

// The pause after a verb form: short when another verb follows for the
// forms that chain, a verb pause otherwise; none for a bare verb tag.
std::optional<std::uint8_t> VerbPause(const std::string& tags, const std::string& next) {
  // Has matches substrings, so the "F1" test also catches texts holding F10 or F11. The tests run
  // in this order and the first match decides.
  const std::uint8_t chained = Has(next, "F") ? kShortPause : kPauseAfterVerb;
  if (Has(tags, "F1") || Has(tags, "F2")) return kPauseAfterVerb;
  if (Has(tags, "F3")) return chained;
  if (Has(tags, "F4")) return kPauseAfterVerb;
  if (Has(tags, "F5")) return chained;
  for (const char* form : {"F6", "F7", "F8", "F9"}) {
    if (Has(tags, form)) return chained;
  }
  if (Has(tags, "F11")) return kPauseAfterVerb;
  return std::nullopt;
}

}  // namespace

void MarkPauses(Sentence& sentence) {
  const int count = static_cast<int>(sentence.size());
  for (int i = 0; i < count; ++i) {
    const std::string tags = lexicon::PrintTags(sentence[i].Tags);
    const std::string next = lexicon::PrintTags(WordAt(sentence, i + 1).Tags);
    std::uint8_t& pause = sentence[i].Pause;
    // Before an AL-tagged word, and for a verb with no VerbPause result, Pause keeps its earlier
    // value unless one of the end rules below applies.
    if (!Has(next, "AL")) {
      if (!Has(tags, "F")) {
        pause = kShortPause;
      } else if (const auto verb = VerbPause(tags, next)) {
        pause = *verb;
      }
    }
    // The end rules run last and override the rest: the second-to-last word before a final symbol
    // gets a short pause, and the last word always gets the sentence-end pause.
    if (i == count - 2 && Has(next, "SY")) pause = kShortPause;
    if (i == count - 1) pause = kSentenceEndPause;
  }
}

void MarkIntonation(Sentence& sentence) {
  if (sentence.empty()) return;
  const TWordInfo& last = sentence.back();
  if (!Has(lexicon::PrintTags(last.Tags), "SY")) return;
  // In a one-word sentence this is -1, so no word receives a mark.
  const int before_last = static_cast<int>(sentence.size()) - 2;
  std::int32_t mark = 0;
  if (last.Word == ".") {
    if (before_last >= 0) sentence[before_last].Intonation = kStatementEnd;
    return;
  }
  if (last.Word == "\xBF" || last.Word == "?") mark = kQuestion;  // ؟
  if (last.Word == "!") mark = kExclamation;
  if (mark == 0) return;
  bool question_word = false;
  for (int i = 0; i <= before_last; ++i) {
    if (sentence[i].Tags.Has(lexicon::TType::H6)) {
      sentence[i].Intonation = mark;
      question_word = true;
    }
  }
  if (!question_word && before_last >= 0) sentence[before_last].Intonation = mark;
}

}  // namespace relvo::analysis
