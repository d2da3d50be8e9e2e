/*
 * Scales the duration and pitch numbers in place inside one word's diphone phoneme text.
 * AdjustIntonation takes the factors of the mark, works out the position of the first vowel line
 * from the letters of the first unit's name, and rewrites it with ScaleAt. It then searches for
 * the second unit's vowel and rewrites that line as well. Positions are counted from 1, as the
 * local CharAt counts them.
 */
#include "pronunciation/intonation_adjustment.h"

#include <cstdio>
#include <optional>

namespace relvo::pronunciation {
namespace {

struct Factors {
  // a and b scale the first vowel's duration and pitch, and a2 and b2 scale the second's.
  double a, b, a2, b2;
};

Factors FactorsOf(int mark) {
  switch (mark) {
    case 2:
      return {0.85, 0.8, 0.75, 0.7};
    case 3:
      return {1.0, 1.1, 0.9, 1.0};
    case 4:
      return {1.5, 1.8, 1.35, 1.55};
    default:
      return {1.0, 1.0, 1.0, 1.0};
  }
}

std::string General(double value) {
  char text[32];
  // %.15g drops trailing zeros and floating-point noise, so 100 * 1.1 prints "110".
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

char CharAt(std::string_view text, std::size_t position) {  // 1-based; 0 outside
  // Position 0 also gives '\0'.
  return position >= 1 && position <= text.size() ? text[position - 1] : '\0';
}

// The digits at the start of `text`, as a number (0 when there are none).
long long LeadingNumber(std::string_view text) {
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Replaces the ten characters after position r (1-based) by the scaled
// duration, the fixed position and the scaled pitch of the line at r.
void ScaleAt(std::string& pho, std::size_t r, double duration_factor, double pitch_factor,
             std::string_view fixed_position) {
  if (r + 10 > pho.size()) return;
  // With "a 120 75 96 " and r = 1, the duration is 120, the space after "75" is found from index
  // 6, and the pitch is 96; mark 2 writes " 102 75 76.8 ".
  const long long duration = LeadingNumber(std::string_view(pho).substr(r + 1, 3));
  std::size_t space = pho.find(' ', r + 5);  // after the number at r + 6
  if (space == std::string::npos) return;
  const std::size_t end = pho.find(' ', space + 1);
  const long long pitch = LeadingNumber(std::string_view(pho).substr(space + 1, end - space - 1));
  const std::string scaled = " " + General(duration * duration_factor) +
                             std::string(fixed_position) + " " + General(pitch * pitch_factor) +
                             " ";
  pho.replace(r, 10, scaled);
}

bool SameVowel(char first, char second) {
  return first == second || (first == 'A' && second == 'a') || (first == 'a' && second == 'A');
}

}  // namespace

void AdjustIntonation(std::string& pho, const std::vector<std::string>& units, int mark) {
  if (units.empty()) return;
  const std::string& u0 = units[0];
  // Units like these are left unscaled.
  if (CharAt(u0, 2) == 'E' || u0 == "HA" || u0 == "TA") return;
  const Factors factors = FactorsOf(mark);
  // The vowel sits at 14, right after a 13-character consonant line; each test below adds one
  // character to that offset.
  std::size_t r = 14;
  if (CharAt(u0, 2) == 'A') ++r;
  if (const char first = CharAt(u0, 1); first == 'C' || first == 'Z' || first == 'S') ++r;
  if (CharAt(u0, 1) == 'g' && pho.starts_with("g:")) ++r;
  if (CharAt(u0, 1) == 'j' && pho.starts_with("j:")) ++r;
  if (CharAt(u0, 3) == 'e') ++r;
  ScaleAt(pho, r, factors.a, factors.b, " 75");
  if (units.size() < 2) return;
  const std::string& u1 = units[1];
  const char vowel = CharAt(u1, 2);
  if (vowel == '\0') return;
  const std::string v = vowel == 'A' ? std::string("a:") : std::string(1, vowel);
  // When both units share a vowel (A and a count as the same), the search starts at 16 so it skips
  // the first vowel.
  const std::size_t from = SameVowel(CharAt(u0, 2), vowel) ? 16 : 1;
  const std::size_t found = pho.find(v, from - 1);
  if (found == std::string::npos) return;
  std::size_t second = found + 1;  // 1-based
  // For "a:" the position steps past the colon, so ScaleAt starts at the space after it.
  if (v == "a:") ++second;
  ScaleAt(pho, second, factors.a2, factors.b2, " 75 ");
}

}  // namespace relvo::pronunciation
