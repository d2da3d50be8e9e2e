// Lookups of the affix, pair, two-part word, homograph-rule and phrase tables
// and of the user dictionary.
#include <algorithm>

#include "host/collation.h"
#include "lexicon/lexicon_key.h"
#include "lexicon/lexicon_store.h"

namespace relvo::lexicon {

namespace {

// In place: clearing by assignment would build fifteen records of strings.
void Clear(TAffixEntry& e) {
  e.own_number = 0;
  e.affix.clear();
  e.pron.clear();
  e.list_marker = 0;
  e.vowelled.clear();
  e.features = {};
  e.further.clear();
  e.attach_tags = {};
  e.result_tags = {};
}

}  // namespace

bool LexiconStore::FindAffixes(LexTable& table, std::string_view affix_in, TAffixSlots& slots) {
  // All slots are wiped first, so slots past the readings found stay empty and a miss leaves every
  // slot empty.
  for (TAffixEntry& slot : slots) Clear(slot);
  // Letters are unified before the search, and the neighbour tests below compare record texts with
  // this unified form, not with the caller's spelling.
  const std::string affix = UnifyLetters(affix_in);
  const SearchResult hit = SearchWideIndex(table.keys(), LexiconKey(affix));
  if (!hit.found) return false;
  std::size_t filled = 0;
  // Slot order is the hit first, then the equal records above it walking toward index 0, then
  // those below it; each walk stops at the first record whose text differs or once kAffixSlots
  // slots are full.
  slots[filled++] = table.Read<TAffixEntry>(hit.position).value_or(TAffixEntry{});
  for (int k = hit.position - 1; k >= 0 && filled < kAffixSlots; --k) {
    const TAffixEntry record = *table.Read<TAffixEntry>(k);
    if (record.affix != affix) break;
    slots[filled++] = record;
  }
  for (int k = hit.position + 1; k < table.count() && filled < kAffixSlots; ++k) {
    const TAffixEntry record = *table.Read<TAffixEntry>(k);
    if (record.affix != affix) break;
    slots[filled++] = record;
  }
  return true;
}

bool LexiconStore::FindSuffixes(std::string_view affix, TAffixSlots& slots) {
  return FindAffixes(pas_, affix, slots);
}

bool LexiconStore::FindPrefixes(std::string_view affix, TAffixSlots& slots) {
  return FindAffixes(pish_, affix, slots);
}

bool LexiconStore::FindSuffix(std::string_view affix, TAffixEntry& entry) {
  entry = {};
  // Unlike FindSuffixes, the affix goes to the key unchanged, without UnifyLetters, and only the
  // record at the hit is returned.
  const SearchResult hit = SearchWideIndex(pas_.keys(), LexiconKey(affix));
  if (!hit.found) return false;
  entry = pas_.Read<TAffixEntry>(hit.position).value_or(TAffixEntry{});
  return true;
}

bool LexiconStore::FindPrefix(std::string_view affix, TAffixEntry& entry) {
  entry = {};
  const std::vector<std::u16string>& keys = pish_.keys();
  // A linear scan in index order with collation comparison, returning the first key that collates
  // equal; no index search is made here.
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (host::CollateCompare(FromUtf16(keys[k]), affix) == 0) {
      entry = pish_.Read<TAffixEntry>(static_cast<int>(k)).value_or(TAffixEntry{});
      return true;
    }
  }
  return false;
}

// The first of the index lines equal to `argument` as written, from the
// search hit at `position` downwards.
int LexiconStore::FirstEqualLine(const LexTable& table, std::string_view argument,
                                 int position) const {
  // Lines are compared with the argument as written in UTF-16, not with its LexiconKey form; a hit
  // at 0, or one with no equal line above it, is returned unchanged.
  const std::u16string written = ToUtf16(argument);
  while (position > 0 && table.keys()[position - 1] == written) --position;
  return position;
}

// Among the records whose index line equals `key`, the one whose `field`
// equals `other`.
template <class Entry, class Field>
bool LexiconStore::FindPaired(LexTable& table, std::string_view key, std::string_view other,
                              Field field, Entry& entry) {
  const SearchResult hit = SearchWideIndex(table.keys(), LexiconKey(key));
  if (!hit.found) return false;
  const std::u16string written = ToUtf16(key);
  // Trace: equal lines at 4, 5 and 6 and a hit at 5 rewind to 4; records 4, 5 and 6 are then read
  // in turn until `field` equals `other`.
  int at = FirstEqualLine(table, key, hit.position);
  Entry record = table.template Read<Entry>(at).value_or(Entry{});
  while (at + 1 < table.count() && table.keys()[at + 1] == written && record.*field != other) {
    record = *table.template Read<Entry>(++at);
  }
  entry = record;
  // True only when the last record read sits on an equal line and its field matches; on false
  // `entry` still receives that last record, not an empty one.
  return table.keys()[at] == written && record.*field == other;
}

