/*
 * Turns the tokens of one sentence into word records with spelling, pronunciation, tags and
 * dictionary entries. AnalyseWords walks the tokens, and BuildRecord routes each one to a fixed
 * record (symbol codes and foreign tokens), NumberRecord, the Ezafe rule, TypedRecord for
 * vowel-signed text, or AnalyseWord. AnalyseWord tries the dictionaries through LookUp and
 * otherwise the unlisted-word morphology. It may strip a trailing hamza or alef-tanvin and raise
 * hamza_ or tanvin_; Store adds their sounds to the record it keeps next and lowers the flags, so
 * the two must run for the same token in that order.
 */
#include "speech/word_records.h"

#include <cstdio>

#include "analysis/unlisted_word.h"
#include "pronunciation/unify.h"
#include "reading/numbers.h"
#include "speech/special_characters.h"

namespace relvo::speech {

using analysis::ClearedWordInfo;
using analysis::TWordInfo;
using lexicon::TInfo;
using lexicon::TLexData;

namespace {

constexpr char kZwnj = '\x9D';
constexpr char kKasra = '\xF6';
constexpr char kHamza = '\xC1';
constexpr char kVav = '\xE6';
constexpr char kPhraseMark = '\xFF';
constexpr std::string_view kAlefTanvin = "\xC7\xF0";  // اً
constexpr std::string_view kNumberJoiner = " \xE6 ";  // " و "
// Word and Form are cut to this many bytes.
constexpr std::size_t kWordCapacity = 50;

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Seven zero-padded digits: position 12 gives "0000012".
std::string Identifier(int position) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%07d", position);
  return digits;
}

// Characters a Persian or numeric word may start with; anything else (Latin
// letters, say) makes a token foreign to the Persian reader.
bool StartsLikeAWord(unsigned char c) {
  static constexpr std::string_view kAscii = "!\"#$%&()*+-./0123456789:<=>@[]^_|~";
  // Control bytes never start a word; other ASCII bytes only when listed, and bytes from 0x80 up
  // only when they fall in the three ranges or the table.
  if (c < 0x20) return false;
  if (c < 0x80) return kAscii.find(static_cast<char>(c)) != std::string_view::npos;
  static constexpr unsigned char kUpper[] = {0x81, 0x8B, 0x8D, 0x8E, 0x90, 0x9B, 0xA1, 0xAB,
                                             0xBA, 0xBB, 0xBF, 0xE1, 0xED, 0xF0, 0xF1, 0xF2,
                                             0xF3, 0xF5, 0xF6, 0xF8, 0xFA, 0xFF};
  if ((c >= 0xC1 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDF) || (c >= 0xE3 && c <= 0xE6)) return true;
  return std::find(std::begin(kUpper), std::end(kUpper), c) != std::end(kUpper);
}

// Fills the record and its first entry from a dictionary entry.
void Fill(TWordInfo& record, std::string_view token, std::string_view word, std::string_view form,
          lexicon::TagSet tags, std::string_view pron) {
  // Needs a record with at least one entry. Pron is kept whole while Word and Form are capped, and
  // the first entry keeps the token as it was seen.
  record.Word = std::string(word.substr(0, kWordCapacity));
  record.Form = std::string(form.substr(0, kWordCapacity));
  record.Tags = tags;
  record.Pron = std::string(pron);
  record.Entries.front().text = std::string(token);
  record.Entries.front().tags = tags;
}

// The headword and infinitive of the last entry that has them.
void FillStemAndInfinitive(TWordInfo& record) {
  // Later entries overwrite earlier ones, so the last qualifying entry wins; a verb's infinitive
  // is taken only when non-empty, and fields no entry provides are left as they were.
  for (const TInfo& entry : record.Entries) {
    if (entry.lex.kind == TLexData::kWord && !entry.lex.word.word.empty()) {
      record.Stem = entry.lex.word.word;
    }
    if (entry.lex.kind == TLexData::kVerb && !entry.lex.verb.form.empty()) {
      record.Stem = entry.lex.verb.form;
      if (!entry.lex.verb.infinitive.empty()) record.Infinitive = entry.lex.verb.infinitive;
    }
  }
}

}  // namespace

