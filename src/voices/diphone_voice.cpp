/*
 * Speaks a sentence by rendering its pho text synchronously into the sink, then posting Done to
 * the event loop. Stop and destruction each void a completion that is still pending.
 */
#include "voices/diphone_voice.h"

#include "host/pho_renderer.h"

namespace relvo::voices {

PhoDiphoneVoice::PhoDiphoneVoice(host::EventLoop& loop, host::PhonemeEngine& engine,
                                 host::AudioSink& sink)
    : loop_(loop), engine_(engine), sink_(sink) {}

PhoDiphoneVoice::~PhoDiphoneVoice() { *alive_ = false; }

void PhoDiphoneVoice::Speak(const std::string& pho) {
  const host::PhoRatios ratios{time_ratio(), frequency_ratio(), volume_ratio()};
  host::RenderPho(pho, ratios, engine_,
                  [this](std::span<const std::int16_t> samples) { sink_.Write(samples); });
  // The shared flag and the current generation are captured by value, so the posted task skips
  // Done after destruction or after a later Stop.
  loop_.Post([this, alive = alive_, generation = generation_] {
    if (*alive && generation == generation_) Done();
  });
}

void PhoDiphoneVoice::Stop() {
  ++generation_;
  sink_.Stop();
}

}  // namespace relvo::voices
