// The passes that join neighbouring words: Arabic name phrases, suffixes and
// verb prefixes written apart, and numbers joined by "va".
#include <algorithm>
#include <array>
#include <string_view>

#include "analysis/affix_readings.h"
#include "analysis/pass_support.h"
#include "analysis/sentence_passes.h"

namespace relvo::analysis {
namespace {

using lexicon::TAffixEntry;
using lexicon::TagSet;
using lexicon::TType;
using passes::Cut;
using passes::kPronCapacity;
using passes::kWordCapacity;
using passes::TagText;

constexpr std::string_view kIbn = "\xC7\xC8\xE4";        // ابن
constexpr std::string_view kKasra = "\xF6";              // ِ
constexpr std::string_view kMi = "\xE3\xED";             // مي
constexpr std::string_view kNemi = "\xE4\xE3\xED";       // نمي
constexpr std::string_view kTavan = "\xCA\xE6\xC7\xE4";  // توان

struct Reading {
  std::string_view word;
  std::string_view pron;
};

// Words that read as one name with a following "ال" word.
constexpr std::array<Reading, 9> kKunyaWords = {{
    {"\xC7\xC8\xC7", "waba"},  // ابا
    {"\xC7\xC8\xE6", "wabo"},  // ابو
    {"\xC7\xC8\xED", "wabe"},  // ابي
    {"\xC7\xCE\xC7", "waxa"},  // اخا
    {"\xC7\xCE\xE6", "waxo"},  // اخو
    {"\xC7\xCE\xED", "waxe"},  // اخي
    {"\xD0\xC7", "za"},        // ذا
    {"\xD0\xE6", "zo"},        // ذو
    {"\xD0\xED", "ze"},        // ذي
}};

// The suffixes a preparation step may have split off after a joining space.
constexpr std::string_view kAt = "\xC7\xCA";  // ات
constexpr std::string_view kAm = "\xC7\xE3";  // ام
constexpr std::array<std::string_view, 11> kDetachedSuffixes = {
    kAt,
    kAm,
    "\xC7\xD4",      // اش
    "\xC7\xED",      // اي
    "\xC7\xED\xE3",  // ايم
    "\xC7\xED\xCF",  // ايد
    "\xC7\xE4\xCF",  // اند
    "\xE3\xC7\xE4",  // مان
    "\xD4\xC7\xE4",  // شان
    "\xE5\xC7",      // ها
    "\xED\xED",      // يي
};

bool HasNounClass(const TWordInfo& word) {
  const std::string tags = TagText(word);
  return Has(tags, "N");
}

// The previous word, "ابن" and the next become one name in the previous.
bool JoinIbn(Sentence& sentence, std::size_t i, lexicon::LexiconStore& store) {
  if (sentence[i].Word != kIbn || i == 0 || i + 1 >= sentence.size()) return false;
  TWordInfo& previous = sentence[i - 1];
  if (!HasNounClass(previous)) return false;
  const TWordInfo& next = sentence[i + 1];
  previous.Word =
      Cut(previous.Word + std::string(kKasra) + std::string(kIbn) + next.Word, kWordCapacity);
  previous.Pron = Cut(previous.Pron + "ebne" + passes::ArticlePron(next, store), kPronCapacity);
  previous.Tags = TagSet{TType::N3};
  passes::RemoveWord(sentence, i + 1);
  passes::RemoveWord(sentence, i);
  return true;
}

// "ابو" and the like before an "ال" word become one name.
void JoinKunya(Sentence& sentence, std::size_t i, lexicon::LexiconStore& store) {
  if (i + 1 >= sentence.size() || !passes::HasArticle(sentence[i + 1].Word)) return;
  TWordInfo& first = sentence[i];
  const TWordInfo& second = sentence[i + 1];
  for (const Reading& kunya : kKunyaWords) {
    if (first.Word != kunya.word) continue;
    lexicon::TWordTwoEntry listed;
    if (store.FindWordTwo(first.Word, second.Word, listed)) return;
    first.Word = Cut(first.Word + second.Word, kWordCapacity);
    first.Pron = Cut(std::string(kunya.pron) + passes::ArticlePron(second, store), kPronCapacity);
    first.Tags = TagSet{TType::N3};
    passes::RemoveWord(sentence, i + 1);
    return;
  }
}

// A noun-or-verb spelling after a Z2 word or before "را" is the noun.
void PreferNounReading(Sentence& sentence, std::size_t i, lexicon::LexiconStore& store) {
  TWordInfo& word = sentence[i];
  if (!passes::IsNounOrVerbSpelling(word.Word)) return;
  if (!Has(TagText(word), "F")) return;
  const bool after_z2 = Has(PrintTags(WordAt(sentence, static_cast<int>(i) - 1).Tags), "Z2");
  const bool before_ra = WordAt(sentence, static_cast<int>(i) + 1).Word == passes::kRa;
  lexicon::TWordEntry record;
  if (!(after_z2 || before_ra) || !store.FindWord(word.Word, record)) return;
  word.Word = record.word;
  word.Form = record.vowelled;
  word.Tags = record.tags;
  word.Pron = record.pron;
  word.Entries.front().lex.kind = lexicon::TLexData::kWord;
  word.Entries.front().lex.word = record;
}

bool AcceptsHost(const TAffixEntry& reading, const TWordInfo& host) {
  return lexicon::AnyTagIn(lexicon::TagList(reading.attach_tags), host.Tags);
}

bool SuitsSuffix(std::string_view suffix, const TAffixEntry& reading, const TWordInfo& host) {
  if (suffix == kAt) {
    const bool vowel_end =
        host.Pron.ends_with('h') || host.Pron.ends_with('i') || host.Word.ends_with('\xE5');  // ه
    return reading.features == lexicon::FeatureSet{lexicon::Feature::sh2} && vowel_end;
  }
  if (suffix == kAm) return reading.list_marker != 2;
  return true;
}

// The reading of a detached suffix word that joins onto `host`, or null.
const TAffixEntry* DetachedSuffixReading(const TWordInfo& word, const TWordInfo& host) {
  if (word.Fixed || word.Entries.empty()) return nullptr;
  const lexicon::TLexData& lex = word.Entries.front().lex;
  if (lex.kind != lexicon::TLexData::kAffixes || lex.affixes.empty()) return nullptr;
  if (lex.affixes.front().affix.empty() || lex.affixes.front().list_marker != 1) return nullptr;
  if (std::find(kDetachedSuffixes.begin(), kDetachedSuffixes.end(), word.Word) ==
      kDetachedSuffixes.end()) {
    return nullptr;
  }
  // As inside a word, a vowel-final host skips readings that begin with a
  // vowel: خانه‌مان is xAnemAn, not xAneemAn.
  for (const TAffixEntry& reading : lex.affixes) {
    if (AcceptsHost(reading, host) && SuitsSuffix(word.Word, reading, host) &&
        SuffixHiatusPasses(host.Pron, reading.pron)) {
      return &reading;
    }
  }
  return nullptr;
}

// Joins the verb prefix at `i` into the word after it.
bool JoinVerbPrefix(Sentence& sentence, std::size_t i) {
  if (i + 1 >= sentence.size()) return false;
  const TWordInfo& prefix = sentence[i];
  TWordInfo& verb = sentence[i + 1];
  const bool mi = prefix.Word == kMi || prefix.Pron == "mi";
  const bool nemi = prefix.Word == kNemi || prefix.Pron == "nemi";
  if (!mi && !nemi) return false;
  const bool before_tavan = verb.Word == kTavan;
  if (!before_tavan && !Has(TagText(verb), "F")) return false;
  verb.Word = Cut(std::string(mi ? kMi : kNemi) + verb.Word, kWordCapacity);
  verb.Pron = Cut(std::string(mi ? "mi" : "nemi") + verb.Pron, kPronCapacity);
  if (before_tavan && mi) verb.Tags = TagSet{TType::F6};
  passes::RemoveWord(sentence, i);
  return true;
}

}  // namespace

void JoinArabicNames(Sentence& sentence, lexicon::LexiconStore& store) {
  for (std::size_t i = 0; i < sentence.size();) {
    // After a join the word at `i` is the one after the name; look at it next.
    if (JoinIbn(sentence, i, store)) continue;
    JoinKunya(sentence, i, store);
    PreferNounReading(sentence, i, store);
    ++i;
  }
}

void JoinSuffixWords(Sentence& sentence) {
  for (std::size_t i = 1; i < sentence.size();) {
    TWordInfo& host = sentence[i - 1];
    const TAffixEntry* reading = DetachedSuffixReading(sentence[i], host);
    if (reading == nullptr) {
      ++i;
      continue;
    }
    host.Word = Cut(host.Word + reading->affix, kWordCapacity);
    host.Form = Cut(host.Form + reading->vowelled, kWordCapacity);
    host.Pron = Cut(host.Pron + reading->pron, kPronCapacity);
    host.Tags = reading->result_tags;
    passes::RemoveWord(sentence, i);
  }
}

void JoinVerbPrefixes(Sentence& sentence) {
  for (std::size_t i = 0; i < sentence.size(); ++i) JoinVerbPrefix(sentence, i);
}

void JoinNumbersWithVa(Sentence& sentence) {
  for (std::size_t i = 0; i + 2 < sentence.size(); ++i) {
    TWordInfo& first = sentence[i];
    const std::string next_tags = TagText(sentence[i + 2]);
    const bool number_follows =
        Has(next_tags, "A1") || Has(next_tags, "A4") || Has(next_tags, "A5");
    if (!Has(TagText(first), "A1") || sentence[i + 1].Pron != "va" || !number_follows) continue;
    first.Pron = Cut(first.Pron + (first.Pron == "si" ? "yo" : "o"), kPronCapacity);
    first.Word = Cut(first.Word + std::string(passes::kVa), kWordCapacity);
    passes::RemoveWord(sentence, i + 1);
  }
}

}  // namespace relvo::analysis
