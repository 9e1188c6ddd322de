#include "placement_step/record_argument.h"

#include <cstdint>
#include <cstring>

#include "model/number_text.h"
#include "model/placement_file.h"
#include "model/placement_record.h"
#include "model/show_command.h"

namespace placement_step {
namespace {

// The highest show command Windows defines (SW_FORCEMINIMIZE).
constexpr std::uint32_t kLastShowCommand = 11;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

CString EncodeRecordArgument(const PlacementRecord& record) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::uint8_t bytes[kPlacementRecordSize];
    EncodePlacement(record, bytes);
    char text[kRecordArgumentLength];
    for (std::size_t i = 0; i < kPlacementRecordSize; ++i) {
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0xF];
    }
    return CString(text, sizeof text);
}

RecordCheck CheckRecord(const PlacementRecord& record) {
    if (record.length != kPlacementRecordSize)
        return RecordCheck::kWrongLength;
    if (record.showCmd == kSwHide)
        return RecordCheck::kHidden;
    if (record.showCmd > kLastShowCommand)
        return RecordCheck::kUnknownShowCommand;
    if (MinimisesWindow(record.showCmd))
        return RecordCheck::kMinimised;
    return RecordCheck::kGood;
}

RecordCheck DecodeRecordArgument(const char* text, PlacementRecord* record) {
    while (IsBlank(*text))
        ++text;
    std::size_t size = std::strlen(text);
    while (size > 0 && IsBlank(text[size - 1]))
        --size;
    if (size != kRecordArgumentLength)
        return RecordCheck::kWrongSize;
    std::uint8_t bytes[kPlacementRecordSize];
    for (std::size_t i = 0; i < kPlacementRecordSize; ++i) {
        int high = HexDigitValue(text[2 * i]);
        int low = HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return RecordCheck::kNotHex;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    // Judged as Kelvara judges the file it reads, so that the step writes only what applies.
    PlacementFile judged = JudgePlacementFile(bytes, sizeof bytes);
    if (judged.state != PlacementFileState::kApplies)
        return RecordCheck::kWrongSize;
    RecordCheck check = CheckRecord(judged.record);
    if (check == RecordCheck::kGood)
        *record = judged.record;
    return check;
}

} // namespace placement_step
