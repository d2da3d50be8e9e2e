/*
 * Converts text between UTF-8, UTF-16 and Windows-1256 single bytes. A 128-entry table gives each
 * upper-half byte its character, and a reverse search of that table gives the byte for a
 * character. Folding tries fixed code ranges, then the fold table, then the presentation-form
 * table, and only then that search, so an earlier match wins. Both UTF-8 paths share one strict
 * decoder and count characters from 1 for error messages. Utf8OrWindows1256 falls back to the raw
 * bytes on any EncodingError.
 */
#include "host/windows1256.h"

#include <array>
#include <cstdio>

namespace relvo::host {
namespace {

// Characters of the bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,  // 0x88
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,  // 0x98
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,  // 0xB8
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,  // 0xC0
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,  // 0xC8
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,  // 0xD0
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,  // 0xD8
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,  // 0xE0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,  // 0xE8
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,  // 0xF0
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,  // 0xF8
};

// One presentation-form range and the Windows-1256 byte of its base letter.
struct FormRange {
  // First code unit of the range, inclusive.
  char16_t first;
  // Last code unit of the range, inclusive.
  char16_t last;
  // The byte that every unit in the range folds to.
  unsigned char base;
};

// Isolated, final, initial and medial forms, folded to the base letter.
constexpr FormRange kPresentationForms[] = {
    {0xFB56, 0xFB59, 0x81}, {0xFB66, 0xFB69, 0x8A}, {0xFB7A, 0xFB7D, 0x8D}, {0xFB88, 0xFB89, 0x8F},
    {0xFB8A, 0xFB8B, 0x8E}, {0xFB8C, 0xFB8D, 0x9A}, {0xFB8E, 0xFB91, 0x98}, {0xFB92, 0xFB95, 0x90},
    {0xFB9E, 0xFB9F, 0x9F}, {0xFBA6, 0xFBA9, 0xC0}, {0xFBAE, 0xFBAF, 0xFF}, {0xFE80, 0xFE80, 0xC1},
    {0xFE81, 0xFE82, 0xC2}, {0xFE83, 0xFE84, 0xC3}, {0xFE85, 0xFE86, 0xC4}, {0xFE87, 0xFE88, 0xC5},
    {0xFE89, 0xFE8C, 0xC6}, {0xFE8D, 0xFE8E, 0xC7}, {0xFE8F, 0xFE92, 0xC8}, {0xFE93, 0xFE94, 0xC9},
    {0xFE95, 0xFE98, 0xCA}, {0xFE99, 0xFE9C, 0xCB}, {0xFE9D, 0xFEA0, 0xCC}, {0xFEA1, 0xFEA4, 0xCD},
    {0xFEA5, 0xFEA8, 0xCE}, {0xFEA9, 0xFEAA, 0xCF}, {0xFEAB, 0xFEAC, 0xD0}, {0xFEAD, 0xFEAE, 0xD1},
    {0xFEAF, 0xFEB0, 0xD2}, {0xFEB1, 0xFEB4, 0xD3}, {0xFEB5, 0xFEB8, 0xD4}, {0xFEB9, 0xFEBC, 0xD5},
    {0xFEBD, 0xFEC0, 0xD6}, {0xFEC1, 0xFEC4, 0xD8}, {0xFEC5, 0xFEC8, 0xD9}, {0xFEC9, 0xFECC, 0xDA},
    {0xFECD, 0xFED0, 0xDB}, {0xFED1, 0xFED4, 0xDD}, {0xFED5, 0xFED8, 0xDE}, {0xFED9, 0xFEDC, 0xDF},
    {0xFEDD, 0xFEE0, 0xE1}, {0xFEE1, 0xFEE4, 0xE3}, {0xFEE5, 0xFEE8, 0xE4}, {0xFEED, 0xFEEE, 0xE6},
};

// Folds that take precedence over the plain Windows-1256 byte.
struct Fold {
  char16_t first;
  char16_t last;
  // The output bytes as a C string; a fold may give two bytes.
  const char* bytes;
};

// Searched in order, before kPresentationForms and kUpperHalf, so a unit listed here gets these
// bytes even when it also has a plain byte.
constexpr Fold kFolds[] = {
    {0x0649, 0x0649, "\xED"}, {0x06CC, 0x06CC, "\xED"}, {0xFBFF, 0xFBFF, "\xED"},
    {0xFEEF, 0xFEF4, "\xED"}, {0x00EC, 0x00EC, "\xED"}, {0x06BE, 0x06BE, "\xE5"},
    {0xFBAA, 0xFBAD, "\xE5"}, {0xFEE9, 0xFEEC, "\xE5"}, {0x200B, 0x200B, " "},
    {0x009D, 0x009D, " "},    {0x0098, 0x0098, "\xDF"}, {0x00C0, 0x00C0, "A"},
    {0x00C2, 0x00C2, "A"},    {0x00C7, 0x00C7, "C"},    {0x00C8, 0x00CB, "E"},
    {0x00CE, 0x00CF, "I"},    {0x00D4, 0x00D4, "O"},    {0x00D9, 0x00D9, "U"},
    {0x00DB, 0x00DC, "U"},    {0x0191, 0x0191, "F"},    {0xFEFB, 0xFEFC, "\xE1\xC7"},
    {0xFE70, 0xFE71, "\xF0"}, {0xFE72, 0xFE72, "\xF1"}, {0xFE74, 0xFE74, "\xF2"},
    {0xFE76, 0xFE77, "\xF3"}, {0xFE78, 0xFE79, "\xF5"}, {0xFE7A, 0xFE7B, "\xF6"},
    {0xFE7C, 0xFE7D, "\xF8"}, {0xFE7E, 0xFE7F, "\xFA"},
};

// Builds an outcome that has a fixed output of the given bytes.
WideUnitOutcome Fixed(std::string bytes) { return {true, std::move(bytes)}; }

// Linear search over the 128 entries. The index of a match plus 0x80 is the byte, and false means
// no byte has this character.
bool FindUpperHalfByte(char16_t unit, unsigned char& byte) {
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == unit) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

}  // namespace

