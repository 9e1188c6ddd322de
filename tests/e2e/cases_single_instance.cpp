// Cases: one Pro Tools at a time, one launcher at a time.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

struct RefusalRow {
    const char* name;
    const char* storedExe; // "Program Executable" stored before the start; null: none
    const char* running;   // file name of the stand-in that runs already
    bool refused;
};

// The class looked for follows the stored name: "ProTools.exe" in any letter case means
// "DigiAppWndClass", every other name "ProToolsMainWndClass".
const RefusalRow kRefusals[] = {
    {"refused", nullptr, "ProTools.exe", true},
    {"refused_le", "ProToolsLE.exe", "ProToolsLE.exe", true},
    {"refused_letter_case", "PROTOOLS.EXE", "ProTools.exe", true},
    {"not_refused_letter_case", "protools.exe", "ProToolsLE.exe", false},
    {"not_refused_other_class", nullptr, "ProToolsLE.exe", false},
};

void runRefusal(const Options& options, const RefusalRow& row) {
    Scene scene(options, row.name);
    if (row.storedExe)
        writeSettingText(kAppName, "Program Executable", row.storedExe);
    Process proTools = scene.start(scene.installStandIn(scene.folder(), row.running));
    const char* cls = standInClass(row.running);
    if (!waitUntil(
            [&] {
                HWND h = findVisibleWindow(cls);
                return h && processOf(h) == proTools.pid;
            },
            8000)) {
        fail("the stand-in %s showed no %s window", row.running, cls);
        return;
    }

    Kelvara k = startKelvara(scene, options.kelvara);
    if (!row.refused) {
        if (!waitDialog(k) || !waitPrompt(k))
            return;
        expectTrue("no message box besides the dialog", !findMessageBox(k.process.pid));
        escapeAndExpectExit(k);
        return;
    }

    HWND box = nullptr;
    HWND dialog = nullptr;
    waitUntil(
        [&] {
            box = findMessageBox(k.process.pid);
            dialog = findLauncherDialog(k.process.pid);
            return box || dialog || !k.process.running();
        },
        10000);
    if (dialog)
        fail("Kelvara opened its dialog although a %s window exists", cls);
    if (!box) {
        fail("no \"already running\" message box; Kelvara %s; its windows: %s",
             k.process.running() ? "still runs" : "ended", describeWindows(k.process.pid).c_str());
        return;
    }
    expectText("message box text", kAlreadyRunning, itemText(box, kMessageBoxText));
    expectText("message box caption", kAppName, caption(box));
    expectTrue("the message box has no owner", GetWindow(box, GW_OWNER) == nullptr);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    bool dialogLater = false;
    waitUntil(
        [&] {
            dialogLater = dialogLater || findLauncherDialog(k.process.pid);
            return !k.process.running();
        },
        3000);
    expectTrue("no dialog after the message box", !dialogLater);
    expectExit(k, 0, "the message box was dismissed");

    if (row.storedExe) {
        expectNumber("values in the settings", 1, settingsValueCount(kAppName));
        expectSettingText(kAppName, "Program Executable", row.storedExe);
    } else {
        expectTrue("the settings key " + settingsPath(kAppName) + " exists",
                   settingsExist(kAppName));
        expectNumber("values in the settings", 0, settingsValueCount(kAppName));
    }
    expectTrue("the running stand-in still runs", proTools.running());
}
} // namespace

void addSingleInstanceCases(CaseList& cases) {
    addRows(cases, kRefusals, runRefusal);
}

} // namespace e2e
