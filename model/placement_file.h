// The placement file as Kelvara reads it: where it is, and whether a start would apply it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

constexpr const char kPlacementFilePath[] = "C:\\ProToolsScrn.grb";

enum class PlacementFileState {
    kMissing,   // no such file (or a folder of that name)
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
