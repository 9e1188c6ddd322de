// Cases: settings of the wrong type and folders that cannot hold Pro Tools.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

// ---- cases: settings of another registry type than Kelvara writes ----------------------

// A value of another type than Kelvara writes counts as missing, so its default applies: the
// run goes as with that value absent. The stand-in at the default place is started and found
// by polling, "Maximize" is off (no waiting for the stand-in's dialog, no placement although
// a placement file is there), and the settings left are the ones Kelvara writes.
struct WrongTypeRow {
    const char* name;
    const char* value; // the setting stored with the wrong type
    DWORD type;
    const char* data; // the bytes stored
    DWORD size;
};

const WrongTypeRow kWrongTypes[] = {
    // Taken as text it would mean a countdown from 5; its bytes as a number, from 50.
    {"bad_delay_string", "Program Delay", REG_SZ, "5", 2},
    // Four bytes, as many as a number has: its bytes as a number would mean a countdown from 50.
    {"bad_delay_string_four_bytes", "Program Delay", REG_SZ, "999", 4},
    // Its bytes taken as text say "C:\", where no Pro Tools is.
    {"bad_folder_dword", "Program Folder", REG_DWORD, "C:\\", 4},
    // Taken as a number it would turn "Maximize" on.
    {"bad_maximize_binary", "Maximize", REG_BINARY, "\x01\x00\x00\x00", 4},
};

void runWrongType(const Options& options, const WrongTypeRow& row) {
    Scene scene(options, row.name);
    writeSettingRaw(kAppName, row.value, row.type, row.data, row.size);
    // Its main window comes after the first poll, so that polling shows more than one count;
    // its dialog would hold Kelvara back for eight seconds with "Maximize" on.
    scene.installStandIn(kDefaultFolder, "ProTools.exe",
                         "main_delay_ms = 1500\r\ndialog_ms = 8000");
    writePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    // The window exists before the dialog has set itself up; it is shown once it has, and by
    // then both numbers are written back as read.
    if (!expectTrue("the dialog is shown",
                    waitUntil([&] { return IsWindowVisible(k.dialog) != FALSE; }, 5000)))
        return;
    expectSettingNumber(kAppName, "Program Delay", 0);
    expectSettingNumber(kAppName, "Maximize", 0);
    Timeline t = watch(k, kDigiApp, 20000);
    checkNoStrays(t.strays);
    std::vector<Count> counts = countsOf(t);
    note("captions counted %s; main window at %.0f ms, Kelvara ended at %.0f ms",
         listCounts(counts).c_str(), t.mainSeen - k.started, t.exited - k.started);
    if (!expectTrue("Kelvara ended by itself", t.exited >= 0))
        return;
    expectCleanExit(k);
    checkLaunchingLook(t, std::string(kDefaultFolder) + "ProTools.exe", 0);
    if (!expectTrue("the stand-in's main window appeared", t.main != nullptr))
        return;
    if (expectTrue("polling captions, at least two, got " + listCounts(counts),
                   counts.size() >= 2)) {
        expectNumber("first count (polling counts up from 1)", 1, counts[0].value);
        checkCountTicks(counts, k.dialogSeen, 1);
        checkHandoverDelay("from the last count to the end of Kelvara", counts.back().at, t.exited);
    }
    expectTrue("no caption " + quoted(kWaiting) + " (\"Maximize\" is off)",
               !seenCaption(t, kWaiting));
    sleepMs(300);
    RECT now;
    GetWindowRect(t.main, &now);
    expectTrue("no placement applied: the main window was at " + showRect(t.mainFirstRect) +
                   ", now " + showRect(now),
               sameRect(now, t.mainFirstRect));
    checkStandInStarts(scene, "ProTools.exe", 1);
    expectSettingText(kAppName, "Program Folder", kDefaultFolder);
    expectSettingText(kAppName, "Program Executable", "ProTools.exe");
    expectSettingNumber(kAppName, "Program Delay", 0);
    expectSettingNumber(kAppName, "Maximize", 0);
}

// ---- cases: a folder that cannot hold Pro Tools -----------------------------------------

// A "Program Folder" under which no Pro Tools can be found, however it is spelt: Kelvara shows
// its prompt and nothing else (no message box, no system error dialog, no crash report), does
// not fall back to the default folder (a stand-in waits there), and leaves the stored folder
// exactly as it was, since it writes the folder only when a launch begins.
enum class BadFolder { Huge, MissingDrive };

