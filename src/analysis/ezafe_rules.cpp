/*
 * Decides whether a word may take the Ezafe, judged from a window of the word and the words after
 * it. EzafeWindow copies each word of the window through WordAt, prints its tags to text, and
 * records whether a next word exists. It also answers lookups in the lexicon store for single
 * verbs and listed compound-verb pairs. ClassRulesAllowEzafe runs every class rule whose tag
 * appears on w[0] and allows the Ezafe only if all of them agree. Many of the rules look ahead for
 * signs that w[1] belongs to a following verb, through a listed pair or a verb form, rather than
 * to a phrase with w[0].
 */
#include "analysis/ezafe_rules.h"

#include <algorithm>
#include <initializer_list>

namespace relvo::analysis {
namespace {

using lexicon::Feature;
using lexicon::FeatureSet;
using lexicon::TagSet;
using lexicon::TLexData;
using lexicon::TType;

constexpr std::string_view kS7Alone = "S7,";
constexpr std::string_view kS7ReadAsNoun = "S7,N1";

constexpr std::string_view kVey = "\xE6\xED";      // وي
constexpr std::string_view kOo = "\xC7\xE6";       // او
constexpr std::string_view kMan = "\xE3\xE4";      // من
constexpr std::string_view kAst = "\xC7\xD3\xCA";  // است
constexpr std::string_view kRA = "\xD1\xC7";       // را
constexpr std::string_view kHehLetter = "\xE5";    // ه

// Infinitives of the auxiliaries: شدن بودن گشتن داشتن خواستن.
constexpr std::string_view kAuxiliaries[] = {"\xD4\xCF\xE4", "\xC8\xE6\xCF\xE4", "\x90\xD4\xCA\xE4",
                                             "\xCF\xC7\xD4\xCA\xE4", "\xCE\xE6\xC7\xD3\xCA\xE4"};
// Light verbs an infinitive joins: گشتن شدن بودن توانستن كردن داشتن خواستن.
constexpr std::string_view kLightVerbs[] = {
    "\x90\xD4\xCA\xE4",        "\xD4\xCF\xE4",
    "\xC8\xE6\xCF\xE4",        "\xCA\xE6\xC7\xE4\xD3\xCA\xE4",
    "\xDF\xD1\xCF\xE4",        "\xCF\xC7\xD4\xCA\xE4",
    "\xCE\xE6\xC7\xD3\xCA\xE4"};
// Personal pronouns that never take the Ezafe: تو او ما شما ايشان آنها اينها.
constexpr std::string_view kPersonalPronouns[] = {"\xCA\xE6",
                                                  "\xC7\xE6",
                                                  "\xE3\xC7",
                                                  "\xD4\xE3\xC7",
                                                  "\xC7\xED\xD4\xC7\xE4",
                                                  "\xC2\xE4\xE5\xC7",
                                                  "\xC7\xED\xE4\xE5\xC7"};

// Whole-string match against a fixed array; the array size is deduced, so no count is passed.
template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&list)[N]) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

bool HasAny(std::string_view tag_text, std::initializer_list<std::string_view> pieces) {
  return std::any_of(pieces.begin(), pieces.end(),
                     [tag_text](std::string_view t) { return Has(tag_text, t); });
}

bool IsAffixEntry(const TWordInfo& word) { return FirstEntry(word).lex.kind == TLexData::kAffixes; }

// The reading of a detached person ending ("-and" after a verb, say).
bool ReadsAsSh5(const TWordInfo& word) {
  return FirstReading(word).features == FeatureSet{Feature::sh5};
}

bool ReadsAsVerb(const TWordInfo& word) { return FirstReading(word).features.Has(Feature::Feal); }

// An affix standing as a word of its own.
bool IsDetachedAffix(const TWordInfo& word) { return !word.Word.empty() && IsAffixEntry(word); }

// w[1] and the verb at `k` form a listed compound verb.
bool NextJoinsVerbAt(const EzafeWindow& x, int k) {
  // Needs w[k] tagged F and the pair of w[1]'s stem with w[k]'s infinitive listed; Pair rejects
  // empty texts without a lookup.
  return Has(x.T(k), "F") && x.Pair(x.W(1).Stem, x.W(k).Infinitive);
}

