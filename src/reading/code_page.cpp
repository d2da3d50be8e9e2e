/*
 * Converts incoming text to Windows-1256 bytes: UTF-16 units go through the host's per-unit
 * folding, and DOS documents go byte by byte through a 256-entry table. The table starts as
 * identity and is overwritten by the built-in pairs and then by the INI amendments. DosToWindows
 * only reads the table it is given.
 */
#include "reading/code_page.h"

#include <initializer_list>
#include <string>

#include "host/ini_file.h"
#include "host/windows1256.h"

namespace relvo::reading {

std::string WideToWindows1256(std::u16string_view text, bool pass_through) {
  std::string out;
  out.reserve(text.size());
  for (const char16_t unit : text) {
    // A zero unit ends the text even inside the view, so anything after it is ignored.
    if (unit == 0) break;
    const host::WideUnitOutcome outcome = host::FoldWideUnit(unit);
    if (outcome.has_fixed_output) {
      out += outcome.bytes;
    } else if (pass_through) {
      // Only units below 0x1C keep their value: 0x0A stays 0x0A, while 0x1C and above become
      // kReplacementByte.
      out += unit < 0x1C ? static_cast<char>(unit) : kReplacementByte;
    }
  }
  return out;
}

namespace {

// Every DOS byte in the list maps to the same Windows byte.
struct DosPair {
  std::initializer_list<int> dos_bytes;
  unsigned char windows_byte;
};

// In this order: a later pair for the same DOS byte replaces an earlier one.
const DosPair kBuiltInPairs[] = {
    {{138}, 0xA1},
    {{139}, '-'},
    {{140}, 0xBF},
    {{141}, 0xC2},
    {{142}, 0xC6},
    {{143}, 0xC1},
    {{144, 145}, 0xC7},
    {{146, 147}, 0xC8},
    {{148, 149}, 0x81},
    {{150, 151}, 0xCA},
    {{152, 153}, 0xCB},
    {{154, 155}, 0xCC},
    {{156, 157}, 0x8D},
    {{158, 159}, 0xCD},
    {{160, 161}, 0xCE},
    {{162}, 0xCF},
    {{163}, 0xD0},
    {{164}, 0xD1},
    {{165}, 0xD2},
    {{166}, 0x8E},
    {{167, 168}, 0xD3},
    {{169, 170}, 0xD4},
    {{171, 172}, 0xD5},
    {{173, 174}, 0xD6},
    {{175}, 0xD8},
    {{181}, 0xF3},
    {{182}, 0xF6},
    {{183}, 0xF5},
    {{184}, 0xF0},
    {{185}, 0xF2},
    {{186}, 0xF1},
    {{187}, 0xFA},
    {{188}, 0x00},
    {{189}, 0xF8},
    {{249}, 0xE5},
    {{198}, 0xC4},
    {{199}, 0xC3},
    {{200}, 0xAB},
    {{201}, 0xBB},
    {{252}, 0xED},
    {{224}, 0xD9},
    {{225, 226, 227, 228}, 0xDA},
    {{229, 230, 231, 232}, 0xDB},
    {{233, 234}, 0xDD},
    {{235, 236}, 0xDE},
    {{237, 238}, 0xDF},
    {{239, 240}, 0x90},
    {{241, 242, 243}, 0xE1},
    {{244, 245}, 0xE3},
    {{246, 247}, 0xE4},
    {{248}, 0xE6},
    {{249, 250, 251}, 0xE5},
    {{252, 253, 254}, 0xED},
    {{190}, 0xE5},
    {{91}, ']'},
    {{93}, '['},
    {{176}, '#'},
};

}  // namespace

DosCodeTable BuildDosCodeTable(const std::filesystem::path& program_folder) {
  DosCodeTable table;
  // Identity first, so bytes no pair or amendment names pass through unchanged. DOS bytes 128 to
  // 137 then become ASCII digits, so 131 becomes '3'.
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
  for (int digit = 0; digit < 10; ++digit) table[128 + digit] = '0' + digit;
  for (const DosPair& pair : kBuiltInPairs) {
    for (const int dos_byte : pair.dos_bytes) table[dos_byte] = pair.windows_byte;
  }
  const host::IniFile amendments(program_folder, "ConvertDosWin.INI");
  // Key 0 is never read, so entry 0 always stays 0. A missing key reads -1 and leaves its entry.
  for (int b = 1; b < 256; ++b) {
    const long long value = amendments.ReadInteger("Convert", std::to_string(b), -1);
    // Values that are no byte would wrap around; they keep the built-in entry.
    if (value >= 0 && value <= 255) table[b] = static_cast<unsigned char>(value);
  }
  return table;
}

std::string DosToWindows(std::string_view dos_text, const DosCodeTable& table) {
  std::string out;
  // Lam-alef writes two bytes and every other byte writes one; the extra eight is room for those
  // additions.
  out.reserve(dos_text.size() + 8);
  for (const char raw : dos_text) {
    auto byte = static_cast<unsigned char>(raw);
    if (byte == 0xF2) {  // lam-alef: lam now, alef through the table below
      out += static_cast<char>(table[0xF3]);
      byte = 0x91;
    } else if (byte == 0xD0) {
      byte = 0xFD;
    }
    // The substituted bytes 0x91 and 0xFD are not brackets, so only bytes that arrived as brackets
    // are mirrored.
    switch (byte) {
      case '(':
        byte = ')';
        break;
      case ')':
        byte = '(';
        break;
      case '{':
        byte = '}';
        break;
      case '}':
        byte = '{';
        break;
    }
    // The substituted bytes also go through the table, so INI entries for 0x91 or 0xFD change the
    // lam-alef and 0xD0 output.
    out += static_cast<char>(table[byte]);
  }
  return out;
}

}  // namespace relvo::reading
