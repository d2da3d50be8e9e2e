// relvo lexicon find KIND KEY...: one lookup of the lexicon store.
#include <functional>
#include <iostream>
#include <map>
#include <memory>

#include "commands.h"
#include "lexicon/lexicon_key.h"
#include "lexicon/lexicon_store.h"
#include "lexicon/record_row.h"

namespace relvo::app {
namespace {

using lexicon::LexiconStore;
using lexicon::RecordRow;
using Keys = std::vector<std::string>;
using Print = std::function<void(const std::string&)>;

// A lookup: how many keys it takes, and what it prints; false when nothing
// was found.
struct Lookup {
  std::size_t keys;
  std::function<bool(LexiconStore&, const Keys&, const Print&)> run;
};

template <class Entry, class Find>
Lookup Single(std::size_t keys, Find find) {
  return {keys, [find](LexiconStore& store, const Keys& k, const Print& print) {
            Entry entry{};
            const bool found = find(store, k, entry);
            if (found) print(RecordRow(entry));
            return found;
          }};
}

template <class Entry, class List, class Read>
Lookup Listed(List list, Read read) {
  return {1, [list, read](LexiconStore& store, const Keys& k, const Print& print) {
            const lexicon::TArrInt numbers = (store.*list)(k[0]);
            for (const int number : numbers) {
              Entry entry{};
              if ((store.*read)(number, entry))
                print(std::to_string(number) + '\t' + RecordRow(entry));
            }
            return !numbers.empty();
          }};
}

Lookup AffixSlots(bool (LexiconStore::*find)(std::string_view, lexicon::TAffixSlots&)) {
  return {1, [find](LexiconStore& store, const Keys& k, const Print& print) {
            lexicon::TAffixSlots slots;
            if (!(store.*find)(k[0], slots)) return false;
            for (const auto& slot : slots) {
              if (!slot.affix.empty()) print(RecordRow(slot));
            }
            return true;
          }};
}

Lookup Text(std::string (LexiconStore::*get)(std::string_view)) {
  return {1, [get](LexiconStore& store, const Keys& k, const Print& print) {
            const std::string text = (store.*get)(k[0]);
            if (!text.empty()) print(text);
            return !text.empty();
          }};
}

const std::map<std::string, Lookup>& Lookups() {
  using namespace lexicon;
  static const std::map<std::string, Lookup> kLookups = {
      {"word", Single<TWordEntry>(1, [](auto& s, auto& k, auto& e) { return s.FindWord(k[0], e); })},
      {"words", Listed<TWordEntry>(&LexiconStore::ListWordEntries, &LexiconStore::ReadWordEntry)},
      {"verb", Single<TVerbEntry>(1, [](auto& s, auto& k, auto& e) { return s.FindVerb(k[0], e); })},
      {"verbs", Listed<TVerbEntry>(&LexiconStore::ListVerbEntries, &LexiconStore::ReadVerbEntry)},
      {"verb-prefix", Single<TVerbEntry>(2, [](auto& s, auto& k, auto& e) {
         return s.FindVerbWithPrefix(k[0], k[1], e);
       })},
      {"suffixes", AffixSlots(&LexiconStore::FindSuffixes)},
      {"prefixes", AffixSlots(&LexiconStore::FindPrefixes)},
      {"suffix", Single<TAffixEntry>(1, [](auto& s, auto& k, auto& e) { return s.FindSuffix(k[0], e); })},
      {"prefix", Single<TAffixEntry>(1, [](auto& s, auto& k, auto& e) { return s.FindPrefix(k[0], e); })},
      {"verb-pair", Single<TVerbPairEntry>(2, [](auto& s, auto& k, auto& e) {
         return s.FindVerbPair(k[0], k[1], e);
       })},
      {"word-pair", Single<TWordPairEntry>(2, [](auto& s, auto& k, auto& e) {
         return s.FindWordPair(k[0], k[1], e);
       })},
      {"word-two", Single<TWordTwoEntry>(2, [](auto& s, auto& k, auto& e) {
         return s.FindWordTwo(k[0], k[1], e);
       })},
      {"search-word-two", {1, [](LexiconStore& s, const Keys& k, const Print& print) {
         T2ArrWordREC found;
         const bool any = s.SearchWordTwo(k[0], found);
         for (const auto& entry : found) print(RecordRow(entry));
         return any;
       }}},
      {"word2", {1, [](LexiconStore& s, const Keys& k, const Print& print) {
         TArrInt indexes, ids;
         s.ListWord2(k[0], indexes, ids);
         for (std::size_t i = 0; i < indexes.size(); ++i) {
           TWord2Entry rule;
           s.ReadWord2(indexes[i], rule);
           std::string context;
           for (const int link : s.ListWord2Links(ids[i])) {
             TWord2LinkEntry entry;
             if (s.ReadWord2Link(link, entry)) context += (context.empty() ? "" : "|") + entry.context;
           }
           print(RecordRow(rule) + '\t' + context);
         }
         return !indexes.empty();
       }}},
      {"phrase-all", Single<TPhraseEntry>(1, [](auto& s, auto& k, auto& e) {
         return s.FindPhraseAll(k[0], e);
       })},
      {"user", {1, [](LexiconStore& s, const Keys& k, const Print& print) {
         TUserEntry e;
         if (!s.FindUserEntry(k[0], e)) return false;
         print(e.word + '\t' + e.vowelled + '\t' + e.pron_form + '\t' + PrintTags(e.tags) + '\t' +
               e.phonemes);
         return true;
       }}},
      {"syllable", Single<TSyllableEntry>(1, [](auto& s, auto& k, auto& e) {
         return s.FindSyllable(k[0], e);
       })},
      {"pho", Text(&LexiconStore::GetSyllablePho)},
      {"label", Text(&LexiconStore::GetSyllableLabel)},
      {"sound", {1, [](LexiconStore& s, const Keys& k, const Print& print) {
         const std::string sound = s.GetSyllableSound(k[0]);
         if (!sound.empty()) print(std::to_string(sound.size()) + " bytes");
         return !sound.empty();
       }}},
  };
  return kLookups;
}

struct FindOptions {
  std::string kind;
  std::vector<std::string> keys;
};

void RunFind(const FindOptions& find, const CommonOptions& common) {
  const auto it = Lookups().find(find.kind);
  if (it == Lookups().end()) throw CommandError("lexicon find: unknown kind '" + find.kind + "'");
  if (find.keys.size() != it->second.keys) {
    throw CommandError("lexicon find " + find.kind + ": expects " +
                       std::to_string(it->second.keys) + " key(s)");
  }
  // The front-end looks up unified text; some lookups (the pairs and
  // two-word expressions) compare their keys as given.
  Keys keys;
  for (std::size_t i = 0; i < find.keys.size(); ++i) {
    keys.push_back(
        lexicon::UnifyLetters(TextArgument(find.keys[i], "KEY " + std::to_string(i + 1))));
  }
  LexiconStore store(lexicon::ReadLexiconSwitches(LoadSettings(common)));
  store.OpenLexicon(DataFolder(common));
  const bool found =
      it->second.run(store, keys, [&](const std::string& line) { PrintLine(line, common); });
  if (!found) throw CommandError("not found");
}

}  // namespace

void AddLexiconFindCommand(CLI::App& lexicon, const CommonOptions& common) {
  auto find = std::make_shared<FindOptions>();
  CLI::App* cmd = lexicon.add_subcommand("find", "runs one lookup of the dictionaries");
  cmd->add_option("KIND", find->kind, "the lookup")->required();
  cmd->add_option("KEY", find->keys, "its keys")->required();
  cmd->footer(
      "KIND and KEYs: word W, words W (every entry number and record), verb F, verbs F, "
      "verb-prefix FORM BEFORE, suffixes A, prefixes A (every reading), suffix A, prefix A, "
      "verb-pair NONVERBAL INFINITIVE, word-pair FIRST SECOND, word-two BEFORE WORD, "
      "search-word-two TEXT, word2 HEAD (each rule with its context words joined by |), "
      "phrase-all TOKEN, user W, syllable KEY, pho KEY, label KEY, sound KEY.\n"
      "Prints each record found as one tab-separated line of its fields in file order (numbers "
      "in decimal, tags as tag text); pho prints its phoneme lines, label the label, sound the "
      "recording's size. Nothing found: 'relvo: not found' on standard error, exit status 1. "
      "Keys are unified as the front-end unifies text (one kaf, yeh and heh). Settings "
      "Setting.Tabdil_Hamze and the data folder (--data) apply.");
  cmd->callback([find, &common] { RunFind(*find, common); });
}

}  // namespace relvo::app
