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
enum class CapturedAwareness : std::int32_t {
    kUnknown = -1,
    kUnaware = 0,
    kSystem = 1,
    kPerMonitor = 2
};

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

// --- the file's layout past the record: all fields 4-byte little-endian, as the record's are
//
//   signature   8 bytes, kDesktopSignature
//   version     kDesktopPartVersion
//   count       placements that follow, 1 to kMaxPlacements, newest first
//   each placement:
//     record    44 bytes (the first placement's equals the file's first 44)
//     monitors  1 to kMaxCapturedMonitors
//     holder    -1, or the index of the monitor that held Pro Tools' window
//     awareness CapturedAwareness
//     each monitor: its rectangle and work area (4 signed fields each), dpi, primary (0 or 1),
//                   and its identity in kMonitorIdentitySize bytes, zero after its end
//
// Nothing follows the last placement. A file is ours only when it has exactly this length; any
// field out of its range makes the part damaged.
inline constexpr char kDesktopSignature[8] = {'K', 'e', 'l', 'v', 'D', 'e', 's', 'k'};
constexpr std::uint32_t kDesktopPartVersion = 1;
// The scales a monitor may have: Windows offers 100% to 500%; the rest is kept for the future.
constexpr unsigned kMinMonitorDpi = 24;
constexpr unsigned kMaxMonitorDpi = 1920;

// --- the set's rules

// What adding a capture did beside putting it first.
struct AddedCapture {
    bool replaced = false;              // a placement for the same desktop was there and is gone
    bool dropped = false;               // the oldest placement was dropped past kMaxPlacements
    CapturedPlacement droppedPlacement; // that one, when dropped
};
// Puts a capture first: the file's first 44 bytes become its record, a placement for the same
// desktop is replaced, and past kMaxPlacements the oldest is dropped. A set that was not ours
// (kNone, kForeign, kNewerVersion) starts afresh with this capture alone.
AddedCapture AddCapture(PlacementSet* set, const CapturedPlacement& capture);

enum class Removal {
    kRemoved,
    kNoSuchPlacement, // index out of range, or the set holds no desktops
    kLastPlacement,   // the only one: a file keeps at least one placement
};
// Removes placements[index]; the first 44 bytes become the newest remaining placement's record.
Removal RemovePlacement(PlacementSet* set, std::size_t index);

// The monitor of a desktop that holds the most of a normal rectangle (workspace coordinates, as
// the record keeps them), -1 when it lies on none.
int HolderOf(const CapturedDesktop& desktop, const PlacementRecord& record);

// --- what a placement may ask of the desktop it describes

// The least part of a placed window that must lie on one work area, so that it can be seen and
// taken by its caption; no window is placed smaller.
constexpr int kLeastVisibleWidth = 64;
constexpr int kLeastVisibleHeight = 32;
// Windows keeps a window's coordinates within 16 bits.
constexpr int kFarthestPlacedCoordinate = 32767;

enum class DesktopFit {
    kFits,
    kNoRectangle, // left >= right or top >= bottom, or an edge or point beyond 16 bits
    kTooSmall,    // narrower or lower than the least visible part
    kTooLarge,    // wider or higher than twice the desktop's monitors together
    kOffDesktop,  // no work area holds the least visible part of it
};
// Whether a monitor of the desktop could show the record's window.
DesktopFit FitOnDesktop(const PlacementRecord& record, const CapturedDesktop& desktop);

// The placement captured on a desktop the same as today's, or -1.
int MatchingPlacement(const PlacementSet& set, const CapturedDesktop& today);