bool LexiconStore::FindVerbPair(std::string_view nonverbal, std::string_view infinitive,
                                TVerbPairEntry& entry) {
  // Cleared first because FindPaired leaves `entry` untouched when the index has no hit.
  entry = {};
  return FindPaired(afal2_, nonverbal, infinitive, &TVerbPairEntry::light_infinitive, entry);
}

bool LexiconStore::FindWordPair(std::string_view first, std::string_view second,
                                TWordPairEntry& entry) {
  entry = {};
  return FindPaired(word_word_, first, second, &TWordPairEntry::second, entry);
}

bool LexiconStore::FindWordTwo(std::string_view before, std::string_view word,
                               TWordTwoEntry& entry) {
  // Keyed by the second word; `before` is matched against each candidate's `first`. Unlike the two
  // pair lookups, `entry` is not cleared, so an index miss leaves the caller's value.
  return FindPaired(word_two_, word, before, &TWordTwoEntry::first, entry);
}

bool LexiconStore::SearchWordTwo(std::string_view text, T2ArrWordREC& found) {
  // `word_two_matches_` is read by position, so its j-th text belongs to record j of the two-part
  // table.
  for (std::size_t j = 0; j < word_two_matches_.size(); ++j) {
    const std::string& match = word_two_matches_[j];
    if (match.empty() || text.find(match) == std::string_view::npos) continue;
    found.push_back(word_two_.Read<TWordTwoEntry>(static_cast<int>(j)).value_or(TWordTwoEntry{}));
  }
  // `found` is appended to and never cleared, so true also results when the caller passed it
  // non-empty.
  return !found.empty();
}

void LexiconStore::ListWord2(std::string_view word_in, TArrInt& indexes, TArrInt& ids) {
  const std::string word = UnifyLetters(word_in);
  const SearchResult hit = SearchWideIndex(word2_.keys(), LexiconKey(word));
  if (!hit.found) return;
  // Adds record k when its head equals the unified word; returning false ends the walk that called
  // it.
  auto add = [&](int k) {
    const TWord2Entry record = *word2_.Read<TWord2Entry>(k);
    if (record.head != word) return false;
    indexes.push_back(k);
    ids.push_back(static_cast<std::int32_t>(record.own_number));
    return true;
  };
  // Downward from the hit inclusive, then upward from the one after it, so `indexes` lists the
  // hit, the equal records above it in reverse, then those below; neither list is cleared first.
  for (int k = hit.position; k >= 0 && add(k); --k) {
  }
  for (int k = hit.position + 1; k < word2_.count() && add(k); ++k) {
  }
}

bool LexiconStore::ReadWord2(int index, TWord2Entry& entry) {
  entry = {};
  const auto record = word2_.Read<TWord2Entry>(index);
  if (record) entry = *record;
  return record.has_value();
}

TArrInt LexiconStore::ListWord2Links(std::int64_t id) {
  TArrInt links;
  // A full scan of the link table in record order; every link whose rule_id equals `id` adds its
  // own number, narrowed to 32 bits.
  for (int k = 0; k < word2_links_.count(); ++k) {
    const TWord2LinkEntry record = *word2_links_.Read<TWord2LinkEntry>(k);
    if (record.rule_id == id) links.push_back(static_cast<std::int32_t>(record.own_number));
  }
  return links;
}

bool LexiconStore::ReadWord2Link(int index, TWord2LinkEntry& entry) {
  entry = {};
  const auto record = word2_links_.Read<TWord2LinkEntry>(index);
  if (record) entry = *record;
  return record.has_value();
}

bool LexiconStore::ReadAbbreviation(int index, TAbbreviationEntry& entry) {
  // Unlike ReadWord2, `entry` keeps its old value when the read fails.
  const auto record = abbreviations_.Read<TAbbreviationEntry>(index);
  if (record) entry = *record;
  return record.has_value();
}

bool LexiconStore::ReadPhrase(int index, TPhraseEntry& entry) {
  const auto record = ebarat_.Read<TPhraseEntry>(index);
  if (record) entry = *record;
  return record.has_value();
}

bool LexiconStore::FindPhraseAll(std::string_view token, TPhraseEntry& entry) {
  entry = {};
  const SearchResult hit = SearchWideIndex(ebarat_all_.keys(), LexiconKey(token));
  if (!hit.found) return false;
  entry = ebarat_all_.Read<TPhraseEntry>(hit.position).value_or(TPhraseEntry{});
  return true;
}

bool LexiconStore::FindUserEntry(std::string_view word, TUserEntry& entry) const {
  // On a miss `entry` is left as the caller passed it.
  const auto at = user_.Find(word);
  if (at) entry = user_.Entry(*at);
  return at.has_value();
}

}  // namespace relvo::lexicon