// Bytes below 0x80 are the same code point; an upper-half byte indexes the table at the byte minus
// 0x80.
char16_t Windows1256ToUnicode(unsigned char byte) {
  return byte < 0x80 ? char16_t{byte} : kUpperHalf[byte - 0x80];
}

WideUnitOutcome FoldWideUnit(char16_t unit) {
  // Units 0x1C to 0x7F pass through as the same single byte. Lower units are left to the caller,
  // and Utf8ToWindows1256 copies them itself before calling this.
  if (unit >= 0x1C && unit <= 0x7F) return Fixed(std::string(1, static_cast<char>(unit)));
  // The low nibble of both digit blocks is the digit value, so 0x0663 and 0x06F3 both give '3'.
  if ((unit >= 0x0660 && unit <= 0x0669) || (unit >= 0x06F0 && unit <= 0x06F9)) {
    return Fixed(std::string(1, static_cast<char>('0' + (unit & 0x0F))));
  }
  // These forms sit 0xFEE0 above their ASCII forms: 0xFF21 minus 0xFEE0 is 0x41, 'A'.
  if ((unit >= 0xFF01 && unit <= 0xFF1E) || (unit >= 0xFF20 && unit <= 0xFF5E)) {
    return Fixed(std::string(1, static_cast<char>(unit - 0xFEE0)));
  }
  for (const Fold& fold : kFolds) {
    if (unit >= fold.first && unit <= fold.last) return Fixed(fold.bytes);
  }
  for (const FormRange& range : kPresentationForms) {
    if (unit >= range.first && unit <= range.last) {
      return Fixed(std::string(1, static_cast<char>(range.base)));
    }
  }
  unsigned char byte = 0;
  if (FindUpperHalfByte(unit, byte)) return Fixed(std::string(1, static_cast<char>(byte)));
  // No match leaves has_fixed_output false, so the caller decides what to do.
  return {};
}

std::string DescribeCharacter(char32_t code_point) {
  char code[16];
  // Writes at least four hex digits and more when needed: 0x41 gives U+0041, and 0x1F600 gives
  // U+1F600.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(code_point));
  std::string text = code;
  // Control characters get no quoted glyph.
  if (code_point >= 0x20 && code_point != 0x7F) {
    text += " '";
    AppendUtf8(code_point, text);
    text += "'";
  }
  return text;
}

// Uses one to four bytes according to the code point's range; for example, 0x20AC becomes E2 82
// AC.
void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

// Decodes one UTF-8 sequence at `pos`, advancing it; false when malformed
// (overlong forms, surrogates and values past U+10FFFF included).
bool DecodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp) {
  // Lead bytes C0, C1 and F5 to FF, and continuation bytes used as leads, fall to the final else
  // and fail at once.
  const auto lead = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  if (lead < 0x80) {
    cp = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    cp = lead & 0x1F, extra = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    cp = lead & 0x0F, extra = 2;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    cp = lead & 0x07, extra = 3;
  } else {
    return false;
  }
  // Fails when the continuation bytes would run past the end: E2 as the second-to-last byte has
  // only one byte after it.
  if (pos + extra >= s.size() && extra > 0) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(s[pos + i]);
    if ((next & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Each sequence length has a smallest value, and anything below it is an overlong form: E0 80 80
  // decodes to 0, which is under 0x800.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  // pos moves only on success, past the lead byte and its continuation bytes.
  pos += extra + 1;
  return true;
}

}  // namespace

std::string Utf8ToWindows1256(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  // character counts decoded code points from 1 for error messages, while pos counts bytes.
  for (std::size_t character = 1; pos < utf8.size(); ++character) {
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, pos, cp)) {
      throw EncodingError("invalid UTF-8 at character " + std::to_string(character), character);
    }
    // Control characters below 0x1C are copied as they are, because FoldWideUnit handles units
    // only from 0x1C up.
    if (cp < 0x1C) {
      out += static_cast<char>(cp);
      continue;
    }
    // Code points above 0xFFFF fit no single UTF-16 unit, so they get the default outcome and
    // throw below.
    const WideUnitOutcome outcome =
        cp > 0xFFFF ? WideUnitOutcome{} : FoldWideUnit(static_cast<char16_t>(cp));
    if (!outcome.has_fixed_output) {
      throw EncodingError(DescribeCharacter(cp) + " at character " + std::to_string(character) +
                              " has no Windows-1256 form",
                          character);
    }
    out += outcome.bytes;
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  std::size_t pos = 0;
  for (std::size_t character = 1; pos < utf8.size(); ++character) {
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, pos, cp)) {
      throw EncodingError("invalid UTF-8 at character " + std::to_string(character), character);
    }
    // Code points above 0xFFFF become a surrogate pair: 0x1F600 gives 0xD83D, then 0xDE00.
    if (cp > 0xFFFF) {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf8OrWindows1256(std::string_view text) {
  try {
    return Utf8ToWindows1256(text);
  } catch (const EncodingError&) {
    return std::string(text);
  }
}

std::string Windows1256ToUtf8(std::string_view text) {
  std::string out;
  // Upper-half bytes take two or three UTF-8 bytes, so twice the size is a starting reserve, not a
  // bound.
  out.reserve(text.size() * 2);
  for (const char c : text) AppendUtf8(Windows1256ToUnicode(static_cast<unsigned char>(c)), out);
  return out;
}

}  // namespace relvo::host
