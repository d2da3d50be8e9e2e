#include "speech/text_preparation.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "pronunciation/letters.h"
#include "speech/char_classes.h"
#include "speech/special_characters.h"

namespace relvo::speech {
namespace {

using pronunciation::kZwnj;

constexpr char kNoBreakSpace = '\xA0';
constexpr char kArabicQuestionMark = '\xBF';
constexpr std::size_t kHtsSymbolCount = kLastHtsSymbolByte - kFirstHtsSymbolByte + 1;

// Tatweels go one at a time from the first on, while the trimmed text is
// longer than two characters, so a lone tatweel or a letter shown with its
// tatweel survives.
std::string RemoveTatweels(std::string_view text) {
  // Each removal drops one non-blank character, and the trimmed text is never
  // shorter than its non-blank count: every removal but the last two needs no
  // check, and taking those in one pass keeps long texts linear.
  const auto non_blank = std::ranges::count_if(text, [](char c) { return !IsBlank(c); });
  auto unchecked = non_blank - 2;
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == pronunciation::kTatweel && unchecked > 0) {
      --unchecked;
    } else {
      out += c;
    }
  }
  for (std::size_t tatweel = out.find(pronunciation::kTatweel);
       tatweel != std::string::npos && Trim(out).size() > 2;
       tatweel = out.find(pronunciation::kTatweel)) {
    out.erase(tatweel, 1);
  }
  return out;
}

char UnifiedCharacter(char c) {
  switch (c) {
    case pronunciation::kKeheh:
      return pronunciation::kKaf;
    case pronunciation::kAlefMaksura:
      return pronunciation::kYeh;
    case pronunciation::kHehDoachashmee:
      return pronunciation::kHeh;
    case pronunciation::kArabicComma:
      return ',';
    case pronunciation::kRightToLeftMark:
      return kZwnj;
    case pronunciation::kLeftDoubleQuote:
      return '"';
    case pronunciation::kArabicSemicolon:
      return ';';
    default:
      return c;
  }
}

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  }
  return out;
}

// A space after each half-space and before each line break.
std::string SpaceAtBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\n' || c == '\r') out += ' ';
    out += c;
    if (c == kZwnj) out += ' ';
  }
  return out;
}

// Deletes every `control` that is the first character or follows neither a
// ZWNJ nor is a CR. The character after a deleted one is examined in turn, so
// a run of the same control character goes whole.
std::string StripControl(std::string_view text, char control) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == control && (out.empty() || (out.back() != kZwnj && c != '\r'))) continue;
    out += c;
  }
  return out;
}

bool IsDigitOrPoint(char c) { return IsDigit(c) || c == '.'; }

}  // namespace

std::string NormalizeText(std::string_view text) {
  if (text == "," || text == std::string_view(&pronunciation::kArabicComma, 1)) return "kAmA";
  std::string out = RemoveTatweels(text);
  std::ranges::transform(out, out.begin(), UnifiedCharacter);
  out = CollapseSpaces(out);
  std::ranges::replace(out, kNoBreakSpace, ' ');
  return std::string(Trim(SpaceAtBreaks(out)));
}

std::string EncodeHtsSymbols(std::string_view text, int speech_flag,
                             std::string_view symbol_characters) {
  if (speech_flag != kHtsVoice) return std::string(text);
  // The symbol byte of each character; 0 for none. A character listed twice
  // keeps its first byte.
  std::array<char, 256> symbol_byte{};
  const std::size_t coded = std::min(symbol_characters.size(), kHtsSymbolCount);
  for (std::size_t k = 0; k < coded; ++k) {
    char& byte = symbol_byte[static_cast<unsigned char>(symbol_characters[k])];
    if (byte == 0) byte = static_cast<char>(kFirstHtsSymbolByte + k);
  }
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == kArabicQuestionMark) c = '?';
    if (c == pronunciation::kArabicComma) c = ',';
    const char byte = symbol_byte[static_cast<unsigned char>(c)];
    if (byte == 0) {
      out += c;
    } else {
      out += {kZwnj, byte};
    }
  }
  return out;
}

std::string SeparateDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool examined = i + 1 < text.size() && IsDigit(text[i]);
    const bool run_goes_on = examined && IsDigitOrPoint(text[i + 1]);
    if (run_goes_on && i > 0 && !IsDigitOrPoint(text[i - 1])) out += ' ';
    out += text[i];
    if (examined && !run_goes_on) out += ' ';
  }
  return out;
}

std::string StripControls(std::string_view text) {
  std::string out(text);
  // Code by code, lowest first: whether a control character follows a ZWNJ
  // depends on which lower codes before it are already gone.
  for (char control = 0; control < ' '; ++control) {
    if (out.find(control) != std::string::npos) out = StripControl(out, control);
  }
  return out;
}

}  // namespace relvo::speech
