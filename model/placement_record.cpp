#include "model/placement_record.h"

#include "model/number_text.h"

namespace {

std::uint32_t Field(const std::uint8_t* bytes, std::size_t index) {
    const std::uint8_t* at = bytes + 4 * index;
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
           std::uint32_t{at[3]} << 24;
}

void PutField(std::uint8_t* bytes, std::size_t index, std::uint32_t value) {
    std::uint8_t* at = bytes + 4 * index;
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::int32_t Signed(std::uint32_t value) {
    return static_cast<std::int32_t>(value); // two's complement, as the file stores it
}

const char* const kNames[] = {
    "SW_HIDE",           "SW_SHOWNORMAL", "SW_SHOWMINIMIZED", "SW_SHOWMAXIMIZED",
    "SW_SHOWNOACTIVATE", "SW_SHOW",       "SW_MINIMIZE",      "SW_SHOWMINNOACTIVE",
    "SW_SHOWNA",         "SW_RESTORE",    "SW_SHOWDEFAULT",   "SW_FORCEMINIMIZE",
};
// Windows knows the show commands 0 (SW_HIDE) to 11 (SW_FORCEMINIMIZE).
constexpr std::uint32_t kShowCommandCount = sizeof kNames / sizeof kNames[0];

} // namespace

static_assert(sizeof(PlacementRecord) == kPlacementRecordSize, "the record is 44 bytes");

bool DecodePlacement(const std::uint8_t* bytes, std::size_t size, PlacementRecord* record) {
    if (size < kPlacementRecordSize)
        return false;
    record->length = Field(bytes, 0);
    record->flags = Field(bytes, 1);
    record->showCmd = Field(bytes, 2);
    record->minX = Signed(Field(bytes, 3));
    record->minY = Signed(Field(bytes, 4));
    record->maxX = Signed(Field(bytes, 5));
    record->maxY = Signed(Field(bytes, 6));
    record->left = Signed(Field(bytes, 7));
    record->top = Signed(Field(bytes, 8));
    record->right = Signed(Field(bytes, 9));
    record->bottom = Signed(Field(bytes, 10));
    return true;
}

void EncodePlacement(const PlacementRecord& record, std::uint8_t out[kPlacementRecordSize]) {
    const std::uint32_t fields[] = {record.length,
                                    record.flags,
                                    record.showCmd,
                                    static_cast<std::uint32_t>(record.minX),
                                    static_cast<std::uint32_t>(record.minY),
                                    static_cast<std::uint32_t>(record.maxX),
                                    static_cast<std::uint32_t>(record.maxY),
                                    static_cast<std::uint32_t>(record.left),
                                    static_cast<std::uint32_t>(record.top),
                                    static_cast<std::uint32_t>(record.right),
                                    static_cast<std::uint32_t>(record.bottom)};
    for (std::size_t i = 0; i < 11; ++i)
        PutField(out, i, fields[i]);
}

PlacementRecord RecordToApply(const PlacementRecord& stored) {
    PlacementRecord applied = stored;
    applied.length = kPlacementRecordSize;
    return applied;
}

PlacementRecord RecordForStart(const PlacementRecord& stored) {
    PlacementRecord applied = RecordToApply(stored);
    if (StartShowCommandOf(applied.showCmd) != StartShowCommand::kAsStored)
        applied.showCmd = kSwShowNormal;
    return applied;
}

PlacementFile JudgePlacementFile(const std::uint8_t* first, std::size_t size) {
    PlacementFile result;
    result.size = size;
    result.state = DecodePlacement(first, size < kPlacementRecordSize ? size : kPlacementRecordSize,
                                   &result.record)
                       ? PlacementFileState::kApplies
                       : PlacementFileState::kTooShort;
    return result;
}

CString ShowCommandName(std::uint32_t showCmd) {
    const char* name = showCmd < kShowCommandCount ? kNames[showCmd] : "unknown";
    return CString(name) + " (" + UnsignedText(showCmd) + ")";
}

bool MinimisesWindow(std::uint32_t showCmd) {
    return showCmd == 2 || showCmd == 6 || showCmd == 7 || showCmd == 11;
}

StartShowCommand StartShowCommandOf(std::uint32_t showCmd) {
    if (showCmd == kSwHide)
        return StartShowCommand::kHides;
    if (MinimisesWindow(showCmd))
        return StartShowCommand::kMinimises;
    return showCmd < kShowCommandCount ? StartShowCommand::kAsStored : StartShowCommand::kUnknown;
}

CaptureRefusal CaptureRefusalOf(std::uint32_t showCmd) {
    if (showCmd == kSwHide)
        return CaptureRefusal::kHidden;
    return MinimisesWindow(showCmd) ? CaptureRefusal::kMinimised : CaptureRefusal::kNone;
}
