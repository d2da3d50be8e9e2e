#include "speech/sentence_cutting.h"

#include <algorithm>
#include <utility>

#include "pronunciation/letters.h"
#include "speech/char_classes.h"
#include "speech/special_characters.h"
#include "speech/text_preparation.h"

namespace relvo::speech {
namespace {

// "«", "»" and "؟" are 0xAB, 0xBB and 0xBF.
constexpr ByteSet kSentenceEnds = {'\r', '!', '(', ')', ',',  '-',  '.',
                                   '/',  ':', '?', '|', 0xAB, 0xBB, 0xBF};

bool IsDigitAt(std::string_view text, std::size_t position) {
  return position < text.size() && IsDigit(text[position]);
}

// Whether the sentence end at `i` is part of a number or a row of dots.
bool IsInsideSentence(std::string_view text, std::size_t i) {
  const char c = text[i];
  const bool between_digits = i > 0 && IsDigitAt(text, i - 1) && IsDigitAt(text, i + 1);
  if (between_digits && pronunciation::IsOneOf(c, {',', '.', '/', ':'})) return true;
  return c == '.' && i + 1 < text.size() && text[i + 1] == '.';
}

// The entries built so far; remembers whether the last one is Latin so that
// joining never searches a long entry.
class SentenceList {
 public:
  // Adds the non-blank pieces between the separators of `segments`.
  void AddSegments(std::string_view segments) {
    for (std::size_t start = 0; start <= segments.size();) {
      std::size_t end = segments.find(kSegmentSeparator, start);
      if (end == std::string_view::npos) end = segments.size();
      AddPiece(segments.substr(start, end - start));
      start = end + 1;
    }
  }

  std::vector<std::string> Take() && { return std::move(entries_); }

 private:
  void AddPiece(std::string_view piece) {
    if (IsBlankText(piece)) return;
    const bool latin = piece.find(kLatinMarker) != std::string_view::npos;
    if (latin && last_is_latin_) {
      std::string unmarked(piece);
      std::erase(unmarked, kLatinMarker);
      entries_.back() += Trim(unmarked);
      return;
    }
    entries_.emplace_back(piece);
    last_is_latin_ = latin;
  }

  std::vector<std::string> entries_;
  bool last_is_latin_ = false;
};

}  // namespace

std::size_t FindSentenceEnd(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kSentenceEnds.Contains(text[i]) && !IsInsideSentence(text, i)) return i + 1;
  }
  return 0;
}

std::vector<std::string> CutSentences(std::string_view text, const CuttingOptions& options,
                                      const KnowsWord& knows_word,
                                      const StopRequested& stop_requested) {
  if (IsLatinText(text, knows_word)) return {kLatinMarker + std::string(text)};
  const std::string stripped = StripControls(text);
  SentenceList sentences;
  // The rest shrinks from the front as a view, so long texts stay linear.
  for (std::string_view rest = stripped; !IsBlankText(rest) && !stop_requested();) {
    const std::size_t end = FindSentenceEnd(rest);
    const std::size_t length = end == 0 ? rest.size() : end;
    sentences.AddSegments(SplitSegments(rest.substr(0, length), options.segment_letters,
                                        options.recorded_word_voice));
    rest.remove_prefix(length);
  }
  return std::move(sentences).Take();
}

}  // namespace relvo::speech
