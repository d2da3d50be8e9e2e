#include "lexicon/segmentation.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace relvo::lexicon {
namespace {

// Windows-1256 letters the searches test.
constexpr char kHeh = '\xE5';
constexpr char kZain = '\xD2';
constexpr char kWaw = '\xE6';
// "گان", "ات", "گانه", "گي": written in place of a stem-final heh.
constexpr std::string_view kHehSuffixes[] = {"\x90\xC7\xE4", "\xC7\xCA", "\x90\xC7\xE4\xE5",
                                             "\x90\xED"};

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// What makes two candidates the same: their texts joined by single spaces,
// trimmed, with every run of spaces collapsed to one.
std::string CandidateKey(const std::vector<std::string_view>& texts) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += texts[i];
  }
  std::string key;
  for (const char c : Trim(joined)) {
    if (c != ' ' || key.empty() || key.back() != ' ') key += c;
  }
  return key;
}

// The caller's number in decimal, padded with "0" to 7 characters.
std::string Identifier(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  return digits;
}

// Every decomposition of a text into affixes, in the order the cuts are
// tried. Suffixes are cut from the end of the text, so each one found goes
// in front of the chain; prefixes are cut from its start.
class AffixChainSearch {
 public:
  AffixChainSearch(LexiconStore& store, bool suffixes) : store_(store), suffixes_(suffixes) {}

  TArrArrPasPishREC Run(std::string_view text) {
    Search(text, {});
    return std::move(chains_);
  }

 private:
  using Chain = std::vector<const TAffixEntry*>;  // in text order

  // A cut whose piece is a known affix and whose rest is blank or can be
  // written as affixes in turn; the other cuts lead to no chain.
  struct Cut {
    TAffixEntry entry;  // its affix text is the piece as cut
    std::string rest;
    bool complete;  // the rest is blank
  };

  const std::vector<Cut>& Cuts(std::string_view text_in) {
    const std::string_view text = Trim(text_in);
    if (const auto it = cuts_.find(text); it != cuts_.end()) return it->second;
    std::vector<Cut> cuts;
    for (std::size_t length = 1; length <= text.size(); ++length) {
      const std::size_t rest_length = text.size() - length;
      const std::string_view piece = suffixes_ ? text.substr(rest_length) : text.substr(0, length);
      const std::string_view rest = suffixes_ ? text.substr(0, rest_length) : text.substr(length);
      const std::optional<TAffixEntry>& entry = Affix(piece);
      if (!entry) continue;
      const bool complete = Trim(rest).empty();
      if (complete || !Cuts(rest).empty()) cuts.push_back({*entry, std::string(rest), complete});
    }
    return cuts_.emplace(std::string(text), std::move(cuts)).first->second;
  }

  const std::optional<TAffixEntry>& Affix(std::string_view piece) {
    auto it = affixes_.find(piece);
    if (it == affixes_.end()) {
      TAffixEntry entry;
      const bool found =
          suffixes_ ? store_.FindSuffix(piece, entry) : store_.FindPrefix(piece, entry);
      entry.affix = std::string(piece);
      it = affixes_.emplace(std::string(piece), found ? std::optional(entry) : std::nullopt).first;
    }
    return it->second;
  }

  // A full suffix chain loses its last affix; a full prefix chain takes no
  // more, so it yields nothing.
  std::optional<Chain> Extend(const Chain& chain, const TAffixEntry& entry) const {
    if (!suffixes_) {
      if (chain.size() >= kAffixSlots) return std::nullopt;
      Chain longer = chain;
      longer.push_back(&entry);
      return longer;
    }
    Chain longer{&entry};
    longer.insert(longer.end(), chain.begin(), chain.end());
    if (longer.size() > kAffixSlots) longer.resize(kAffixSlots);
    return longer;
  }

  void Search(std::string_view text, const Chain& chain) {
    for (const Cut& cut : Cuts(text)) {
      const std::optional<Chain> longer = Extend(chain, cut.entry);
      if (!longer) continue;
      if (cut.complete) {
        Record(*longer);
      } else {
        Search(cut.rest, *longer);
      }
    }
  }

  void Record(const Chain& chain) {
    std::vector<std::string_view> texts;
    for (const TAffixEntry* entry : chain) texts.push_back(entry->affix);
    if (!seen_.insert(CandidateKey(texts)).second) return;
    TAffixSlots& row = chains_.emplace_back();
    for (std::size_t i = 0; i < chain.size(); ++i) row[i] = *chain[i];
  }

  LexiconStore& store_;
  const bool suffixes_;
  std::map<std::string, std::optional<TAffixEntry>, std::less<>> affixes_;
  std::map<std::string, std::vector<Cut>, std::less<>> cuts_;
  std::set<std::string> seen_;
  TArrArrPasPishREC chains_;
};

