#include "pronunciation/vowel_letter_marking.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "pronunciation/letters.h"

namespace relvo::pronunciation {
namespace {

// What stands before the current vav or yeh.
enum class Before {
  kStart,              // the vav or yeh begins the word
  kMaddaOrShortVowel,  // آ, fatha, damma or kasra
  kWordInitialAlef,    // an ا that begins the word
  kInnerAlef,          // any other ا
  kVowelLetter,        // و, ي or dammatan
  kOther,              // anything else, sukun and ى included
};

// What a following character must be for a rule to apply.
enum class Ahead { kAny, kMaddaAhead, kAlefAhead, kMaddaOrAlefAhead, kVavAhead, kYehAhead };

// What a rule writes: one letter or sign each, a trailing sukun marking a
// consonant. kSame copies the current character as it was written; kNone
// fills the unused places.
enum class Piece { kNone, kSame, kYeh, kYehSukun, kVav, kVavSukun, kAlef, kMadda, kFatha };

struct Rule {
  Before before;
  Ahead next;
  Ahead next2;
  std::array<Piece, 4> writes;
  std::size_t consumes;  // characters used up, the current one included
};

using enum Before;
using enum Ahead;
using P = Piece;

// Rules are tried in order and the first match wins, so kAny after more
// specific rules of the same group means "anything else".
constexpr Rule kYehRules[] = {
    {kOther, kMaddaAhead, kVavAhead, {P::kYeh, P::kMadda, P::kVavSukun}, 3},
    {kOther, kMaddaAhead, kYehAhead, {P::kYeh, P::kMadda, P::kYehSukun}, 3},
    {kOther, kMaddaAhead, kAny, {P::kYeh, P::kMadda}, 2},
    {kOther, kAlefAhead, kVavAhead, {P::kYeh, P::kYehSukun, P::kAlef, P::kVavSukun}, 3},
    {kOther, kAlefAhead, kYehAhead, {P::kYeh, P::kYehSukun, P::kAlef, P::kYehSukun}, 3},
    {kOther, kAlefAhead, kAny, {P::kYeh, P::kYehSukun, P::kAlef}, 2},
    {kOther, kVavAhead, kMaddaAhead, {P::kYeh, P::kVavSukun, P::kMadda}, 3},
    {kOther, kVavAhead, kAlefAhead, {P::kYeh, P::kVavSukun, P::kAlef}, 3},
    {kOther, kVavAhead, kYehAhead, {P::kYeh, P::kVavSukun, P::kYeh}, 3},
    {kOther, kVavAhead, kAny, {P::kYeh, P::kYehSukun, P::kVav}, 2},
    {kOther, kAny, kAny, {P::kSame}, 1},
    // At the word start the glottal onset of a following آ is dropped.
    {kStart, kMaddaOrAlefAhead, kVavAhead, {P::kYehSukun, P::kAlef, P::kVavSukun}, 3},
    {kStart, kMaddaOrAlefAhead, kYehAhead, {P::kYehSukun, P::kAlef, P::kYehSukun}, 3},
    {kStart, kMaddaOrAlefAhead, kAny, {P::kYehSukun, P::kAlef}, 2},
    {kStart, kVavAhead, kAlefAhead, {P::kYeh, P::kFatha, P::kVavSukun, P::kAlef}, 3},
    {kStart, kVavAhead, kYehAhead, {P::kYehSukun, P::kVav, P::kYehSukun}, 3},
    {kStart, kVavAhead, kAny, {P::kYehSukun, P::kVav}, 2},
    {kStart, kAny, kAny, {P::kYeh, P::kFatha}, 1},
    {kMaddaOrShortVowel, kAny, kAny, {P::kYehSukun}, 1},
    {kWordInitialAlef, kAny, kAny, {P::kYeh}, 1},
    {kInnerAlef, kAny, kAny, {P::kYehSukun}, 1},
    {kVowelLetter, kAny, kAny, {P::kSame}, 1},
};

constexpr Rule kVavRules[] = {
    {kOther, kMaddaAhead, kVavAhead, {P::kVav, P::kMadda, P::kVavSukun}, 3},
    {kOther, kMaddaAhead, kYehAhead, {P::kVav, P::kMadda, P::kYehSukun}, 3},
    {kOther, kMaddaAhead, kAny, {P::kVav, P::kMadda}, 2},
    {kOther, kAlefAhead, kVavAhead, {P::kFatha, P::kVavSukun, P::kAlef, P::kVavSukun}, 3},
    {kOther, kAlefAhead, kYehAhead, {P::kFatha, P::kVavSukun, P::kAlef, P::kYehSukun}, 3},
    {kOther, kAlefAhead, kAny, {P::kFatha, P::kVavSukun, P::kAlef}, 2},
    {kOther, kYehAhead, kMaddaAhead, {P::kVav, P::kYehSukun, P::kMadda}, 3},
    {kOther, kYehAhead, kAlefAhead, {P::kVav, P::kYehSukun, P::kAlef}, 3},
    {kOther, kYehAhead, kVavAhead, {P::kVav, P::kYehSukun, P::kVav}, 3},
    {kOther, kYehAhead, kAny, {P::kVav, P::kYehSukun}, 2},
    {kOther, kAny, kAny, {P::kVav}, 1},
    {kStart, kMaddaOrAlefAhead, kVavAhead, {P::kVavSukun, P::kAlef, P::kVavSukun}, 3},
    {kStart, kMaddaOrAlefAhead, kYehAhead, {P::kVavSukun, P::kAlef, P::kYehSukun}, 3},
    {kStart, kMaddaOrAlefAhead, kAny, {P::kVavSukun, P::kAlef}, 2},
    {kStart, kYehAhead, kAlefAhead, {P::kVavSukun, P::kYeh, P::kYehSukun, P::kAlef}, 3},
    {kStart, kYehAhead, kVavAhead, {P::kVavSukun, P::kYeh, P::kVavSukun}, 3},
    {kStart, kYehAhead, kAny, {P::kVavSukun, P::kYeh}, 2},
    {kStart, kAny, kAny, {P::kVav, P::kFatha}, 1},
    {kMaddaOrShortVowel, kAny, kAny, {P::kVavSukun}, 1},
    {kWordInitialAlef, kAny, kAny, {P::kVav}, 1},
    {kInnerAlef, kAny, kAny, {P::kVavSukun}, 1},
    {kVowelLetter, kAny, kAny, {P::kVav}, 1},
};

// Neighbours are read in the word as given, not in what has been written.
Before ClassifyBefore(std::string_view word, std::size_t position) {
  if (position == 0) return kStart;
  const char prev = word[position - 1];
  if (IsOneOf(prev, {kAlefMadda, kFatha, kDamma, kKasra})) return kMaddaOrShortVowel;
  if (prev == kAlef) return position == 1 ? kWordInitialAlef : kInnerAlef;
  if (IsOneOf(prev, {kVav, kYeh, kDammatan})) return kVowelLetter;
  return kOther;
}

bool Matches(Ahead ahead, std::optional<char> c) {
  switch (ahead) {
    case kAny:
      return true;
    case kMaddaAhead:
      return c == kAlefMadda;
    case kAlefAhead:
      return c == kAlef;
    case kMaddaOrAlefAhead:
      return IsOneOf(c, {kAlefMadda, kAlef});
    case kVavAhead:
      return c == kVav;
    case kYehAhead:
      return IsOneOf(c, {kYeh, kAlefMaksura});
  }
  return false;
}

void AppendPiece(Piece piece, char current, std::string& out) {
  switch (piece) {
    case P::kNone:
      return;
    case P::kSame:
      out += current;
      return;
    case P::kYeh:
      out += kYeh;
      return;
    case P::kYehSukun:
      out += {kYeh, kSukun};
      return;
    case P::kVav:
      out += kVav;
      return;
    case P::kVavSukun:
      out += {kVav, kSukun};
      return;
    case P::kAlef:
      out += kAlef;
      return;
    case P::kMadda:
      out += kAlefMadda;
      return;
    case P::kFatha:
      out += kFatha;
      return;
  }
}

// Every group of rules needs a catch-all so a rule always matches, and a rule
// may consume a character only when it has tested that it exists.
constexpr bool IsComplete(std::span<const Rule> rules) {
  for (const Before before :
       {kStart, kMaddaOrShortVowel, kWordInitialAlef, kInnerAlef, kVowelLetter, kOther}) {
    if (std::ranges::none_of(rules, [before](const Rule& r) {
          return r.before == before && r.next == kAny && r.next2 == kAny;
        })) {
      return false;
    }
  }
  return std::ranges::all_of(rules, [](const Rule& r) {
    return r.consumes == 1 || (r.next != kAny && (r.consumes == 2 || r.next2 != kAny));
  });
}
static_assert(IsComplete(kYehRules));
static_assert(IsComplete(kVavRules));

std::span<const Rule> RulesFor(char c) {
  if (c == kVav) return kVavRules;
  if (IsOneOf(c, {kYeh, kAlefMaksura})) return kYehRules;
  return {};
}

const Rule& FindRule(std::span<const Rule> rules, std::string_view word, std::size_t position) {
  const Before before = ClassifyBefore(word, position);
  return *std::ranges::find_if(rules, [&](const Rule& r) {
    return r.before == before && Matches(r.next, CharAt(word, position + 1)) &&
           Matches(r.next2, CharAt(word, position + 2));
  });
}

}  // namespace

std::string MarkVowelLetters(std::string_view word) {
  std::string marked;
  std::size_t position = 0;
  while (position < word.size()) {
    const char current = word[position];
    const std::span<const Rule> rules = RulesFor(current);
    if (rules.empty()) {
      if (current != '\0') marked += current;
      ++position;
      continue;
    }
    const Rule& rule = FindRule(rules, word, position);
    for (const Piece piece : rule.writes) AppendPiece(piece, current, marked);
    position += rule.consumes;
  }
  return marked;
}

}  // namespace relvo::pronunciation
