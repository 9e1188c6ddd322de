// A placement file of any length and content: decoded by itself with the desktops after its
// record, and read at the hand-over of a whole run.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/launcher_app.h"
#include "model/captured_desktop.h"
#include "model/placement_record.h"
#include "platform/sim/desktop.h"
#include "tests/native/launcher_desktop.h"

namespace {

// The record decodes exactly when it is complete, field for field as the file lays it out, and
// encodes back to the same bytes.
void CheckDecoding(const std::uint8_t* data, std::size_t size) {
    PlacementRecord decoded{};
    bool complete = DecodePlacement(data, size, &decoded);
    if (complete != (size >= kPlacementRecordSize))
        std::abort();
    if (!complete)
        return;
    std::uint8_t encoded[kPlacementRecordSize];
    EncodePlacement(decoded, encoded);
    if (std::memcmp(encoded, data, sizeof encoded) != 0)
        std::abort();
    PlacementRecord applied = RecordToApply(decoded);
    if (applied.length != kPlacementRecordSize || applied.right != decoded.right)
        std::abort();
}

// The desktops after the record: read only from whole, well-formed parts of ours, which are then
// exactly what writing the set gives back; anything else leaves the record alone. A capture
// added to whatever was read makes a set that reads back as ours, newest first.
void CheckDesktops(const std::uint8_t* data, std::size_t size) {
    PlacementSet set;
    bool read = ReadPlacementSet(data, size, &set);
    if (read != (size >= kPlacementRecordSize))
        std::abort();
    if (!read)
        return;
    std::uint8_t record[kPlacementRecordSize];
    EncodePlacement(set.latest, record);
    if (std::memcmp(record, data, sizeof record) != 0)
        std::abort();
    if ((set.part == DesktopPart::kNone) != (size == kPlacementRecordSize))
        std::abort();
    if (set.part != DesktopPart::kDesktops) {
        if (!set.placements.empty())
            std::abort();
    } else {
        std::vector<std::uint8_t> written = WritePlacementSet(set);
        if (set.placements.empty() || set.placements.size() > kMaxPlacements ||
            written.size() != size || std::memcmp(written.data(), data, size) != 0)
            std::abort();
        for (std::size_t i = 0; i < set.placements.size(); ++i) {
            const CapturedDesktop& desktop = set.placements[i].desktop;
            if (desktop.count < 1 || desktop.count > kMaxCapturedMonitors || desktop.holder < -1 ||
                desktop.holder >= desktop.count)
                std::abort();
            for (std::size_t j = i + 1; j < set.placements.size(); ++j)
                if (SameDesktop(desktop, set.placements[j].desktop))
                    std::abort();
        }
    }
    CapturedPlacement capture;
    capture.record = RecordToApply(set.latest);
    capture.desktop.count = 1;
    capture.desktop.monitors[0].monitor = {0, 0, 1920, 1080};
    capture.desktop.monitors[0].work = {0, 0, 1920, 1040};
    capture.desktop.monitors[0].primary = true;
    const std::size_t before = set.part == DesktopPart::kDesktops ? set.placements.size() : 0;
    AddedCapture added = AddCapture(&set, capture);
    std::vector<std::uint8_t> again = WritePlacementSet(set);
    PlacementSet reread;
    if (!ReadPlacementSet(again.data(), again.size(), &reread) ||
        reread.part != DesktopPart::kDesktops ||
        reread.placements.size() != set.placements.size() ||
        !SameDesktop(reread.placements[0].desktop, capture.desktop) ||
        added.dropped != (before == kMaxPlacements && !added.replaced))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char kSection[] = "Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
    const char kProTools[] = "C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe";
    CheckDecoding(data, size);
    CheckDesktops(data, size);
    platform::sim::Desktop desktop;
    testsupport::PrepareLauncherDesktop(desktop);
    desktop.deadline = 20 * 1000;
    desktop.SetDword(kSection, "Maximize", 1);
    desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
    desktop.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 0}};
    desktop.AddFile("C:\\ProToolsScrn.grb", std::vector<std::uint8_t>(data, data + size));
    {
        CLauncherApp app;
        app.Run();
    }
    // The dialog closes whatever the file holds; only a whole record is applied: the file's
    // first or one of the placements kept after it, but for its length, the flag that asks
    // without waiting on Pro Tools' thread, and a show command that would hide or minimise Pro
    // Tools (or that Windows does not know), which becomes a normal restore; its rectangle as
    // stored, or moved into plain sight on the simulated monitor's work area.
    // The launcher is the first dialog the run opens.
    platform::sim::DialogRecord* dialog =
        desktop.Dialogs().empty() ? nullptr : &desktop.Dialogs().front();
    if (!dialog || !dialog->ended || desktop.openFiles != 0 || !desktop.messageBoxes.empty())
        std::abort();
    const auto& placements = desktop.Windows().front().placements;
    if (size < sizeof(PlacementRecord)) {
        if (!placements.empty())
            std::abort();
        return 0;
    }
    if (placements.size() != 1)
        std::abort();
    PlacementSet set;
    ReadPlacementSet(data, size, &set);
    std::vector<PlacementRecord> stored{set.latest};
    for (const CapturedPlacement& kept : set.placements)
        stored.push_back(kept.record);
    const PlacementRecord& applied = placements[0];
    const CRect work = desktop.monitors[0].work;
    bool inSight = applied.top >= work.top && applied.top + 30 <= work.bottom &&
                   applied.left < work.right && applied.right > work.left &&
                   applied.right - applied.left <= work.right - work.left &&
                   applied.bottom - applied.top <= work.bottom - work.top;
    // SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWNOACTIVATE, SW_SHOW, SW_SHOWNA, SW_RESTORE,
    // SW_SHOWDEFAULT: the ones that leave the window shown and not minimised.
    const std::uint32_t kShown[] = {1, 3, 4, 5, 8, 9, 10};
    bool fromOne = false;
    for (const PlacementRecord& record : stored) {
        bool shown = false;
        for (std::uint32_t command : kShown)
            shown = shown || record.showCmd == command;
        bool asStored = applied.left == record.left && applied.top == record.top &&
                        applied.right == record.right && applied.bottom == record.bottom;
        fromOne =
            fromOne ||
            (applied.length == kPlacementRecordSize && applied.flags == (record.flags | 4u) &&
             applied.showCmd == (shown ? record.showCmd : 1u) && applied.minX == record.minX &&
             applied.minY == record.minY && applied.maxX == record.maxX &&
             applied.maxY == record.maxY && (asStored || inSight));
    }
    if (!fromOne)
        std::abort();
    return 0;
}
