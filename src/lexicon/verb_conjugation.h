// The verb conjugation tool: turns the authored verb table (one row per verb:
// infinitive, past and present stem with their pronunciations) into the verb
// dictionary source verbs.tsv and the infinitives as words. Generation is
// deterministic: the same table always gives the same bytes.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/tsv_source.h"

namespace relvo::lexicon {

inline constexpr std::string_view kVerbTableColumns[] = {"infinitive", "past_stem", "past_pron",
                                                         "present_stem", "present_pron"};

// One verb of the table, cells in UTF-8 as written; prons in phoneme letters.
struct VerbTableRow {
  int line = 0;
  std::string infinitive;
  std::string past_stem;
  std::string past_pron;
  std::string present_stem;
  std::string present_pron;
};

// One row of verbs.tsv. The vowelled and further cells are left empty and the
// infinitive key is the infinitive.
struct VerbFormRow {
  std::string form;
  std::string pron;
  std::string tags;
  std::string infinitive;
  bool hidden = false;
  bool operator==(const VerbFormRow&) const = default;
};

// One row of words.infinitives.tsv, tagged M1.
struct InfinitiveRow {
  std::string word;
  std::string pron;
  bool preferred = true;
  bool operator==(const InfinitiveRow&) const = default;
};

// The rows of the table at `path` that pass every check; each fault goes to
// `faults` with the row's line. Throws std::runtime_error when the file does
// not exist or cannot be read.
std::vector<VerbTableRow> ReadVerbTable(const std::filesystem::path& path, FaultLog& faults);

// Checks one row (letters, phonemes, stems against the infinitive, record
// capacities); false after reporting its faults.
bool CheckVerbRow(const VerbTableRow& row, const std::filesystem::path& file, FaultLog& faults);

// Every form of one verb, hidden flags all clear; the verbs the analysis
// treats apart (بودن، داشتن، خواستن، توانستن) get their own tags and forms.
std::vector<VerbFormRow> ConjugateVerb(const VerbTableRow& verb);

// The forms of every verb in table order, with the hidden flags set: an
// exact-F2 form is hidden when a form of another kind shares its spelling.
std::vector<VerbFormRow> ConjugateVerbs(const std::vector<VerbTableRow>& verbs);

// Pronunciations of the main dictionary's words, by unified spelling.
using WordReadings = std::map<std::string, std::set<std::string>>;

// Hides the past forms with a person ending whose spelling is a word of the
// main dictionary read otherwise (مردم the people, not mordam): the verb
// lookup comes before the word lookup, so the verb would always win.
void HideWordSpellings(const std::vector<VerbTableRow>& verbs, const WordReadings& words,
                       std::vector<VerbFormRow>& forms);

// The readings of the words*.tsv sources of `folder`.
WordReadings ReadWordReadings(const std::filesystem::path& folder, FaultLog& faults);

// One infinitive per row; a repeated spelling follows its first row with
// preferred 0.
std::vector<InfinitiveRow> ListInfinitives(const std::vector<VerbTableRow>& verbs);

// The file texts, header line included.
std::string VerbsSourceText(const std::vector<VerbFormRow>& forms);
std::string InfinitivesSourceText(const std::vector<InfinitiveRow>& infinitives);

// Reads `table` and writes verbs.tsv and words.infinitives.tsv into `out_dir`
// (created when missing). Returns the faults, "file:line: message"; with any,
// nothing is written. Throws std::runtime_error when a file cannot be read or
// written.
std::vector<std::string> ConjugateVerbTable(const std::filesystem::path& table,
                                            const std::filesystem::path& words_folder,
                                            const std::filesystem::path& out_dir);

}  // namespace relvo::lexicon