WordRecordBuilder::WordRecordBuilder(lexicon::LexiconStore& store, WordRecordSettings settings)
    : store_(store), settings_(std::move(settings)), morphology_(store, settings_.cluster_vowel) {}

analysis::Sentence WordRecordBuilder::AnalyseWords(std::vector<std::string>& tokens,
                                                   const std::function<bool()>& stop_requested) {
  // The flags are reset per call so none carries over from a previous sentence.
  hamza_ = tanvin_ = false;
  analysis::Sentence words;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // A stop request ends the walk; the records built so far are returned.
    if (stop_requested && stop_requested()) break;
    std::string& token = tokens[i];
    // A trailing zwnj is stripped and remembered; Store sets Kasreh only on tokens that did not
    // have it.
    const bool attached = !token.empty() && token.back() == kZwnj;
    if (attached) token.pop_back();
    // Tokens are rewritten in place (zwnj stripped, numbers spelled out, vowel signs removed), so
    // `before` is the previous token after its own processing.
    const std::string before = i > 0 ? tokens[i - 1] : std::string();
    Store(BuildRecord(token, static_cast<int>(i), before), attached, words);
  }
  return words;
}

TWordInfo WordRecordBuilder::BuildRecord(std::string& token, int position,
                                         std::string_view before) {
  lexicon::TWordEntry known;
  // A token is foreign only when it is one piece, starts with a byte no Persian or numeric word
  // starts with, and is not in the dictionary.
  const bool foreign = token.find(' ') == std::string::npos && !token.empty() &&
                       !StartsLikeAWord(static_cast<unsigned char>(token.front())) &&
                       !store_.FindWord(token, known);
  if (IsHtsSymbolCode(token) || foreign) {
    TWordInfo record = ClearedWordInfo();
    record.Word = token;
    record.Fixed = true;
    return record;
  }
  // A token starting with an ASCII digit is read as a number.
  if (!token.empty() && token.front() >= '0' && token.front() <= '9') {
    return NumberRecord(token, position, before);
  }
  const std::string without_kasra = token.size() > 1 ? token.substr(0, token.size() - 1) : "";
  // Only a kasra after an unvowelled stem counts; the pronunciation then gains a final 'e' unless
  // it already ends so, as "ketab" becoming "ketabe".
  if (token.size() > 1 && token.back() == kKasra && !pronunciation::HasVowelSigns(without_kasra)) {
    // A kasra typed at the end is the Ezafe.
    TWordInfo record = AnalyseWord(without_kasra, position, before);
    if (!EndsWith(record.Pron, "e")) record.Pron += 'e';
    return record;
  }
  // Unvowelled or single-byte tokens go to the dictionaries; anything else was typed with vowel
  // signs.
  if (!pronunciation::HasVowelSigns(token) || token.size() == 1) {
    return AnalyseWord(token, position, before);
  }
  return TypedRecord(token, position);
}

// A number: its words analysed one by one, their pronunciations joined, "و"
// read "o" (or "yo" after "si").
TWordInfo WordRecordBuilder::NumberRecord(std::string& token, int position,
                                          std::string_view before) {
  // The number is spelled out in words joined by kNumberJoiner, and the token itself is replaced
  // with that text.
  token = reading::ReadNumberText(token, kNumberJoiner);
  std::string pron;
  TWordInfo last = ClearedWordInfo();
  std::string_view rest = token;
  // Pieces are split at single spaces, and empty pieces from doubled spaces are skipped. A piece
  // pronounced "va" becomes "o", or "yo" right after a pronunciation ending in "si", so pieces
  // pronounced "si", "va", "do" join to "siyodo".
  while (!rest.empty()) {
    const std::size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
    if (word.empty()) continue;
    last = AnalyseWord(word, position, before);
    if (last.Pron == "va") {
      pron += EndsWith(pron, "si") ? "yo" : "o";
    } else {
      pron += last.Pron;
    }
  }
  // The result is the last piece's record with the joined pronunciation and the spelled-out text
  // as its word.
  last.Fixed = false;
  last.Pron = pron;
  last.Word = token.substr(0, kWordCapacity);
  return last;
}

