// Cases: the About box from the system menu.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

// ---- cases: the About box ---------------------------------------------------------------

struct AboutRow {
    const char* name;
    WPARAM command;
    bool opens;
};

const AboutRow kAbouts[] = {
    {"about_box", IDM_ABOUTBOX, true},
    // The system keeps the low four bits of a system command for itself: they do not change it.
    {"about_box_low_bits", IDM_ABOUTBOX | 0x000F, true},
    {"about_box_other_command", 0x0020, false},
};

void RunAbout(const Options& options, const AboutRow& row) {
    Scene scene(options, row.name);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    PostMessageA(k.dialog, WM_SYSCOMMAND, row.command, 0);
    HWND about = nullptr;
    bool opened =
        WaitUntil([&] { return (about = FindOwnedDialog(k.dialog, "About Kelvara")) != nullptr; },
                  row.opens ? 8000 : 1500);
    if (!row.opens) {
        ExpectTrue("no About box for the command " + std::to_string(row.command), !opened);
        ExpectNumber("dialogs of Kelvara; its windows: " + DescribeWindows(k.process.pid), 1,
                     DialogCount(k.process.pid));
        EscapeAndExpectExit(k);
        return;
    }
    if (!opened) {
        Fail("no \"About Kelvara\" box owned by the dialog; windows of Kelvara: %s",
             DescribeWindows(k.process.pid).c_str());
        return;
    }
    bool versionLine = false;
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        versionLine = versionLine || Caption(child) == "Kelvara Version 1.0";
    ExpectTrue("the About box shows \"Kelvara Version 1.0\"", versionLine);
    HWND ok = GetDlgItem(about, IDOK);
    if (ExpectTrue("the About box has an OK button", ok != nullptr))
        ExpectText("OK button text", "OK", Caption(ok));
    PostMessageA(about, WM_COMMAND, IDOK, 0);
    ExpectTrue("the About box closed on OK", WaitUntil([&] { return !IsWindow(about); }, 3000));
    ExpectTrue("the launcher dialog is still there", IsWindow(k.dialog) && k.process.Running());
    CheckPrompt(k.dialog, 0);
    EscapeAndExpectExit(k);
}

// ---- cases: the About box over a launcher moved to a screen edge -------------------------

struct EdgeRow {
    const char* name;
    bool farCorner; // the bottom-right corner; else the top-left one
};

const EdgeRow kEdges[] = {
    {"about_box_at_bottom_right_edge", true},
    {"about_box_at_top_left_edge", false},
};

