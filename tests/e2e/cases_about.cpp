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
} // namespace

void addAboutCases(CaseList& cases) {
    addRows(cases, kAbouts, runAbout);
}

} // namespace e2e