// A token typed with vowel signs: the entry whose vowelled form is what
// was typed, else the one whose signs agree best.
TWordInfo WordRecordBuilder::TypedRecord(std::string& token, int position) {
  const std::string typed = token;
  // The token passed in is replaced with its unvowelled form while `typed` keeps what was written.
  token = pronunciation::RemoveVowelSigns(typed);
  TWordInfo record;
  std::vector<lexicon::TWordEntry> entries;
  for (const int n : store_.ListWordEntries(token)) {
    lexicon::TWordEntry entry;
    if (store_.ReadWordEntry(n, entry)) entries.push_back(entry);
  }
  // Each taken entry adds a dictionary entry whose word is the typed text and overwrites the
  // record's fields, so the last taken entry sets Word, Pron, Form and Tags.
  auto take = [&](lexicon::TWordEntry entry) {
    entry.word = typed;
    TInfo info;
    info.text = token;
    info.tags = entry.tags;
    info.lex.identifier = Identifier(position);
    info.lex.kind = TLexData::kWord;
    info.lex.word = entry;
    record.Entries.push_back(info);
    record.Word = entry.word.substr(0, kWordCapacity);
    record.Pron = entry.pron;
    record.Form = entry.vowelled.substr(0, kWordCapacity);
    record.Tags = entry.tags;
  };
  // Every entry whose vowelled form equals the typed text is taken.
  for (const auto& entry : entries) {
    if (entry.vowelled == typed) take(entry);
  }
  if (record.Entries.empty()) {
    // Otherwise the entry with the highest agreement is taken; a score of zero is never taken and
    // ties keep the earlier entry.
    int best = -1, best_score = 0;
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
      const int score = pronunciation::VowelSignAgreement(typed, entries[k].vowelled);
      if (score > best_score) best = k, best_score = score;
    }
    if (best >= 0) take(entries[best]);
  }
  // With no match at all, the unlisted-word builder reads the typed text.
  if (record.Entries.empty()) {
    record = analysis::BuildUnlistedWordRecord(typed, settings_.cluster_vowel);
    record.Form = record.Word = typed.substr(0, kWordCapacity);
  }
  record.Fixed = false;
  return record;
}

void WordRecordBuilder::Store(TWordInfo record, bool attached, analysis::Sentence& words) {
  // A record without a word is not kept.
  if (record.Word.empty()) return;
  // A word written in two parts replaces the record of its first part.
  if (record.Entries.front().lex.kind == TLexData::kWordTwo && !record.Fixed && !words.empty()) {
    words.pop_back();
  }
  record.Kasreh = !attached;
  // A stripped hamza adds "ye"; a stripped alef-tanvin is written back onto Word, adds "an" and
  // replaces the tags with G2 alone.
  if (hamza_) record.Pron += "ye";
  if (tanvin_) {
    record.Word += kAlefTanvin;
    record.Pron += "an";
    record.Tags = lexicon::TagSet{lexicon::TType::G2};
  }
  hamza_ = tanvin_ = false;
  FillStemAndInfinitive(record);
  words.push_back(std::move(record));
}

TWordInfo WordRecordBuilder::AnalyseWord(std::string_view token_in, int position,
                                         std::string_view before) {
  std::string token(token_in);
  lexicon::TWordEntry probe;
  // A trailing hamza is removed only when the whole token is not a dictionary word.
  if (!token.empty() && token.back() == kHamza && !store_.FindWord(token, probe)) {
    token.pop_back();
    hamza_ = true;
  }
  // The alef-tanvin is removed only when the token is unknown with it and known without it.
  if (EndsWith(token, kAlefTanvin) && !store_.FindWord(token, probe) &&
      store_.FindWord(token.substr(0, token.size() - 2), probe)) {
    token.resize(token.size() - 2);
    tanvin_ = true;
  }
  TWordInfo record = ClearedWordInfo();
  record.Entries.front().lex.identifier = Identifier(position);
  // When no dictionary knows the token, the morphology's record is returned instead.
  if (LookUp(token, before, record)) return record;
  return morphology_.AnalyseUnlisted(token, position);
}

