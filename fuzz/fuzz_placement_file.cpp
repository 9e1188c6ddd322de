// A placement file of any length and content: decoded by itself, and read at the hand-over of a
// whole run.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/launcher_app.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char kSection[] = "Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
    const char kProTools[] = "C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe";
    CheckDecoding(data, size);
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
    // The dialog closes whatever the file holds; only a whole record is applied, as stored but
    // for its length and a show command that would hide or minimise Pro Tools (or that Windows
    // does not know), which becomes a normal restore.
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
    PlacementRecord expected;
    std::memcpy(&expected, data, sizeof expected);
    expected.length = sizeof expected;
    // SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWNOACTIVATE, SW_SHOW, SW_SHOWNA, SW_RESTORE,
    // SW_SHOWDEFAULT: the ones that leave the window shown and not minimised.
    const std::uint32_t kShown[] = {1, 3, 4, 5, 8, 9, 10};
    bool shown = false;
    for (std::uint32_t command : kShown)
        shown = shown || expected.showCmd == command;
    if (!shown)
        expected.showCmd = 1;
    if (placements.size() != 1 || std::memcmp(&placements[0], &expected, sizeof expected) != 0)
        std::abort();
    return 0;
}
