// The placement Kelvara gives the Pro Tools window: the 44-byte little-endian record of a window
// placement, the file at the root of C: that holds it, and the show command it carries.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"
#include "platform/types.h"

// --- the record

constexpr std::size_t kPlacementRecordSize = 44;

// Decodes the first 44 bytes. False, with the record untouched, when fewer bytes were read: a
// partial record is never applied, since the rest of it would be unknown.
bool DecodePlacement(const std::uint8_t* bytes, std::size_t size, PlacementRecord* record);
// The 44 bytes of a record, as the file holds them.
void EncodePlacement(const PlacementRecord& record, std::uint8_t out[kPlacementRecordSize]);
// The record as it is applied: as stored, but for its length, which is set to its size.
PlacementRecord RecordToApply(const PlacementRecord& stored);
// The record a start of Kelvara gives the Pro Tools window: RecordToApply's, and a show command
// that would hide or minimise the window, or that Windows does not know, replaced by
// SW_SHOWNORMAL, a normal restore of the stored rectangle. The file is made by anyone who may
// write it, so what it holds never hides Pro Tools.
PlacementRecord RecordForStart(const PlacementRecord& stored);

// --- the file, as Kelvara reads it: where it is, and whether a start would apply it

inline constexpr char kPlacementFilePath[] = "C:\\ProToolsScrn.grb";

enum class PlacementFileState {
    kMissing,   // no such file
    kFolder,    // a folder (or a link to one) has its name: Kelvara applies nothing
    kLocked,    // it cannot be opened: Kelvara applies nothing
    kReadError, // it opens but cannot be read: Kelvara reports a read error
    kTooShort,  // fewer bytes than a record: not applied
    kApplies,   // Kelvara applies its first 44 bytes
};

struct PlacementFile {
    PlacementFileState state = PlacementFileState::kMissing;
    std::size_t size = 0;     // bytes in the file (counted up to kCountedSize)
    PlacementRecord record{}; // as stored, when it applies
};

// A placement file is 44 bytes; past this its size is reported as "at least".
constexpr std::size_t kCountedSize = std::size_t{1024} * 1024;

// Judges a file that was read: first holds its first bytes, as many as it has up to a record's
// size; size is how many bytes it has in all (counted up to kCountedSize).
PlacementFile JudgePlacementFile(const std::uint8_t* first, std::size_t size);

// --- the show command

// "SW_SHOWNORMAL (1)", or "unknown (42)".
CString ShowCommandName(std::uint32_t showCmd);
// True for the commands that leave a window minimised.
bool MinimisesWindow(std::uint32_t showCmd);
// What a start does with a stored show command (see RecordForStart), and why.
enum class StartShowCommand {
    kAsStored,
    kHides,     // SW_HIDE: replaced
    kMinimises, // one of MinimisesWindow's: replaced
    kUnknown,   // none Windows knows: replaced
};
StartShowCommand StartShowCommandOf(std::uint32_t showCmd);

// Why a window's placement must not be captured: a hidden or minimised window is not where the
// user means Pro Tools to be, and the record would name a show command no start applies. The
// set-up programs word it (setup/write_failure.h).
enum class CaptureRefusal { kNone, kHidden, kMinimised };
CaptureRefusal CaptureRefusalOf(std::uint32_t showCmd);
