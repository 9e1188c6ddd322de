// The placement file as Kelvara reads it: where it is, and whether a start would apply it.
#pragma once

#include <cstddef>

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
    std::size_t size = 0;     // bytes in the file (counted up to 1 MiB)
    PlacementRecord record{}; // as stored, when it applies
};

PlacementFile ReadPlacementFile(const char* path);
