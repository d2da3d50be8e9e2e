/*
 * Compiles the verb table into verbs.tsv and words.infinitives.tsv. ConjugateVerbTable reads the
 * table through ReadVerbTable, which runs CheckVerbRow on each row and drops repeated verbs, and
 * reads the main dictionary's readings; any fault stops the run before anything is generated.
 * ConjugateVerb builds each verb's forms in a FormList, then ConjugateVerbs and HideWordSpellings
 * set the hidden flags in that order, because ConjugateVerbs assigns every flag anew. Each text is
 * written to a temporary file and renamed into place.
 */
#include "lexicon/verb_conjugation.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include "lexicon/source_cells.h"

namespace relvo::lexicon {
namespace {

namespace fs = std::filesystem;

// Forms and infinitives must fit the record fields (ss[20]).
constexpr std::size_t kFieldCapacity = 20;
// CheckPron accepts a pron only when each byte is one of these letters, so prons are ASCII and
// their size counts letters.
constexpr std::string_view kPhonemeAlphabet = "AaeouiwvybptjChxdrZSqfkglmnsz";
constexpr std::string_view kVowels = "Aaeoui";

constexpr std::string_view kYeh = "ی";

struct Ending {
  std::string_view written;
  std::string_view pron;
};

// Third person singular first: the bare past stem is that form.
constexpr Ending kPastEndings[] = {{"", ""},     {"م", "am"},  {"ی", "i"},
                                   {"یم", "im"}, {"ید", "id"}, {"ند", "and"}};
// Unlike the past, every present form has an ending; the third person singular takes د.
constexpr Ending kPresentEndings[] = {{"م", "am"},  {"ی", "i"},   {"د", "ad"},
                                      {"یم", "im"}, {"ید", "id"}, {"ند", "and"}};

// Later code compares tags as whole strings (exact F2, exact F1, F10), so these must be written
// exactly, trailing comma included.
constexpr std::string_view kPastTags = "F,F1,";
constexpr std::string_view kPresentTags = "F2,";
constexpr std::string_view kBareStemTags = "F10,";
constexpr std::string_view kParticipleTags = "F,F3,";
constexpr std::string_view kImperativeTags = "F,F11,";

// Decodes UTF-8 by the length class of the lead byte; a sequence cut short by the end of the text
// yields a partial code point, not a fault. Example: ی is the bytes 0xDB 0x8C; 0xDB & 0x1F is
// 0x1B, and (0x1B << 6) | 0x0C is 0x06CC.
std::vector<char32_t> CodePoints(std::string_view utf8) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
    for (int k = 1; k < length && i + k < utf8.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// Counts letters, not bytes: the record capacity is in characters, and a Persian letter takes two
// bytes.
std::size_t Length(std::string_view utf8) { return CodePoints(utf8).size(); }

// The letters a verb is written with: Arabic letters without tatweel or
// vowel signs, and the Persian پ چ ژ ک گ ی.
bool IsPersianLetter(char32_t c) {
  // The ranges leave out 0x063B to 0x0640, tatweel among them, and everything from 0x064B up apart
  // from the six Persian letters listed.
  return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == 0x067E ||
         c == 0x0686 || c == 0x0698 || c == 0x06A9 || c == 0x06AF || c == 0x06CC;
}

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The spelling the lookups compare: Persian and Arabic kaf and yeh alike.
std::string Unified(std::string text) {
  text = ReplaceAll(std::move(text), "ي", "ی");
  text = ReplaceAll(std::move(text), "ى", "ی");
  text = ReplaceAll(std::move(text), "ك", "ک");
  return ReplaceAll(std::move(text), "ھ", "ه");
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  // At least four hex digits, so tatweel prints as U+0640.
  return name;
}

// A present stem ending in a long vowel (گو gu, آ wA) takes a glide before
// the endings: گوید guyad.
bool TakesGlide(const std::string& present_pron) {
  // Looks only at the last phoneme letter. CheckVerbRow uses the same test, so the table check and
  // the generated forms agree on which stems take ی.
  return !present_pron.empty() && IsVowel(present_pron.back());
}

// After ب or ن a stem that starts with a vowel is written with a yeh: آمد
// gives نیامد, افت gives بیفت (the alef gives way). Stems in ای or او are left out (بایست).
// Empty when the stem does not start so.
std::string PrefixedStem(std::string_view prefix, const std::string& stem,
                         const std::string& pron) {
  // Only a pron that opens with the glottal stop w followed by a vowel qualifies, which CheckPron
  // demands of every vowel-initial stem. Example: the present stem آ with pron wA and prefix ب
  // gives ب + یا, that is بیا.
  if (pron.size() < 2 || pron[0] != 'w' || !IsVowel(pron[1])) return {};
  if (stem.starts_with("آ"))
    return std::string(prefix) + "یا" + stem.substr(std::string("آ").size());
  // The alef is replaced by ی: افت after ب gives بیفت. Stems in ای or او fall through to the empty
  // result.
  if (stem.starts_with("ا") && !stem.starts_with("ای") && !stem.starts_with("او")) {
    return std::string(prefix) + std::string(kYeh) + stem.substr(std::string("ا").size());
  }
  return {};
}

// The glottal stop of the stem gives way to the prefix's glide.
std::string PrefixedPron(std::string_view prefix_pron, const std::string& pron) {
  // Drops the pron's first letter, the w. Callers reach this only after PrefixedStem has
  // succeeded, so the pron has at least two letters: biy with wA gives biyA.
  return std::string(prefix_pron) + pron.substr(1);
}

// Collects one verb's rows in the order they are added. A row equal in every field to an earlier
// one is dropped, while the same spelling with other tags or another pron is kept.
class FormList {
 public:
  explicit FormList(std::string infinitive) : infinitive_(std::move(infinitive)) {}

  void Add(std::string form, std::string pron, std::string_view tags) {
    VerbFormRow row{std::move(form), std::move(pron), std::string(tags), infinitive_, false};
    if (std::find(rows_.begin(), rows_.end(), row) == rows_.end()) rows_.push_back(std::move(row));
  }

  // Adds six rows, the bare stem first as the third person singular.
  void AddPast(const std::string& stem, const std::string& pron, std::string_view tags) {
    for (const Ending& e : kPastEndings)
      Add(stem + std::string(e.written), pron + std::string(e.pron), tags);
  }

  void AddPresent(const std::string& stem, const std::string& pron, std::string_view tags) {
    // With a vowel-final pron, ی and y go between the stem and every ending: گو with gu gives گوید
    // guyad.
    const bool glide = TakesGlide(pron);
    for (const Ending& e : kPresentEndings) {
      Add(stem + (glide ? std::string(kYeh) : "") + std::string(e.written),
          pron + (glide ? "y" : "") + std::string(e.pron), tags);
    }
  }

  // Moves the rows out; call it once, after the last Add.
  std::vector<VerbFormRow> Take() { return std::move(rows_); }

 private:
  std::string infinitive_;
  std::vector<VerbFormRow> rows_;
};

// ب and ن cannot simply be written before a vowel-initial stem, so these
// verbs carry their prefixed forms themselves; the pron begins "bi" or "na",
// which lets an exact-F2 form be found without "می" before it.
void AddPrefixedForms(const VerbTableRow& verb, FormList& forms) {
  // Only the negative gets prefixed past forms, plus their participle, always under the ordinary
  // past tags, even for بودن or داشتن.
  const std::string negative_past = PrefixedStem("ن", verb.past_stem, verb.past_pron);
  if (!negative_past.empty()) {
    const std::string pron = PrefixedPron("nay", verb.past_pron);
    forms.AddPast(negative_past, pron, kPastTags);
    forms.Add(negative_past + "ه", pron + "e", kParticipleTags);
  }
  // Adds the present with ب, then with ن. The stem بیا with pron biyA still ends in a vowel, so it
  // takes the glide: بیایم biyAyam.
  for (const auto& [prefix, prefix_pron] : {std::pair{"ب", "biy"}, std::pair{"ن", "nay"}}) {
    const std::string stem = PrefixedStem(prefix, verb.present_stem, verb.present_pron);
    if (stem.empty()) continue;
    forms.AddPresent(stem, PrefixedPron(prefix_pron, verb.present_pron), kPresentTags);
  }
  // A separate loop, so the bare prefixed imperatives follow all present forms of both prefixes in
  // the output.
  for (const auto& [prefix, prefix_pron] : {std::pair{"ب", "biy"}, std::pair{"ن", "nay"}}) {
    const std::string stem = PrefixedStem(prefix, verb.present_stem, verb.present_pron);
    if (stem.empty()) continue;
    forms.Add(stem, PrefixedPron(prefix_pron, verb.present_pron), kImperativeTags);
  }
}

// The copula goes with بودن: it is found alone and marks a predicate.
void AddCopula(FormList& forms) {
  // است stands alone; هست and نیست take the past endings, from the bare stem through to هستند and
  // نیستند.
  forms.Add("است", "wast", "F,F4,");
  for (const auto& [stem, pron] : {std::pair{"هست", "hast"}, std::pair{"نیست", "nist"}}) {
    forms.AddPast(stem, pron, "F,F4,");
  }
}

enum class SpecialVerb { kNone, kBe, kHave, kWant, kCan };

// The infinitive and the present stem must both match after unification; any other verb spelled
// like these takes the ordinary tags.
SpecialVerb Special(const VerbTableRow& verb) {
  const std::string infinitive = Unified(verb.infinitive);
  const std::string present = Unified(verb.present_stem);
  if (infinitive == "بودن" && present == "باش") return SpecialVerb::kBe;
  if (infinitive == "داشتن" && present == "دار") return SpecialVerb::kHave;
  if (infinitive == "خواستن" && present == "خواه") return SpecialVerb::kWant;
  if (infinitive == "توانستن" && present == "توان") return SpecialVerb::kCan;
  return SpecialVerb::kNone;
}

// Reports at most one fault per column, for emptiness or for the first non-letter. It only ever
// clears `good`, so several checks can share one flag.
void CheckLetters(std::string_view column, std::string_view text, const CellSite& site,
                  bool& good) {
  if (text.empty()) {
    site.Fault(std::string(column) + " is empty");
    good = false;
    return;
  }
  for (const char32_t c : CodePoints(text)) {
    if (IsPersianLetter(c)) continue;
    site.Fault(std::string(column) + " " + Quoted(text) +
               " has a character that is not a Persian letter (" + CodePointName(c) + ")");
    good = false;
    return;
  }
}

// At most one fault: an empty pron, then a byte outside the phoneme letters, then a leading vowel.
void CheckPron(std::string_view column, const std::string& pron, const CellSite& site, bool& good) {
  if (pron.empty()) {
    site.Fault(std::string(column) + " is empty");
    good = false;
    return;
  }
  const std::size_t bad = pron.find_first_not_of(kPhonemeAlphabet);
  if (bad != std::string::npos) {
    site.Fault(std::string(column) + " " + Quoted(pron) + " has " + Quoted(pron.substr(bad, 1)) +
               ", which is not a phoneme letter");
    good = false;
  } else if (IsVowel(pron.front())) {
    site.Fault(std::string(column) + " " + Quoted(pron) +
               " begins with a vowel; write its glottal stop w first");
    good = false;
  }
}

}  // namespace

bool CheckVerbRow(const VerbTableRow& row, const fs::path& file, FaultLog& faults) {
  // Three stages, each run only when the earlier ones passed: cell contents, then the stems
  // against each other, then record capacity. The second stage reads the last letter of past_pron,
  // which the first stage has shown to be non-empty.
  const CellSite site{file, row.line, faults};
  bool good = true;
  CheckLetters("infinitive", row.infinitive, site, good);
  CheckLetters("past_stem", row.past_stem, site, good);
  CheckLetters("present_stem", row.present_stem, site, good);
  CheckPron("past_pron", row.past_pron, site, good);
  CheckPron("present_pron", row.present_pron, site, good);
  if (!good) return false;

  // Compared after unification, so a kaf or yeh written in its Arabic form on one side does not
  // fail the match.
  if (Unified(row.infinitive) != Unified(row.past_stem + "ن")) {
    site.Fault("infinitive " + Quoted(row.infinitive) + " is not the past stem " +
               Quoted(row.past_stem) + " followed by ن");
    good = false;
  }
  const bool past_in_t = row.past_stem.ends_with("ت");
  if (!past_in_t && !row.past_stem.ends_with("د")) {
    site.Fault("past_stem " + Quoted(row.past_stem) + " does not end in ت or د");
    good = false;
  } else if (row.past_pron.back() != (past_in_t ? 't' : 'd')) {
    site.Fault("past_pron " + Quoted(row.past_pron) + " does not end in the " +
               (past_in_t ? "t" : "d") + " of the past stem");
    good = false;
  }
  // A stem in و may have a pron ending in a vowel or a consonant, because the second branch checks
  // only ا and آ.
  const bool stem_in_vowel_letter = row.present_stem.ends_with("ا") ||
                                    row.present_stem.ends_with("آ") ||
                                    row.present_stem.ends_with("و");
  if (TakesGlide(row.present_pron) && !stem_in_vowel_letter) {
    site.Fault("present_pron " + Quoted(row.present_pron) +
               " ends in a vowel, but the present stem " + Quoted(row.present_stem) +
               " does not end in ا or و");
    good = false;
  } else if (!TakesGlide(row.present_pron) &&
             (row.present_stem.ends_with("ا") || row.present_stem.ends_with("آ"))) {
    site.Fault("present_pron " + Quoted(row.present_pron) +
               " ends in a consonant, but the present stem " + Quoted(row.present_stem) +
               " ends in ا");
    good = false;
  }
  if (!good) return false;

  // Conjugation runs only on rows that passed the stem checks. The first oversized form ends the
  // check with a single fault, and pron.size() counts letters because prons are ASCII.
  if (Length(row.infinitive) > kFieldCapacity) {
    site.Fault("infinitive has " + std::to_string(Length(row.infinitive)) +
               " letters; the record holds " + std::to_string(kFieldCapacity));
    return false;
  }
  for (const VerbFormRow& form : ConjugateVerb(row)) {
    if (Length(form.form) > kFieldCapacity || form.pron.size() > kFieldCapacity) {
      site.Fault("the form " + Quoted(form.form) + " (" + form.pron + ") is longer than the " +
                 std::to_string(kFieldCapacity) + " letters a record holds");
      return false;
    }
  }
  return true;
}

std::vector<VerbTableRow> ReadVerbTable(const fs::path& path, FaultLog& faults) {
  // A missing table is an error here, unlike in ReadTsvSource, which returns no rows for a missing
  // file.
  if (!fs::is_regular_file(path)) throw std::runtime_error(path.string() + ": no such file");
  const std::vector<std::string_view> columns(std::begin(kVerbTableColumns),
                                              std::end(kVerbTableColumns));
  std::vector<VerbTableRow> verbs;
  // The same verb twice would double every form; a homograph differs in its prons.
  std::map<std::string, int> seen;
  for (TsvRow& row : ReadTsvSource(path, columns, faults)) {
    // ReadTsvSource leaves out rows with the wrong number of cells, so all five cells are present.
    VerbTableRow verb{row.line,
                      std::move(row.cells[0]),
                      std::move(row.cells[1]),
                      std::move(row.cells[2]),
                      std::move(row.cells[3]),
                      std::move(row.cells[4])};
    if (!CheckVerbRow(verb, path, faults)) continue;
    // Spellings are unified but prons are compared as written, so rows that differ only in a pron
    // are kept as homographs. The first row of a repeat is kept, and the later one is reported
    // with the first one's line.
    const std::string key = Unified(verb.infinitive) + "\t" + verb.past_pron + "\t" +
                            Unified(verb.present_stem) + "\t" + verb.present_pron;
    const auto [at, inserted] = seen.emplace(key, verb.line);
    if (!inserted) {
      faults.Add(
          path, verb.line,
          "repeats the verb " + Quoted(verb.infinitive) + " of line " + std::to_string(at->second));
      continue;
    }
    verbs.push_back(std::move(verb));
  }
  return verbs;
}

std::vector<VerbFormRow> ConjugateVerb(const VerbTableRow& verb) {
  FormList forms(verb.infinitive);
  // The order of the Add calls below is the order of this verb's rows in verbs.tsv.
  const SpecialVerb special = Special(verb);

  std::string_view past_tags = kPastTags;
  // HideWordSpellings considers only rows tagged exactly F,F1,, so these past forms of بودن and
  // داشتن are never hidden as word spellings.
  if (special == SpecialVerb::kBe) past_tags = "F,F1,F4,";  // بود is "was"
  // داشتم before a verb is the progressive auxiliary; F1 would give it the
  // long pause of a finite verb.
  if (special == SpecialVerb::kHave) past_tags = "F,F5,";
  forms.AddPast(verb.past_stem, verb.past_pron, past_tags);
  forms.Add(verb.past_stem + "ه", verb.past_pron + "e", kParticipleTags);

  std::string_view present_tags = kPresentTags;
  // F,F2, is not the exact F2 string, so ConjugateVerbs never hides the present forms of بودن.
  if (special == SpecialVerb::kBe) present_tags = "F,F2,";  // باشد stands alone
  if (special == SpecialVerb::kHave) present_tags = "F,F5,";
  if (special == SpecialVerb::kCan) present_tags = "F,F6,";
  // The future auxiliary comes first; the ordinary present of خواستن follows
  // and is hidden by the shared-spelling rule.
  if (special == SpecialVerb::kWant)
    forms.AddPresent(verb.present_stem, verb.present_pron, "F,F8,");
  forms.AddPresent(verb.present_stem, verb.present_pron, present_tags);

  // باش is used alone as the imperative "be".
  forms.Add(verb.present_stem, verb.present_pron,
            special == SpecialVerb::kBe ? kImperativeTags : kBareStemTags);

  // Prefixed forms come after the stem's own forms; FormList drops any that exactly repeat an
  // earlier row.
  AddPrefixedForms(verb, forms);
  if (special == SpecialVerb::kBe) AddCopula(forms);
  return forms.Take();
}

std::vector<VerbFormRow> ConjugateVerbs(const std::vector<VerbTableRow>& verbs) {
  std::vector<VerbFormRow> rows;
  for (const VerbTableRow& verb : verbs) {
    std::vector<VerbFormRow> forms = ConjugateVerb(verb);
    rows.insert(rows.end(), std::make_move_iterator(forms.begin()),
                std::make_move_iterator(forms.end()));
  }
  // A lookup lands on any one of equal index lines, and one with exact F2
  // tags is not found alone. Hiding the present reading makes the form alone
  // read as the other one (خورد as the past, خواهد as the future
  // auxiliary); the "ب" prefix and the "می" pass list every record and still
  // reach the present.
  std::set<std::string> other_kinds;
  // Spellings are gathered across all verbs, so one verb's past can hide another verb's present.
  // Example: خورد is a past form under F,F1, and also the present خور + د under F2, so the F2 row
  // is hidden.
  for (const VerbFormRow& row : rows) {
    if (row.tags != kPresentTags && row.tags != kBareStemTags)
      other_kinds.insert(Unified(row.form));
  }
  for (VerbFormRow& row : rows) {
    // Assigns every flag, clearing any that was set before.
    row.hidden = row.tags == kPresentTags && other_kinds.contains(Unified(row.form));
  }
  return rows;
}

void HideWordSpellings(const std::vector<VerbTableRow>& verbs, const WordReadings& words,
                       std::vector<VerbFormRow>& forms) {
  std::map<std::string, std::string> past_stems;
  for (const VerbTableRow& verb : verbs) past_stems[verb.infinitive] = Unified(verb.past_stem);
  for (VerbFormRow& row : forms) {
    const std::string form = Unified(row.form);
    // Only rows tagged exactly F,F1, are candidates, and the bare past stem passes; so the forms
    // with a person ending are left, the negative ones among them.
    if (row.tags != "F,F1," || form == past_stems[row.infinitive]) continue;
    const auto word = words.find(form);
    // A form is hidden only when the main dictionary has its spelling and none of the dictionary's
    // prons equals the form's: مردم stays visible if some word line reads it mordam.
    if (word != words.end() && !word->second.contains(row.pron)) row.hidden = true;
  }
}

WordReadings ReadWordReadings(const fs::path& folder, FaultLog& faults) {
  WordReadings words;
  // An empty folder path means no readings and no faults; a folder that does not exist makes
  // directory_iterator throw.
  if (folder.empty()) return words;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("words") && name.ends_with(".tsv")) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting by path keeps the faults and the readings the same
  // from run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    for (const TsvRow& row :
         ReadTsvSource(file, {"word", "vowelled", "tags", "pron", "preferred"}, faults)) {
      // Cell 3 is the pron; several lines or files with one spelling add to the same set.
      words[Unified(row.cells[0])].insert(row.cells[3]);
    }
  }
  return words;
}

