/*
 * Checks PlaceEzafe, which decides for each word of a sentence whether it takes the Ezafe, adding
 * the ending to Pron and the kKasra mark to Form. Also checks EzafeEnding, which picks that ending
 * from spelling and pron. Sentences are built from WordSpec rows through MakeWord, each word with
 * one lexicon entry, and run against the fixture store, whose compound verbs some rules consult.
 * Most tests go through ExpectFirstWordDecisions, which checks only the first word. The rest cover
 * long vowels, خاطر, length limits, whole sentences and the switched-off setting.
 */
#include "analysis/ezafe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/ezafe_ending.h"
#include "support/compiled_lexicon.h"
#include "support/win1256.h"

namespace relvo::analysis {
namespace {

using lexicon::Feature;
using lexicon::FeatureSet;
using lexicon::TagSet;
using lexicon::TLexData;
using lexicon::TType;
using relvo::testing::Win1256;

// Analysis on; long final vowels get no added "ye".
constexpr EzafeSettings kOn{.Analyse_Kasre = true, .AddKasreVowel = false};
// The same, but long final vowels also take "ye".
constexpr EzafeSettings kOnWithVowel{.Analyse_Kasre = true, .AddKasreVowel = true};
// The mark the tests expect at the end of Form whenever the Ezafe is placed through
// ExpectFirstWordDecisions.
constexpr char kKasra = '\xF6';

// One word of a hand-built sentence. The word gets one entry of `kind`; a
// word entry carries the word as its chosen record, with `entry_tags` when
// given; `features` or `result_tags` add an affix reading.
struct WordSpec {
  const char* word = "";
  const char* tags = "";
  // The default pron ends in a consonant, so ExpectFirstWordDecisions can expect a plain "e".
  const char* pron = "kAr";
  const char* stem = "";
  const char* infinitive = "";
  // Selects the entry's lex payload; only kWord entries get lex.word.word set.
  std::uint8_t kind = TLexData::kWord;
  // With nullptr the entry copies the word's own Tags. Setting it gives the chosen record
  // different tags, as the N6 rows do.
  const char* entry_tags = nullptr;
  FeatureSet features = {};
  TagSet result_tags = {};
  // Copied into TWordInfo::Fixed; one row shows that a fixed noun stops an infinitive's Ezafe.
  bool fixed = false;
};

// Builds one TWordInfo with Form equal to Word and a single lexicon entry, so each rule sees
// exactly one chosen record.
TWordInfo MakeWord(const WordSpec& spec) {
  TWordInfo word;
  word.Word = Win1256(spec.word);
  word.Form = word.Word;
  word.Tags = lexicon::ParseTags(spec.tags);
  word.Pron = spec.pron;
  // Every built word starts marked, so a false result proves that PlaceEzafe cleared the mark
  // rather than never set it.
  word.Kasreh = true;
  word.Fixed = spec.fixed;
  word.Stem = Win1256(spec.stem);
  word.Infinitive = Win1256(spec.infinitive);
  lexicon::TInfo entry;
  entry.text = word.Word;
  entry.tags = spec.entry_tags ? lexicon::ParseTags(spec.entry_tags) : word.Tags;
  entry.lex.kind = spec.kind;
  if (spec.kind == TLexData::kWord) entry.lex.word.word = word.Word;
  // An affix reading is attached only when features or result tags are given. Its affix is the
  // word itself, so the TA and sh5 rows can be matched through that reading.
  if (!spec.features.empty() || !spec.result_tags.empty()) {
    lexicon::TAffixEntry reading;
    reading.affix = word.Word;
    reading.features = spec.features;
    reading.result_tags = spec.result_tags;
    entry.lex.affixes.push_back(reading);
  }
  word.Entries.push_back(entry);
  return word;
}

Sentence MakeSentence(const std::vector<WordSpec>& specs) {
  Sentence sentence;
  for (const WordSpec& spec : specs) sentence.push_back(MakeWord(spec));
  return sentence;
}

// A sentence and whether its first word takes the Ezafe.
struct Case {
  const char* name;
  std::vector<WordSpec> words;
  // The expected Kasreh of sentence[0]; it also decides whether Pron and Form must show the
  // ending.
  bool takes_ezafe;
};

// The shared fixture holds a compound verb whose nonverbal part ends in
// "ه": خانه كردن.
class EzafeTest : public relvo::testing::OpenFixtureLexicon {
 protected:
  // Every first word here ends in a consonant, so an Ezafe reads "e".
  void ExpectFirstWordDecisions(std::initializer_list<Case> cases) {
    // Keeps a copy of the first word, so the Ezafe can be checked as an exact suffix on Pron and
    // Form.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Sentence sentence = MakeSentence(c.words);
      const TWordInfo before = sentence[0];
      // Only sentence[0] is checked, though PlaceEzafe runs over the whole sentence.
      PlaceEzafe(sentence, store_, kOn);
      EXPECT_EQ(sentence[0].Kasreh, c.takes_ezafe);
      EXPECT_EQ(sentence[0].Pron, c.takes_ezafe ? before.Pron + "e" : before.Pron);
      EXPECT_EQ(sentence[0].Form, c.takes_ezafe ? before.Form + kKasra : before.Form);
      // Tags stay as they were: in these rows, placing the Ezafe does not retag a word.
      EXPECT_EQ(sentence[0].Tags, before.Tags);
    }
  }
};

// EzafeEnding picks the suffix from both spelling and pron. It gives "e" after a consonant and
// "ye" after a vowel. It gives "" when the pron already ends in "eye", or when a long A, u or o
// meets add_kasre_vowel false.
TEST(EzafeEnding, FollowsTheWordsLastSound) {
  const struct {
    const char* word;
    const char* pron;
    bool add_kasre_vowel;
    const char* ending;
  } kCases[] = {
      {"كتاب", "ketAb", false, "e"},   // consonant
      {"ماهي", "mAhi", false, "ye"},   // final "i"
      {"خانه", "xAne", false, "ye"},   // written "ه", read "e"
      {"خانه", "xAneye", false, ""},   // already carries it
      {"نه", "no", false, "ye"},       // "o" not written "و"
      {"پسته", "paste", false, "ye"},  // "ه" wins over the bare "e"
      {"دانا", "dAnA", false, ""},    {"دانا", "dAnA", true, "ye"},  {"بازو", "bAzu", false, ""},
      {"بازو", "bAzu", true, "ye"},   {"راديو", "rAdio", false, ""}, {"راديو", "rAdio", true, "ye"},
      {"راه", "rAh", false, "e"},  // "h" after a vowel is a consonant
      {"كوه", "kuh", false, "e"},     {"صبح", "sobh", false, "e"},  // written "ح"
      {"ده", "deh", false, "ye"},     {"ك", "", false, "e"},        // no pronunciation at all
  };
  // Spelling matters as well: "deh", written with a final ه, gets "ye", while "kuh" gets "e". "ك"
  // with an empty pron still gets "e".
  for (const auto& c : kCases) {
    // Trace names carry the pron and the setting, since several rows repeat the same word.
    SCOPED_TRACE(std::string(c.pron) + (c.add_kasre_vowel ? " with vowel" : ""));
    EXPECT_EQ(EzafeEnding(Win1256(c.word), c.pron, c.add_kasre_vowel), c.ending);
  }
}

// A noun first word takes the Ezafe before an adjective or noun. The other rows show what blocks
// it: the next word's class, the pronoun words او and وي, extra H1 or A2 tags on the noun, a
// detached affix with no tags, a TA affix or است later on, or a compound verb further on.
TEST_F(EzafeTest, NounsLinkToWhatDescribesThem) {
  // In the را rows, the link is refused only when the word after را pairs with a listed light verb
  // (كردن). It is kept when the verb is رفتن.
  ExpectFirstWordDecisions({
      {"before an adjective",
       {{.word = "كتاب", .tags = "N1,"}, {.word = "خوب", .tags = "S1,"}},
       true},
      {"before a noun", {{.word = "كتاب", .tags = "N1,"}, {.word = "مرد", .tags = "N1,"}}, true},
      {"before a particle",
       {{.word = "كتاب", .tags = "N1,"}, {.word = "در", .tags = "H1,"}},
       false},
      {"before a symbol", {{.word = "كتاب", .tags = "N1,"}, {.word = ".", .tags = "SY,"}}, false},
      {"before the article",
       {{.word = "كتاب", .tags = "N1,"}, {.word = "الله", .tags = "AL,"}},
       false},
      {"before A1", {{.word = "كتاب", .tags = "N1,"}, {.word = "يك", .tags = "A1,"}}, false},
      {"before D1", {{.word = "كتاب", .tags = "N1,"}, {.word = "هم", .tags = "D1,"}}, false},
      {"before TF", {{.word = "كتاب", .tags = "N1,"}, {.word = "هست", .tags = "TF,"}}, false},
      {"before an untagged word", {{.word = "كتاب", .tags = "N1,"}, {.word = "زززز"}}, false},
      {"before N8", {{.word = "كتاب", .tags = "N1,"}, {.word = "اي", .tags = "N8,"}}, false},
      {"before S11", {{.word = "كتاب", .tags = "N1,"}, {.word = "بهتر", .tags = "S11,"}}, false},
      {"before a bare G", {{.word = "كتاب", .tags = "N1,"}, {.word = "هر", .tags = "G1,"}}, false},
      {"before a past verb",
       {{.word = "كتاب", .tags = "N1,"}, {.word = "رفت", .tags = "F1,"}},
       false},
      {"before F5", {{.word = "كتاب", .tags = "N1,"}, {.word = "رود", .tags = "F5,"}}, false},
      {"او", {{.word = "او", .tags = "N1,"}, {.word = "خوب", .tags = "S1,"}}, false},
      {"وي", {{.word = "وي", .tags = "N1,"}, {.word = "خوب", .tags = "S1,"}}, false},
      {"a noun that is also H",
       {{.word = "كتاب", .tags = "N1,H1,"}, {.word = "خوب", .tags = "S1,"}},
       false},
      {"a noun that is also a number",
       {{.word = "كتاب", .tags = "N1,A2,"}, {.word = "خوب", .tags = "S1,"}},
       false},
      {"before an untagged detached affix",
       {{.word = "كتاب", .tags = "N1,"}, {.word = "ها", .kind = TLexData::kAffixes}},
       false},
      {"before the word joined by را",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "را", .tags = "H1,"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"before a word joined by را to no compound",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "را", .tags = "H1,"},
        {.word = "رفت", .tags = "F,F1,", .infinitive = "رفتن"}},
       true},
      {"before a TA affix word",
       {{.word = "كتاب", .tags = "N1,"},
        {.word = "خوب", .tags = "S1,"},
        {.word = "تا", .kind = TLexData::kAffixes, .result_tags = {TType::TA}}},
       false},
      {"before an adjective and است",
       {{.word = "كتاب", .tags = "N1,"},
        {.word = "خوب", .tags = "S1,"},
        {.word = "است", .tags = "F,F3,"}},
       false},
  });
}

