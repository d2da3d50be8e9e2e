// The speech service as the commands build it: the program folder of --home,
// the settings with their --set overrides, the dictionaries of --data.
#pragma once

#include <memory>
#include <string>

#include "common.h"
#include "host/keyboard_state.h"
#include "host/poll_event_loop.h"
#include "speech/tts.h"

namespace relvo::app {

// Throws CommandError when the dictionaries cannot be opened.
std::unique_ptr<speech::TTTS> MakeService(const CommonOptions& common, host::EventLoop& loop,
                                          const host::KeyboardState& keys,
                                          speech::SpeechParts parts);

// Speaks `text` (Windows-1256) and runs `loop` until the queue has run empty.
void SpeakToTheEnd(speech::TTTS& tts, host::PollEventLoop& loop, const std::string& text);

}  // namespace relvo::app
