// Capturing the placement into C:\ProToolsScrn.grb from a program that runs as a standard user.
// Only an administrator may write at the root of C:, so the write runs in a step of its own,
// started elevated: the same program again with kSwitch and the file's bytes on its command line:
// the record and the desktops of every placement kept. The step takes nothing else from its
// caller and reads no setting (the elevated account need not be the studio user's): it checks
// each placement and writes that one fixed path, as `capture` does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/captured_desktop.h"
#include "model/placement_record.h"

#include "platform/cstring.h"
#include "platform/file_status.h"
#include "platform/types.h"
#include "platform/wnd.h"

namespace placement_step {

// KelvaraSettings.exe <kSwitch> <placements>: the elevated side.
inline constexpr const char* kSwitch = "--write-placement";

enum class Result { kWritten, kCancelled, kFailed };

// What the write is for, which the report names: a capture, or a placement removed.
enum class Purpose { kCapture, kRemoval };

// --- the placements on the step's command line: the bytes of the file to write, as the file
// holds them, two hexadecimal digits a byte: its first 88 digits are the record. Text with no
// space or quote passes through any command line unchanged; the largest file makes 16384 digits,
// well inside a command line's 32767 characters.

constexpr std::size_t kRecordArgumentLength = 2 * kPlacementRecordSize;
constexpr std::size_t kLongestArgument = 2 * kMaxPlacementFileSize;

enum class RecordCheck {
    kGood,
    kWrongSize,          // not an even number of digits from 88 to kLongestArgument
    kNotHex,             // a character that is not a hexadecimal digit
    kWrongLength,        // a record's length field is not 44, which `capture` always writes
    kHidden,             // SW_HIDE: the window was not shown when captured
    kMinimised,          // a show command that minimises: the window was minimised
    kUnknownShowCommand, // no show command Windows knows
    kNoDesktop,          // no desktop part of this version after the record, or a damaged one
    kOffDesktop,         // a record that no monitor of the desktop it was captured on could show
};

// Why a write did not happen, for the program that tells its user (setup/placement_step_text.h).
enum class Failure {
    kNone,           // written, or the approval cancelled
    kRefusedSet,     // the set was refused before the step started: check says why
    kFolderInPlace,  // a folder has the file's name, before or in the step
    kStepRefused,    // the step refused what followed the switch (kStepBadRecord)
    kWriteFailed,    // the step could not write the file: write says why
    kUnexpectedExit, // the step ended with none of its codes: error holds it
    kNotStarted,     // the step could not be started: error holds the system's reason
};

struct Outcome {
    Result result = Result::kFailed;
    // When the step did not run: the system's reason (ERROR_CANCELLED when the user refused);
    // when it ran and failed: its exit code; 0 otherwise.
    unsigned long error = 0;
    Purpose purpose = Purpose::kCapture;
    Failure failure = Failure::kNone;
    RecordCheck check = RecordCheck::kGood;                 // kRefusedSet
    platform::FileStatus write = platform::FileStatus::kOk; // kWriteFailed
    std::size_t size = 0;                                   // kWritten: the bytes written
};

// The file's bytes as they go on the command line.
CString EncodeSetArgument(const std::vector<std::uint8_t>& bytes);
// Decodes and checks the text after the switch; set is set only when it is good: every
// placement's record passes CheckRecord and fits on its own desktop (FitOnDesktop).
RecordCheck DecodeSetArgument(const char* text, PlacementSet* set);
// The checks of one record's fields alone.
RecordCheck CheckRecord(const PlacementRecord& record);
// The checks of a whole set, as the step makes them.
RecordCheck CheckSet(const PlacementSet& set);

// --- the step's exit codes: what the waiting program learns of the write. A failed write carries
// the reason in the code, since the step has no other way back to its caller.

constexpr int kStepWritten = 0;
constexpr int kStepBadRecord = 2; // refused what followed the switch; nothing written
// kStepWriteFailed + the FileStatus of the failed write; the old file is as it was.
constexpr int kStepWriteFailed = 16;
constexpr int kStepWriteFailedLast =
    kStepWriteFailed + static_cast<int>(platform::FileStatus::kFailed);

// --- the two sides

// Starts programPath elevated ("runas") with the set, waits for it, and reports. A set the step
// would refuse (its newest record of a hidden or minimised window, a placement off its desktop),
// and a folder where the file belongs, are reported without asking for elevation. Each record's
// length is set to 44 first, as a capture stores it.
Outcome WriteElevated(const char* programPath, const PlacementSet& set, const CWnd* owner,
                      Purpose purpose = Purpose::kCapture);

// The elevated side: everything after the switch; returns the process exit code.
int RunStep(const char* argument);

// Recognising the step on the program's command line: `KelvaraSettings.exe --write-placement
// <placements>`. KelvaraSettings.exe and the Wine tests' step host both decide here, on the words
// of the command line in the code page (platform::ExactCommandWords), so the two cannot differ.
// True when the first word is the switch: the program then runs the step and nothing else.
// *argument is the placements' word when exactly one follows the switch, else null (RunStep refuses
// it); untouched when false.
bool IsStepCommand(int count, const char* const* words, const char** argument);

} // namespace placement_step
