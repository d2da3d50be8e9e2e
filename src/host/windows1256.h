// Windows-1256 is the one text encoding inside the system. This module is the
// only place that converts to and from it; everything past it sees single
// bytes (ZWNJ is 0x9D, the Persian letters sit in the upper half).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace relvo::host {

// The Unicode character of a Windows-1256 byte.
char16_t Windows1256ToUnicode(unsigned char byte);

// What one UTF-16 code unit becomes inside the system. Most units have a fixed
// output of zero, one or two bytes: their Windows-1256 byte, or a fold that
// makes the forms a Persian keyboard produces (Persian yeh, presentation
// forms, Persian digits, fullwidth forms) look like the one form the
// front-end knows. Units without a fixed output have the default outcome,
// which the caller decides.
struct WideUnitOutcome {
  bool has_fixed_output = false;
  std::string bytes;  // the fixed output; empty when it is "nothing"
};
WideUnitOutcome FoldWideUnit(char16_t unit);

// Text given by a person (command line, source files) with no Windows-1256
// form. `position` counts characters from 1.
class EncodingError : public std::runtime_error {
 public:
  EncodingError(const std::string& message, std::size_t position)
      : std::runtime_error(message), position_(position) {}
  std::size_t position() const { return position_; }

 private:
  std::size_t position_;
};

// UTF-8 to Windows-1256 with the folds of FoldWideUnit. Control characters
// pass unchanged. Throws EncodingError for malformed UTF-8 and for a character
// that still has no Windows-1256 form, naming it and its position.
std::string Utf8ToWindows1256(std::string_view utf8);

// UTF-8 to UTF-16, as the word processor hands text over. Throws
// EncodingError for malformed UTF-8.
std::u16string Utf8ToUtf16(std::string_view utf8);

// Text from a file a person may have saved either way: UTF-8 is converted,
// anything that does not read as UTF-8 is taken as Windows-1256 bytes.
std::string Utf8OrWindows1256(std::string_view text);

// Windows-1256 to UTF-8; every byte has a character.
std::string Windows1256ToUtf8(std::string_view text);

// "U+06CC 'ی'" : how errors name a character.
std::string DescribeCharacter(char32_t code_point);

// Appends the UTF-8 encoding of one code point.
void AppendUtf8(char32_t code_point, std::string& out);

}  // namespace relvo::host