// The dictionaries in their order; true when one of them knew the token.
bool WordRecordBuilder::LookUp(std::string_view token, std::string_view before, TWordInfo& record) {
  // The first lookup that succeeds wins, so the order decides between readings: phrase, user
  // entry, verb with a prefix read together with `before`, word, plain verb, lone affix, two-part
  // word, then a word with the conjunction attached. Phrase and user entries leave the entry's
  // kind unchanged.
  TLexData& lex = record.Entries.front().lex;
  // A phrase lookup needs tabdil_ebarat and phrase marks at both ends; the marks are stripped
  // before the search.
  if (settings_.tabdil_ebarat && token.size() >= 2 && token.front() == kPhraseMark &&
      token.back() == kPhraseMark) {
    lexicon::TPhraseEntry phrase;
    if (store_.FindPhraseAll(token.substr(1, token.size() - 2), phrase)) {
      Fill(record, token, phrase.token, phrase.token, phrase.tags, phrase.pron);
      return true;
    }
  }
  lexicon::TUserEntry user;
  if (store_.FindUserEntry(token, user)) {
    Fill(record, token, user.word, user.vowelled, user.tags, user.phonemes);
    return true;
  }
  lexicon::TVerbEntry verb;
  lexicon::TWordEntry word;
  auto take_verb = [&] {
    Fill(record, token, verb.form, verb.vowelled, verb.tags, verb.pron);
    lex.kind = TLexData::kVerb;
    lex.verb = verb;
    return true;
  };
  if (store_.FindVerbWithPrefix(token, before, verb)) return take_verb();
  if (store_.FindWord(token, word)) {
    Fill(record, token, word.word, word.vowelled, word.tags, word.pron);
    lex.kind = TLexData::kWord;
    lex.word = word;
    return true;
  }
  if (store_.FindVerb(token, verb)) return take_verb();
  if (LookUpAffix(token, record)) return true;
  lexicon::TWordTwoEntry two;
  if (store_.FindWordTwo(before, token, two)) {
    Fill(record, token, two.first + two.second, "", two.tags, two.pron);
    lex.kind = TLexData::kWordTwo;
    lex.word_two = two;
    return true;
  }
  return LookUpWithConjunction(token, record);
}

// The token is an affix written alone.
bool WordRecordBuilder::LookUpAffix(std::string_view token, TWordInfo& record) {
  // The cheap MayFindAffix check on both lists comes first; only then are the full lists read.
  if (!store_.MayFindAffix(true, token) && !store_.MayFindAffix(false, token)) return false;
  lexicon::TAffixSlots suffixes, prefixes;
  const bool suffix = store_.FindSuffixes(token, suffixes);
  const bool prefix = store_.FindPrefixes(token, prefixes);
  if (!suffix && !prefix) return false;
  // When both lists match, the prefix readings are kept, and each reading is marked 2 for a prefix
  // or 1 for a suffix.
  std::vector<lexicon::TAffixEntry> readings = lexicon::AffixList(prefix ? prefixes : suffixes);
  if (readings.empty()) return false;
  for (auto& reading : readings) reading.list_marker = prefix ? 2 : 1;
  const lexicon::TAffixEntry& first = readings.front();
  // Only an affix with a single reading in a single list says how it sounds.
  const bool one_reading = !(suffix && prefix) && readings.size() == 1;
  // The record takes the first reading's affix and vowelled form, and no tags.
  Fill(record, token, first.affix, first.vowelled, {}, one_reading ? first.pron : "");
  record.Entries.front().lex.kind = TLexData::kAffixes;
  record.Entries.front().lex.affixes = std::move(readings);
  return true;
}

// "و" written onto the word after or before it.
bool WordRecordBuilder::LookUpWithConjunction(std::string_view token, TWordInfo& record) {
  lexicon::TWordEntry word;
  // The leading conjunction is tried before the trailing one. Word stays the whole token; Form is
  // capped at 37 bytes in both cases, and Pron at 24 for the leading case and 23 for the trailing
  // one.
  if (token.size() > 1 && token.front() == kVav && store_.FindWord(token.substr(1), word)) {
    Fill(record, token, token, ("\xE6\xF3" + word.vowelled).substr(0, 37), word.tags,
         ("va" + word.pron).substr(0, 24));
    return true;
  }
  if (token.size() > 1 && token.back() == kVav &&
      store_.FindWord(token.substr(0, token.size() - 1), word)) {
    Fill(record, token, token, (word.vowelled + "\xE6\xF5").substr(0, 37), word.tags,
         (word.pron + "o").substr(0, 23));
    return true;
  }
  return false;
}

}  // namespace relvo::speech
