// The placement file past its first record: the desktop each placement was captured on, so that a
// start can tell whether today's monitors are the ones the placement was made for. The first 44
// bytes of the file stay the most recent capture's record, as every reader of the record expects;
// what follows them is ours, behind a signature and a version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/monitor_area.h"
#include "platform/types.h"

constexpr int kMaxCapturedMonitors = 8;
// Placements kept, one per distinct desktop; the oldest is dropped past it.
constexpr int kMaxPlacements = 4;

// How Pro Tools' window handled scaling when it was captured, when that could be read.
enum class CapturedAwareness : std::int32_t { kUnknown = -1, kUnaware = 0, kSystem = 1, kPerMonitor = 2 };

struct CapturedDesktop {
    MonitorArea monitors[kMaxCapturedMonitors];
    int count = 0;
    int holder = -1; // the monitor that held Pro Tools' window, -1 when none did
    CapturedAwareness awareness = CapturedAwareness::kUnknown;
};

struct CapturedPlacement {
    PlacementRecord record{};
    CapturedDesktop desktop;
};

// What a placement file holds past its first record.
enum class DesktopPart {
    kNone,         // exactly one record (another tool's, or ours before desktops were kept)
    kDesktops,     // our signature and a version this program reads
    kNewerVersion, // our signature, a version after ours: the record alone is used
    kForeign,      // bytes that are not ours, or ours damaged: the record alone is used
};

struct PlacementSet {
    PlacementRecord latest{}; // the first 44 bytes
    DesktopPart part = DesktopPart::kNone;
    std::vector<CapturedPlacement> placements; // newest first, at most kMaxPlacements
};

// True when two desktops are the same arrangement: the same monitors (by identity where both have
// one), at the same places, sizes and scales.
bool SameDesktop(const CapturedDesktop& a, const CapturedDesktop& b);

// Reads a whole file. False when it holds fewer bytes than a record; a damaged desktop part is
// kForeign, never a failure, since the record before it still applies.
bool ReadPlacementSet(const std::uint8_t* bytes, std::size_t size, PlacementSet* set);
// The file's bytes for a set.
std::vector<std::uint8_t> WritePlacementSet(const PlacementSet& set);
// The bytes of a file the size of the largest set: a reader reads at most this many.
constexpr std::size_t kMaxPlacementFileSize = 8192;