std::vector<InfinitiveRow> ListInfinitives(const std::vector<VerbTableRow>& verbs) {
  // Homographs must be adjacent rows, the first one preferred.
  std::vector<std::string> order;
  // groups is keyed by unified spelling, and order keeps each key's first appearance, so
  // homographs come out adjacent even when the table has them apart.
  std::map<std::string, std::vector<InfinitiveRow>> groups;
  for (const VerbTableRow& verb : verbs) {
    const std::string key = Unified(verb.infinitive);
    auto& group = groups[key];
    if (group.empty()) order.push_back(key);
    // preferred is true only for the first row of a group, because group.empty() is read before
    // the push. A later row whose pron (past_pron + an) repeats one in the group is dropped.
    const InfinitiveRow row{verb.infinitive, verb.past_pron + "an", group.empty()};
    const bool repeated = std::any_of(group.begin(), group.end(),
                                      [&](const InfinitiveRow& r) { return r.pron == row.pron; });
    if (!repeated) group.push_back(row);
  }
  std::vector<InfinitiveRow> rows;
  for (const std::string& key : order) {
    for (InfinitiveRow& row : groups[key]) rows.push_back(std::move(row));
  }
  return rows;
}

std::string VerbsSourceText(const std::vector<VerbFormRow>& forms) {
  // This header fixes the column order; the infinitive fills both infinitive and infinitive_key,
  // and vowelled and further stay empty.
  std::string text = "form\tvowelled\tpron\ttags\tfurther\tinfinitive\tinfinitive_key\thidden\n";
  for (const VerbFormRow& row : forms) {
    text += row.form + "\t\t" + row.pron + "\t" + row.tags + "\t\t" + row.infinitive + "\t" +
            row.infinitive + "\t" + (row.hidden ? "1" : "0") + "\n";
  }
  return text;
}

