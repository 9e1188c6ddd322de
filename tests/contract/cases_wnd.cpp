// platform/wnd.h and platform/window_placement.h: finding another program's window by its class,
// and the placement a live window reports.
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

} // namespace

const std::vector<Case>& WndCases() {
    static const std::vector<Case> kCases = {
        {"wnd.h", "ClassInOtherLetterCase", nullptr, ClassInOtherLetterCase},
        {"window_placement.h", "MinimisedPlacement", nullptr, MinimisedPlacement},
        {"window_placement.h", "HiddenPlacement", nullptr, HiddenPlacement},
        {"window_placement.h", "NormalPlacement", nullptr, NormalPlacement},
    };
    return kCases;
}

std::vector<Case> AllCases() {
    std::vector<Case> all;
    for (const auto* table :
         {&RegistryCases(), &FileCases(), &WndCases(), &DialogCases(), &ElevatedStartCases()})
        all.insert(all.end(), table->begin(), table->end());
    return all;
}

} // namespace contract
