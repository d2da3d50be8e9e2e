/*
 * Builds the record of a word the dictionary lacks from its letter-to-phoneme reading alone, cut
 * to 254 characters.
 */
#include "analysis/unlisted_word.h"

#include "pronunciation/letter_to_phoneme.h"

namespace relvo::analysis {
namespace {
constexpr std::size_t kPronCapacity = 254;
}

TWordInfo BuildUnlistedWordRecord(std::string_view word, std::string_view cluster_vowel) {
  TWordInfo record = ClearedWordInfo();
  record.Pron = pronunciation::BareWordToPhonemes(word, cluster_vowel).substr(0, kPronCapacity);
  return record;
}

}  // namespace relvo::analysis
