// Window lookups hand out wrappers that keep naming the window they were made for, however many
// lookups follow: the launcher holds the Pro Tools window between finding and placing it.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/desktop.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

namespace {

TEST(WindowLookup, AWindowFoundEarlierIsTheOnePlacedAfterManyMoreLookups) {
    platform::sim::Desktop desktop;
    CWinApp app;
    HWND proTools = desktop.AddWindow("DigiAppWndClass");
    constexpr int kOtherWindows = 12; // more than any small pool of wrappers would hold
    for (int i = 0; i < kOtherWindows; ++i)
        desktop.AddWindow("Other" + std::to_string(i));

    CWnd* found = CWnd::FindWindow("DigiAppWndClass");
    ASSERT_NE(found, nullptr);
    for (int i = 0; i < kOtherWindows; ++i)
        ASSERT_NE(CWnd::FindWindow(("Other" + std::to_string(i)).c_str()), nullptr);

    PlacementRecord record{44, 0, 1, -1, -1, -1, -1, 10, 20, 300, 400};
    EXPECT_TRUE(found->SetWindowPlacement(record));
    for (const platform::sim::ForeignWindow& window : desktop.Windows())
        EXPECT_EQ(window.placements.size(), window.handle == proTools ? 1u : 0u)
            << window.className;
}

TEST(WindowLookup, TheSameWindowGetsTheSameWrapperAndNoWindowGetsNone) {
    platform::sim::Desktop desktop;
    CWinApp app;
    desktop.AddWindow("DigiAppWndClass");
    CWnd* first = CWnd::FindWindow("DigiAppWndClass");
    EXPECT_EQ(CWnd::FindWindow("DigiAppWndClass"), first);
    EXPECT_EQ(CWnd::FindWindow("NoSuchClass"), nullptr);
}

} // namespace
