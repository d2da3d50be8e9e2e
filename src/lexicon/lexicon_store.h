// The dictionaries of one process, opened once and searched many times per
// sentence. Only headers and indexes are held in memory; each record is read
// from its file when asked for. Lookups report absence by false or an empty
// result, never by an exception. Calls must not overlap.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/ini_file.h"
#include "lexicon/lex_table.h"
#include "lexicon/lexicon_key.h"
#include "lexicon/records.h"
#include "lexicon/user_dictionary.h"

namespace relvo::lexicon {

// The switches of the settings that steer the lookups.
struct LexiconSwitches {
  bool tabdil_hamze = false;         // try hamza spellings of words not found
  bool tabdil_abbreviation = false;  // expand abbreviations
  bool tabdil_ebarat = false;        // mark fixed phrases
};

// The switches as the settings file gives them (integers, on when not 0).
LexiconSwitches ReadLexiconSwitches(const host::IniFile& settings,
                                    std::string_view section = "Setting");

class LexiconStore {
 public:
  explicit LexiconStore(LexiconSwitches switches = {}) : switches_(switches) {}
  void SetSwitches(LexiconSwitches switches) { switches_ = switches; }

  // Opens every table of `data_folder` (names matched without case).
  // Throws std::runtime_error "Cannot open file "PATH". REASON" when a
  // required table is missing.
  void OpenLexicon(const std::filesystem::path& data_folder);
  void CloseLexicon();

  // Words (the user dictionary first, then Words.Dat).
  bool FindWord(std::string_view word, TWordEntry& entry);
  TArrInt ListWordEntries(std::string_view word);
  // Entry numbers below 0 are user dictionary lines.
  bool ReadWordEntry(int number, TWordEntry& entry);

  // Verbs (the user dictionary first, then Afal.Dat); hidden forms are
  // never a result.
  bool FindVerb(std::string_view form, TVerbEntry& entry);
  bool FindVerbWithPrefix(std::string_view form, std::string_view before, TVerbEntry& entry);
  TArrInt ListVerbEntries(std::string_view form);
  bool ReadVerbEntry(int number, TVerbEntry& entry);

  // Cheap tests that tell, from the indexes alone, when a Find... lookup
  // cannot succeed (true does not promise that it will).
  bool MayFindWord(std::string_view word) const;
  bool MayFindVerb(std::string_view form) const;
  bool MayFindAffix(bool suffix, std::string_view affix) const;

  // Affixes: every reading (at most 15), or the reading the index names.
  bool FindSuffixes(std::string_view affix, TAffixSlots& slots);
  bool FindPrefixes(std::string_view affix, TAffixSlots& slots);
  bool FindSuffix(std::string_view affix, TAffixEntry& entry);
  bool FindPrefix(std::string_view affix, TAffixEntry& entry);

  bool FindVerbPair(std::string_view nonverbal, std::string_view infinitive, TVerbPairEntry& entry);
  bool FindWordPair(std::string_view first, std::string_view second, TWordPairEntry& entry);
  bool FindWordTwo(std::string_view before, std::string_view word, TWordTwoEntry& entry);
  // Every two-part word whose match text occurs in `text`.
  bool SearchWordTwo(std::string_view text, T2ArrWordREC& found);

  // Homograph rules and their context words.
  void ListWord2(std::string_view word, TArrInt& indexes, TArrInt& ids);
  bool ReadWord2(int index, TWord2Entry& entry);
  TArrInt ListWord2Links(std::int64_t id);
  bool ReadWord2Link(int index, TWord2LinkEntry& entry);

  bool ReadAbbreviation(int index, TAbbreviationEntry& entry);
  bool ReadPhrase(int index, TPhraseEntry& entry);
  bool FindPhraseAll(std::string_view token, TPhraseEntry& entry);
  bool FindUserEntry(std::string_view word, TUserEntry& entry) const;

  // Syllable units.
  bool FindSyllable(std::string_view key, TSyllableEntry& entry);
  std::string GetSyllableSound(std::string_view key);
  // One line per phoneme: name and its three values each raised by 75.
  std::string GetSyllablePho(std::string_view key);
  std::string GetSyllableLabel(std::string_view key);

  // Text substitutions, in place, on Windows-1256 text.
  void ExpandAbbreviations(std::string& text);
  void MarkPhrases(std::string& text);
  // Abbreviations, then phrases, each when its switch is on.
  void ApplyLexiconSubstitutions(std::string& text);

  int abbreviation_count() const { return abbreviation_count_; }
  int phrase_count() const { return phrase_count_; }
  const LexTable& words_table() const { return words_; }

 private:
  SearchResult SearchWords(std::string_view word);
  bool FindAffixes(LexTable& table, std::string_view affix, TAffixSlots& slots);
  int FirstEqualLine(const LexTable& table, std::string_view argument, int position) const;
  template <class Entry, class Field>
  bool FindPaired(LexTable& table, std::string_view key, std::string_view other, Field field,
                  Entry& entry);
  bool FindVerbSteps(std::string_view form, TVerbEntry& entry, bool& from_user);
  template <class Entry>
  TArrInt ListEntries(LexTable& table, std::string Entry::*field, std::string_view key);
  template <class Entry>
  bool ReadEntry(LexTable& table, int number, bool verb, Entry (*from_user)(const TUserEntry&),
                 Entry& entry);
  int SyllablePosition(std::string_view key);

  LexiconSwitches switches_;
  LexTable heja_, words_, pas_, pish_, afal_, afal2_, word_two_, abbreviations_, ebarat_,
      ebarat_all_, word_word_, frequency_, word2_, word2_links_;
  UserDictionary user_;
  std::vector<std::string> word_two_matches_;  // the match texts as Windows-1256
  int abbreviation_count_ = 0;
  int phrase_count_ = 0;
};

}  // namespace relvo::lexicon
