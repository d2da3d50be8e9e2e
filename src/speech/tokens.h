// One sentence cut into the tokens that become word records. Text is
// Windows-1256.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace relvo::speech {

// The tokens of `sentence`, after its slash dates are read as words. A token
// is a run of Latin letters, of Persian letters (ZWNJ included), of digits
// (keeping an inner ".", "/", "," or ":" that a digit follows), an HTS symbol
// code, a run of punctuation held together by "." (a row of dots and the mark
// after it), or one other character. Blanks separate tokens and are never
// one; a token keeps a blank that a "." held on to.
std::vector<std::string> SplitTokens(std::string_view sentence);

}  // namespace relvo::speech
