/*
 * Runs the sentence passes in a fixed order and adds two small stages of its own: the Ezafe switch
 * and the final reading of words that still have none. The second run of ChooseHomographs depends
 * on the stems set before it.
 */
#include "analysis/sentence_passes.h"

#include "analysis/unlisted_word.h"

namespace relvo::analysis {
namespace {

constexpr std::string_view kVocativeEy = "\xC7\xED";  // اي

void RunHook(const std::function<void(Sentence&)>& hook, Sentence& sentence) {
  if (hook) hook(sentence);
}

void PlaceOrClearEzafe(Sentence& sentence, const PassSettings& settings, const PassHooks& hooks) {
  if (settings.Analyse_Kasre) {
    RunHook(hooks.place_ezafe, sentence);
    return;
  }
  // With Ezafe analysis off, every Kasreh flag is cleared so none is carried over from earlier
  // steps.
  for (TWordInfo& word : sentence) word.Kasreh = false;
}

}  // namespace

void PronounceRemainingWords(Sentence& sentence, std::string_view cluster_vowel) {
  for (TWordInfo& word : sentence) {
    // Fixed words and words that already have a reading are left alone, so this stage has to
    // follow every pass that sets Pron.
    if (word.Fixed || !word.Pron.empty()) continue;
    if (word.Word == kVocativeEy) {
      // The vocative particle gets a fixed reading and the N8 class instead of a letter-by-letter
      // reading.
      word.Pron = "wey";
      word.Tags = lexicon::TagSet{lexicon::TType::N8};
      continue;
    }
    word.Pron = BuildUnlistedWordRecord(word.Word, cluster_vowel).Pron;
    word.Tags = {};
  }
}

void RunSentencePasses(Sentence& sentence, lexicon::LexiconStore& store,
                       const PassSettings& settings, const PassHooks& hooks) {
  JoinArabicNames(sentence, store);
  JoinSuffixWords(sentence);
  JoinVerbPrefixes(sentence);
  ChooseHomographs(sentence, store);
  JoinTwoWordExpressions(sentence, store);
  ReadCompoundNonverbalParts(sentence, store);
  ReadCompoundVerbs(sentence, store);
  SetStemsAndInfinitives(sentence);
  // Now every stem is set, so context after a word counts too.
  ChooseHomographs(sentence, store);
  PlaceOrClearEzafe(sentence, settings, hooks);
  if (settings.Tabdil_Va_O) ReadVaAsO(sentence, store);
  JoinNumbersWithVa(sentence);
  PronounceRemainingWords(sentence, settings.Erab_NotFound);
  // Pauses and intonation come last, once every word has its reading and tags.
  RunHook(hooks.mark_pauses, sentence);
  RunHook(hooks.mark_intonation, sentence);
}

}  // namespace relvo::analysis