struct BadFolderRow {
    const char* name;
    BadFolder folder;
};

const BadFolderRow kBadFolders[] = {
    {"bad_folder_64k", BadFolder::Huge},
    {"bad_folder_no_drive", BadFolder::MissingDrive},
};

// A drive letter that the prefix does not map; 0 when every one is.
char unmappedDrive() {
    DWORD mapped = GetLogicalDrives();
    for (char letter : std::string("QRSTUVWXYPONMLKJIHGFEB"))
        if (!(mapped & (1u << (letter - 'A'))))
            return letter;
    return 0;
}

void runBadFolder(const Options& options, const BadFolderRow& row) {
    Scene scene(options, row.name);
    std::string folder;
    if (row.folder == BadFolder::Huge) {
        folder = "C:\\" + std::string(65536 - 3, 'x');
    } else {
        char letter = unmappedDrive();
        if (!letter) {
            fail("every drive letter is mapped (GetLogicalDrives 0x%lx)",
                 static_cast<unsigned long>(GetLogicalDrives()));
            return;
        }
        folder = std::string(1, letter) + ":\\Pro Tools\\";
        expectTrue("drive " + std::string(1, letter) + ": does not exist",
                   !fileExists(std::string(1, letter) + ":\\"));
    }
    note("\"Program Folder\": %lu characters, starting %s",
         static_cast<unsigned long>(folder.size()), quoted(folder.substr(0, 16)).c_str());
    writeSettingText(kAppName, "Program Folder", folder);
    std::vector<unsigned char> stored(folder.begin(), folder.end());
    stored.push_back(0);
    DWORD type = REG_NONE;
    std::vector<unsigned char> before;
    if (!expectTrue("the folder was stored as written",
                    readSettingBytes(kAppName, "Program Folder", &type, &before) &&
                        type == REG_SZ && before == stored))
        return;
    scene.installStandIn(kDefaultFolder, "ProTools.exe");

    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    std::vector<HWND> seen;
    std::vector<std::string> strays;
    // A while at the prompt, as a user reads it, looking for anything else that comes up.
    waitUntil(
        [&] {
            lookForStrays(k, true, seen, strays);
            return !k.process.running();
        },
        1500);
    if (!expectTrue("Kelvara still shows its prompt", k.process.running()))
        return;
    checkPrompt(k.dialog, 0);
    expectNumber("starts of the stand-in at the default place", 0,
                 static_cast<long long>(scene.standInStarts("ProTools.exe").size()));
    pressKey(k.dialog, VK_ESCAPE);
    double pressed = nowMs();
    bool ended = waitUntil(
        [&] {
            lookForStrays(k, true, seen, strays);
            return !k.process.running();
        },
        3000);
    checkNoStrays(strays);
    if (!ended) {
        fail("%s still runs 3000 ms after Escape; its windows: %s", k.app.c_str(),
             describeWindows(k.process.pid).c_str());
        return;
    }
    note("%s ended %.0f ms after Escape", k.app.c_str(), nowMs() - pressed);
    expectCleanExit(k);

    std::vector<unsigned char> after;
    if (expectTrue("\"Program Folder\" can be read afterwards",
                   readSettingBytes(kAppName, "Program Folder", &type, &after))) {
        expectTrue("\"Program Folder\" is still a REG_SZ, got type " + std::to_string(type),
                   type == REG_SZ);
        size_t same = 0;
        while (same < after.size() && same < stored.size() && after[same] == stored[same])
            ++same;
        expectTrue("\"Program Folder\" is unchanged: " + std::to_string(stored.size()) +
                       " bytes stored, " + std::to_string(after.size()) +
                       " now, the first difference at byte " + std::to_string(same),
                   after == stored);
    }
    expectSettingAbsent(kAppName, "Program Executable");
    expectSettingNumber(kAppName, "Program Delay", 0);
    expectSettingNumber(kAppName, "Maximize", 0);
}

} // namespace

void addBadInputCases(CaseList& cases) {
    addRows(cases, kWrongTypes, runWrongType);
    addRows(cases, kBadFolders, runBadFolder);
}

} // namespace e2e
