// The elevated placement step: the placements carried on its command line, the elevated side
// that writes them, and the waiting side that starts the step and tells how it ended.
#include "placement_step/placement_step.h"

#include <cstdint>
#include <cstring>

#include "model/number_text.h"
#include "model/placement_record.h"
#include "platform/atomic_write.h"
#include "platform/elevated_start.h"
#include "platform/file_info.h"

namespace placement_step {
namespace {

// The highest show command Windows defines (SW_FORCEMINIMIZE).
constexpr std::uint32_t kLastShowCommand = 11;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

Outcome Failed(Purpose purpose, Failure failure, unsigned long error = 0) {
    Outcome outcome;
    outcome.result = Result::kFailed;
    outcome.error = error;
    outcome.purpose = purpose;
    outcome.failure = failure;
    return outcome;
}

Outcome StepEnded(unsigned long exitCode, std::size_t size, Purpose purpose) {
    if (exitCode == static_cast<unsigned long>(kStepWritten)) {
        Outcome written;
        written.result = Result::kWritten;
        written.purpose = purpose;
        written.size = size;
        return written;
    }
    if (exitCode == static_cast<unsigned long>(kStepBadRecord))
        return Failed(purpose, Failure::kStepRefused, exitCode);
    if (exitCode == static_cast<unsigned long>(kStepWriteFailed) +
                        static_cast<unsigned long>(platform::FileStatus::kIsFolder))
        return Failed(purpose, Failure::kFolderInPlace, exitCode);
    if (exitCode >= static_cast<unsigned long>(kStepWriteFailed) &&
        exitCode <= static_cast<unsigned long>(kStepWriteFailedLast)) {
        Outcome failed = Failed(purpose, Failure::kWriteFailed, exitCode);
        failed.write = static_cast<platform::FileStatus>(exitCode - kStepWriteFailed);
        return failed;
    }
    // Not one of the step's codes: the program did not run the step (or crashed in it).
    return Failed(purpose, Failure::kUnexpectedExit, exitCode);
}

} // namespace

// --- the placements' argument

CString EncodeSetArgument(const std::vector<std::uint8_t>& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::vector<char> text(2 * bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0xF];
    }
    return CString(text.data(), text.size());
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

RecordCheck CheckSet(const PlacementSet& set) {
    if (set.part != DesktopPart::kDesktops || set.placements.empty())
        return RecordCheck::kNoDesktop;
    for (const CapturedPlacement& placement : set.placements) {
        RecordCheck check = CheckRecord(placement.record);
        if (check != RecordCheck::kGood)
            return check;
        if (FitOnDesktop(placement.record, placement.desktop) != DesktopFit::kFits)
            return RecordCheck::kOffDesktop;
    }
    return RecordCheck::kGood;
}

RecordCheck DecodeSetArgument(const char* text, PlacementSet* set) {
    while (IsBlank(*text))
        ++text;
    std::size_t size = std::strlen(text);
    while (size > 0 && IsBlank(text[size - 1]))
        --size;
    if (size < kRecordArgumentLength || size > kLongestArgument || size % 2 != 0)
        return RecordCheck::kWrongSize;
    std::vector<std::uint8_t> bytes(size / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        int high = HexDigitValue(text[2 * i]);
        int low = HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return RecordCheck::kNotHex;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    // Read as Kelvara reads the file, so that the step writes only what a start reads back.
    PlacementSet read;
    if (!ReadPlacementSet(bytes.data(), bytes.size(), &read))
        return RecordCheck::kWrongSize;
    RecordCheck check = CheckSet(read);
    if (check == RecordCheck::kGood)
        *set = read;
    return check;
}

// --- the elevated side: the placements from the command line, checked, written to the one fixed
// path

int RunStep(const char* argument) {
    PlacementSet set;
    if (!argument || DecodeSetArgument(argument, &set) != RecordCheck::kGood)
        return kStepBadRecord;
    std::vector<std::uint8_t> bytes = WritePlacementSet(set);
    // The path is fixed here, never taken from the caller: an elevated write anywhere else
    // would let a standard user replace any file.
    platform::FileStatus status = platform::WriteFileAtomically(
        kPlacementFilePath, bytes.data(), bytes.size(), platform::NewFileAccess::kMachineWide);
    if (status == platform::FileStatus::kOk)
        return kStepWritten;
    return kStepWriteFailed + static_cast<int>(status);
}

// --- the waiting side: the step started as administrator, and how it ended

Outcome WriteElevated(const char* programPath, const PlacementSet& placements, const CWnd* owner,
                      Purpose purpose) {
    PlacementSet set = placements;
    for (CapturedPlacement& placement : set.placements)
        placement.record = RecordToApply(placement.record);
    if (!set.placements.empty())
        set.latest = set.placements.front().record;
    RecordCheck check = CheckSet(set);
    if (check != RecordCheck::kGood) {
        Outcome refused = Failed(purpose, Failure::kRefusedSet);
        refused.check = check;
        return refused;
    }
    // An administrator's approval would not help: the step never removes a folder.
    if (platform::KindOf(kPlacementFilePath) == platform::PathKind::kFolder)
        return Failed(purpose, Failure::kFolderInPlace);
    std::vector<std::uint8_t> bytes = WritePlacementSet(set);
    CString parameters = CString(kSwitch) + " " + EncodeSetArgument(bytes);
    platform::ElevatedRun run =
        platform::RunElevatedAndWait(owner ? owner->m_hWnd : nullptr, programPath, parameters);
    switch (run.start) {
    case platform::ElevatedStart::kRan:
        return StepEnded(run.exitCode, bytes.size(), purpose);
    case platform::ElevatedStart::kCancelled: {
        Outcome cancelled;
        cancelled.result = Result::kCancelled;
        cancelled.error = run.error;
        cancelled.purpose = purpose;
        return cancelled;
    }
    case platform::ElevatedStart::kFailed:
        break;
    }
    return Failed(purpose, Failure::kNotStarted, run.error);
}

bool IsStepCommand(int count, const char* const* words, const char** argument) {
    if (count < 1 || std::strcmp(words[0], kSwitch) != 0)
        return false;
    *argument = count == 2 ? words[1] : nullptr;
    return true;
}

} // namespace placement_step
