// From a sentence's word records to the entries of the units list: the
// sound units of each word (syllables cut from its pronunciation, whole-word
// recordings or whole pronunciations, by voice), the symbol rules that decide
// whether a word is heard, and the marker entries that carry each word's
// intonation and pause to the voice's input builder.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/word_info.h"
#include "lexicon/lexicon_store.h"

namespace relvo::speech {

using UnitList = std::vector<std::string>;

// Marker entries start with three of these bytes and a digit (or tag text).
inline constexpr char kPauseMarker = '\x01';
inline constexpr char kIntonationMarker = '\x02';
inline constexpr char kTagsMarker = '\x03';

bool IsMarkerEntry(std::string_view entry);

// Whether the sound store holds a key (the recorded voices' whole words).
using HasSound = std::function<bool(std::string_view key)>;

// Appends the sound units of pronunciation `pron` to `units`. `separator` is
// Erab_NotSylab; closing clusters are looked up in the syllable table, and
// for the recorded voices (0, 1) a cluster without a recording is split.
void SplitUnits(std::string_view pron, std::string_view separator, int speech_flag,
                lexicon::LexiconStore& store, UnitList& units);

struct UnitSettings {
  int speech_flag = 2;
  int read_symbol = 0;            // Read_Symbol
  std::string separator;          // Erab_NotSylab
  bool single_char_text = false;  // the spoken text was one character
};

// Walks the words until `stop_requested`, appending units and markers.
// Returns false when the sentence is a lone symbol that is not read: the
// caller drops it and moves on.
bool BuildUnits(analysis::Sentence& words, const UnitSettings& settings,
                lexicon::LexiconStore& store, const HasSound& has_sound,
                const std::function<bool()>& stop_requested, UnitList& units);

}  // namespace relvo::speech
