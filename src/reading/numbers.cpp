/*
 * Reads digit strings and real numbers as Persian words from the word table. ReadNumberText picks
 * a reading by the token's shape: all digits, a decimal with a point-like separator, or a clock
 * time. ReadInteger says each leading zero, then passes up to 18 digits to NumberToWords and
 * longer runs to ReadInThrees. NumberToWords breaks a value into groups below a thousand for
 * GroupToWords and adds the scale words.
 */
#include "reading/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "reading/number_words.h"

namespace relvo::reading {
namespace {

constexpr std::uint64_t kThousand = 1000;
constexpr std::uint64_t kQuadrillion = 1'000'000'000'000'000;
// More digits than this may not fit in 64 bits.
constexpr std::size_t kMaxWholeDigits = 18;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// The only caller passes all-digit runs of at most 18 digits, which always fit; the result of
// from_chars is not checked.
std::uint64_t ParseDigits(std::string_view digits) {
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// Declared ahead because ReadInThrees and ReadInteger call each other.
std::string ReadInteger(std::string_view digits, std::string_view joiner);

// Groups of three from the right, each read as an integer, one space between.
std::string ReadInThrees(std::string_view digits, std::string_view joiner) {
  std::string out;
  // The first group takes the remainder: "1234567" is read as "1", "234", "567". A group "005" is
  // read as two spoken zeros, then five.
  std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  for (std::size_t pos = 0; pos < digits.size(); pos += first, first = 3) {
    if (pos > 0) out += ' ';
    out += ReadInteger(digits.substr(pos, first), joiner);
  }
  return out;
}

// Each leading zero is said ("صفر "), then the value of the rest. Digit runs
// too long for 64 bits are read in threes rather than wrongly.
std::string ReadInteger(std::string_view digits, std::string_view joiner) {
  std::string out;
  while (!digits.empty() && digits.front() == '0') {
    out += words::Zero() + ' ';
    digits.remove_prefix(1);
  }
  // "000" gives three "صفر " and nothing more. Text that is not all digits keeps only its spoken
  // zeros.
  if (digits.empty() || !IsAllDigits(digits)) return out;
  if (digits.size() > kMaxWholeDigits) return out + ReadInThrees(digits, joiner);
  return out + NumberToWords(ParseDigits(digits), joiner);
}

// The telephone number 0XXX XXX XX XX.
std::string ReadTelephoneNumber(std::string_view digits, std::string_view joiner) {
  std::string out = words::Zero() + ' ';
  // "02112345678" reads as zero, then 211, 234, 56 and 78. Each group is preceded by a space,
  // which leaves a double space after the first zero.
  for (const auto& [pos, length] : {std::pair{1, 3}, {4, 3}, {7, 2}, {9, 2}}) {
    out += ' ' + ReadInteger(digits.substr(pos, length), joiner);
  }
  return out;
}

std::string ReadAllDigits(std::string_view digits, std::string_view joiner) {
  // Under 7 digits the run is read as one number. An 11-digit run starting with 0 is a telephone
  // number. Any other run is read in threes.
  if (digits.size() < 7) return ReadInteger(digits, joiner);
  if (digits.size() == 11 && digits.front() == '0') return ReadTelephoneNumber(digits, joiner);
  return ReadInThrees(digits, joiner);
}

// "12.05", "1/2", "3,5": parts split at the first ".", else "/", else ",".
std::string ReadDecimalNumber(std::string_view text, std::string_view joiner) {
  std::string out;
  // "12.05" gives "12", the point word, then "05" as zero five. Every part, the first included,
  // goes through ReadDecimalPart, so a part that is not all digits reads as nothing.
  for (bool first = true;; first = false) {
    std::size_t cut = text.find('.');
    if (cut == std::string_view::npos) cut = text.find('/');
    if (cut == std::string_view::npos) cut = text.find(',');
    if (!first) out += words::Point();
    out += ReadDecimalPart(text.substr(0, cut), joiner);
    if (cut == std::string_view::npos) return out;
    text = Trim(text.substr(cut + 1));
  }
}

// "10:30", "8:05:20".
std::string ReadClockTime(std::string_view text, std::string_view joiner) {
  // Hours end at the first colon and minutes at the second. "8:05:20" reads eight, joiner, zero
  // five, minute word, joiner, twenty, second word.
  const std::size_t colon = text.find(':');
  std::string out = ReadInteger(text.substr(0, colon), joiner);
  const std::string_view rest = Trim(text.substr(colon + 1));
  const std::size_t second_colon = rest.find(':');
  out += words::TimeJoiner() + ReadInteger(rest.substr(0, second_colon), joiner) + words::Minute();
  if (second_colon != std::string_view::npos) {
    out +=
        words::TimeJoiner() + ReadInteger(rest.substr(second_colon + 1), joiner) + words::Second();
  }
  return out;
}

}  // namespace

std::string GroupToWords(int n, std::string_view joiner) {
  std::string out;
  // 345 gives hundreds(3), joiner, tens(4), joiner, units(5). For 340 no joiner follows the tens
  // word, because n reaches 0. 15 skips the loop entirely.
  while (n > 19) {
    if (n >= 100) {
      out += words::Hundreds(n / 100);
      n %= 100;
    } else {
      out += words::Tens(n / 10);
      n %= 10;
    }
    if (n > 0) out += joiner;
  }
  if (n >= 1) out += words::Units(n);
  return out;
}

std::string NumberToWords(std::uint64_t v, std::string_view joiner) {
  std::string out;
  while (v > 0) {
    // A count of quadrillions above 999 is read by recursion: 2×10^18 gives a count of 2000, read
    // as "two thousand", then the quadrillion word.
    if (v >= kQuadrillion) {
      const std::uint64_t count = v / kQuadrillion;
      out += count < kThousand ? GroupToWords(static_cast<int>(count), joiner)
                               : NumberToWords(count, joiner);
      out += words::Scale(5);
      v %= kQuadrillion;
    } else {
      // The scale starts at 10^12 and drops by thousands until it is at most v. For 5,000,042 this
      // gives 5 with Scale(2), then 42 at scale 1 with no scale word.
      int power = 4;
      std::uint64_t scale = kQuadrillion / kThousand;
      while (scale > 1 && v < scale) scale /= kThousand, --power;
      out += GroupToWords(static_cast<int>(v / scale), joiner);
      if (power > 0) out += words::Scale(power);
      v %= scale;
    }
    if (v > 0) out += joiner;
  }
  return out;
}

std::string FloatToWords(std::string_view joiner, double x) {
  if (x == 0) return words::Zero();
  if (!std::isfinite(x)) return {};
  const double magnitude = std::fabs(x);
  double whole = std::trunc(magnitude);
  // 2.99996 gives whole 2 and fraction lround(9999.6), which is 10000; this is carried over to
  // whole 3 with fraction 0.
  auto fraction = static_cast<int>(std::lround((magnitude - whole) * 10000));
  if (fraction == 10000) whole += 1, fraction = 0;
  std::string out = x < 0 ? words::Negative() : std::string();
  // Values from 1e18 up may not fit in uint64, so they are printed without decimals and read in
  // threes.
  if (whole < 1e18) {
    out += NumberToWords(static_cast<std::uint64_t>(whole), joiner);
  } else {
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    out += ReadInThrees(digits, joiner);
  }
  if (fraction != 0) {
    char decimals[8];
    // A fraction of 500 prints as "0500" and is trimmed to "05", so 12.05 reads twelve, point,
    // zero five.
    std::snprintf(decimals, sizeof decimals, "%04d", fraction);
    std::string_view digits = decimals;
    while (digits.back() == '0') digits.remove_suffix(1);
    out += words::Point() + ReadDecimalPart(digits, joiner);
  }
  return out;
}

bool IsAllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string ReadDecimalPart(std::string_view text, std::string_view joiner) {
  if (!IsAllDigits(text)) return {};
  std::string out;
  while (!text.empty() && text.front() == '0') {
    out += words::Zero() + ' ';
    text.remove_prefix(1);
  }
  // "12345" is read as "12", then "345". "1234567" is read as "1", then "234567" as one number.
  if (text.size() > 4) {
    const std::size_t head = text.size() % 3;
    if (head > 0) out += ReadInteger(text.substr(0, head), joiner) + ' ';
    out += ReadInteger(text.substr(head), joiner) + ' ';
  } else {
    out += ReadInteger(text, joiner);
  }
  return std::string(Trim(out));
}

std::string ReadNumberText(std::string_view text, std::string_view joiner) {
  std::string out;
  if (IsAllDigits(text)) {
    out = ReadAllDigits(text, joiner);
  } else if (text.find(':') == std::string_view::npos) {
    out = ReadDecimalNumber(text, joiner);
  } else {
    out = ReadClockTime(text, joiner);
  }
  return std::string(Trim(out));
}

}  // namespace relvo::reading