enum PieceKind { kWordPiece, kVerbPiece, kSuffixPiece, kPrefixPiece, kPieceKinds };

// The piece lookups of one call. Each text is asked of the store once per
// kind; candidates point at the pieces kept here.
class PieceLookups {
 public:
  PieceLookups(LexiconStore& store, int number) : store_(store), identifier_(Identifier(number)) {}

  // nullptr when the lookup does not find `text`.
  const TInfo* Find(PieceKind kind, std::string_view text) {
    auto& found = found_[kind];
    auto it = found.find(text);
    if (it == found.end()) it = found.emplace(std::string(text), LookUp(kind, text)).first;
    return it->second ? &*it->second : nullptr;
  }

 private:
  // From the indexes alone: most pieces tried are no dictionary entry.
  bool MayFind(PieceKind kind, std::string_view text) const {
    switch (kind) {
      case kWordPiece:
        return store_.MayFindWord(text);
      case kVerbPiece:
        return store_.MayFindVerb(text);
      case kSuffixPiece:
        return store_.MayFindAffix(true, text);
      case kPrefixPiece:
        return store_.MayFindAffix(false, text);
      case kPieceKinds:
        break;
    }
    return false;
  }

  std::optional<TInfo> LookUp(PieceKind kind, std::string_view text) {
    if (!MayFind(kind, text)) return std::nullopt;
    TInfo piece;
    piece.text = std::string(text);
    TLexData& lex = piece.lex;
    TAffixSlots slots;
    bool found = false;
    switch (kind) {
      case kWordPiece:
        found = store_.FindWord(text, lex.word);
        lex.kind = TLexData::kWord;
        break;
      case kVerbPiece:
        found = store_.FindVerb(text, lex.verb);
        lex.kind = TLexData::kVerb;
        break;
      case kSuffixPiece:
        found = store_.FindSuffixes(text, slots);
        lex.affixes = AffixList(slots);
        lex.kind = TLexData::kAffixes;
        break;
      case kPrefixPiece:
        found = store_.FindPrefixes(text, slots);
        lex.affixes = AffixList(slots);
        lex.kind = TLexData::kAffixes;
        break;
      case kPieceKinds:
        break;
    }
    if (!found) return std::nullopt;
    lex.identifier = identifier_;
    return piece;
  }

  LexiconStore& store_;
  const std::string identifier_;
  std::array<std::map<std::string, std::optional<TInfo>, std::less<>>, kPieceKinds> found_;
};

// What a compound search cuts off the left (head) and off the right (tail)
// of a text, and the piece that completes a candidate (stem).
struct Scheme {
  PieceKind head;
  PieceKind stem;
  PieceKind tail;
  bool from_left_too;       // a left-hand search of the whole word follows
  bool heh_rule;            // some suffixes stand for a stem-final heh
  bool single_letter_rule;  // a piece of one letter may only be "ز" or "و"
};

// Indexed by compound type.
constexpr Scheme kSchemes[] = {
    {kPrefixPiece, kWordPiece, kSuffixPiece, true, true, false},
    {kWordPiece, kWordPiece, kWordPiece, false, false, true},
    {kPrefixPiece, kVerbPiece, kSuffixPiece, true, false, false},
};

// The right-hand search peels tails off the end until the rest is a stem,
// handing each rest to the left-hand search as well; that one peels heads
// off the start until the rest is a stem.
class CompoundSearch {
 public:
  CompoundSearch(LexiconStore& store, int number, const Scheme& scheme, std::size_t max_candidates)
      : lookups_(store, number), scheme_(scheme), max_candidates_(max_candidates) {}

  TArrArrInfo Run(std::string_view word) {
    SearchRight(word, {});
    if (scheme_.from_left_too) SearchLeft({}, word, {});
    return std::move(candidates_);
  }

 private:
  using Pieces = std::vector<const TInfo*>;

  // A cut that leads to at least one candidate. The cuts of a text do not
  // depend on the pieces around it, so each text's are worked out once.
  struct Cut {
    std::string rest;          // the side not cut off; a right-hand cut's with its heh restored
    const TInfo* cut;          // the head or tail cut off
    const TInfo* stem;         // the rest as a stem, or nullptr: the rest splits further
    bool split_left = false;   // right-hand cuts without a stem: the rest yields
    bool split_right = false;  // candidates from the left, from the right
  };

  bool Allowed(std::string_view piece) const {
    if (!scheme_.single_letter_rule) return true;
    const std::string_view trimmed = Trim(piece);
    return trimmed.size() > 1 || (!trimmed.empty() && (trimmed[0] == kZain || trimmed[0] == kWaw));
  }

