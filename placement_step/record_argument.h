// The record on the step's command line: its 44 bytes, as the file holds them, in 88 hexadecimal
// digits. Text with no space or quote passes through any command line unchanged.
#pragma once

#include <cstddef>

#include "platform/cstring.h"
#include "platform/types.h"

namespace placement_step {

constexpr std::size_t kRecordArgumentLength = 88;

enum class RecordCheck {
    kGood,
    kWrongSize,          // not 88 characters (blanks around them aside)
    kNotHex,             // a character that is not a hexadecimal digit
    kWrongLength,        // the record's length field is not 44, which `capture` always writes
    kHidden,             // SW_HIDE: Kelvara would hide Pro Tools at every start
    kMinimised,          // a show command that minimises: Kelvara would minimise Pro Tools
    kUnknownShowCommand, // no show command Windows knows
};

// The record as it goes on the command line.
CString EncodeRecordArgument(const PlacementRecord& record);
// Decodes and checks the text after the switch; record is set only when it is good.
RecordCheck DecodeRecordArgument(const char* text, PlacementRecord* record);
// The checks of the record's fields alone.
RecordCheck CheckRecord(const PlacementRecord& record);

} // namespace placement_step
