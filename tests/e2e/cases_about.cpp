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

void runAbout(const Options& options, const AboutRow& row) {
    Scene scene(options, row.name);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    PostMessageA(k.dialog, WM_SYSCOMMAND, row.command, 0);
    HWND about = nullptr;
    bool opened =
        waitUntil([&] { return (about = findOwnedDialog(k.dialog, "About Kelvara")) != nullptr; },
                  row.opens ? 8000 : 1500);
    if (!row.opens) {
        expectTrue("no About box for the command " + std::to_string(row.command), !opened);
        expectNumber("dialogs of Kelvara; its windows: " + describeWindows(k.process.pid), 1,
                     dialogCount(k.process.pid));
        escapeAndExpectExit(k);
        return;
    }
    if (!opened) {
        fail("no \"About Kelvara\" box owned by the dialog; windows of Kelvara: %s",
             describeWindows(k.process.pid).c_str());
        return;
    }
    bool versionLine = false;
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        versionLine = versionLine || caption(child) == "Kelvara Version 1.0";
    expectTrue("the About box shows \"Kelvara Version 1.0\"", versionLine);
    HWND ok = GetDlgItem(about, IDOK);
    if (expectTrue("the About box has an OK button", ok != nullptr))
        expectText("OK button text", "OK", caption(ok));
    PostMessageA(about, WM_COMMAND, IDOK, 0);
    expectTrue("the About box closed on OK", waitUntil([&] { return !IsWindow(about); }, 3000));
    expectTrue("the launcher dialog is still there", IsWindow(k.dialog) && k.process.running());
    checkPrompt(k.dialog, 0);
    escapeAndExpectExit(k);
}

// ---- case: the About box open while Kelvara polls and hands over ----------------------

// Opened while polling, the About box is modal: the launcher's timers still run behind it, so
// its caption keeps counting, the poll finds Pro Tools and the hand-over asks the dialog to
// close. The launcher ends once the About box has been closed with a typed key.
void aboutWhileLaunching(const Options& options) {
    Scene scene(options, "about_while_launching");
    scene.installStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 2500");
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    const std::string counting = std::string(kTitle) + " - 1";
    if (!expectTrue("Kelvara polls (" + quoted(counting) + ")",
                    waitUntil([&] { return caption(k.dialog) == counting; }, 5000)))
        return;
    PostMessageA(k.dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    HWND about = nullptr;
    if (!waitUntil([&] { return (about = findOwnedDialog(k.dialog, "About Kelvara")) != nullptr; },
                   8000)) {
        fail("no \"About Kelvara\" box while polling; windows of Kelvara: %s",
             describeWindows(k.process.pid).c_str());
        return;
    }
    double opened = nowMs();
    // Past the moment the hand-over would have closed the launcher had the box not been open.
    Timeline t = watch(k, kDigiApp, 15000, [&](const Timeline& now) {
        return now.mainSeen >= 0 && nowMs() > now.mainSeen + kTickMs + kHandoverMs + kLate;
    });
    std::vector<Count> counts = countsOf(t);
    note("behind the About box: captions counted %s; main window %.0f ms after it opened; "
         "Kelvara %s",
         listCounts(counts).c_str(), t.mainSeen - opened, t.exited >= 0 ? "ended" : "still runs");
    expectTrue("the caption counted on behind the About box, got " + listCounts(counts),
               counts.size() >= 2 && counts.back().value >= 3);
    expectTrue("the stand-in's main window appeared", t.main != nullptr);
    if (!expectTrue("Kelvara still runs while its About box is open", t.exited < 0) ||
        !expectTrue("the About box is still open", IsWindow(about) != FALSE))
        return;
    expectTrue("the launcher dialog is disabled behind its modal About box",
               !IsWindowEnabled(k.dialog));
    pressKey(about, VK_ESCAPE);
    expectTrue("the About box closed on Escape", waitUntil([&] { return !IsWindow(about); }, 3000));
    expectExit(k, 3000, "the About box was closed");
    if (!k.process.running())
        expectCleanExit(k);
    sleepMs(300);
    checkStandInStarts(scene, "ProTools.exe", 1);
}

} // namespace

void addAboutCases(CaseList& cases) {
    addRows(cases, kAbouts, runAbout);
    cases.push_back({"about_while_launching", aboutWhileLaunching});
}

} // namespace e2e