// An infinitive after w[0] that makes a compound verb with it.
bool NextIsLightVerbInfinitive(const EzafeWindow& x) {
  // Holds when the store pairs w[0]'s stem with w[1]'s stem, or when w[1] is spelled as one of
  // kLightVerbs.
  return Has(x.T(1), "M1") &&
         (x.Pair(x.W(0).Stem, x.W(1).Stem) || IsOneOf(x.W(1).Word, kLightVerbs));
}

// The first `count` characters of `text`, none when `count` is negative.
std::string_view Prefix(std::string_view text, int count) {
  // A negative count is clamped to zero, so a short word gives an empty prefix instead of a huge
  // size_t length.
  return text.substr(0, static_cast<std::size_t>(std::max(count, 0)));
}

// Each of these, true, tells that w[1] is no noun phrase partner of w[0]:
// it belongs to a verb that follows, or it is a particle or verb itself.
bool NextIsBareAffix(const EzafeWindow& x) {
  return x.T(1).empty() && !x.W(1).Entries.empty() && IsAffixEntry(x.W(1));
}
bool NextIsParticleOrPastVerb(const EzafeWindow& x) {
  return Has(x.T(1), "H") || VerbFormDigit(x.T(1), 1);
}
bool NextIsPresentVerb(const EzafeWindow& x) {
  // Only for a w[1] with verb form digit 2. It holds when a verb other than F3 follows, when a
  // detached sh5 ending follows, or when w[0] pairs with w[1]'s infinitive.
  if (!VerbFormDigit(x.T(1), 2)) return false;
  return (Has(x.T(2), "F") && !Has(x.T(2), "F3")) ||
         (IsDetachedAffix(x.W(2)) && ReadsAsSh5(x.W(2))) || x.Pair(x.W(0).Stem, x.W(1).Infinitive);
}
bool NextM2JoinsVerb(const EzafeWindow& x) {
  if (!Has(x.T(1), "M2") || !(Has(x.T(2), "F") || ReadsAsVerb(x.W(2)))) return false;
  // When w[2] is tagged F its own infinitive is used; otherwise w[2] only reads as a verb, and the
  // infinitive is taken from w[3].
  const std::string& verb = Has(x.T(2), "F") ? x.W(2).Infinitive : x.W(3).Infinitive;
  return x.Pair(x.W(1).Stem, verb) || IsOneOf(verb, kAuxiliaries);
}
bool NextM3JoinsVerb(const EzafeWindow& x) {
  if (!Has(x.T(1), "M3") || !Has(x.T(2), "F")) return false;
  // Drops two characters from w[1]'s length, keeps that many from its stem and appends the letter
  // ه. E.g. a six-byte word keeps four stem bytes plus ه; a word shorter than two bytes gives ه
  // alone.
  const int kept = static_cast<int>(x.W(1).Word.size()) - 2;
  const std::string nonverbal = std::string(Prefix(x.W(1).Stem, kept)) + std::string(kHehLetter);
  return x.Pair(nonverbal, x.W(2).Infinitive);
}
bool PastVerbBeforeM2(const EzafeWindow& x) {
  return Has(x.T(2), "M2") && VerbFormDigit(x.T(1), 1);
}
bool NextBeforeTA(const EzafeWindow& x) {
  return IsDetachedAffix(x.W(2)) && FirstReading(x.W(2)).result_tags == TagSet{TType::TA};
}
bool VerbFormsNearby(const EzafeWindow& x) {
  return VerbFormDigit(x.T(1), 3) || VerbFormDigit(x.T(2), 3) || Has(x.T(2), "F4");
}
bool NextAdjectiveBeforeAst(const EzafeWindow& x) {
  return x.W(2).Word == kAst && Has(x.T(1), "S");
}
bool NextJoinsVerbAfterF4(const EzafeWindow& x) {
  if (!VerbFormDigit(x.T(2), 4)) return false;
  // Uses w[3]'s infinitive when w[3] is a verb, w[4]'s when w[3] only reads as one, and otherwise
  // w[2]'s own.
  const std::string& verb = Has(x.T(3), "F")      ? x.W(3).Infinitive
                            : ReadsAsVerb(x.W(3)) ? x.W(4).Infinitive
                                                  : x.W(2).Infinitive;
  return x.Pair(x.W(1).Stem, verb);
}
bool NextJoinsVerbAfterRA(const EzafeWindow& x) {
  if (x.W(2).Word != kRA) return false;
  // Uses w[4]'s infinitive when w[3] has form digit 4 and w[4] is a verb, else w[3]'s when w[3] is
  // a verb; otherwise the text is empty and Pair fails.
  const std::string verb = VerbFormDigit(x.T(3), 4) && Has(x.T(4), "F") ? x.W(4).Infinitive
                           : Has(x.T(3), "F")                           ? x.W(3).Infinitive
                                                                        : std::string();
  return x.Pair(x.W(1).Stem, verb);
}

