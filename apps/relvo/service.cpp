/*
 * Builds the speech service from the command options and runs a poll loop until speaking ends. Any
 * standard exception thrown while the service is built becomes a CommandError, so a command
 * reports it like its other argument errors.
 */
#include "service.h"

#include <exception>

namespace relvo::app {

std::unique_ptr<speech::TTTS> MakeService(const CommonOptions& common, host::EventLoop& loop,
                                          const host::KeyboardState& keys,
                                          speech::SpeechParts parts) {
  const speech::ServicePaths paths{ProgramFolder(common), DataFolder(common)};
  try {
    return std::make_unique<speech::TTTS>(LoadSettings(common), paths, loop, keys,
                                          std::move(parts));
  } catch (const std::exception& e) {
    throw CommandError(e.what());
  }
}

void SpeakToTheEnd(speech::TTTS& tts, host::PollEventLoop& loop, const std::string& text) {
  tts.OnEnd = [&loop](bool finished) {
    if (finished) loop.Quit();
  };
  // Speak is posted so it runs inside the loop; when it queues nothing, OnEnd never reports a
  // finish, so Busy decides whether to quit.
  loop.Post([&] {
    tts.Speak(text, false);
    if (!tts.Busy()) loop.Quit();  // nothing was queued
  });
  loop.Run();
}

}  // namespace relvo::app
