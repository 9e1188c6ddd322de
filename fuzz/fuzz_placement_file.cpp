// A placement file of any length and content, read at the hand-over of a whole run.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/launcher_app.h"
#include "platform/sim/desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char kSection[] = "Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
    const char kProTools[] = "C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe";
    sim::Desktop desktop;
    desktop.deadline = 20 * 1000;
    desktop.SetDword(kSection, "Maximize", 1);
    desktop.AddFile(kProTools, sim::Bytes("MZ"));
    desktop.programs[sim::Lower(kProTools)] = {{"DigiAppWndClass", 0}};
    desktop.AddFile("C:\\ProToolsScrn.grb", std::vector<std::uint8_t>(data, data + size));
    {
        CLauncherApp app;
        app.Run();
    }
    // The dialog closes whatever the file holds; only a whole record is applied, as stored but
    // for its length.
    sim::DialogRecord* dialog = desktop.Launcher();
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
    if (placements.size() != 1 || std::memcmp(&placements[0], &expected, sizeof expected) != 0)
        std::abort();
    return 0;
}
