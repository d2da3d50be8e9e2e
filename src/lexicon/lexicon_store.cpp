// Opening the store, and the word and verb lookups.
#include "lexicon/lexicon_store.h"

#include <algorithm>

#include "host/ini_file.h"
#include "lexicon/lexicon_key.h"

namespace relvo::lexicon {
namespace {

// How far the walks from a search hit go looking for the record of the word.
constexpr int kWordWalkSteps = 11;

constexpr char kAlef = '\xC7';
constexpr char kVav = '\xE6';
constexpr char kYeh = '\xED';

std::string ReplaceAll(std::string_view text, char from, char to) {
  std::string out(text);
  for (char& c : out) {
    if (c == from) c = to;
  }
  return out;
}

std::string ReplaceFirst(std::string_view text, char from, char to) {
  std::string out(text);
  if (const auto at = out.find(from); at != std::string::npos) out[at] = to;
  return out;
}

// The hamza spellings to try, in order, for a word the list lacks.
std::vector<std::string> HamzaVariants(const std::string& word) {
  // Each letter present gives its variants in a fixed order. The alef gives two all-occurrence
  // replacements, the other two letters an all-occurrence and a first-occurrence one. Two fixed
  // words get no alef variants. A word with a single vav gets the same variant twice.
  std::vector<std::string> variants;
  if (word.find(kAlef) != std::string::npos && word != "\xD4\xC7\xE4" && word != "\xE3\xC7\xE4") {
    variants.push_back(ReplaceAll(word, kAlef, '\xC3'));  // أ
    variants.push_back(ReplaceAll(word, kAlef, '\xC5'));  // إ
  }
  if (word.find(kVav) != std::string::npos) {
    variants.push_back(ReplaceAll(word, kVav, '\xC4'));  // ؤ
    variants.push_back(ReplaceFirst(word, kVav, '\xC4'));
  }
  if (word.find(kYeh) != std::string::npos) {
    variants.push_back(ReplaceAll(word, kYeh, '\xC6'));  // ئ
    variants.push_back(ReplaceFirst(word, kYeh, '\xC6'));
  }
  return variants;
}

void OpenTable(LexTable& table, const std::filesystem::path& folder, std::string_view name,
               IndexKind kind, std::size_t record_size) {
  table.Open(host::ResolveCaseInsensitive(folder, name), kind, record_size);
}

}  // namespace

LexiconSwitches ReadLexiconSwitches(const host::IniFile& settings, std::string_view section) {
  LexiconSwitches switches;
  // Any nonzero integer turns a switch on, and a missing key reads as 0, off.
  switches.tabdil_hamze = settings.ReadInteger(section, "Tabdil_Hamze", 0) != 0;
  switches.tabdil_abbreviation = settings.ReadInteger(section, "Tabdil_Abbreviation", 0) != 0;
  switches.tabdil_ebarat = settings.ReadInteger(section, "Tabdil_Ebarat", 0) != 0;
  return switches;
}

void LexiconStore::OpenLexicon(const std::filesystem::path& data_folder) {
  CloseLexicon();
  const auto& f = data_folder;
  // Open throws for a table it cannot open, which ends OpenLexicon with the tables before it left
  // open.
  OpenTable(heja_, f, "Heja.Dat", IndexKind::kNarrow, kSyllableEntrySize);
  OpenTable(words_, f, "Words.Dat", IndexKind::kWide, kWordEntrySize);
  OpenTable(pas_, f, "Pas1.Dat", IndexKind::kWide, kAffixEntrySize);
  OpenTable(pish_, f, "Pish1.Dat", IndexKind::kWide, kAffixEntrySize);
  OpenTable(afal_, f, "Afal.Dat", IndexKind::kWide, kVerbEntrySize);
  OpenTable(afal2_, f, "Afal2.Dat", IndexKind::kWide, kVerbPairEntrySize);
  OpenTable(word_two_, f, "Word_Two.Dat", IndexKind::kWordTwo, kWordTwoEntrySize);
  user_.Load(host::ResolveCaseInsensitive(f, "User.DIC"));
  OpenTable(abbreviations_, f, "Abberviation.Dat", IndexKind::kWide, kAbbreviationEntrySize);
  OpenTable(ebarat_, f, "Ebarat.Dat", IndexKind::kWide, kPhraseEntrySize);
  abbreviation_count_ = abbreviations_.count();
  phrase_count_ = ebarat_.count();
  OpenTable(ebarat_all_, f, "Ebarat_All.Dat", IndexKind::kWide, kPhraseEntrySize);
  OpenTable(word_word_, f, "Word_Word.Dat", IndexKind::kWide, kWordPairEntrySize);
  // The frequency table is the only one checked for existence first; when it is missing,
  // frequency_ stays closed.
  if (const auto frequency = host::ResolveCaseInsensitive(f, "Words_Frequency.Dat");
      std::filesystem::exists(frequency)) {
    frequency_.Open(frequency, IndexKind::kWide, 0);
  }
  OpenTable(word2_, f, "Word2.Dat", IndexKind::kWide, kWord2EntrySize);
  OpenTable(word2_links_, f, "Word2_1.Dat", IndexKind::kWide, kWord2LinkEntrySize);
  // The second index of Word_Two.Dat is kept converted to Windows-1256.
  for (const std::u16string& line : word_two_.match_lines()) {
    word_two_matches_.push_back(FromUtf16(line));
  }
}

void LexiconStore::CloseLexicon() {
  user_.Clear();
  // frequency_ is closed too, which is harmless when it was never opened.
  for (LexTable* table :
       {&word_two_, &afal2_, &afal_, &pish_, &pas_, &words_, &heja_, &frequency_, &abbreviations_,
        &ebarat_, &ebarat_all_, &word_word_, &word2_, &word2_links_}) {
    table->Close();
  }
  word_two_matches_.clear();
  abbreviation_count_ = 0;
  phrase_count_ = 0;
}

SearchResult LexiconStore::SearchWords(std::string_view word) {
  return SearchWideIndex(words_.keys(), LexiconKey(word));
}

bool LexiconStore::MayFindWord(std::string_view word_in) const {
  const std::string word = UnifyLetters(word_in);
  auto in_index = [&](const std::string& w) {
    return SearchWideIndex(words_.keys(), LexiconKey(w)).found;
  };
  // Hamza variants are tried only in the index, never in the user dictionary, and only when the
  // switch is on.
  if (user_.Find(word) || in_index(word)) return true;
  if (!switches_.tabdil_hamze) return false;
  const auto variants = HamzaVariants(word);
  return std::any_of(variants.begin(), variants.end(), in_index);
}

bool LexiconStore::MayFindVerb(std::string_view form_in) const {
  const std::string form = UnifyLetters(form_in);
  return user_.Find(form) || SearchWideIndex(afal_.keys(), LexiconKey(form)).found;
}

bool LexiconStore::MayFindAffix(bool suffix, std::string_view affix) const {
  return SearchWideIndex((suffix ? pas_ : pish_).keys(), LexiconKey(affix)).found;
}

bool LexiconStore::FindWord(std::string_view word_in, TWordEntry& entry) {
  std::string word = UnifyLetters(word_in);
  // A user entry wins only when it is not a verb; a user verb falls through to the index.
  if (const auto at = user_.Find(word)) {
    const TUserEntry user = user_.Entry(*at);
    if (!UserDictionary::IsVerb(user)) {
      entry = UserDictionary::AsWordEntry(user);
      return true;
    }
  }
  // Variants are tried in order only after the word itself misses. The first variant that hits
  // replaces word, so the record comparisons below use its spelling.
  SearchResult hit = SearchWords(word);
  if (!hit.found && switches_.tabdil_hamze) {
    for (const std::string& variant : HamzaVariants(word)) {
      hit = SearchWords(variant);
      if (hit.found) {
        word = variant;
        break;
      }
    }
  }
  if (!hit.found) return false;

  // The index may land beside the record of the word itself.
  int p = hit.position;
  // The walk reads up to 11 records below p and then, if none matched, up to 11 above, stopping at
  // the first record whose word matches. With a hit at 40, it reads 39 down to 29, then 41 up to
  // 51. A failed read keeps the record read before it.
  TWordEntry record = words_.Read<TWordEntry>(p).value_or(TWordEntry{});
  for (int step = 1; record.word != word && step <= kWordWalkSteps && p - step > 0; ++step) {
    record = words_.Read<TWordEntry>(p - step).value_or(record);
    if (record.word == word) p -= step;
  }
  for (int step = 1; record.word != word && step <= kWordWalkSteps && p + step < words_.count();
       ++step) {
    record = words_.Read<TWordEntry>(p + step).value_or(record);
    if (record.word == word) p += step;
  }

  // Prefer the reading marked as preferred among the homographs.
  const TWordEntry held = record;
  int at = p;
  // The backward walk stops at a preferred reading, at a record of another word, or at record 0.
  auto stops = [&](const TWordEntry& r) { return r.IsPreferred() || r.word != word; };
  while (!stops(record) && at > 0) record = *words_.Read<TWordEntry>(--at);
  // If the backward walk ended on no preferred reading of this word, reading resumes forward from
  // where it stopped, under the same stop rule. If that also finds none, the held record is
  // returned.
  if (!(record.IsPreferred() && record.word == word)) {
    record = held;
    // Up to and including the last record: a preferred reading stored last is
    // still the preferred one.
    while (at + 1 < words_.count()) {
      record = *words_.Read<TWordEntry>(++at);
      if (stops(record)) break;
    }
    if (!(record.IsPreferred() && record.word == word)) record = held;
  }
  entry = record;
  // False when no record of the word or of its chosen variant was reached.
  return entry.word == word;
}

bool LexiconStore::FindVerbSteps(std::string_view form_in, TVerbEntry& entry, bool& from_user) {
  const std::string form = UnifyLetters(form_in);
  from_user = false;
  if (const auto at = user_.Find(form)) {
    const TUserEntry user = user_.Entry(*at);
    if (UserDictionary::IsVerb(user)) {
      entry = UserDictionary::AsVerbEntry(user);
      from_user = true;
      return true;
    }
  }
  const SearchResult hit = SearchWideIndex(afal_.keys(), LexiconKey(form));
  if (!hit.found) return false;
  // A hidden record of the form is passed over while the walks look for a visible one of the same
  // form.
  auto passes = [&](const TVerbEntry& r) { return r.form == form && r.hidden != 0; };
  int at = hit.position;
  TVerbEntry record = afal_.Read<TVerbEntry>(at).value_or(TVerbEntry{});
  const TVerbEntry held = record;
  while (passes(record) && at > 0) record = *afal_.Read<TVerbEntry>(--at);
  // If neither walk reaches a visible record of the form, entry gets the first record read and the
  // result is false.
  if (!(record.form == form && record.hidden == 0)) {
    record = held;
    while (passes(record) && at + 1 < afal_.count()) record = *afal_.Read<TVerbEntry>(++at);
    if (!(record.form == form && record.hidden == 0)) record = held;
  }
  entry = record;
  return entry.form == form && entry.hidden == 0;
}

bool LexiconStore::FindVerb(std::string_view form, TVerbEntry& entry) {
  bool from_user = false;
  return FindVerbSteps(form, entry, from_user);
}

bool LexiconStore::FindVerbWithPrefix(std::string_view form, std::string_view before,
                                      TVerbEntry& entry) {
  bool from_user = false;
  const bool found = FindVerbSteps(form, entry, from_user);
  // User verbs and misses are returned unchanged; the tag rules below apply only to index records.
  if (from_user || !found) return found;
  // rfind(x, 0) == 0 tests whether the pronunciation starts with x.
  const bool prefixed = entry.pron.rfind("bi", 0) == 0 || entry.pron.rfind("na", 0) == 0;
  const bool after_mi = before == "\xE3\xED" || before == "\xE4\xE3\xED";  // مي, نمي
  // A verb whose tags are exactly F10 is never accepted here. One tagged exactly F2 is accepted
  // only when its pronunciation starts with bi or na, or when the preceding word is one of the two
  // listed.
  return entry.tags != TagSet{TType::F10} &&
         (entry.tags != TagSet{TType::F2} || prefixed || after_mi);
}

// Entry numbers of `key`: its user line (as -(line+1)), then the records
// around the index hit whose `field` equals it.
template <class Entry>
TArrInt LexiconStore::ListEntries(LexTable& table, std::string Entry::*field,
                                  std::string_view key_in) {
  const std::string key = UnifyLetters(key_in);
  TArrInt numbers;
  if (const auto at = user_.Find(key)) numbers.push_back(-(*at + 1));
  const SearchResult hit = SearchWideIndex(table.keys(), LexiconKey(key));
  if (!hit.found) return numbers;
  auto equal = [&](int k) { return (*table.template Read<Entry>(k)).*field == key; };
  // The hit and the records below it come first, in descending order, then those above it in
  // ascending order. A hit at 7 with matches from 5 to 9 lists 7, 6, 5, 8, 9.
  for (int k = hit.position; k >= 0 && equal(k); --k) numbers.push_back(k);
  for (int k = hit.position + 1; k < table.count() && equal(k); ++k) numbers.push_back(k);
  return numbers;
}

// A record by entry number; user lines give only entries of their own kind.
template <class Entry>
bool LexiconStore::ReadEntry(LexTable& table, int number, bool verb,
                             Entry (*from_user)(const TUserEntry&), Entry& entry) {
  if (number < 0) {
    const int line = -number - 1;
    // A number past the end of the user dictionary reads as not found.
    if (line >= user_.size()) return false;
    const TUserEntry user = user_.Entry(line);
    // A user verb asked for as a word, or a user word asked for as a verb, is rejected.
    if (UserDictionary::IsVerb(user) != verb) return false;
    entry = from_user(user);
    return true;
  }
  const auto record = table.template Read<Entry>(number);
  // Read gives nothing for a number outside the table, so entry is left unchanged.
  if (record) entry = *record;
  return record.has_value();
}

TArrInt LexiconStore::ListWordEntries(std::string_view word) {
  return ListEntries(words_, &TWordEntry::word, word);
}

bool LexiconStore::ReadWordEntry(int number, TWordEntry& entry) {
  return ReadEntry(words_, number, false, &UserDictionary::AsWordEntry, entry);
}

TArrInt LexiconStore::ListVerbEntries(std::string_view form) {
  return ListEntries(afal_, &TVerbEntry::form, form);
}

bool LexiconStore::ReadVerbEntry(int number, TVerbEntry& entry) {
  return ReadEntry(afal_, number, true, &UserDictionary::AsVerbEntry, entry);
}

}  // namespace relvo::lexicon
