/*
 * Orders Windows-1256 strings by converting each byte to UTF-16 and comparing them with one shared
 * ICU root collator set to secondary strength. The collator is opened on first use and kept for
 * the life of the process, closed by its deleter at exit, so CollateCompare needs no setup call.
 */
#include "host/collation.h"

#include <unicode/ucol.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "host/windows1256.h"

namespace relvo::host {
namespace {

struct CollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};

UCollator* RootCollator() {
  // Opened once, on the first call; if opening throws, the static stays unset and the next call
  // tries again.
  static const std::unique_ptr<UCollator, CollatorCloser> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* made = ucol_open("", &status);
    if (U_FAILURE(status)) throw std::runtime_error("cannot open the ICU root collator");
    ucol_setStrength(made, UCOL_SECONDARY);
    return std::unique_ptr<UCollator, CollatorCloser>(made);
  }();
  return collator.get();
}

std::u16string ToUnicode(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char c : text) out += Windows1256ToUnicode(static_cast<unsigned char>(c));
  return out;
}

}  // namespace

int CollateCompare(std::string_view a, std::string_view b) {
  const std::u16string ua = ToUnicode(a);
  const std::u16string ub = ToUnicode(b);
  return ucol_strcoll(RootCollator(), reinterpret_cast<const UChar*>(ua.data()),
                      static_cast<int32_t>(ua.size()), reinterpret_cast<const UChar*>(ub.data()),
                      static_cast<int32_t>(ub.size()));
}

}  // namespace relvo::host
