// platform/wnd.h, platform/window_placement.h and platform/monitors.h: finding another program's
// window by its class, the placement a live window reports, and the display's monitors.
#include <cstring>
#include <string>

#include "platform/dpi_scope.h"
#include "platform/monitors.h"
#include "platform/window_placement.h"
#include "platform/winapp.h"
#include "platform/wnd.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

void ClassInOtherLetterCase(Stage& stage, Check& check) {
    CWinApp app;
    HWND shown = stage.ShowWindowOfClass("KelvaraContractWnd", Shown::kNormal);
    CWnd* found = CWnd::FindWindow("KELVARAcontractWND");
    check.True("found", found != nullptr);
    check.True("the same window", found && found->m_hWnd == shown);
    check.True("another class is not found", !CWnd::FindWindow("KelvaraContractNone"));
}

// Win32 reports a minimised window as SW_SHOWMINIMIZED (2) whatever command minimised it, and a
// hidden one as SW_SHOWNORMAL (1): a live window never reports SW_HIDE (0).
void PlacementReported(Stage& stage, Check& check, Shown how, std::uint32_t showCmd) {
    HWND window = stage.ShowWindowOfClass("KelvaraContractPlaced", how);
    PlacementRecord record{};
    check.True("read", platform::ReadWindowPlacement(window, &record));
    check.Equal("length", record.length, 44u);
    check.Equal("show command", record.showCmd, showCmd);
}

void MinimisedPlacement(Stage& stage, Check& check) {
    PlacementReported(stage, check, Shown::kMinimised, 2);
}

void HiddenPlacement(Stage& stage, Check& check) {
    PlacementReported(stage, check, Shown::kHidden, 1);
}

void NormalPlacement(Stage& stage, Check& check) {
    PlacementReported(stage, check, Shown::kNormal, 1);
}

// Win32 puts the primary monitor's top-left corner at the origin; every monitor's work area lies
// within it; the same monitors come inside a DpiUnawareScope.
void MonitorsWithOnePrimaryAtTheOrigin(Stage&, Check& check) {
    MonitorArea monitors[8];
    int count = platform::EnumerateMonitors(monitors, 8);
    check.True("at least one monitor", count >= 1);
    int primaries = 0;
    for (int i = 0; i < count && i < 8; ++i) {
        const MonitorArea& m = monitors[i];
        if (m.primary) {
            ++primaries;
            check.Equal("primary left", m.monitor.left, 0);
            check.Equal("primary top", m.monitor.top, 0);
        }
        check.True("work area inside the monitor",
                   m.work.left >= m.monitor.left && m.work.top >= m.monitor.top &&
                       m.work.right <= m.monitor.right && m.work.bottom <= m.monitor.bottom &&
                       m.work.Width() > 0 && m.work.Height() > 0);
    }
    check.Equal("primary monitors", primaries, 1);
    platform::DpiUnawareScope unaware;
    check.Equal("monitors seen unaware of scaling", platform::EnumerateMonitors(monitors, 8),
                count);
}

// Each monitor has its own scale and an identity that tells it from the others, and both are the
// monitor's own: the same inside a DpiUnawareScope, where the rectangles are scaled.
void MonitorsKnowTheirScaleAndIdentity(Stage&, Check& check) {
    MonitorArea aware[8];
    int count = platform::EnumerateMonitors(aware, 8);
    count = count < 8 ? count : 8;
    for (int i = 0; i < count; ++i) {
        check.True("a scale Windows gives", aware[i].dpi >= 72 && aware[i].dpi <= 960);
        check.True("an identity", aware[i].identity[0] != '\0');
        check.True("its identity ends",
                   std::memchr(aware[i].identity, '\0', kMonitorIdentitySize) != nullptr);
        for (int j = 0; j < i; ++j)
            check.True("identities differ", std::strncmp(aware[i].identity, aware[j].identity,
                                                         kMonitorIdentitySize) != 0);
    }
    platform::DpiUnawareScope unaware;
    MonitorArea scaled[8];
    check.Equal("monitors seen unaware of scaling", platform::EnumerateMonitors(scaled, 8), count);
    for (int i = 0; i < count; ++i) {
        check.Equal("the same scale, unaware", scaled[i].dpi, aware[i].dpi);
        check.Equal("the same identity, unaware", std::string(scaled[i].identity),
                    std::string(aware[i].identity));
    }
}

} // namespace

const std::vector<Case>& WndCases() {
    static const std::vector<Case> kCases = {
        {"wnd.h", "ClassInOtherLetterCase", nullptr, ClassInOtherLetterCase},
        {"window_placement.h", "MinimisedPlacement", nullptr, MinimisedPlacement},
        {"window_placement.h", "HiddenPlacement", nullptr, HiddenPlacement},
        {"window_placement.h", "NormalPlacement", nullptr, NormalPlacement},
        {"monitors.h", "MonitorsWithOnePrimaryAtTheOrigin", nullptr,
         MonitorsWithOnePrimaryAtTheOrigin},
        {"monitors.h", "MonitorsKnowTheirScaleAndIdentity", nullptr,
         MonitorsKnowTheirScaleAndIdentity},
    };
    return kCases;
}

} // namespace contract
