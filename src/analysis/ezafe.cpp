#include "analysis/ezafe.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "analysis/ezafe_ending.h"
#include "analysis/ezafe_rules.h"
#include "pronunciation/letters.h"

namespace relvo::analysis {
namespace {

using lexicon::TInfo;
using lexicon::TLexData;
using lexicon::TType;

constexpr std::size_t kPronCapacity = 254;
constexpr std::size_t kFormCapacity = 50;

constexpr std::string_view kKhater = "\xCE\xC7\xD8\xD1";  // خاطر

void AppendCut(std::string& text, std::string_view tail, std::size_t capacity) {
  text += tail;
  text.resize(std::min(text.size(), capacity));
}

// The tags of the last entry whose chosen dictionary record is a word.
lexicon::TagSet LastWordEntryTags(const TWordInfo& word) {
  const auto it = std::find_if(word.Entries.rbegin(), word.Entries.rend(), [](const TInfo& entry) {
    return entry.lex.kind == TLexData::kWord && !entry.lex.word.word.empty();
  });
  return it == word.Entries.rend() ? lexicon::TagSet{} : it->tags;
}

// A noun or adjective after w[0] that is really a verb's stem.
bool NextIsVerbStem(const EzafeWindow& x) {
  return (Has(x.T(1), "N") || Has(x.T(1), "S")) && LastWordEntryTags(x.W(1)).Has(TType::N6) &&
         x.Verb(x.W(1).Stem);
}

// A final long vowel carries no Ezafe unless the setting writes a "ye".
bool EndsInBareLongVowel(const TWordInfo& word, bool add_kasre_vowel) {
  if (add_kasre_vowel) return false;
  const std::string& pron = word.Pron;
  return pron.ends_with('A') || pron.ends_with('u') ||
         (pron.ends_with('o') && word.Word.ends_with(pronunciation::kVav));
}

// Reasons that hold whatever the word's class. The last word of a sentence
// has nothing to link to; a word repeated at once is not linked to itself.
bool StopsBeforeClassRules(const EzafeWindow& x, const EzafeSettings& settings) {
  return !x.HasNext() || x.W(0).Word == x.W(1).Word || Has(x.T(0), "AB") || Has(x.T(0), "K1") ||
         Has(x.T(1), "K2") || NextIsVerbStem(x) ||
         EndsInBareLongVowel(x.W(0), settings.AddKasreVowel);
}

// "خاطر" before a verb drops the last sound of its reading.
bool IsKhaterBeforeVerb(const EzafeWindow& x) { return x.W(0).Word == kKhater && Has(x.T(1), "F"); }

void DecideWord(Sentence& sentence, int index, lexicon::LexiconStore& store,
                const EzafeSettings& settings) {
  TWordInfo& word = sentence[static_cast<std::size_t>(index)];
  EzafeWindow x(sentence, index, store);
  const bool allowed = word.Kasreh && !StopsBeforeClassRules(x, settings);
  if (IsKhaterBeforeVerb(x) && !word.Pron.empty()) {
    word.Pron.pop_back();
    x = EzafeWindow(sentence, index, store);
  }
  word.Kasreh = allowed && !x.T(0).empty() && ClassRulesAllowEzafe(x);
  if (!word.Kasreh) return;
  AppendCut(word.Pron, EzafeEnding(word.Word, word.Pron, settings.AddKasreVowel), kPronCapacity);
  AppendCut(word.Form, std::string_view(&pronunciation::kKasra, 1), kFormCapacity);
}

}  // namespace

EzafeSettings ReadEzafeSettings(const host::IniFile& settings, std::string_view section) {
  EzafeSettings ezafe;
  ezafe.Analyse_Kasre = settings.ReadInteger(section, kAnalyseKasre, 0) != 0;
  ezafe.AddKasreVowel = settings.ReadInteger(section, kAddKasreVowel, 0) != 0;
  return ezafe;
}

void PlaceEzafe(Sentence& sentence, lexicon::LexiconStore& store, const EzafeSettings& settings) {
  for (std::size_t i = 0; i < sentence.size(); ++i) {
    if (settings.Analyse_Kasre) {
      DecideWord(sentence, static_cast<int>(i), store, settings);
    } else {
      sentence[i].Kasreh = false;
    }
  }
}

}  // namespace relvo::analysis
