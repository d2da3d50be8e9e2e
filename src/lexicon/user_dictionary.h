// The user's own dictionary, "User.DIC": plain text, one "word;vowelled;
// pronunciation;tags" entry per line. Keys are held in collation order with
// the later of two equal keys first, so a user's newer line wins.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/records.h"

namespace relvo::lexicon {

class UserDictionary {
 public:
  // A missing file leaves the dictionary empty. Lines may be UTF-8 or
  // Windows-1256.
  void Load(const std::filesystem::path& path);
  void Clear();

  // Position of the first entry whose key equals `word` in collation order.
  std::optional<int> Find(std::string_view word) const;
  int size() const { return static_cast<int>(keys_.size()); }

  // The entry at `position`: word (50 characters), vowelled form (100),
  // pronunciation form (100), tags from the tag field with "1" appended, and
  // the phonemes of the pronunciation form.
  TUserEntry Entry(int position) const;
  // Verb entries are exactly {F1}; every other entry is a word entry.
  static bool IsVerb(const TUserEntry& entry);
  static TWordEntry AsWordEntry(const TUserEntry& entry);
  static TVerbEntry AsVerbEntry(const TUserEntry& entry);

  // Splits a line at ";" into trimmed fields; an entry has exactly four.
  static std::vector<std::string> SplitFields(std::string_view line);

 private:
  std::vector<std::string> keys_;                // collation order
  std::vector<std::vector<std::string>> lines_;  // the fields of each key's line
};

}  // namespace relvo::lexicon
