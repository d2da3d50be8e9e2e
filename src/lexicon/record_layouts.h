// Where each field of each record sits in its payload, written once for
// every use: `Io` is told each field with its offset (and, for texts, the
// capacity of its short string) and reads it, writes it or prints it.
// Io provides Int64(offset, field), Byte(offset, field), Text(offset,
// capacity, field), Tags(offset, field) and Features(offset, field); the
// field is const when the record is.
#pragma once

#include <cstddef>
#include <type_traits>

#include "lexicon/dict_format.h"
#include "lexicon/records.h"

namespace relvo::lexicon {

// Each overload is picked by the record type with const removed, so one function serves reads into
// a record and writes or prints of a const one. Offsets show each text taking its capacity plus
// one byte: word at 8 with capacity 22 ends before 31, vowelled at 31 with capacity 35 ends before
// 67; tags take 8 bytes (67 to 75) and integers 8 (0 to 8).
template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TWordEntry> {
  io.Int64(0, e.own_number);
  io.Text(8, 22, e.word);
  io.Text(31, 35, e.vowelled);
  io.Tags(67, e.tags);
  io.Text(75, 22, e.pron);
  io.Byte(98, e.preferred);
  io.Byte(99, e.second_flag);
  io.Byte(100, e.spare);
}

// Features take two bytes here, 72 to 74; the affix text at 8 with capacity 20 again ends before
// 29.
template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TAffixEntry> {
  io.Int64(0, e.own_number);
  io.Text(8, 20, e.affix);
  io.Text(29, 20, e.pron);
  io.Byte(50, e.list_marker);
  io.Text(51, 20, e.vowelled);
  io.Features(72, e.features);
  io.Text(74, 20, e.further);
  io.Tags(95, e.attach_tags);
  io.Tags(103, e.result_tags);
}

template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TVerbEntry> {
  io.Int64(0, e.own_number);
  io.Text(8, 20, e.form);
  io.Text(29, 20, e.vowelled);
  io.Text(50, 20, e.pron);
  io.Tags(71, e.tags);
  io.Text(79, 20, e.further);
  io.Text(100, 20, e.infinitive);
  io.Text(121, 20, e.infinitive_key);
  io.Byte(142, e.hidden);
}

template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TVerbPairEntry> {
  io.Int64(0, e.own_number);
  io.Text(8, 20, e.nonverbal);
  io.Text(29, 20, e.pron);
  io.Text(50, 20, e.light_infinitive);
  io.Text(71, 20, e.light_key);
}

// No own number here: the first text starts at byte 4 and bytes 0 to 3 are not mapped; the second
// text holds up to 101 characters and spans 55 to 156.
template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TWordTwoEntry> {
  io.Text(4, 50, e.first);
  io.Text(55, 101, e.second);
  io.Text(157, 100, e.pron);
  io.Tags(258, e.tags);
}

template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TAbbreviationEntry> {
  io.Int64(0, e.own_number);
  io.Text(8, 20, e.abbreviation);
  io.Text(29, 60, e.expansion);
}

template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TPhraseEntry> {
  io.Int64(0, e.own_number);
  io.Text(8, 60, e.phrase);
  io.Text(69, 60, e.token);
  io.Tags(130, e.tags);
  io.Text(138, 60, e.pron);
}

template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TWordPairEntry> {
  io.Int64(0, e.own_number);
  io.Text(8, 20, e.first);
  io.Text(29, 20, e.second);
  io.Text(50, 20, e.pron1);
  io.Text(71, 20, e.pron2);
  io.Tags(92, e.tags1);
  io.Tags(100, e.tags2);
}

template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TWord2Entry> {
  io.Int64(0, e.own_number);
  // head is the text ListWord2 compares with the unified word.
  io.Text(8, 20, e.head);
  io.Text(29, 20, e.reading);
}

template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TWord2LinkEntry> {
  io.Int64(0, e.own_number);
  // rule_id is the number ListWord2Links compares with the id it is given.
  io.Int64(8, e.rule_id);
  io.Text(16, 41, e.context);
}

// Also without an own number: mapping starts at byte 14, and after values3 (101 to 116) bytes 117
// to 124 are skipped before sound_offset at 125.
template <class Io, class R>
void Layout(Io& io, R& e) requires std::is_same_v<std::remove_const_t<R>, TSyllableEntry> {
  io.Text(14, 38, e.label);
  io.Text(53, 15, e.phonemes);
  io.Text(69, 15, e.values1);
  io.Text(85, 15, e.values2);
  io.Text(101, 15, e.values3);
  // GetSyllableSound treats an offset of -1 as no recording.
  io.Int64(125, e.sound_offset);
  io.Int64(133, e.sound_length);
}

// Maps each of the eleven record types that have a Layout to its payload size constant; the if
// constexpr chain keeps every other branch out of the instantiation.
template <class Record>
constexpr std::size_t SizeOf() {
  if constexpr (std::is_same_v<Record, TWordEntry>) return kWordEntrySize;
  if constexpr (std::is_same_v<Record, TAffixEntry>) return kAffixEntrySize;
  if constexpr (std::is_same_v<Record, TVerbEntry>) return kVerbEntrySize;
  if constexpr (std::is_same_v<Record, TVerbPairEntry>) return kVerbPairEntrySize;
  if constexpr (std::is_same_v<Record, TWordTwoEntry>) return kWordTwoEntrySize;
  if constexpr (std::is_same_v<Record, TAbbreviationEntry>) return kAbbreviationEntrySize;
  if constexpr (std::is_same_v<Record, TPhraseEntry>) return kPhraseEntrySize;
  if constexpr (std::is_same_v<Record, TWordPairEntry>) return kWordPairEntrySize;
  if constexpr (std::is_same_v<Record, TWord2Entry>) return kWord2EntrySize;
  if constexpr (std::is_same_v<Record, TWord2LinkEntry>) return kWord2LinkEntrySize;
  if constexpr (std::is_same_v<Record, TSyllableEntry>) return kSyllableEntrySize;
}

}  // namespace relvo::lexicon