  std::string StemText(std::string_view left, std::string_view right) {
    std::string stem(left);
    if (scheme_.heh_rule && std::ranges::find(kHehSuffixes, right) != std::end(kHehSuffixes) &&
        !lookups_.Find(scheme_.stem, left)) {
      stem += kHeh;
    }
    return stem;
  }

  const std::vector<Cut>& LeftCuts(std::string_view text_in) {
    const std::string_view text = Trim(text_in);
    if (const auto it = left_cuts_.find(text); it != left_cuts_.end()) return it->second;
    std::vector<Cut> cuts;
    for (std::size_t length = 1; length <= text.size(); ++length) {
      const std::string_view left = text.substr(0, length);
      const std::string_view right = text.substr(length);
      if (!Allowed(left) || !Allowed(right)) continue;
      const TInfo* head = lookups_.Find(scheme_.head, left);
      if (!head) continue;
      const TInfo* stem = lookups_.Find(scheme_.stem, right);
      if (stem || !LeftCuts(right).empty()) {
        cuts.push_back({std::string(right), head, stem});
      }
    }
    return left_cuts_.emplace(std::string(text), std::move(cuts)).first->second;
  }

  const std::vector<Cut>& RightCuts(std::string_view text_in) {
    const std::string_view text = Trim(text_in);
    if (const auto it = right_cuts_.find(text); it != right_cuts_.end()) return it->second;
    std::vector<Cut> cuts;
    for (std::size_t length = 1; length <= text.size(); ++length) {
      const std::string_view left = text.substr(0, text.size() - length);
      const std::string_view right = text.substr(text.size() - length);
      if (!Allowed(left) || !Allowed(right)) continue;
      const TInfo* tail = lookups_.Find(scheme_.tail, right);
      if (!tail) continue;
      Cut cut{StemText(left, right), tail, nullptr};
      cut.stem = lookups_.Find(scheme_.stem, cut.rest);
      if (!cut.stem) {
        cut.split_left = !LeftCuts(cut.rest).empty();
        cut.split_right = !RightCuts(cut.rest).empty();
      }
      if (cut.stem || cut.split_left || cut.split_right) cuts.push_back(std::move(cut));
    }
    return right_cuts_.emplace(std::string(text), std::move(cuts)).first->second;
  }

  bool Full() const { return candidates_.size() >= max_candidates_; }

  void SearchLeft(const Pieces& before, std::string_view text, const Pieces& after) {
    for (const Cut& cut : LeftCuts(text)) {
      if (Full()) return;
      Pieces pieces = before;
      pieces.push_back(cut.cut);
      if (!cut.stem) {
        SearchLeft(pieces, cut.rest, after);
        continue;
      }
      pieces.push_back(cut.stem);
      pieces.insert(pieces.end(), after.begin(), after.end());
      Record(pieces);
    }
  }

  void SearchRight(std::string_view text, const Pieces& after) {
    for (const Cut& cut : RightCuts(text)) {
      if (Full()) return;
      Pieces tails{cut.cut};
      tails.insert(tails.end(), after.begin(), after.end());
      if (cut.stem) {
        tails.insert(tails.begin(), cut.stem);
        Record(tails);
        continue;
      }
      if (cut.split_left) SearchLeft({}, cut.rest, tails);
      if (cut.split_right) SearchRight(cut.rest, tails);
    }
  }

  void Record(const Pieces& pieces) {
    std::vector<std::string_view> texts;
    for (const TInfo* piece : pieces) texts.push_back(piece->text);
    if (!seen_.insert(CandidateKey(texts)).second) return;
    TArrInfo& candidate = candidates_.emplace_back();
    for (const TInfo* piece : pieces) candidate.push_back(*piece);
  }

  PieceLookups lookups_;
  const Scheme& scheme_;
  const std::size_t max_candidates_;
  std::map<std::string, std::vector<Cut>, std::less<>> left_cuts_;
  std::map<std::string, std::vector<Cut>, std::less<>> right_cuts_;
  std::set<std::string> seen_;
  TArrArrInfo candidates_;
};

}  // namespace

TArrArrPasPishREC Segmenter::SplitAffixes(std::string_view text, int mode) {
  if (mode != 0 && mode != 1) return {};
  return AffixChainSearch(store_, mode == 0).Run(text);
}

TArrArrInfo Segmenter::SplitCompound(int number, std::string_view word, int type,
                                     std::size_t max_candidates) {
  if (type < 0 || type >= static_cast<int>(std::size(kSchemes))) return {};
  return CompoundSearch(store_, number, kSchemes[type], max_candidates).Run(word);
}

}  // namespace relvo::lexicon
