// Speaks the diphone voice's ".pho" text through a phoneme engine: the
// stand-in for a diphone synthesiser when none is installed. Each line names
// a phoneme (the names of the project's syllable table: "a:" for A, "tS",
// "sh", "zh", "?" for the glottal stop, the other phoneme letters as
// themselves) with its duration in ms and pitch points; "_ ms" lines are
// pauses, blank lines end words, ";" lines are comments. The engine cannot
// time each phoneme, so each run between pauses is spoken at the mean
// duration and pitch of its phonemes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/phoneme_engine.h"

namespace relvo::host {

struct PhoRatios {
  double time = 1.0;       // durations are multiplied by it
  double frequency = 1.0;  // pitch is multiplied by it
  double volume = 3.0;     // 3 leaves the engine's level as it is
};

// One run of speech between pauses, or a pause.
struct PhoRun {
  std::vector<std::string> words;  // phoneme letters
  double mean_duration_ms = 0;
  double mean_pitch_hz = 0;  // 0: no pitch points
  int pause_ms = 0;          // a pause when words is empty
};

std::vector<PhoRun> ParsePho(std::string_view pho);

// Returns the number of samples handed to `on_samples`.
std::size_t RenderPho(std::string_view pho, const PhoRatios& ratios, PhonemeEngine& engine,
                      const PhonemeEngine::SampleCallback& on_samples);

}  // namespace relvo::host