std::string InfinitivesSourceText(const std::vector<InfinitiveRow>& infinitives) {
  // These columns are the ones ReadWordReadings asks of a words*.tsv source, and the name
  // words.infinitives.tsv passes its file-name filter.
  std::string text = "word\tvowelled\ttags\tpron\tpreferred\n";
  for (const InfinitiveRow& row : infinitives) {
    text += row.word + "\t\tM1,\t" + row.pron + "\t" + (row.preferred ? "1" : "0") + "\n";
  }
  return text;
}

std::vector<std::string> ConjugateVerbTable(const fs::path& table, const fs::path& words_folder,
                                            const fs::path& out_dir) {
  FaultLog faults;
  const std::vector<VerbTableRow> verbs = ReadVerbTable(table, faults);
  const WordReadings words = ReadWordReadings(words_folder, faults);
  // A fault from either read stops the run before anything is generated or written.
  if (!faults.empty()) return faults.Take();

  std::vector<VerbFormRow> forms = ConjugateVerbs(verbs);
  HideWordSpellings(verbs, words, forms);
  const std::pair<std::string, std::string> files[] = {
      {"verbs.tsv", VerbsSourceText(forms)},
      {"words.infinitives.tsv", InfinitivesSourceText(ListInfinitives(verbs))}};
  fs::create_directories(out_dir);
  // Each file appears whole or not at all, so a failed run never leaves a
  // half-written source that looks newer than the table.
  for (const auto& [name, text] : files) {
    const fs::path target = out_dir / name;
    const fs::path temporary = out_dir / (name + ".part");
    {
      // The inner scope closes the stream before the rename.
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::error_code error;
    // rename replaces an existing target. Each file is replaced on its own, so a failure on the
    // second file leaves the first one already written.
    fs::rename(temporary, target, error);
    if (error) throw std::runtime_error(target.string() + ": " + error.message());
  }
  // An empty list means both files were written.
  return {};
}

}  // namespace relvo::lexicon
