// Cases: launching Pro Tools, polling for its window, counting down, a refused start.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

enum class Where { DefaultFolder, CaseFolder, CaseFolderNoSlash };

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
    {"launch_poll", Where::DefaultFolder, nullptr, "ProTools.exe", 2500, 0, kDigiApp, 3},
    {"only_le", Where::DefaultFolder, nullptr, "ProToolsLE.exe", 0, 1, kLeMain, 1},
    // The list shows the edition being started, also when its name was stored.
    {"stored_le", Where::DefaultFolder, "ProToolsLE.exe", "ProToolsLE.exe", 0, 1, kLeMain, 1},
    {"stored_other_name", Where::CaseFolder, "Custom.exe", "Custom.exe", 0, 0, kLeMain, 1},
    // Folder "...\PT" and name "ProTools.exe" make "...\PTProTools.exe".
    {"folder_joined", Where::CaseFolderNoSlash, nullptr, "PTProTools.exe", 0, 0, kDigiApp, 1},
};

void runLaunch(const Options& options, const LaunchRow& row) {
    Scene scene(options, row.name);
    std::string installFolder = row.where == Where::DefaultFolder ? kDefaultFolder : scene.folder();
    if (row.where == Where::CaseFolder)
        writeSettingText(kAppName, "Program Folder", scene.folder());
    if (row.where == Where::CaseFolderNoSlash)
        writeSettingText(kAppName, "Program Folder", scene.folder() + "PT");
    if (row.storedExe)
        writeSettingText(kAppName, "Program Executable", row.storedExe);
    std::string ini =
        "main_delay_ms = " + std::to_string(row.mainDelayMs) + "\r\nwindow_class = " + row.watched;
    std::string fullPath = scene.installStandIn(installFolder, row.installName, ini);

    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    Timeline t = watch(k, row.watched, 20000);
    if (!expectTrue("Kelvara ended by itself", t.exited >= 0)) {
        note("captions seen: %s", listCounts(countsOf(t)).c_str());
        return;
    }
    checkLaunchingLook(t, fullPath, row.expectRow);
    if (!expectTrue(std::string("a ") + row.watched + " window of the stand-in appeared",
                    t.mainSeen >= 0))
        return;
    std::vector<Count> counts = countsOf(t);
    note("captions counted %s; main window at %.0f ms, Kelvara ended at %.0f ms",
         listCounts(counts).c_str(), t.mainSeen - k.started, t.exited - k.started);
    if (!expectTrue("at least " + std::to_string(row.minCount) + " counting captions, got " +
                        listCounts(counts),
                    static_cast<int>(counts.size()) >= row.minCount))
        return;
    expectNumber("first count", 1, counts[0].value);
    checkCountTicks(counts, k.dialogSeen, 1);
    const Count& last = counts.back();
    expectBetween("from the main window to the tick that found it", -100, 1000 + kLate,
                  last.at - t.mainSeen);
    checkHandoverDelay("from the last count to the end of Kelvara", last.at, t.exited);
    expectBetween("from the main window to the end of Kelvara", 2500, 6000, t.exited - t.mainSeen);
    expectText("last caption", std::string(kTitle) + " - " + std::to_string(last.value),
               t.captions.back().text);
    sleepMs(500);
    checkStandInStarts(scene, row.installName, 1);
    expectTrue("the stand-in's main window still exists", IsWindow(t.main));
    expectSettingText(kAppName, "Program Folder", installFolder);
    expectSettingText(kAppName, "Program Executable", row.installName);
    expectSettingNumber(kAppName, "Program Delay", 0);
    expectSettingNumber(kAppName, "Maximize", 0);
}

struct CountdownRow {
    const char* name;
    DWORD delay;              // "Program Delay"
    std::vector<long> counts; // the counting captions expected, in order
    bool handOver;            // wait for the end; otherwise Escape after the counts
};