using Condition = bool (*)(const EzafeWindow&);
// Tried in order by NounAllowsEzafe; the first one that holds denies the Ezafe.
constexpr Condition kNounStoppers[] = {
    NextIsBareAffix,        NextIsParticleOrPastVerb, NextIsPresentVerb,   NextM2JoinsVerb,
    NextM3JoinsVerb,        PastVerbBeforeM2,         NextBeforeTA,        VerbFormsNearby,
    NextAdjectiveBeforeAst, NextJoinsVerbAfterF4,     NextJoinsVerbAfterRA};

bool NounNeverTakesEzafe(const EzafeWindow& x) {
  // Checked before the stoppers: H or A tags, verb form digit 1, or either of the two listed
  // spellings.
  return HasAny(x.T(0), {"H", "A"}) || VerbFormDigit(x.T(0), 1) || x.W(0).Word == kVey ||
         x.W(0).Word == kOo;
}

// w[1] opens a compound verb with the verb after it.
bool NextOpensCompoundVerb(const EzafeWindow& x) {
  // An N word other than N8 opens a compound verb when it pairs with the verb at w[2], or when it
  // is N6 and its first entry's verb form is a known verb.
  if (Has(x.T(1), "N") && !Has(x.T(1), "N8") &&
      (NextJoinsVerbAt(x, 2) || (Has(x.T(1), "N6") && x.Verb(FirstEntry(x.W(1)).lex.verb.form)))) {
    return true;
  }
  // An S word opens one when it pairs with w[2], unless w[0] is S11.
  return Has(x.T(1), "S") && !Has(x.T(0), "S11") && NextJoinsVerbAt(x, 2);
}

// The verb record's tags of w[1], or its own tags when the record has none.
TagSet NextVerbTags(const EzafeWindow& x) {
  const TWordInfo& next = x.W(1);
  // An empty or Fixed next word gives an empty set, so the final tag test fails for it.
  if (next.Word.empty() || next.Fixed) return {};
  const TagSet& verb_tags = FirstEntry(next).lex.verb.tags;
  return verb_tags.empty() ? next.Tags : verb_tags;
}

bool HoldsAnyTag(TagSet tags, std::initializer_list<TType> wanted) {
  return std::any_of(wanted.begin(), wanted.end(), [tags](TType t) { return tags.Has(t); });
}

// After a verb form that may take the Ezafe: w[1] does not start a phrase
// the verb heads.
bool NextStopsVerbEzafe(const EzafeWindow& x) {
  const TWordInfo& next = x.W(1);
  // A detached sh5 ending or any affix entry as w[1] stops the Ezafe at once.
  if (ReadsAsSh5(next) || IsAffixEntry(next)) return true;
  // For an N, S or M w[1], the result is simply whether it pairs with w[2]'s infinitive; no later
  // check runs.
  if (HasAny(x.T(1), {"N", "S", "M"})) return x.Pair(next.Stem, x.W(2).Infinitive);
  // For an F3 w[1], the Ezafe is stopped by F8 followed by F4, by است at w[2], or by a pair of
  // w[1]'s spelling, not its stem, with w[2]'s infinitive.
  if (Has(x.T(1), "F3")) {
    if (Has(x.T(2), "F8") && Has(x.T(3), "F4")) return true;
    if (x.W(2).Word == kAst) return true;
    return x.Pair(next.Word, x.W(2).Infinitive);
  }
  if (Has(x.T(1), "F1") || Has(x.T(2), "F2")) return true;
  return HoldsAnyTag(NextVerbTags(x),
                     {TType::F1, TType::F4, TType::F5, TType::F8, TType::H1, TType::H2, TType::H3,
                      TType::H4, TType::H5, TType::H6, TType::H7, TType::H8});
}

bool Never(const EzafeWindow&) { return false; }

