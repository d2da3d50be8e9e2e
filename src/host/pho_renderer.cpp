/*
 * Turns .pho lines into runs. ParsePho groups mapped phoneme letters into words and words into
 * runs, cuts a run at each "_" line and adds a separate pause entry for it, and drops lines whose
 * names map to no letter. RenderPho sets the engine's prosody once per run from that run's mean
 * duration and pitch, synthesizes its words, and writes silence for pauses. One shared lambda
 * scales every piece by the volume ratio and counts the samples handed on.
 */
#include "host/pho_renderer.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace relvo::host {
namespace {

// What the engine's normal rate and pitch correspond to.
constexpr double kNormalPhonemeMs = 85;
constexpr double kNormalPitchHz = 95;

// Unknown names give '\0', which ParsePho skips.
char LetterOf(std::string_view name) {
  if (name == "a:") return 'A';
  if (name == "tS") return 'C';
  if (name == "sh") return 'S';
  if (name == "zh") return 'Z';
  if (name == "?") return 'w';
  if (name.size() == 1 &&
      std::string_view("AaeouiwvybptjChxdrZSqfkglmnsz").find(name[0]) != std::string_view::npos) {
    return name[0];
  }
  return '\0';
}

// Sums for the run being built; Flush turns them into means and resets everything.
struct RunBuilder {
  PhoRun run;
  std::string word;
  double duration_sum = 0;
  double pitch_sum = 0;
  int phonemes = 0;
  int pitches = 0;

  void EndWord() {
    if (!word.empty()) run.words.push_back(std::move(word));
    word.clear();
  }
  void Add(char letter, double duration, const std::vector<double>& pitch_points) {
    word += letter;
    duration_sum += duration;
    ++phonemes;
    for (const double pitch : pitch_points) {
      pitch_sum += pitch;
      ++pitches;
    }
  }
  void Flush(std::vector<PhoRun>& runs) {
    EndWord();
    if (run.words.empty()) return;
    // phonemes is above zero here, because a word only gets letters through Add.
    run.mean_duration_ms = duration_sum / phonemes;
    run.mean_pitch_hz = pitches > 0 ? pitch_sum / pitches : 0;
    runs.push_back(std::move(run));
    *this = RunBuilder();
  }
};

}  // namespace

std::vector<PhoRun> ParsePho(std::string_view pho) {
  std::vector<PhoRun> runs;
  RunBuilder builder;
  std::istringstream lines{std::string(pho)};
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) {
      builder.EndWord();
      continue;
    }
    if (line[0] == ';') continue;
    std::istringstream fields(line);
    std::string name;
    double duration = 0;
    fields >> name >> duration;
    std::vector<double> pitch_points;
    // Pitch points come as position and pitch pairs; only the pitch counts towards the mean.
    for (double position, pitch; fields >> position >> pitch;) pitch_points.push_back(pitch);
    if (name == "_") {
      builder.Flush(runs);
      // A pause of 150.7 ms is kept as 150; "_ 0" only ends the run.
      if (duration > 0) runs.push_back({{}, 0, 0, static_cast<int>(duration)});
    } else if (const char letter = LetterOf(name); letter != '\0' && duration > 0) {
      builder.Add(letter, duration, pitch_points);
    }
  }
  builder.Flush(runs);
  return runs;
}

std::size_t RenderPho(std::string_view pho, const PhoRatios& ratios, PhonemeEngine& engine,
                      const PhonemeEngine::SampleCallback& on_samples) {
  // Volume 3 gives gain 1; volume 6 doubles each sample, so 20000 becomes 40000 and is clamped to
  // 32767.
  const double gain = ratios.volume / 3.0;
  std::size_t total = 0;
  std::vector<std::int16_t> scaled;
  const auto out = [&](std::span<const std::int16_t> samples) {
    scaled.assign(samples.begin(), samples.end());
    for (std::int16_t& s : scaled) {
      s = static_cast<std::int16_t>(std::clamp(s * gain, -32768.0, 32767.0));
    }
    total += scaled.size();
    on_samples(scaled);
  };
  for (const PhoRun& run : ParsePho(pho)) {
    if (run.words.empty()) {
      // Example: a 200 ms pause at time ratio 1 and 22050 Hz gives 4410 zero samples.
      const auto count =
          static_cast<std::size_t>(run.pause_ms * ratios.time * engine.sample_rate_hz() / 1000);
      const std::vector<std::int16_t> silence(count, 0);
      out(silence);
      continue;
    }
    // Example: a mean of 170 ms at time ratio 1 gives speed 0.5, half the normal rate; a mean
    // pitch of 190 Hz gives pitch 2 before the frequency ratio.
    const double speed = kNormalPhonemeMs / (run.mean_duration_ms * ratios.time);
    const double pitch =
        (run.mean_pitch_hz > 0 ? run.mean_pitch_hz / kNormalPitchHz : 1.0) * ratios.frequency;
    engine.SetProsody(speed, pitch);
    std::string phonemes;
    for (const std::string& word : run.words) phonemes += (phonemes.empty() ? "" : " ") + word;
    engine.Synthesize(phonemes, out);
  }
  return total;
}

}  // namespace relvo::host
