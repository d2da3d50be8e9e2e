// A prepared text cut into the sentences the voices speak one at a time:
// Latin texts whole, other texts at sentence ends and then into Farsi and
// Latin segments. Text is Windows-1256.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/latin_text.h"
#include "speech/segments.h"

namespace relvo::speech {

// The 1-based position of the character that ends the first sentence, or 0
// when none does. Line breaks (CR), "!", "(", ")", ",", "-", ".", "/", ":",
// "?", "|", "«", "»" and "؟" end a sentence, except ",", ".", "/" and ":"
// between two digits and a "." followed by another ".".
std::size_t FindSentenceEnd(std::string_view text);

struct CuttingOptions {
  int segment_letters = kSegmentLetters;  // the letter-run limit of SplitSegments
  bool recorded_word_voice = false;       // numbers become words as segments are cut
};

// Asked before each sentence; cutting ends when it says true.
using StopRequested = std::function<bool()>;

// The entries of the sentence list for `text`. A Latin text is one entry, the
// Latin marker and the text. Otherwise control characters are stripped and
// each sentence is split into segments; every non-blank segment is an entry,
// except that a Latin segment right after a Latin entry joins it, its
// markers removed and trimmed, with no space between.
std::vector<std::string> CutSentences(std::string_view text, const CuttingOptions& options,
                                      const KnowsWord& knows_word,
                                      const StopRequested& stop_requested);

}  // namespace relvo::speech
