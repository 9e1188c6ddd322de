// Cases: launching Pro Tools, polling for its window, counting down, a refused start.
#include "cases.h"
#include "session.h"
#include "tools/testsupport/machine_settings.h"

namespace e2e {

namespace {

enum class Where { kDefaultFolder, kCaseFolder };

struct LaunchRow {
    const char* name;
    Where where;
    const char* storedExe;   // "Program Executable" stored; null: none
    const char* installName; // file name of the stand-in, in the folder
    int mainDelayMs;         // the stand-in's main window appears this late
    int expectRow;           // row of the edition list shown while launching
    const char* watched;     // class that Kelvara must find; the stand-in shows this class
    int minCount;            // poll captions that must be seen at least
};

const LaunchRow kLaunches[] = {
    {"launch_poll", Where::kDefaultFolder, nullptr, "ProTools.exe", 2500, 0, kDigiApp, 3},
    {"only_le", Where::kDefaultFolder, nullptr, "ProToolsLE.exe", 0, 1, kLeMain, 1},
    // The list shows the edition being started, also when its name was stored.
    {"stored_le", Where::kDefaultFolder, "ProToolsLE.exe", "ProToolsLE.exe", 0, 1, kLeMain, 1},
    // A stored folder of another drive's layout and the name in other letter case.
    {"stored_folder", Where::kCaseFolder, "PROTOOLS.EXE", "PROTOOLS.EXE", 0, 0, kDigiApp, 1},
};

void RunLaunch(const Options& options, const LaunchRow& row) {
    Scene scene(options, row.name);
    std::string installFolder =
        row.where == Where::kDefaultFolder ? kDefaultFolder : scene.Folder();
    if (row.where == Where::kCaseFolder)
        WriteSettingText(kAppName, "Program Folder", scene.Folder());
    if (row.storedExe)
        WriteSettingText(kAppName, "Program Executable", row.storedExe);
    std::string ini =
        "main_delay_ms = " + std::to_string(row.mainDelayMs) + "\r\nwindow_class = " + row.watched;
    std::string fullPath = scene.InstallStandIn(installFolder, row.installName, ini);

    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    Timeline t = Watch(k, row.watched, 20000);
    if (!ExpectTrue("Kelvara ended by itself", t.exited >= 0)) {
        Note("captions seen: %s", ListCounts(CountsOf(t)).c_str());
        return;
    }
    CheckLaunchingLook(t, fullPath, row.expectRow);
    if (!ExpectTrue(std::string("a ") + row.watched + " window of the stand-in appeared",
                    t.mainSeen >= 0))
        return;
    std::vector<Count> counts = CountsOf(t);
    Note("captions counted %s; main window at %.0f ms, Kelvara ended at %.0f ms",
         ListCounts(counts).c_str(), t.mainSeen - k.started, t.exited - k.started);
    if (!ExpectTrue("at least " + std::to_string(row.minCount) + " counting captions, got " +
                        ListCounts(counts),
                    static_cast<int>(counts.size()) >= row.minCount))
        return;
    ExpectNumber("first count", 1, counts[0].value);
    CheckCountTicks(counts, k, t, scene, 1);
    const Count& last = counts.back();
    ExpectBetween("from the main window to the tick that found it", -100, 1000 + kLate,
                  last.at - t.mainSeen);
    CheckHandoverDelay("from the last count to the end of Kelvara", last.at, t.exited);
    ExpectBetween("from the main window to the end of Kelvara", 2500, 6000, t.exited - t.mainSeen);
    ExpectText("last caption", std::string(kTitle) + " - " + std::to_string(last.value),
               LastCaption(t));
    SleepMs(500);
    CheckStandInStarts(scene, row.installName, 1);
    ExpectTrue("the stand-in's main window still exists", IsWindow(t.main));
    ExpectSettingText(kAppName, "Program Folder", installFolder);
    ExpectSettingText(kAppName, "Program Executable", row.installName);
    ExpectSettingNumber(kAppName, "Program Delay", 0);
    ExpectSettingNumber(kAppName, "Maximize", 0);
}

constexpr DWORD kNoPolicy = 0xFFFFFFFF;

struct CountdownRow {
    const char* name;
    DWORD delay;              // "Program Delay"
    std::vector<long> counts; // the counting captions expected, in order
    bool handOver;            // wait for the end; otherwise Escape after the counts
    DWORD policyDelay;        // the machine's policy for "Program Delay"; kNoPolicy: none
    // Polling counts up until the stand-in's window appears: a stand-in slow to start (the
    // emulated 32-bit Wine on a busy machine) adds counts 2, 3, ... after those expected.
    bool pollsOn = false;
};

// The longest poll accepted before the stand-in's window appears, in counts (seconds).
constexpr size_t kLongestPoll = 5;

const CountdownRow kCountdowns[] = {
    {"countdown", 2, {2, 1, 0}, true, kNoPolicy},
    {"countdown_clamp", 1000, {50, 49}, false, kNoPolicy},
    // All 32 bits set reads as -1: no countdown, the poll runs instead.
    {"delay_negative", 0xFFFFFFFF, {1}, true, kNoPolicy, true},
    // The administrator's delay stands above the user's 0, which stays as it was.
    {"countdown_policy", 0, {3, 2, 1, 0}, true, 3},
};

void RunCountdown(const Options& options, const CountdownRow& row) {
    Scene scene(options, row.name);
    testsupport::PolicyCleanup policy(kAppName);
    if (row.policyDelay != kNoPolicy &&
        !ExpectTrue("the policy's delay was stored",
                    testsupport::WritePolicyNumber(kAppName, "Program Delay", row.policyDelay)))
        return;
    WriteSettingNumber(kAppName, "Program Delay", row.delay);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    const size_t wanted = row.counts.size();
    Timeline t = Watch(k, kDigiApp, 20000, [&](const Timeline& now) {
        if (row.handOver)
            return false;
        size_t numbered = 0;
        for (const CaptionChange& c : now.captions)
            numbered += c.text != kTitle;
        return numbered >= wanted;
    });
    std::vector<Count> counts = CountsOf(t);
    Note("captions counted %s", ListCounts(counts).c_str());
    bool sameCounts = row.pollsOn ? counts.size() >= wanted && counts.size() <= kLongestPoll
                                  : counts.size() == wanted;
    for (size_t i = 0; sameCounts && i < counts.size(); ++i) {
        long after = static_cast<long>(i) - static_cast<long>(wanted) + 1;
        sameCounts = counts[i].value == (i < wanted ? row.counts[i] : row.counts.back() + after);
    }
    std::vector<Count> expected;
    for (long v : row.counts)
        expected.push_back({0, v});
    std::string more =
        row.pollsOn ? " counting on by one to at most " + std::to_string(kLongestPoll) + " counts"
                    : "";
    if (!ExpectTrue("counting captions: expected " + ListCounts(expected) + more + ", got " +
                        ListCounts(counts),
                    sameCounts))
        return;
    CheckCountTicks(counts, k, t, scene, wanted > 1 ? row.counts[1] - row.counts[0] : 1);
    if (row.handOver) {
        if (!ExpectTrue("Kelvara ended by itself", t.exited >= 0))
            return;
        CheckHandoverDelay("from the last count to the end of Kelvara", counts.back().at, t.exited);
    } else {
        ExpectTrue("Kelvara still runs while counting", t.exited < 0);
        EscapeAndExpectExit(k);
    }
    SleepMs(300);
    CheckStandInStarts(scene, "ProTools.exe", 1);
    ExpectSettingNumber(kAppName, "Program Delay", row.delay);
}

// ---- case: the shell refuses the start --------------------------------------------------

void ShellRefused(const Options& options) {
    Scene scene(options, "shell_refused");
    StoreProgramThatIsNone(scene.Folder());
    const std::string file = scene.Folder() + "ProTools.exe";
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    HWND box = nullptr;
    if (!WaitUntil([&] { return (box = FindMessageBox(k.process.pid)) || !k.process.Running(); },
                   8000) ||
        !box) {
        Fail("no message box for the refused start; Kelvara %s; its windows: %s",
             k.process.Running() ? "still runs" : "ended", DescribeWindows(k.process.pid).c_str());
        return;
    }
    ExpectText("message box text",
               "The .exe file is invalid (non-Microsoft Win32\xAE .exe or error in .exe image).",
               SettledText(GetDlgItem(box, kMessageBoxText)));
    ExpectText("message box caption", kAppName, Caption(box));
    ExpectTrue("the message box is owned by the dialog", GetWindow(box, GW_OWNER) == k.dialog);
    ExpectText("path line behind the message box", file, Caption(GetDlgItem(k.dialog, IDC_PATH)));
    ExpectText("message behind the message box", kLaunching,
               Caption(GetDlgItem(k.dialog, IDC_MESSAGE)));
    ExpectSettingText(kAppName, "Program Folder", scene.Folder());
    ExpectSettingText(kAppName, "Program Executable", "ProTools.exe");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ExpectExit(k, 3000, "the message box was dismissed");
    ExpectSettingText(kAppName, "Program Folder", scene.Folder());
    ExpectSettingText(kAppName, "Program Executable", "ProTools.exe");
}

} // namespace

void AddLaunchCases(CaseList& cases) {
    AddRows(cases, kLaunches, RunLaunch);
    AddRows(cases, kCountdowns, RunCountdown);
    cases.push_back({"shell_refused", ShellRefused});
}

} // namespace e2e
