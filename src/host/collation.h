// The locale-aware, case-insensitive order of the syllable index and the user
// dictionary keys: ICU's root collation at secondary strength, the same on
// every machine, so files sorted by the lexicon compiler are searched with
// the very order they were sorted in.
#pragma once

#include <string_view>

namespace relvo::host {

// Compares two Windows-1256 texts: negative, zero or positive. Letter case is
// ignored ("a" equals "A"); accents and vowel signs are not.
int CollateCompare(std::string_view a, std::string_view b);

}  // namespace relvo::host
