#include "host/espeak_phonemes.h"

#include <cstring>

namespace relvo::host {

std::string_view EspeakMnemonic(char phoneme) {
  switch (phoneme) {
    case 'j':
      return "dZ";
    case 'C':
      return "tS";
    case 'r':
      return "R";  // espeak-ng's plain r is the English one
    case 'y':
      return "j";
    case 'w':
      return "?";  // espeak-ng's w is a real [w], ours the glottal stop
    case 'u':
      return "u:";
    case 'i':
      return "i:";
    default:
      break;
  }
  if (phoneme != '\0' && std::strchr("AaeobptdkgqfszSZxmnlvh", phoneme) != nullptr) {
    return std::string_view(std::strchr("AaeobptdkgqfszSZxmnlvh", phoneme), 1);
  }
  return {};
}

namespace {

void AppendWord(std::string_view word, std::string& out) {
  if (!out.empty()) out += ' ';
  out += "[[";
  for (std::size_t i = 0; i < word.size(); ++i) {
    const std::string_view mnemonic = EspeakMnemonic(word[i]);
    // t S and d Z would otherwise read as the affricates.
    if ((word[i] == 'S' || word[i] == 'Z') && !out.empty() &&
        out.back() == (word[i] == 'S' ? 't' : 'd')) {
      out += '|';
    }
    out += mnemonic;
    // A final e is long in espeak-ng's own Persian.
    if (word[i] == 'e' && i + 1 == word.size()) out += ':';
  }
  out += "]]";
}

}  // namespace

std::string ToEspeakPhonemeInput(std::string_view phonemes) {
  std::string out;
  std::size_t start = 0;
  while (start < phonemes.size()) {
    const std::size_t end = std::min(phonemes.find(' ', start), phonemes.size());
    if (end > start) AppendWord(phonemes.substr(start, end - start), out);
    start = end + 1;
  }
  return out;
}

}  // namespace relvo::host