// Centred over a launcher that hangs off the screen, the About box would hang off too; it is kept
// whole inside the work area of the launcher's monitor.
void AboutAtScreenEdge(const Options& options, const EdgeRow& row) {
    Scene scene(options, row.name);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    MONITORINFO monitor;
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(k.dialog, MONITOR_DEFAULTTONEAREST), &monitor)) {
        Fail("no monitor for the launcher dialog");
        return;
    }
    RECT work = monitor.rcWork;
    RECT dialog;
    GetWindowRect(k.dialog, &dialog);
    int width = dialog.right - dialog.left;
    int height = dialog.bottom - dialog.top;
    // A quarter of the dialog stays on the screen.
    int x = row.farCorner ? work.right - width / 4 : work.left - width * 3 / 4;
    int y = row.farCorner ? work.bottom - height / 4 : work.top - height * 3 / 4;
    SetWindowPos(k.dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PostMessageA(k.dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    HWND about = nullptr;
    if (!WaitUntil([&] { return (about = FindOwnedDialog(k.dialog, "About Kelvara")) != nullptr; },
                   8000)) {
        Fail("no \"About Kelvara\" box; windows of Kelvara: %s",
             DescribeWindows(k.process.pid).c_str());
        return;
    }
    RECT box;
    GetWindowRect(about, &box);
    Note("work area %ld,%ld-%ld,%ld; launcher at %d,%d; About box %ld,%ld-%ld,%ld", work.left,
         work.top, work.right, work.bottom, x, y, box.left, box.top, box.right, box.bottom);
    ExpectTrue("the About box lies inside the work area",
               box.left >= work.left && box.top >= work.top && box.right <= work.right &&
                   box.bottom <= work.bottom);
    // Moved only as far as needed: it touches the edge the launcher hangs over.
    ExpectTrue("the About box touches the edge the launcher hangs over",
               row.farCorner ? box.right == work.right && box.bottom == work.bottom
                             : box.left == work.left && box.top == work.top);
    PostMessageA(about, WM_COMMAND, IDOK, 0);
    ExpectTrue("the About box closed on OK", WaitUntil([&] { return !IsWindow(about); }, 3000));
    EscapeAndExpectExit(k);
}

// ---- case: the About box open while Kelvara polls and hands over ----------------------

// Opened while polling, the About box is modal: the launcher's timers still run behind it, so
// its caption keeps counting, the poll finds Pro Tools and the hand-over asks the dialog to
// close. The launcher ends once the About box has been closed with a typed key.
void AboutWhileLaunching(const Options& options) {
    Scene scene(options, "about_while_launching");
    // The window comes late enough (poll 4) that the box, opened after count 1, sees at least
    // one more count even when the machine is slow to open it.
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 3500");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    const std::string counting = std::string(kTitle) + " - 1";
    if (!ExpectTrue("Kelvara polls (" + Quoted(counting) + ")",
                    WaitUntil([&] { return Caption(k.dialog) == counting; }, 5000)))
        return;
    PostMessageA(k.dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    HWND about = nullptr;
    if (!WaitUntil([&] { return (about = FindOwnedDialog(k.dialog, "About Kelvara")) != nullptr; },
                   8000)) {
        Fail("no \"About Kelvara\" box while polling; windows of Kelvara: %s",
             DescribeWindows(k.process.pid).c_str());
        return;
    }
    double opened = NowMs();
    // Past the moment the hand-over would have closed the launcher had the box not been open.
    Timeline t = Watch(k, kDigiApp, 15000, [&](const Timeline& now) {
        return now.mainSeen >= 0 && NowMs() > now.mainSeen + kTickMs + kHandoverMs + kLate;
    });
    std::vector<Count> counts = CountsOf(t);
    Note("behind the About box: captions counted %s; main window %.0f ms after it opened; "
         "Kelvara %s",
         ListCounts(counts).c_str(), t.mainSeen - opened, t.exited >= 0 ? "ended" : "still runs");
    // The first caption watched is the count that stood when the box came up (on a busy
    // machine that may be past 1). Behind the box the count goes on from there, one a tick,
    // until a poll finds the stand-in's window; then it stops.
    bool stepsOfOne = counts.size() >= 2;
    for (size_t i = 1; i < counts.size(); ++i)
        stepsOfOne = stepsOfOne && counts[i].value == counts[i - 1].value + 1;
    ExpectTrue("the caption counted on behind the About box in steps of one, got " +
                   ListCounts(counts),
               stepsOfOne);
    if (ExpectTrue("the stand-in's main window appeared", t.main != nullptr) && !counts.empty())
        ExpectBetween("from the main window to the last count (the poll that found it)",
                      -kFreshEarly, kTickMs + kLate, counts.back().at - t.mainSeen);
    if (!ExpectTrue("Kelvara still runs while its About box is open", t.exited < 0) ||
        !ExpectTrue("the About box is still open", IsWindow(about) != FALSE))
        return;
    ExpectTrue("the launcher dialog is disabled behind its modal About box",
               !IsWindowEnabled(k.dialog));
    PressKey(about, VK_ESCAPE);
    ExpectTrue("the About box closed on Escape", WaitUntil([&] { return !IsWindow(about); }, 3000));
    ExpectExit(k, 3000, "the About box was closed");
    if (!k.process.Running())
        ExpectCleanExit(k);
    SleepMs(300);
    CheckStandInStarts(scene, "ProTools.exe", 1);
}

} // namespace

void AddAboutCases(CaseList& cases) {
    AddRows(cases, kAbouts, RunAbout);
    AddRows(cases, kEdges, AboutAtScreenEdge);
    cases.push_back({"about_while_launching", AboutWhileLaunching});
}

} // namespace e2e