// When the second word is the nonverbal part of a listed compound verb, the first word takes no
// Ezafe. The rows cover N1, S1 and M2 parts, M3 parts whose stem with ه joins the verb, and an F6
// form between the part and the verb. The link returns when the verb does not pair with the part,
// when a Z1 tag sits on the part, or when a second verb follows the F6 form.
TEST_F(EzafeTest, ANounBeforeACompoundVerbsNonverbalPartTakesNoEzafe) {
  // The N6 rows depend on the chosen entry's tags rather than the word's N1. A stem that the verb
  // list holds (رفت) blocks the Ezafe, and "مرد" does not.
  ExpectFirstWordDecisions({
      {"noun, then a listed compound",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"noun, then an unlisted one",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "رفت", .tags = "F,F1,", .infinitive = "رفتن"}},
       true},
      {"adjective, then a listed compound",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "S1,", .stem = "كار"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"a pronoun after the compound part keeps the link",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "N1,Z1,", .stem = "كار"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       true},
      {"M2 before its light verb",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "M2,", .stem = "كار"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"M2 before an auxiliary",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "رفتن", .tags = "M2,", .stem = "رفتن"},
        {.word = "شد", .tags = "F,F1,", .infinitive = "شدن"}},
       false},
      {"M1 that is a light verb",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كردن", .tags = "M1,"},
        {.word = "خوب", .tags = "S1,"}},
       false},
      {"M1 that joins the noun",
       {{.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "ورزيدن", .tags = "M1,", .stem = "كردن"}},
       false},
      {"M3 whose stem with ه joins the verb",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "خانگي", .tags = "M3,", .stem = "خانه"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"M3 before a verb it does not join",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "خانگي", .tags = "M3,", .stem = "خانه"},
        {.word = "رفت", .tags = "F,F1,", .infinitive = "رفتن"}},
       true},
      {"a verb form, then the light verb",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "مي", .tags = "F,F6,", .infinitive = "رفتن"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"a verb form, then another verb",
       {{.word = "ميز", .tags = "N1,"},
        {.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "مي", .tags = "F,F6,", .infinitive = "رفتن"},
        {.word = "رفت", .tags = "F,F1,", .infinitive = "رفتن"}},
       true},
      {"a noun before its own light verb",
       {{.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "كرده", .tags = "F,F3,", .infinitive = "كردن"}},
       false},
      {"a noun before a verb form it does not join",
       {{.word = "ميز", .tags = "N1,", .stem = "ميز"},
        {.word = "كرده", .tags = "F,F3,", .infinitive = "كردن"}},
       true},
      {"a noun whose stem the verb list holds",
       {{.word = "كتاب", .tags = "N1,"},
        {.word = "رفت", .tags = "N1,", .stem = "رفت", .entry_tags = "N6,"}},
       false},
      {"an N6 noun whose stem is no verb",
       {{.word = "كتاب", .tags = "N1,"},
        {.word = "مرد", .tags = "N1,", .stem = "مرد", .entry_tags = "N6,"}},
       true},
  });
}

