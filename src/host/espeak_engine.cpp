/*
 * Drives espeak-ng in synchronous mode. The library is initialised once per process, each engine
 * selects the Persian voice, and Synthesize turns phoneme letters into bracketed mnemonic input
 * whose sound arrives through OnSynth. The caller's callback travels as the user_data pointer of
 * the synthesis call, and OnSynth casts it back and forwards each piece. SetProsody sets
 * library-wide parameters, so they stay in force for every engine until changed again.
 */
#include "host/espeak_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/espeak_phonemes.h"

namespace relvo::host {
namespace {

std::runtime_error EspeakError(const std::string& what, espeak_ng_STATUS status) {
  char message[512] = {};
  espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
  return std::runtime_error(what + ": " + message);
}

// espeak-ng calls this with each piece of sound; the last call has none.
int OnSynth(short* samples, int count, espeak_EVENT* events) {
  // user_data is the pointer given to espeak_ng_Synthesize; returning 0 lets synthesis go on.
  const auto* on_samples = static_cast<const PhonemeEngine::SampleCallback*>(events->user_data);
  if (samples != nullptr && count > 0 && on_samples != nullptr) {
    (*on_samples)(std::span<const std::int16_t>(samples, static_cast<std::size_t>(count)));
  }
  return 0;
}

// espeak-ng hangs when it is initialised again after espeak_ng_Terminate, so
// it is initialised once for the life of the process and never terminated.
espeak_ng_STATUS InitializeOnce() {
  // The status is cached, so a failed start makes every later constructor throw with that same
  // status.
  static const espeak_ng_STATUS status = [] {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_STATUS s = espeak_ng_Initialize(nullptr);
    if (s == ENS_OK) s = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (s == ENS_OK) espeak_SetSynthCallback(OnSynth);
    return s;
  }();
  return status;
}

}  // namespace

EspeakEngine::EspeakEngine() {
  espeak_ng_STATUS status = InitializeOnce();
  if (status == ENS_OK) status = espeak_ng_SetVoiceByName("fa");
  if (status != ENS_OK) throw EspeakError("espeak-ng", status);
  sample_rate_hz_ = espeak_ng_GetSampleRate();
}

void EspeakEngine::Synthesize(std::string_view phonemes, const SampleCallback& on_samples) {
  const std::string input = ToEspeakPhonemeInput(phonemes);
  // Input is empty only when the phonemes hold nothing but spaces.
  if (input.empty()) return;
  // The length counts the terminating null, and espeakPHONEMES makes espeak-ng read the [[...]]
  // groups as phoneme mnemonics; in synchronous mode the sound reaches OnSynth during this call.
  const espeak_ng_STATUS status = espeak_ng_Synthesize(
      input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES,
      nullptr, const_cast<SampleCallback*>(&on_samples));
  if (status != ENS_OK) throw EspeakError("espeak-ng", status);
  espeak_ng_Synchronize();
}

void EspeakEngine::SetProsody(double speed, double pitch) {
  constexpr double kNormalRate = 175;  // words per minute
  constexpr double kNormalPitch = 50;  // on its 0-100 scale
  // Example: speed 2 gives 350 words per minute, speed 3 gives 525, which is clamped to 450; pitch
  // 1.5 gives 75.
  const int rate = static_cast<int>(std::clamp(kNormalRate * speed, 80.0, 450.0));
  const int base = static_cast<int>(std::clamp(kNormalPitch * pitch, 0.0, 100.0));
  espeak_SetParameter(espeakRATE, rate, 0);
  espeak_SetParameter(espeakPITCH, base, 0);
}

std::string EspeakEngine::TextToPhonemes(std::string_view utf8_text) {
  const std::string text(utf8_text);
  const void* position = text.c_str();
  std::string phonemes;
  while (position != nullptr) {
    // Each call returns one clause and moves position on, setting it to null after the last
    // clause.
    const char* clause = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0);
    if (clause == nullptr) break;
    if (!phonemes.empty()) phonemes += ' ';
    phonemes += clause;
  }
  return phonemes;
}

}  // namespace relvo::host
