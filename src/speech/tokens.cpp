#include "speech/tokens.h"

#include <utility>

#include "pronunciation/letters.h"
#include "reading/dates.h"
#include "speech/char_classes.h"
#include "speech/special_characters.h"

namespace relvo::speech {
namespace {

using pronunciation::kZwnj;

enum class CharClass { kOther, kLatin, kPersian, kDigit, kPunctuation, kSymbolCode };

constexpr ByteSet kPersian = {0x81,         0x8D,         0x8E, 0x90,         0x9D, {0xC1, 0xD6},
                              {0xD8, 0xDB}, {0xDD, 0xDF}, 0xE1, {0xE3, 0xE6}, 0xED, {0xF0, 0xF3},
                              0xF5,         0xF6,         0xF8, 0xFA,         0xFF};
constexpr ByteSet kPunctuation = {{0x20, 0x2F}, {0x3A, 0x40}, {0x5B, 0x60}, {0x7B, 0x7E}, 0x8B,
                                  0x9B,         0x9E,         0xA1,         0xAB,         0xBA,
                                  0xBB,         0xBF,         0xDC};

bool StartsSymbolCode(std::string_view text, std::size_t i) {
  return text[i] == kZwnj && i + 1 < text.size() && IsHtsSymbolByte(text[i + 1]);
}

CharClass ClassAt(std::string_view text, std::size_t i) {
  const char c = text[i];
  if (StartsSymbolCode(text, i) || (i > 0 && StartsSymbolCode(text, i - 1))) {
    return CharClass::kSymbolCode;
  }
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return CharClass::kLatin;
  if (kPersian.Contains(c)) return CharClass::kPersian;
  if (IsDigit(c)) return CharClass::kDigit;
  if (kPunctuation.Contains(c)) return CharClass::kPunctuation;
  return CharClass::kOther;
}

// Whether the character at `i` goes on the open token. A point inside a
// number is classed as a digit, so the digits after it join too.
bool ContinuesToken(std::string_view text, std::size_t i, CharClass previous, CharClass& current) {
  const char c = text[i];
  switch (current) {
    case CharClass::kOther:
      return false;
    case CharClass::kSymbolCode:
      // Each code is a token of its own, even right after another one.
      return previous == current && c != kZwnj;
    case CharClass::kPunctuation:
      if (previous == CharClass::kDigit && pronunciation::IsOneOf(c, {'.', '/', ',', ':'})) {
        if (i + 1 == text.size() || !IsDigit(text[i + 1])) return false;
        current = CharClass::kDigit;
        return true;
      }
      return previous == current && i > 0 && text[i - 1] == '.';
    default:
      return previous == current;
  }
}

// The tokens closed so far and the open one.
class TokenList {
 public:
  void Append(char c) { token_ += c; }

  // Closes the open token and opens one with `c`; a blank opens an empty one.
  void Start(char c) {
    Close();
    if (!IsBlank(c)) token_ = c;
  }

  void Close() {
    if (!IsBlankText(token_)) tokens_.push_back(token_);
    token_.clear();
  }

  std::vector<std::string> Take() && { return std::move(tokens_); }

 private:
  std::vector<std::string> tokens_;
  std::string token_;
};

}  // namespace

std::vector<std::string> SplitTokens(std::string_view sentence) {
  const std::string text = reading::ReadDates(sentence);
  TokenList tokens;
  CharClass previous = text.empty() ? CharClass::kOther : ClassAt(text, 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    CharClass current = ClassAt(text, i);
    if (ContinuesToken(text, i, previous, current)) {
      tokens.Append(text[i]);
    } else {
      tokens.Start(text[i]);
    }
    previous = current;
  }
  tokens.Close();
  return std::move(tokens).Take();
}

}  // namespace relvo::speech
