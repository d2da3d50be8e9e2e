// One sentence split into alternating Farsi and Latin segments, so each goes
// to the voice that can read it. Text is Windows-1256.
#pragma once

#include <string>
#include <string_view>

namespace relvo::speech {

// The letter-run limit of every voice but the HTS voice.
inline constexpr int kSegmentLetters = 100;

// The segments of `sentence` joined by kSegmentSeparator; each Latin segment
// starts with kLatinMarker. Latin letters are "A"-"Z", "a"-"z" and 0xE9;
// spaces, digits and ASCII punctuation are neutral and stay in the segment
// they occur in; everything else is Farsi. A run of more than `limit` Farsi
// characters is cut, so no piece holds more than `limit` of them in a row.
// With `reads_numbers` (the recorded word voice) each space-delimited token
// outside Latin segments that is a real number is replaced by its words.
std::string SplitSegments(std::string_view sentence, int limit, bool reads_numbers);

}  // namespace relvo::speech