const CountdownRow kCountdowns[] = {
    {"countdown", 2, {2, 1, 0}, true},
    {"countdown_clamp", 1000, {50, 49}, false},
    // All 32 bits set reads as -1: no countdown, the poll runs instead.
    {"delay_negative", 0xFFFFFFFF, {1}, true},
};

void runCountdown(const Options& options, const CountdownRow& row) {
    Scene scene(options, row.name);
    writeSettingNumber(kAppName, "Program Delay", row.delay);
    scene.installStandIn(kDefaultFolder, "ProTools.exe");
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    const size_t wanted = row.counts.size();
    Timeline t = watch(k, kDigiApp, 20000, [&](const Timeline& now) {
        if (row.handOver)
            return false;
        size_t numbered = 0;
        for (const Caption& c : now.captions)
            numbered += c.text != kTitle;
        return numbered >= wanted;
    });
    std::vector<Count> counts = countsOf(t);
    note("captions counted %s", listCounts(counts).c_str());
    bool sameCounts = counts.size() == wanted;
    for (size_t i = 0; sameCounts && i < wanted; ++i)
        sameCounts = counts[i].value == row.counts[i];
    std::vector<Count> expected;
    for (long v : row.counts)
        expected.push_back({0, v});
    if (!expectTrue("counting captions: expected " + listCounts(expected) + ", got " +
                        listCounts(counts),
                    sameCounts))
        return;
    checkCountTicks(counts, k.dialogSeen, wanted > 1 ? row.counts[1] - row.counts[0] : 1);
    if (row.handOver) {
        if (!expectTrue("Kelvara ended by itself", t.exited >= 0))
            return;
        checkHandoverDelay("from the last count to the end of Kelvara", counts.back().at, t.exited);
    } else {
        expectTrue("Kelvara still runs while counting", t.exited < 0);
        escapeAndExpectExit(k);
    }
    sleepMs(300);
    checkStandInStarts(scene, "ProTools.exe", 1);
    expectSettingNumber(kAppName, "Program Delay", row.delay);
}

// ---- case: the shell refuses the start --------------------------------------------------

void shellRefused(const Options& options) {
    Scene scene(options, "shell_refused");
    // An existing file without extension: the shell has no way to open it (result 31).
    std::string file = scene.folder() + "ProTools";
    writeFileBytes(file, "not a program\r\n", 15);
    writeSettingText(kAppName, "Program Folder", scene.folder());
    writeSettingText(kAppName, "Program Executable", "ProTools");
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    HWND box = nullptr;
    if (!waitUntil([&] { return (box = findMessageBox(k.process.pid)) || !k.process.running(); },
                   8000) ||
        !box) {
        fail("no message box for the refused start; Kelvara %s; its windows: %s",
             k.process.running() ? "still runs" : "ended", describeWindows(k.process.pid).c_str());
        return;
    }
    expectText("message box text", "An error 31 occured.", itemText(box, kMessageBoxText));
    expectText("message box caption", kAppName, caption(box));
    expectTrue("the message box is owned by the dialog", GetWindow(box, GW_OWNER) == k.dialog);
    expectText("path line behind the message box", file, caption(GetDlgItem(k.dialog, IDC_PATH)));
    expectText("message behind the message box", kLaunching,
               caption(GetDlgItem(k.dialog, IDC_MESSAGE)));
    expectSettingText(kAppName, "Program Folder", scene.folder());
    expectSettingText(kAppName, "Program Executable", "ProTools");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    expectExit(k, 3000, "the message box was dismissed");
    expectSettingText(kAppName, "Program Folder", scene.folder());
    expectSettingText(kAppName, "Program Executable", "ProTools");
}

} // namespace

void addLaunchCases(CaseList& cases) {
    addRows(cases, kLaunches, runLaunch);
    addRows(cases, kCountdowns, runCountdown);
    cases.push_back({"shell_refused", shellRefused});
}

} // namespace e2e
