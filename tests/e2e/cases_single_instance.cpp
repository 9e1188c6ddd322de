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

void RunRefusal(const Options& options, const RefusalRow& row) {
    Scene scene(options, row.name);
    if (row.storedExe)
        WriteSettingText(kAppName, "Program Executable", row.storedExe);
    Process proTools = scene.Start(scene.InstallStandIn(scene.Folder(), row.running));
    const char* cls = StandInClass(row.running);
    if (!WaitUntil(
            [&] {
                HWND h = FindVisibleWindow(cls);
                return h && ProcessOf(h) == proTools.pid;
            },
            8000)) {
        Fail("the stand-in %s showed no %s window", row.running, cls);
        return;
    }

    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!row.refused) {
        if (!WaitDialog(k) || !WaitPrompt(k))
            return;
        ExpectTrue("no message box besides the dialog", !FindMessageBox(k.process.pid));
        EscapeAndExpectExit(k);
        return;
    }

    HWND box = nullptr;
    HWND dialog = nullptr;
    WaitUntil(
        [&] {
            box = FindMessageBox(k.process.pid);
            dialog = FindLauncherDialog(k.process.pid);
            return box || dialog || !k.process.Running();
        },
        10000);
    if (dialog)
        Fail("Kelvara opened its dialog although a %s window exists", cls);
    if (!box) {
        Fail("no \"already running\" message box; Kelvara %s; its windows: %s",
             k.process.Running() ? "still runs" : "ended", DescribeWindows(k.process.pid).c_str());
        return;
    }
    ExpectText("message box text", kAlreadyRunning, SettledText(GetDlgItem(box, kMessageBoxText)));
    ExpectText("message box caption", kAppName, Caption(box));
    ExpectTrue("the message box has no owner", GetWindow(box, GW_OWNER) == nullptr);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    bool dialogLater = false;
    WaitUntil(
        [&] {
            dialogLater = dialogLater || FindLauncherDialog(k.process.pid);
            return !k.process.Running();
        },
        3000);
    ExpectTrue("no dialog after the message box", !dialogLater);
    ExpectExit(k, 0, "the message box was dismissed");

    if (row.storedExe) {
        ExpectNumber("values in the settings", 1, SettingsValueCount(kAppName));
        ExpectSettingText(kAppName, "Program Executable", row.storedExe);
    } else {
        ExpectTrue("the settings key " + SettingsPath(kAppName) + " exists",
                   SettingsExist(kAppName));
        ExpectNumber("values in the settings", 0, SettingsValueCount(kAppName));
    }
    ExpectTrue("the running stand-in still runs", proTools.Running());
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
HWND ShowForegroundHolder(Scene& scene) {
    const char kHolderClass[] = "KelvaraE2EForegroundHolder";
    // Ended with the case, like every process the scene starts.
    scene.Start(scene.InstallStandIn(scene.Folder(), "Other.exe",
                                     std::string("window_class = ") + kHolderClass));
    HWND window = nullptr;
    WaitUntil([&] { return (window = FindVisibleWindow(kHolderClass)) != nullptr; }, 8000);
    if (!ExpectTrue("the foreground holder's window appeared", window != nullptr))
        return nullptr;
    SetForegroundWindow(window);
    if (!ExpectTrue("the foreground holder has the foreground",
                    WaitUntil([&] { return GetForegroundWindow() == window; }, 2000)))
        return nullptr;
    return window;
}

void RunSecondStart(const Options& options, const SecondStartRow& row) {
    Scene scene(options, row.name);
    std::string secondExe = options.kelvara;
    std::string secondApp = kAppName;
    if (row.copyAs) {
        secondExe = scene.CopyKelvaraAs(row.copyAs);
        secondApp = FileNameOf(secondExe).substr(0, std::string(row.copyAs).find('.'));
        scene.UseSettings(secondApp);
    }
    // Pro Tools comes up late: the first launcher polls for a while.
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 6000");
    Kelvara first = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(first))
        return;
    const std::string counting = std::string(kTitle) + " - 1";
    if (!ExpectTrue("the first launcher counts (" + Quoted(counting) + ")",
                    WaitUntil([&] { return Caption(first.dialog) == counting; }, 5000)))
        return;
    if (!ShowForegroundHolder(scene))
        return;

    Kelvara second = StartKelvara(scene, secondExe);
    HWND secondDialog = nullptr;
    HWND secondBox = nullptr;
    bool ended = WaitUntil(
        [&] {
            if (!secondDialog)
                secondDialog = FindLauncherDialog(second.process.pid);
            if (!secondBox)
                secondBox = FindMessageBox(second.process.pid);
            return !second.process.Running();
        },
        5000, 5);
    if (!ExpectTrue("the second launcher ended by itself within 5 s", ended))
        return;
    ExpectNumber("exit code of the second launcher", 0, second.process.ExitCode());
    ExpectTrue("the second launcher showed no dialog of its own", !secondDialog);
    ExpectTrue("the second launcher showed no message box", !secondBox);
    // The switch may land a little after the second launcher has gone (under Wine it does):
    // wait for it as for any other change of focus.
    HWND foreground = nullptr;
    WaitUntil([&] { return (foreground = GetForegroundWindow()) == first.dialog; }, 2000);
    ExpectTrue("the first launcher's dialog came to the front within 2 s; the foreground is " +
                   DescribeWindow(foreground),
               foreground == first.dialog);
    ExpectNumber("starts of the stand-in after the second launcher", 1,
                 static_cast<long long>(scene.StandInStarts("ProTools.exe").size()));
    if (row.copyAs)
        ExpectTrue("no settings of " + secondApp + " were made (" + SettingsPath(secondApp) + ")",
                   !SettingsExist(secondApp));

    // The first launcher carries on: it keeps counting, finds Pro Tools and hands over.
    Timeline t = Watch(first, kDigiApp, 20000);
    std::vector<Count> counts = CountsOf(t);
    Note("the first launcher counted on %s", ListCounts(counts).c_str());
    if (!ExpectTrue("the first launcher ended by itself", t.exited >= 0))
        return;
    ExpectCleanExit(first);
    if (ExpectTrue("the first launcher counted on after the second start", !counts.empty())) {
        // It showed 1 when the second launcher started: the count goes on from there, one a
        // tick, none skipped or repeated.
        bool stepsOfOne = true;
        for (size_t i = 1; i < counts.size(); ++i)
            stepsOfOne = stepsOfOne && counts[i].value == counts[i - 1].value + 1;
        ExpectTrue("its counts went on past 1 in steps of one, got " + ListCounts(counts),
                   counts.back().value >= 2 && stepsOfOne);
        CheckHandoverDelay("from its last count to its end", counts.back().at, t.exited);
    }
    CheckStandInStarts(scene, "ProTools.exe", 1);
}