struct ClassRule {
  std::string_view tag;
  Condition allows;
};
// Each class tag found on w[0] must approve; "H" and "SY" always refuse. A word carrying, say,
// both N and S must pass both rules.
constexpr ClassRule kClassRules[] = {{"N", NounAllowsEzafe},       {"S", AdjectiveAllowsEzafe},
                                     {"M", InfinitiveAllowsEzafe}, {"H", Never},
                                     {"F", VerbAllowsEzafe},       {"Z", PronounAllowsEzafe},
                                     {"G", GAllowsEzafe},          {"A", NumberAllowsEzafe},
                                     {"D", DAllowsEzafe},          {"SY", Never}};

}  // namespace

EzafeWindow::EzafeWindow(const Sentence& sentence, int index, lexicon::LexiconStore& store)
    : store_(&store) {
  // Slots past the sentence come from WordAt with inside false; only slot 1's flag is kept, as
  // has_next_.
  for (int k = 0; k < kSize; ++k) {
    bool inside = false;
    words_[k] = WordAt(sentence, index + k, inside);
    tags_[k] = lexicon::PrintTags(words_[k].Tags);
    if (k == 1) has_next_ = inside;
  }
  // A word tagged S7 alone is treated as S7,N1, so the N rule also applies to it.
  if (tags_[0] == kS7Alone) tags_[0] = kS7ReadAsNoun;
}

bool EzafeWindow::Pair(std::string_view nonverbal, std::string_view infinitive) const {
  lexicon::TVerbPairEntry entry;
  // Empty texts are rejected without querying the store.
  return !nonverbal.empty() && !infinitive.empty() &&
         store_->FindVerbPair(nonverbal, infinitive, entry);
}

bool EzafeWindow::Verb(std::string_view form) const {
  lexicon::TVerbEntry entry;
  return !form.empty() && store_->FindVerb(form, entry);
}

const lexicon::TInfo& FirstEntry(const TWordInfo& word) {
  // A default TInfo allocated once and never freed, so the returned reference stays valid for any
  // word without entries.
  static const lexicon::TInfo& kCleared = *new lexicon::TInfo();
  return word.Entries.empty() ? kCleared : word.Entries.front();
}

const lexicon::TAffixEntry& FirstReading(const TWordInfo& word) {
  static const lexicon::TAffixEntry& kCleared = *new lexicon::TAffixEntry();
  const auto& readings = FirstEntry(word).lex.affixes;
  return readings.empty() ? kCleared : readings.front();
}

bool NounAllowsEzafe(const EzafeWindow& x) {
  if (NounNeverTakesEzafe(x)) return false;
  for (Condition stops : kNounStoppers) {
    if (stops(x)) return false;
  }
  // A verb form or pronoun after w[1] keeps the phrase open after all.
  const bool phrase_goes_on = Has(x.T(1), "F3") || Has(x.T(1), "Z");
  // A w[1] that opens a compound verb denies the Ezafe unless w[1] is also tagged F3 or Z.
  if (NextOpensCompoundVerb(x) && !phrase_goes_on) return false;
  if (Has(x.T(1), "G") && !HasAny(x.T(1), {"S", "N"})) return false;
  if (NextIsLightVerbInfinitive(x)) return false;
  return !HasAny(x.T(1), {"N8", "S11"}) && !IsEzafeBlocker(x.T(1));
}

bool AdjectiveAllowsEzafe(const EzafeWindow& x) {
  const std::string& t0 = x.T(0);
  const std::string& t1 = x.T(1);
  // Base condition: an S w[1] (unless w[0] is S10 or S11, or w[1] is SY), or a w[0] that is also a
  // non-N8 noun, or a w[0] tagged M.
  const bool ok = (Has(t1, "S") && !HasAny(t0, {"S11", "S10"}) && !Has(t1, "SY")) ||
                  (Has(t0, "N") && !Has(t0, "N8")) || Has(t0, "M");
  if (HasAny(t1, {"AL", "SY", "H"})) return false;
  if (Has(t1, "S") && (Has(x.T(2), "F") || ReadsAsVerb(x.W(2)))) {
    const bool verb_next = Has(x.T(2), "F");
    // Chooses the verb as in NextJoinsVerbAfterF4: past an F4 w[2] to w[3], else w[2] itself, else
    // w[3] when w[2] only reads as a verb.
    const std::string& verb = verb_next && VerbFormDigit(x.T(2), 4) && Has(x.T(3), "F")
                                  ? x.W(3).Infinitive
                              : verb_next ? x.W(2).Infinitive
                                          : x.W(3).Infinitive;
    if (x.Pair(x.W(1).Stem, verb)) return false;
  }
  // Compares the exact tag text, so only S3 alone, with or without its trailing comma, refuses.
  if (t0 == "S3" || t0 == "S3,") return false;
  return ok && !IsEzafeBlocker(t1) && !Has(t1, "F");
}

