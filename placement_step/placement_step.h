// Capturing the placement into C:\ProToolsScrn.grb from a program that runs as a standard user.
// Only an administrator may write at the root of C:, so the write runs in a step of its own,
// started elevated: the same program again with kSwitch and the record on its command line. The
// step takes nothing else from its caller and reads no setting (the elevated account need not be
// the studio user's): it checks the record and writes that one fixed path, as `capture` does.
#pragma once

#include <cstddef>

#include "platform/cstring.h"
#include "platform/file_status.h"
#include "platform/types.h"
#include "platform/wnd.h"

namespace placement_step {

// KelvaraSettings.exe <kSwitch> <record>: the elevated side.
inline constexpr const char* kSwitch = "--write-placement";

enum class Result { kWritten, kCancelled, kFailed };

struct Outcome {
    Result result;
    // When the step did not run: the system's reason (ERROR_CANCELLED when the user refused);
    // when it ran and failed: its exit code; 0 otherwise.
    unsigned long error;
    CString message; // one sentence for the user, naming the file and what became of it
};

// --- the record on the step's command line: its 44 bytes, as the file holds them, in 88
// hexadecimal digits. Text with no space or quote passes through any command line unchanged.

constexpr std::size_t kRecordArgumentLength = 88;

enum class RecordCheck {
    kGood,
    kWrongSize,          // not 88 characters (blanks around them aside)
    kNotHex,             // a character that is not a hexadecimal digit
    kWrongLength,        // the record's length field is not 44, which `capture` always writes
    kHidden,             // SW_HIDE: the window was not shown when captured
    kMinimised,          // a show command that minimises: the window was minimised
    kUnknownShowCommand, // no show command Windows knows
};

// The record as it goes on the command line.
CString EncodeRecordArgument(const PlacementRecord& record);
// Decodes and checks the text after the switch; record is set only when it is good.
RecordCheck DecodeRecordArgument(const char* text, PlacementRecord* record);
// The checks of the record's fields alone.
RecordCheck CheckRecord(const PlacementRecord& record);

// --- the step's exit codes: what the waiting program learns of the write. A failed write carries
// the reason in the code, since the step has no other way back to its caller.

constexpr int kStepWritten = 0;
constexpr int kStepBadRecord = 2; // refused what followed the switch; nothing written
// kStepWriteFailed + the FileStatus of the failed write; the old file is as it was.
constexpr int kStepWriteFailed = 16;
constexpr int kStepWriteFailedLast =
    kStepWriteFailed + static_cast<int>(platform::FileStatus::kFailed);

// --- the two sides

// Starts programPath elevated ("runas") with the record, waits for it, and reports. A record
// the step would refuse (hidden or minimised window), and a folder where the file belongs, are
// reported without asking for elevation.
Outcome WriteElevated(const char* programPath, const PlacementRecord& placement, const CWnd* owner);

// The elevated side: everything after the switch; returns the process exit code.
int RunStep(const char* argument);

// Recognising the step on the program's command line: `KelvaraSettings.exe --write-placement
// <record>`. KelvaraSettings.exe and the Wine tests' step host both decide here, on the words
// the C runtime split the command line into (platform::CommandWords), so the two cannot differ.
// True when the first word is the switch: the program then runs the step and nothing else.
// *argument is the record's word when exactly one follows the switch, else null (RunStep refuses
// it); untouched when false.
bool IsStepCommand(int count, const char* const* words, const char** argument);

} // namespace placement_step
