/*
 * Turns Windows-1256 text into phonemes word by word and plays them. The text is unified and cut
 * at bytes outside the script set. Each word goes through the bare-word converter, and the joined
 * phoneme string is synthesized into the audio sink.
 */
#include "speech/bare_word_speaker.h"

#include "pronunciation/letter_to_phoneme.h"
#include "pronunciation/unify.h"

namespace relvo::speech {
namespace {

// Words are runs of Arabic-script letters and vowel signs; digits, Latin,
// punctuation, blanks and ZWNJ separate them and are not read on this path.
bool IsWordBreak(unsigned char c) {
  static constexpr unsigned char kScript[] = {0x81, 0x8A, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x9A, 0x9F,
                                              0xAA, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
                                              0xE1, 0xE3, 0xE4, 0xE5, 0xE6, 0xEC, 0xED, 0xF0, 0xF1,
                                              0xF2, 0xF3, 0xF5, 0xF6, 0xF8, 0xFA, 0xFF};
  // A byte is part of a word when it lies in 0xC0–0xD6 or is listed in kScript; any other byte
  // breaks words.
  if (c >= 0xC0 && c <= 0xD6) return false;
  for (const unsigned char letter : kScript) {
    if (c == letter) return false;
  }
  return true;
}

}  // namespace

std::string BareWordPhonemes(std::string_view text, std::string_view cluster_vowel) {
  const std::string unified = pronunciation::UnifyCharacters(text);
  std::string phonemes;
  std::size_t start = 0;
  // Stepping to end + 1 skips each break byte. Runs between adjacent breaks are empty and skipped,
  // and the loop stops once start passes the end.
  while (start <= unified.size()) {
    std::size_t end = start;
    while (end < unified.size() && !IsWordBreak(static_cast<unsigned char>(unified[end]))) ++end;
    if (end > start) {
      const std::string word = pronunciation::BareWordToPhonemes(
          std::string_view(unified).substr(start, end - start), cluster_vowel);
      if (!word.empty()) {
        if (!phonemes.empty()) phonemes += ' ';
        phonemes += word;
      }
    }
    start = end + 1;
  }
  return phonemes;
}

std::size_t SpeakBareWords(std::string_view text, std::string_view cluster_vowel,
                           host::PhonemeEngine& engine, host::AudioSink& sink) {
  const std::string phonemes = BareWordPhonemes(text, cluster_vowel);
  sink.Open(engine.sample_rate_hz());
  std::size_t count = 0;
  // The sink is opened at the engine's rate before synthesis. The callback writes each chunk and
  // adds its sample count, which is returned after Drain.
  engine.Synthesize(phonemes, [&](std::span<const std::int16_t> samples) {
    sink.Write(samples);
    count += samples.size();
  });
  sink.Drain();
  return count;
}

}  // namespace relvo::speech
