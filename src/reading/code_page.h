// Text that arrives in other encodings: UTF-16 from the word processor and
// documents in the DOS Persian code page. Both become Windows-1256 here,
// before anything else touches them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace relvo::reading {

// Byte a wide character becomes when Windows-1256 has no form for it.
constexpr char kReplacementByte = '?';

// Converts UTF-16 code units up to the first zero unit, folding every form a
// Persian keyboard or document may produce into the one form the front-end
// knows. Units with no fixed form (control characters, letters Windows-1256
// lacks) pass through when `pass_through` is set (controls as themselves,
// others as kReplacementByte) and are dropped when it is not.
std::string WideToWindows1256(std::u16string_view text, bool pass_through);

// The DOS code table: the byte each DOS byte becomes, or itself.
using DosCodeTable = std::array<unsigned char, 256>;

// The built-in table amended by the section "Convert" of "ConvertDosWin.INI"
// in `program_folder` (keys "1" to "255", the byte in decimal; -1 keeps the
// built-in entry).
DosCodeTable BuildDosCodeTable(const std::filesystem::path& program_folder);

// Converts a DOS code document: the lam-alef byte becomes lam and alef,
// brackets are mirrored (the DOS text runs the other way), and every byte goes
// through `table`.
std::string DosToWindows(std::string_view dos_text, const DosCodeTable& table);

}  // namespace relvo::reading
