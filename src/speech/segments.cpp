#include "speech/segments.h"

#include <charconv>
#include <optional>
#include <utility>

#include "reading/numbers.h"
#include "speech/char_classes.h"
#include "speech/special_characters.h"

namespace relvo::speech {
namespace {

// " و " in Windows-1256: the joiner every number reading uses.
constexpr std::string_view kNumberJoiner = " \xE6 ";

constexpr ByteSet kLatinLetters = {{'A', 'Z'}, {'a', 'z'}, 0xE9};
constexpr ByteSet kNeutral = {{0x20, 0x40}, {0x5B, 0x60}, {0x7B, 0x7E}};

// The whole of `text` as a real number.
std::optional<double> ParseReal(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The walk over one sentence. Segments are closed when the script changes;
// the output is every closed segment, each followed by a separator, then the
// open one.
class SegmentSplitter {
 public:
  SegmentSplitter(int limit, bool reads_numbers) : limit_(limit), reads_numbers_(reads_numbers) {}

  // Walks `text`; `ends_sentence` when nothing follows it.
  void Walk(std::string_view text, bool ends_sentence) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      const bool last = ends_sentence && i + 1 == text.size();
      std::optional<std::string> words;
      if (reads_numbers_) words = ReadNumber(c, last);
      if (words) {
        Walk(*words, last);
      } else if (kLatinLetters.Contains(c)) {
        AddLatin(c);
      } else if (kNeutral.Contains(c)) {
        Append(c);
        run_ = 0;
      } else {
        AddFarsi(c);
      }
      first_ = false;
    }
  }

  std::string Result() && { return std::move(output_) + segment_; }

 private:
  // Collects `c` into the token; at a space or the sentence's last
  // character, a token outside Latin segments that reads as a real number is
  // taken out of the segment and its words are returned, to be walked
  // instead of `c`.
  std::optional<std::string> ReadNumber(char c, bool last) {
    token_ += c;
    if (c != ' ' && !last) return std::nullopt;
    const std::string token = std::exchange(token_, {});
    const std::string_view number = Trim(token);
    if (latin_ || number.empty() || !IsDigit(number.front())) return std::nullopt;
    const std::optional<double> value = ParseReal(number);
    if (!value) return std::nullopt;
    DropNumberFromSegment();
    return ' ' + reading::FloatToWords(kNumberJoiner, *value) + ' ';
  }

  // Deletes the number from the end of the segment: everything after the
  // last space or separator, which is where the token began.
  void DropNumberFromSegment() {
    while (!segment_.empty() && segment_.back() != kSegmentSeparator && segment_.back() != ' ') {
      if (segment_.back() == kLatinMarker) --markers_;
      segment_.pop_back();
    }
  }

  void AddFarsi(char c) {
    if (latin_) CloseSegment();
    latin_ = false;
    if (++run_ > limit_) {
      segment_ += kSegmentSeparator;
      run_ = 1;
    }
    Append(c);
  }

  void AddLatin(char c) {
    if (!latin_ && !first_) CloseSegment();
    if (markers_ == 0) {
      segment_.insert(segment_.begin(), kLatinMarker);
      ++markers_;
    }
    latin_ = true;
    Append(c);
    run_ = 0;
  }

  void Append(char c) {
    segment_ += c;
    if (c == kLatinMarker) ++markers_;
  }

  void CloseSegment() {
    output_ += segment_;
    output_ += kSegmentSeparator;
    segment_.clear();
    markers_ = 0;
  }

  const int limit_;
  const bool reads_numbers_;
  std::string output_;
  std::string segment_;
  std::string token_;
  int markers_ = 0;  // Latin markers in segment_, so no search is needed
  int run_ = 0;      // Farsi characters since the last cut, neutral or Latin one
  bool latin_ = false;
  bool first_ = true;
};

}  // namespace

std::string SplitSegments(std::string_view sentence, int limit, bool reads_numbers) {
  SegmentSplitter splitter(limit, reads_numbers);
  splitter.Walk(sentence, true);
  return std::move(splitter).Result();
}

}  // namespace relvo::speech
