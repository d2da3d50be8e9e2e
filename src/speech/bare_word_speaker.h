// The first speaking path: every word of the unified text goes through the
// bare-word converter and the phoneme engine. It stands in for the speech
// service until the lexicon and the sentence passes exist.
#pragma once

#include <string>
#include <string_view>

#include "host/audio_sink.h"
#include "host/phoneme_engine.h"

namespace relvo::speech {

// The phoneme string of each word of `text` (Windows-1256), words separated
// by spaces; words that give no phonemes (digits, Latin, punctuation) are
// left out.
std::string BareWordPhonemes(std::string_view text, std::string_view cluster_vowel);

// Speaks `text` through `engine` into `sink`; returns the number of samples.
std::size_t SpeakBareWords(std::string_view text, std::string_view cluster_vowel,
                           host::PhonemeEngine& engine, host::AudioSink& sink);

}  // namespace relvo::speech