// Each first-word class has its own rule. Adjectives link to adjectives but not to nouns.
// Infinitives link to nouns unless the noun is fixed or a compound part follows. Z1, A4 and lone
// S7 words link to nouns, G only with N1, and D1 only when its pron ends in a consonant.
TEST_F(EzafeTest, OtherClassesFollowTheirOwnRules) {
  // The F3 rows give the first word the pron "raftan". It takes the Ezafe before "مرد خوب" and
  // before a Z2 word. It takes none at the end of a phrase, or before an auxiliary, a person
  // ending, G1, F3 with است, or an F4 form.
  ExpectFirstWordDecisions({
      {"adjective before adjective",
       {{.word = "خوب", .tags = "S1,"}, {.word = "بزرگ", .tags = "S1,"}},
       true},
      {"adjective before noun",
       {{.word = "خوب", .tags = "S1,"}, {.word = "مرد", .tags = "N1,"}},
       false},
      {"lone S7 reads as a noun",
       {{.word = "فارسي", .tags = "S7,"}, {.word = "مرد", .tags = "N1,"}},
       true},
      {"lone S3 never", {{.word = "خوب", .tags = "S3,"}, {.word = "بزرگ", .tags = "S1,"}}, false},
      {"S11 before adjective",
       {{.word = "بهتر", .tags = "S11,"}, {.word = "بزرگ", .tags = "S1,"}},
       false},
      {"adjective before verb",
       {{.word = "خوب", .tags = "S1,"}, {.word = "رفت", .tags = "F,"}},
       false},
      {"adjective before a compound part",
       {{.word = "خوب", .tags = "S1,"},
        {.word = "كار", .tags = "S1,", .stem = "كار"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"infinitive before noun",
       {{.word = "رفتن", .tags = "M1,"}, {.word = "مرد", .tags = "N1,"}},
       true},
      {"infinitive before a fixed word",
       {{.word = "رفتن", .tags = "M1,"}, {.word = "مرد", .tags = "N1,", .fixed = true}},
       false},
      {"infinitive before a compound part",
       {{.word = "رفتن", .tags = "M1,"},
        {.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"F3 verb before a phrase",
       {{.word = "رفته", .tags = "F,F3,", .pron = "raftan"},
        {.word = "مرد", .tags = "N1,"},
        {.word = "خوب", .tags = "S1,"}},
       true},
      {"F3 verb before an auxiliary",
       {{.word = "رفته", .tags = "F,F3,", .pron = "raftan"},
        {.word = "بودن", .tags = "N1,"},
        {.word = "خوب", .tags = "S1,"}},
       false},
      {"F3 verb before a person ending",
       {{.word = "رفته", .tags = "F,F3,", .pron = "raftan"},
        {.word = "مرد", .tags = "N1,"},
        {.word = "ند", .kind = TLexData::kAffixes, .features = {Feature::sh5}}},
       false},
      {"F3 verb at the end of a phrase",
       {{.word = "رفته", .tags = "F,F3,", .pron = "raftan"}, {.word = "مرد", .tags = "N1,"}},
       false},
      {"F3 verb before G1",
       {{.word = "رفته", .tags = "F,F3,", .pron = "raftan"},
        {.word = "هر", .tags = "N1,G1,"},
        {.word = "خوب", .tags = "S1,"}},
       false},
      {"F3 verb before F3 and است",
       {{.word = "رفته", .tags = "F,F3,", .pron = "raftan"},
        {.word = "رفته", .tags = "F,F3,"},
        {.word = "است", .tags = "F,F3,"}},
       false},
      {"F3 verb before a Z2 word",
       {{.word = "رفته", .tags = "F,F3,", .pron = "raftan"},
        {.word = "هر", .tags = "Z2,"},
        {.word = "مرد", .tags = "N1,"}},
       true},
      {"F3 verb before an F4 form",
       {{.word = "رفته", .tags = "F,F3,", .pron = "raftan"},
        {.word = "رود", .tags = "F,F4,"},
        {.word = "مرد", .tags = "N1,"}},
       false},
      {"past verb",
       {{.word = "رفت", .tags = "F,F1,"},
        {.word = "مرد", .tags = "N1,"},
        {.word = "خوب", .tags = "S1,"}},
       false},
      {"F5 verb",
       {{.word = "رود", .tags = "F,F5,"},
        {.word = "مرد", .tags = "N1,"},
        {.word = "خوب", .tags = "S1,"}},
       false},
      {"Z1 before noun", {{.word = "همين", .tags = "Z1,"}, {.word = "مرد", .tags = "N1,"}}, true},
      {"Z2 before noun", {{.word = "همين", .tags = "Z2,"}, {.word = "مرد", .tags = "N1,"}}, false},
      {"Z1 before TA",
       {{.word = "همين", .tags = "Z1,"},
        {.word = "مرد", .tags = "N1,"},
        {.word = "تا", .tags = "TA,"}},
       false},
      {"personal pronoun", {{.word = "شما", .tags = "Z1,"}, {.word = "خوب", .tags = "S1,"}}, false},
      {"من before adjective",
       {{.word = "من", .tags = "Z1,"}, {.word = "خوب", .tags = "S1,"}},
       true},
      {"من before noun", {{.word = "من", .tags = "Z1,"}, {.word = "مرد", .tags = "N1,"}}, false},
      {"A4 before noun", {{.word = "چند", .tags = "A4,"}, {.word = "مرد", .tags = "N1,"}}, true},
      {"A4 before adjective",
       {{.word = "چند", .tags = "A4,"}, {.word = "خوب", .tags = "S1,"}},
       false},
      {"A2 before noun", {{.word = "دو", .tags = "A2,"}, {.word = "مرد", .tags = "N1,"}}, false},
      {"A4 before a compound part",
       {{.word = "چند", .tags = "A4,"},
        {.word = "كار", .tags = "N1,", .stem = "كار"},
        {.word = "كرد", .tags = "F,F1,", .infinitive = "كردن"}},
       false},
      {"G with N1",
       {{.word = "همه", .tags = "N1,G1,", .pron = "hamam"}, {.word = "مرد", .tags = "N1,"}},
       true},
      {"G without N1",
       {{.word = "همه", .tags = "G1,", .pron = "hamam"}, {.word = "مرد", .tags = "N1,"}},
       false},
      {"D1 read with a consonant",
       {{.word = "هم", .tags = "D1,", .pron = "ham"}, {.word = "مرد", .tags = "N1,"}},
       true},
      {"D1 read with final e",
       {{.word = "چه", .tags = "D1,", .pron = "che"}, {.word = "مرد", .tags = "N1,"}},
       false},
      {"particle", {{.word = "در", .tags = "H1,"}, {.word = "مرد", .tags = "N1,"}}, false},
      {"symbol", {{.word = ":", .tags = "SY,"}, {.word = "مرد", .tags = "N1,"}}, false},
      {"a word with no classes", {{.word = "زززز"}, {.word = "مرد", .tags = "N1,"}}, false},
  });
}

// These rows give no Ezafe to the sentence's last word of any class, to a word repeated next, to a
// word tagged AB or K1, or to one before a K2 word. A TV first word before a noun still takes it,
// so an unread class is not refused outright.
TEST_F(EzafeTest, SomeWordsNeverTakeIt) {
  WordSpec zwnj_noun{.word = "كتاب", .tags = "N1,"};
  ExpectFirstWordDecisions({
      {"the last word", {{.word = "كتاب", .tags = "N1,"}}, false},
      {"the last word, D1", {{.word = "هم", .tags = "D1,", .pron = "ham"}}, false},
      {"the last word, a class no rule reads", {{.word = "هم", .tags = "TV,"}}, false},
      {"a word repeated",
       {{.word = "كتاب", .tags = "N1,"},
        {.word = "كتاب", .tags = "N1,"},
        {.word = "خوب", .tags = "S1,"}},
       false},
      {"AB", {{.word = "كتاب", .tags = "N1,AB,"}, {.word = "خوب", .tags = "S1,"}}, false},
      {"K1", {{.word = "كتاب", .tags = "N1,K1,"}, {.word = "خوب", .tags = "S1,"}}, false},
      {"before K2", {{.word = "كتاب", .tags = "N1,"}, {.word = "خوب", .tags = "S1,K2,"}}, false},
      {"a class no rule reads",
       {{.word = "هم", .tags = "TV,"}, {.word = "مرد", .tags = "N1,"}},
       true},
  });
  // Set up by hand, since the mark must already be false before the call. An adjective follows,
  // which would otherwise give the Ezafe.
  Sentence sentence = MakeSentence({zwnj_noun, {.word = "خوب", .tags = "S1,"}});
  sentence[0].Kasreh = false;  // a zero-width non-joiner followed it
  PlaceEzafe(sentence, store_, kOn);
  EXPECT_FALSE(sentence[0].Kasreh);
  // Pron stays the default "kAr" with no "e", so the cleared mark is honoured rather than decided
  // again.
  EXPECT_EQ(sentence[0].Pron, "kAr");
}

// A, u and o endings take "ye" only with AddKasreVowel. Final e and i take "ye" under either
// setting, matching EzafeEnding above.
TEST_F(EzafeTest, LongVowelsTakeItOnlyWithTheVowelSetting) {
  const struct {
    const char* word;
    const char* pron;
    EzafeSettings settings;
    bool takes_ezafe;
    const char* pron_after;
  } kCases[] = {
      {"دانا", "dAnA", kOn, false, "dAnA"},    {"دانا", "dAnA", kOnWithVowel, true, "dAnAye"},
      {"بازو", "bAzu", kOn, false, "bAzu"},    {"بازو", "bAzu", kOnWithVowel, true, "bAzuye"},
      {"راديو", "rAdio", kOn, false, "rAdio"}, {"راديو", "rAdio", kOnWithVowel, true, "rAdioye"},
      {"خانه", "xAne", kOn, true, "xAneye"},   {"ماهي", "mAhi", kOn, true, "mAhiye"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pron) + (c.settings.AddKasreVowel ? " with vowel" : ""));
    Sentence sentence = MakeSentence(
        {{.word = c.word, .tags = "N1,", .pron = c.pron}, {.word = "خوب", .tags = "S1,"}});
    PlaceEzafe(sentence, store_, c.settings);
    EXPECT_EQ(sentence[0].Kasreh, c.takes_ezafe);
    EXPECT_EQ(sentence[0].Pron, c.pron_after);
  }
}

// خاطر is handled by the pron it carries. Before a verb, "xAtere" loses its final e and its mark.
// Before a noun, "xAter" gains "e" like any other noun.
TEST_F(EzafeTest, KhaterBeforeAVerbLosesItsLastSound) {
  Sentence before_verb = MakeSentence(
      {{.word = "خاطر", .tags = "N1,", .pron = "xAtere"}, {.word = "رفت", .tags = "F,F1,"}});
  PlaceEzafe(before_verb, store_, kOn);
  EXPECT_EQ(before_verb[0].Pron, "xAter");
  EXPECT_FALSE(before_verb[0].Kasreh);

  Sentence before_noun = MakeSentence(
      {{.word = "خاطر", .tags = "N1,", .pron = "xAter"}, {.word = "مرد", .tags = "N1,"}});
  PlaceEzafe(before_noun, store_, kOn);
  EXPECT_EQ(before_noun[0].Pron, "xAtere");
}

// The expectations put Pron's limit at 254 characters: 253 b plus "e" makes 254 and is kept whole.
TEST_F(EzafeTest, AppendsWithinTheRecordsCapacity) {
  Sentence sentence =
      MakeSentence({{.word = "كتاب", .tags = "N1,"}, {.word = "خوب", .tags = "S1,"}});
  sentence[0].Pron = std::string(253, 'b');
  sentence[0].Form = std::string(50, 'b');
  PlaceEzafe(sentence, store_, kOn);
  EXPECT_TRUE(sentence[0].Kasreh);
  EXPECT_EQ(sentence[0].Pron, std::string(253, 'b') + "e");
  // Form, here 50 characters, gets no kKasra even though the Ezafe is placed.
  EXPECT_EQ(sentence[0].Form, std::string(50, 'b'));

  // 252 b plus "i" is 253 characters. The full "ye" would make 255, so only "y" is appended,
  // ending at 254.
  sentence = MakeSentence({{.word = "ماهي", .tags = "N1,"}, {.word = "خوب", .tags = "S1,"}});
  sentence[0].Pron = std::string(252, 'b') + "i";
  PlaceEzafe(sentence, store_, kOn);
  EXPECT_EQ(sentence[0].Pron, std::string(252, 'b') + "iy");
}

// Every word is decided in one call. Each noun before a noun or adjective gets "e", while the
// adjective before the verb and the final verb get nothing.
TEST_F(EzafeTest, DecidesEveryWordOfTheSentence) {
  Sentence sentence = MakeSentence({{.word = "كتاب", .tags = "N1,", .pron = "ketAb"},
                                    {.word = "مرد", .tags = "N1,", .pron = "mard"},
                                    {.word = "خوب", .tags = "S1,", .pron = "xub"},
                                    {.word = "رفت", .tags = "F,F1,", .pron = "raft"}});
  PlaceEzafe(sentence, store_, kOn);
  std::vector<std::string> prons;
  for (const TWordInfo& word : sentence) prons.push_back(word.Pron);
  EXPECT_EQ(prons, (std::vector<std::string>{"ketAbe", "marde", "xub", "raft"}));
}

// With default settings, every word's Kasreh ends false even though MakeWord set it true, and no
// Pron or Form gains an ending.
TEST_F(EzafeTest, SwitchedOffClearsEveryMark) {
  Sentence sentence =
      MakeSentence({{.word = "كتاب", .tags = "N1,"}, {.word = "خوب", .tags = "S1,"}});
  const Sentence before = sentence;
  PlaceEzafe(sentence, store_, EzafeSettings{});
  ASSERT_EQ(sentence.size(), before.size());
  for (std::size_t i = 0; i < sentence.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(sentence[i].Kasreh);
    EXPECT_EQ(sentence[i].Pron, before[i].Pron);
    EXPECT_EQ(sentence[i].Form, before[i].Form);
  }
}

}  // namespace
}  // namespace relvo::analysis