// ---- case: a second launcher while the first one says Pro Tools runs already -------------

// The first launcher's box is up, with another program's window in front of it: a second
// launcher ends at once, starting nothing, and brings the box to the front.
void RunSecondStartWhileRefused(const Options& options) {
    Scene scene(options, "second_start_while_refused");
    Process proTools = scene.Start(scene.InstallStandIn(scene.Folder(), "ProTools.exe"));
    HWND proToolsWindow = nullptr;
    if (!ExpectTrue("the stand-in showed its main window",
                    WaitUntil(
                        [&] {
                            proToolsWindow = FindVisibleWindow(kDigiApp);
                            return proToolsWindow && ProcessOf(proToolsWindow) == proTools.pid;
                        },
                        8000)))
        return;

    Kelvara first = StartKelvara(scene, options.kelvara);
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindMessageBox(first.process.pid)) || !first.process.Running(); },
              10000);
    if (!box) {
        Fail("the first launcher showed no \"already running\" box; its windows: %s",
             DescribeWindows(first.process.pid).c_str());
        return;
    }
    if (!ExpectText("the first launcher's box", kAlreadyRunning,
                    SettledText(GetDlgItem(box, kMessageBoxText))))
        return;
    // A window of another program comes up in front of the box. (Put in front by the driver,
    // the stand-in's own window loses the foreground to the box again under Wine.) It must
    // still be in front a moment later, or the box would be seen in front for no merit.
    HWND holder = ShowForegroundHolder(scene);
    if (!holder)
        return;
    SleepMs(300);
    if (!ExpectTrue("the foreground holder is still in front of the box; the foreground is " +
                        DescribeWindow(GetForegroundWindow()),
                    GetForegroundWindow() == holder))
        return;
    Kelvara second = StartKelvara(scene, options.kelvara);
    HWND secondWindow = nullptr;
    bool ended = WaitUntil(
        [&] {
            if (!secondWindow)
                secondWindow = FindMessageBox(second.process.pid);
            if (!secondWindow)
                secondWindow = FindLauncherDialog(second.process.pid);
            return !second.process.Running();
        },
        5000, 5);
    if (!ExpectTrue("the second launcher ended by itself within 5 s", ended))
        return;
    ExpectNumber("exit code of the second launcher", 0, second.process.ExitCode());
    ExpectTrue("the second launcher showed no window of its own; it showed " +
                   DescribeWindow(secondWindow),
               !secondWindow);
    HWND foreground = nullptr;
    WaitUntil([&] { return (foreground = GetForegroundWindow()) == box; }, 2000);
    ExpectTrue("the first launcher's box came to the front within 2 s; the foreground is " +
                   DescribeWindow(foreground),
               foreground == box);
    ExpectNumber("starts of the stand-in", 1,
                 static_cast<long long>(scene.StandInStarts("ProTools.exe").size()));

    // The user answers the box: the first launcher ends as it always does after it.
    PressKey(box, VK_RETURN);
    ExpectExit(first, 3000, "Enter on the box");
    ExpectNumber("exit code of the first launcher", 0, first.process.ExitCode());
    ExpectTrue("no dialog of the first launcher", !FindLauncherDialog(first.process.pid));
    ExpectTrue("the running stand-in still runs", proTools.Running());
}

} // namespace

void AddSingleInstanceCases(CaseList& cases) {
    AddRows(cases, kRefusals, RunRefusal);
    AddRows(cases, kSecondStarts, RunSecondStart);
    cases.push_back({"second_start_while_refused", RunSecondStartWhileRefused});
}

} // namespace e2e
