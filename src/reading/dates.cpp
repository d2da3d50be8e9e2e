#include "reading/dates.h"

#include <algorithm>

#include "reading/numbers.h"

namespace relvo::reading {
namespace {

constexpr char kEzafeJoiner[] = "\xF6 ";   // kasra and a space
constexpr char kNumberJoiner[] = "\xE6 ";  // "و" and a space
constexpr std::size_t kMaxWholeDigits = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run too long for 64 bits is read in threes rather than as zero.
std::string ReadRun(const std::string& run) {
  const auto first = run.find_first_not_of('0');
  if (first == std::string::npos) return FloatToWords(kNumberJoiner, 0);
  if (run.size() - first > kMaxWholeDigits) return ReadNumberText(run.substr(first), kNumberJoiner);
  return FloatToWords(kNumberJoiner, static_cast<double>(std::stoull(run.substr(first))));
}

// The text being rewritten, held as a final part, a small working window
// and the input not yet looked at, so that each rewrite costs the size of
// the window and long texts stay linear.
class DateRewriter {
 public:
  explicit DateRewriter(std::string_view text) : rest_(text) {}

  std::string Run() {
    std::size_t a = Find('/', 0);
    while (a != npos) {
      std::size_t next_from = 0;
      if (const std::size_t b = SecondSlash(a); b == npos) {
        next_from = a + 1 - Settle(a);
      } else {
        std::size_t start = a;
        while (start > 0 && IsDigit(window_[start - 1])) --start;
        std::size_t end = b + 1;
        while (Has(end) && IsDigit(window_[end])) ++end;
        const std::string date = window_.substr(start, end - start);
        window_.replace(start, end - start, " " + DateWords(date) + " ");
        next_from = b + 1 - Settle(start);
      }
      a = Find('/', next_from);
    }
    done_ += window_;
    done_.append(rest_);
    return std::move(done_);
  }

 private:
  static constexpr std::size_t npos = std::string::npos;
  static constexpr std::size_t kChunk = 256;

  // Loads input until `pos` is in the window or the input is spent.
  bool Has(std::size_t pos) {
    while (pos >= window_.size() && !rest_.empty()) {
      const std::size_t n = std::min(kChunk, rest_.size());
      window_.append(rest_.substr(0, n));
      rest_.remove_prefix(n);
    }
    return pos < window_.size();
  }

  std::size_t Find(char c, std::size_t from) {
    for (std::size_t pos = from; Has(pos); ++pos) {
      if (window_[pos] == c) return pos;
    }
    return npos;
  }

  // The slash that makes a candidate with the one at `a`: two or three
  // places on, with no slash between.
  std::size_t SecondSlash(std::size_t a) {
    if (!Has(a + 2) || window_[a + 1] == '/') return npos;
    if (window_[a + 2] == '/') return a + 2;
    return Has(a + 3) && window_[a + 3] == '/' ? a + 3 : npos;
  }

  // Nothing before `pos` can change any more: a later candidate's digits
  // stop at the slash or the space in front of them. Moves that part out of
  // the window (once it is worth it) and returns how far positions moved.
  std::size_t Settle(std::size_t pos) {
    if (pos < kChunk) return 0;
    done_.append(window_, 0, pos);
    window_.erase(0, pos);
    return pos;
  }

  std::string done_;
  std::string window_;
  std::string_view rest_;
};

}  // namespace

std::vector<std::string> DigitRuns(std::string_view text) {
  std::vector<std::string> runs;
  std::string run;
  for (const char c : text) {
    if (IsDigit(c)) {
      run += c;
    } else if (!run.empty()) {
      runs.push_back(std::move(run));
      run.clear();
    }
  }
  if (!run.empty()) runs.push_back(std::move(run));
  return runs;
}

std::string DateWords(std::string_view date) {
  const std::vector<std::string> runs = DigitRuns(date);
  if (runs.size() != 3) return std::string(date);
  return ReadRun(runs[2]) + kEzafeJoiner + ReadRun(runs[1]) + kEzafeJoiner + ReadRun(runs[0]);
}

std::string ReadDates(std::string_view text) { return DateRewriter(text).Run(); }

}  // namespace relvo::reading
