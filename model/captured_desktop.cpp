// The placement file with the desktops it was captured on.
#include "model/captured_desktop.h"

#include "model/placement_record.h"

bool SameDesktop(const CapturedDesktop& a, const CapturedDesktop& b) {
    (void)a;
    (void)b;
    return false;
}

bool ReadPlacementSet(const std::uint8_t* bytes, std::size_t size, PlacementSet* set) {
    PlacementSet read;
    if (!DecodePlacement(bytes, size, &read.latest))
        return false;
    read.part = size == kPlacementRecordSize ? DesktopPart::kNone : DesktopPart::kForeign;
    *set = read;
    return true;
}

std::vector<std::uint8_t> WritePlacementSet(const PlacementSet& set) {
    std::vector<std::uint8_t> bytes(kPlacementRecordSize);
    EncodePlacement(set.latest, bytes.data());
    return bytes;
}
