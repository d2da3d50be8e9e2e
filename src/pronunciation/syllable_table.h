// The syllable table the voices read their units from, generated from the
// phoneme inventory: every unit the unit cutting can produce (a vowel, a
// consonant or vowel before a vowel, and those closed by one or two
// consonants), each with its phoneme names and the values of its ".pho"
// lines (duration, pitch position and pitch, counted from 75) and its label.
#pragma once

#include <string>
#include <vector>

namespace relvo::pronunciation {

struct SyllableRow {
  std::string key;       // the unit in phoneme letters
  std::string label;     // four characters, the unit, one character
  std::string phonemes;  // ".pho" names separated by ","
  std::string values1;   // durations
  std::string values2;   // pitch positions
  std::string values3;   // pitches
};

// In a fixed order; keys are unique.
std::vector<SyllableRow> GenerateSyllableTable();

// The ".pho" name of a phoneme letter: "a:" for A, "tS", "sh", "zh" for C,
// S, Z, "?" for the glottal stop w, the letter itself otherwise.
std::string PhoName(char phoneme);

}  // namespace relvo::pronunciation
