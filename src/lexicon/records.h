// The entry records the dictionary lookups hand out, and the parts of an
// analysed word that carry them. Texts are Windows-1256, pronunciations ASCII
// phoneme letters. A value-initialised record is the cleared record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lexicon/tags.h"

namespace relvo::lexicon {

// Main word list (Words.Dat) and word entries of the user dictionary.
struct TWordEntry {
  std::int64_t own_number = 0;
  std::string word;
  std::string vowelled;
  TagSet tags;
  std::string pron;
  std::uint8_t preferred = 0;  // 1, with second_flag 0, marks the chosen homograph
  std::uint8_t second_flag = 0;
  std::uint8_t spare = 0;  // 0 in user entries
  bool IsPreferred() const { return preferred == 1 && second_flag == 0; }
  bool operator==(const TWordEntry&) const = default;
};

// One reading of a suffix (Pas1.Dat) or prefix (Pish1.Dat).
struct TAffixEntry {
  std::int64_t own_number = 0;
  std::string affix;
  std::string pron;
  std::uint8_t list_marker = 0;  // 1 found among suffixes, 2 among prefixes
  std::string vowelled;
  FeatureSet features;
  std::string further;
  TagSet attach_tags;  // classes of the host word it attaches to
  TagSet result_tags;  // class of the combined word
  bool operator==(const TAffixEntry&) const = default;
};

// One verb form (Afal.Dat) or a verb entry of the user dictionary.
struct TVerbEntry {
  std::int64_t own_number = 0;
  std::string form;
  std::string vowelled;
  std::string pron;  // begins "bi" or "na" when the form carries its prefix
  TagSet tags;
  std::string further;
  std::string infinitive;
  std::string infinitive_key;  // what a compound verb's light-verb key must equal
  std::uint8_t hidden = 0;     // hidden forms are never a lookup's result
  bool operator==(const TVerbEntry&) const = default;
};

// A compound verb: its non-verbal part and light verb (Afal2.Dat).
struct TVerbPairEntry {
  std::int64_t own_number = 0;
  std::string nonverbal;
  std::string pron;
  std::string light_infinitive;
  std::string light_key;
  bool operator==(const TVerbPairEntry&) const = default;
};

// A word written in two parts (Word_Two.Dat); its name is first + second.
struct TWordTwoEntry {
  std::string first;
  std::string second;
  std::string pron;
  TagSet tags;
  bool operator==(const TWordTwoEntry&) const = default;
};

struct TAbbreviationEntry {
  std::int64_t own_number = 0;
  std::string abbreviation;
  std::string expansion;
  bool operator==(const TAbbreviationEntry&) const = default;
};

// Ebarat.Dat: phrase as written and the token that replaces it.
// Ebarat_All.Dat: the token, its display and vowelled form, tags and pron.
struct TPhraseEntry {
  std::int64_t own_number = 0;
  std::string phrase;
  std::string token;
  TagSet tags;
  std::string pron;
  bool operator==(const TPhraseEntry&) const = default;
};

// Two words joined by "و" (Word_Word.Dat).
struct TWordPairEntry {
  std::int64_t own_number = 0;
  std::string first;
  std::string second;
  std::string pron1;
  std::string pron2;
  TagSet tags1;
  TagSet tags2;
  bool operator==(const TWordPairEntry&) const = default;
};

// A homograph rule: the head word and the reading to choose (Word2.Dat).
struct TWord2Entry {
  std::int64_t own_number = 0;  // low 32 bits identify the rule
  std::string head;
  std::string reading;
  bool operator==(const TWord2Entry&) const = default;
};

// A context word of a homograph rule (Word2_1.Dat).
struct TWord2LinkEntry {
  std::int64_t own_number = 0;
  std::int64_t rule_id = 0;
  std::string context;
  bool operator==(const TWord2LinkEntry&) const = default;
};

// A syllable unit (Heja.Dat).
struct TSyllableEntry {
  std::string label;
  std::string phonemes;  // names separated by ","
  std::string values1;   // integers separated by ","
  std::string values2;
  std::string values3;
  std::int64_t sound_offset = -1;  // -1: no recording
  std::int64_t sound_length = 0;   // stored size of the recording block
  bool operator==(const TSyllableEntry&) const = default;
};

// A line of the user dictionary.
struct TUserEntry {
  std::string word;
  std::string vowelled;
  std::string pron_form;  // a vowelled writing the phonemes are made from
  TagSet tags;
  std::string phonemes;
  bool operator==(const TUserEntry&) const = default;
};

inline constexpr std::size_t kAffixSlots = 15;
using TAffixSlots = std::array<TAffixEntry, kAffixSlots>;

// The readings of one affix as the slots hold them: up to the first empty
// slot.
inline std::vector<TAffixEntry> AffixList(const TAffixSlots& slots) {
  std::vector<TAffixEntry> readings;
  for (const TAffixEntry& slot : slots) {
    if (slot.affix.empty()) break;
    readings.push_back(slot);
  }
  return readings;
}

// What an analysed part carries from the lexicon; only the member of `kind`
// is filled.
struct TLexData {
  enum Kind : std::uint8_t { kAffixes = 0, kWord = 1, kVerb = 2, kWordTwo = 3 };
  std::string identifier;  // the caller's number, zero-padded to 7 digits
  std::uint8_t kind = kAffixes;
  // The readings of the affix (at most kAffixSlots): only the filled slots
  // are kept, as every word record carries a lexical block.
  std::vector<TAffixEntry> affixes;
  TWordEntry word;
  TVerbEntry verb;
  TWordTwoEntry word_two;
  bool operator==(const TLexData&) const = default;
};

// One part of an analysed word.
struct TInfo {
  std::string text;
  TagSet tags;
  std::string spare1;
  std::string spare2;
  TLexData lex;
  bool operator==(const TInfo&) const = default;
};

using TArrInfo = std::vector<TInfo>;
using TArrArrInfo = std::vector<TArrInfo>;
using TArrArrPasPishREC = std::vector<TAffixSlots>;
using T2ArrWordREC = std::vector<TWordTwoEntry>;
using TArrInt = std::vector<std::int32_t>;

}  // namespace relvo::lexicon
