// The elevated placement step: the record carried on its command line, the elevated side that
// writes it, and the waiting side that starts the step and tells how it ended.
#include "placement_step/placement_step.h"

#include <cstdint>
#include <cstring>

#include "model/number_text.h"
#include "model/placement_record.h"
#include "model/write_failure.h"
#include "platform/atomic_write.h"
#include "platform/elevated_start.h"
#include "platform/file_info.h"
#include "platform/system_error.h"

namespace placement_step {
namespace {

// The highest show command Windows defines (SW_FORCEMINIMIZE).
constexpr std::uint32_t kLastShowCommand = 11;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

CString Unchanged() {
    return CString(kPlacementFilePath) + " is unchanged.";
}

Outcome Refused(RecordCheck check) {
    CString why = check == RecordCheck::kHidden ? CaptureRefusalText(CaptureRefusal::kHidden)
                  : check == RecordCheck::kMinimised
                      ? CaptureRefusalText(CaptureRefusal::kMinimised)
                      : CString("the placement cannot be stored");
    return Outcome{Result::kFailed, 0, CString("Not captured: ") + why + ". " + Unchanged()};
}

Outcome StepEnded(unsigned long exitCode) {
    if (exitCode == static_cast<unsigned long>(kStepWritten))
        return Outcome{Result::kWritten, 0,
                       CString("Wrote ") + kPlacementFilePath + " (" +
                           UnsignedText(kPlacementRecordSize) + " bytes)."};
    CString why;
    if (exitCode == static_cast<unsigned long>(kStepBadRecord)) {
        why = "the step refused the placement it was given";
    } else if (exitCode == static_cast<unsigned long>(kStepWriteFailed) +
                               static_cast<unsigned long>(platform::FileStatus::kIsFolder)) {
        why = FolderInPlaceText(kPlacementFilePath);
    } else if (exitCode >= static_cast<unsigned long>(kStepWriteFailed) &&
               exitCode <= static_cast<unsigned long>(kStepWriteFailedLast)) {
        why = CString("cannot write it: ") +
              WhyNotWritten(static_cast<platform::FileStatus>(exitCode - kStepWriteFailed));
    } else {
        // Not one of the step's codes: the program did not run the step (or crashed in it).
        why = CString("the step ended with the unexpected code ") +
              UnsignedText(static_cast<std::uint32_t>(exitCode));
    }
    return Outcome{Result::kFailed, exitCode, CString("Not captured: ") + why + ". " + Unchanged()};
}

} // namespace

// --- the record argument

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
    if (record.showCmd > kLastShowCommand)
        return RecordCheck::kUnknownShowCommand;
    switch (CaptureRefusalOf(record.showCmd)) {
    case CaptureRefusal::kHidden:
        return RecordCheck::kHidden;
    case CaptureRefusal::kMinimised:
        return RecordCheck::kMinimised;
    case CaptureRefusal::kNone:
        break;
    }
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

// --- the elevated side: the record from the command line, checked, written to the one fixed path

int RunStep(const char* argument) {
    PlacementRecord record{};
    if (!argument || DecodeRecordArgument(argument, &record) != RecordCheck::kGood)
        return kStepBadRecord;
    std::uint8_t bytes[kPlacementRecordSize];
    EncodePlacement(record, bytes);
    // The path is fixed here, never taken from the caller: an elevated write anywhere else
    // would let a standard user replace any file.
    platform::FileStatus status = platform::WriteFileAtomically(
        kPlacementFilePath, bytes, sizeof bytes, platform::NewFileAccess::kMachineWide);
    if (status == platform::FileStatus::kOk)
        return kStepWritten;
    return kStepWriteFailed + static_cast<int>(status);
}

// --- the waiting side: the step started as administrator, and its end told in words

Outcome WriteElevated(const char* programPath, const PlacementRecord& placement,
                      const CWnd* owner) {
    PlacementRecord record = RecordToApply(placement);
    RecordCheck check = CheckRecord(record);
    if (check != RecordCheck::kGood)
        return Refused(check);
    // An administrator's approval would not help: the step never removes a folder.
    if (platform::KindOf(kPlacementFilePath) == platform::PathKind::kFolder)
        return Outcome{Result::kFailed, 0,
                       CString("Not captured: ") + FolderInPlaceText(kPlacementFilePath) + ". " +
                           Unchanged()};
    CString parameters = CString(kSwitch) + " " + EncodeRecordArgument(record);
    platform::ElevatedRun run =
        platform::RunElevatedAndWait(owner ? owner->m_hWnd : nullptr, programPath, parameters);
    switch (run.start) {
    case platform::ElevatedStart::kRan:
        return StepEnded(run.exitCode);
    case platform::ElevatedStart::kCancelled:
        return Outcome{Result::kCancelled, run.error,
                       CString("The administrator's approval was cancelled: ") + Unchanged()};
    case platform::ElevatedStart::kFailed:
        break;
    }
    return Outcome{Result::kFailed, run.error,
                   CString("Cannot start the step that writes ") + kPlacementFilePath +
                       " as administrator: " + platform::SystemErrorText(run.error) + " " +
                       Unchanged()};
}

bool IsStepCommand(int count, const char* const* words, const char** argument) {
    if (count < 1 || std::strcmp(words[0], kSwitch) != 0)
        return false;
    *argument = count == 2 ? words[1] : nullptr;
    return true;
}

} // namespace placement_step