bool InfinitiveAllowsEzafe(const EzafeWindow& x) {
  const std::string& t1 = x.T(1);
  const bool ok = !x.W(1).Word.empty() && !x.W(1).Fixed;
  const bool noun_or_adjective_next =
      (Has(t1, "N") && !Has(t1, "N8")) || (Has(t1, "S") && !Has(x.T(0), "S11"));
  // The joining verb may sit one or two words after w[1].
  if (noun_or_adjective_next && (NextJoinsVerbAt(x, 2) || NextJoinsVerbAt(x, 3))) return false;
  if (Has(t1, "M2") && NextJoinsVerbAt(x, 2)) return false;
  if (Has(t1, "M") && NextJoinsVerbAt(x, 3)) return false;
  if (NextIsLightVerbInfinitive(x)) return false;
  return ok && !Has(t1, "F") && !t1.empty() && !IsEzafeBlocker(t1);
}

bool VerbAllowsEzafe(const EzafeWindow& x) {
  const std::string& t0 = x.T(0);
  // An F3 verb before an auxiliary infinitive spelling refuses.
  if (Has(t0, "F3") && IsOneOf(x.W(1).Word, kAuxiliaries)) return false;
  // Only F3, F5, F7 or F9 verbs go on, and only when a next word exists.
  if (!HasAny(t0, {"F3", "F5", "F7", "F9"}) || x.W(1).Word.empty()) return false;
  if (NextStopsVerbEzafe(x)) return false;
  if (ReadsAsSh5(x.W(2)) || IsAffixEntry(x.W(2))) return false;
  // Of the verb forms only F3 can take the Ezafe.
  return !HasAny(t0, {"F1", "F2", "F5", "F7", "F9"}) && !Has(x.T(1), "G1") &&
         !IsEzafeBlocker(x.T(1));
}

bool PronounAllowsEzafe(const EzafeWindow& x) {
  const std::string& word = x.W(0).Word;
  // Listed personal pronouns always refuse, whatever follows them.
  if (IsOneOf(word, kPersonalPronouns)) return false;
  // A Z1 pronoun is allowed before one of the listed N, S or Z tags, when w[2] is not TA and w[1]
  // does not pair with w[2]'s infinitive.
  const bool ok = Has(x.T(0), "Z1") && HasAny(x.T(1), {"S1", "N1", "N2", "N3", "Z1", "Z2"}) &&
                  !Has(x.T(2), "TA") && !x.Pair(x.W(1).Stem, x.W(2).Infinitive);
  // The pronoun من is allowed only before an S word.
  if (word == kMan && !Has(x.T(1), "S")) return false;
  return ok && !IsEzafeBlocker(x.T(1));
}

bool NumberAllowsEzafe(const EzafeWindow& x) {
  // Only an A4 number before N1 or Z1 that joins no verb one or two words later.
  return Has(x.T(0), "A4") && HasAny(x.T(1), {"N1", "Z1"}) && !NextJoinsVerbAt(x, 2) &&
         !NextJoinsVerbAt(x, 3) && !Has(x.T(1), "F") && !IsEzafeBlocker(x.T(1));
}

bool GAllowsEzafe(const EzafeWindow& x) { return Has(x.T(0), "N1"); }

// Refuses when the pronunciation already ends in 'e'.
bool DAllowsEzafe(const EzafeWindow& x) { return !x.W(0).Pron.ends_with('e'); }

bool ClassRulesAllowEzafe(const EzafeWindow& x) {
  // Tags absent from w[0] are skipped, so a word carrying none of the table's tags passes here.
  return std::all_of(std::begin(kClassRules), std::end(kClassRules), [&x](const ClassRule& rule) {
    return !Has(x.T(0), rule.tag) || rule.allows(x);
  });
}

}  // namespace relvo::analysis
