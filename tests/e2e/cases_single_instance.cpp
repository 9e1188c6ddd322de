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

// ---- cases: a second launcher while the first one waits for Pro Tools ------------------

struct SecondStartRow {
    const char* name;
    const char* copyAs; // the second launcher is a copy under this file name; null: the same file
};

const SecondStartRow kSecondStarts[] = {
    {"second_start_while_counting", nullptr},
    {"second_start_copy_while_counting", "Launcher.exe"},
};

// A visible window of another program holds the foreground when the second launcher starts,
// so that bringing the first launcher's dialog to the front is seen.
HWND showForegroundHolder(Scene& scene) {
    const char kHolderClass[] = "KelvaraE2EForegroundHolder";
    // Ended with the case, like every process the scene starts.
    scene.start(scene.installStandIn(scene.folder(), "Other.exe",
                                     std::string("window_class = ") + kHolderClass));
    HWND window = nullptr;
    waitUntil([&] { return (window = findVisibleWindow(kHolderClass)) != nullptr; }, 8000);
    if (!expectTrue("the foreground holder's window appeared", window != nullptr))
        return nullptr;
    SetForegroundWindow(window);
    if (!expectTrue("the foreground holder has the foreground",
                    waitUntil([&] { return GetForegroundWindow() == window; }, 2000)))
        return nullptr;
    return window;
}

void runSecondStart(const Options& options, const SecondStartRow& row) {
    Scene scene(options, row.name);
    std::string secondExe = options.kelvara;
    std::string secondApp = kAppName;
    if (row.copyAs) {
        secondExe = scene.copyKelvaraAs(row.copyAs);
        secondApp = fileNameOf(secondExe).substr(0, std::string(row.copyAs).find('.'));
        scene.useSettings(secondApp);
    }
    // Pro Tools comes up late: the first launcher polls for a while.
    scene.installStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 6000");
    Kelvara first = startKelvara(scene, options.kelvara);
    if (!waitDialog(first))
        return;
    const std::string counting = std::string(kTitle) + " - 1";
    if (!expectTrue("the first launcher counts (" + quoted(counting) + ")",
                    waitUntil([&] { return caption(first.dialog) == counting; }, 5000)))
        return;
    if (!showForegroundHolder(scene))
        return;

    Kelvara second = startKelvara(scene, secondExe);
    HWND secondDialog = nullptr;
    HWND secondBox = nullptr;
    bool ended = waitUntil(
        [&] {
            if (!secondDialog)
                secondDialog = findLauncherDialog(second.process.pid);
            if (!secondBox)
                secondBox = findMessageBox(second.process.pid);
            return !second.process.running();
        },
        5000, 5);
    if (!expectTrue("the second launcher ended by itself within 5 s", ended))
        return;
    expectNumber("exit code of the second launcher", 0, second.process.exitCode());
    expectTrue("the second launcher showed no dialog of its own", !secondDialog);
    expectTrue("the second launcher showed no message box", !secondBox);
    expectTrue("the first launcher's dialog came to the front; the foreground is " +
                   className(GetForegroundWindow()) + " " + quoted(caption(GetForegroundWindow())),
               GetForegroundWindow() == first.dialog);
    expectNumber("starts of the stand-in after the second launcher", 1,
                 static_cast<long long>(scene.standInStarts("ProTools.exe").size()));
    if (row.copyAs)
        expectTrue("no settings of " + secondApp + " were made (" + settingsPath(secondApp) + ")",
                   !settingsExist(secondApp));

    // The first launcher carries on: it keeps counting, finds Pro Tools and hands over.
    Timeline t = watch(first, kDigiApp, 20000);
    std::vector<Count> counts = countsOf(t);
    note("the first launcher counted on %s", listCounts(counts).c_str());
    if (!expectTrue("the first launcher ended by itself", t.exited >= 0))
        return;
    expectCleanExit(first);
    if (expectTrue("the first launcher counted on after the second start", !counts.empty())) {
        // It showed 1 when the second launcher started: the count goes on from there, one a
        // tick, none skipped or repeated.
        bool stepsOfOne = true;
        for (size_t i = 1; i < counts.size(); ++i)
            stepsOfOne = stepsOfOne && counts[i].value == counts[i - 1].value + 1;
        expectTrue("its counts went on past 1 in steps of one, got " + listCounts(counts),
                   counts.back().value >= 2 && stepsOfOne);
        checkHandoverDelay("from its last count to its end", counts.back().at, t.exited);
    }
    checkStandInStarts(scene, "ProTools.exe", 1);
}

} // namespace

void addSingleInstanceCases(CaseList& cases) {
    addRows(cases, kRefusals, runRefusal);
    addRows(cases, kSecondStarts, runSecondStart);
}

} // namespace e2e
