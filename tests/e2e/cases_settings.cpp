// Cases: the settings Kelvara reads, writes back and keeps per file name.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

enum class Stored { Missing, Dword, Qword };

struct WritebackRow {
    const char* name;
    Stored delayKind;
    DWORD delay;
    Stored maximizeKind;
    DWORD maximize;
    bool storeFolderAndExe; // an empty folder of the case and "Custom.exe"
    DWORD expectDelay;
    DWORD expectMaximize;
};

const WritebackRow kWritebacks[] = {
    {"settings_kept", Stored::Dword, 100, Stored::Dword, 2, true, 100, 2},
    {"settings_all_bits", Stored::Dword, 0xFFFFFFFF, Stored::Dword, 5, false, 0xFFFFFFFF, 5},
    {"settings_wide_values", Stored::Qword, 7, Stored::Qword, 1, false, 0, 0},
};

void storeNumber(const char* name, Stored kind, DWORD value) {
    if (kind == Stored::Dword) {
        writeSettingNumber(kAppName, name, value);
    } else if (kind == Stored::Qword) {
        unsigned long long wide = value;
        writeSettingRaw(kAppName, name, REG_QWORD, &wide, sizeof wide);
    }
}

void runWriteback(const Options& options, const WritebackRow& row) {
    Scene scene(options, row.name);
    storeNumber("Program Delay", row.delayKind, row.delay);
    storeNumber("Maximize", row.maximizeKind, row.maximize);
    if (row.storeFolderAndExe) {
        writeSettingText(kAppName, "Program Folder", scene.folder());
        writeSettingText(kAppName, "Program Executable", "Custom.exe");
    }
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    checkPrompt(k.dialog, 0);
    expectSettingNumber(kAppName, "Program Delay", row.expectDelay);
    expectSettingNumber(kAppName, "Maximize", row.expectMaximize);
    escapeAndExpectExit(k);
    if (row.storeFolderAndExe) {
        expectSettingText(kAppName, "Program Folder", scene.folder());
        expectSettingText(kAppName, "Program Executable", "Custom.exe");
    } else {
        expectSettingAbsent(kAppName, "Program Folder");
        expectSettingAbsent(kAppName, "Program Executable");
    }
}

// Settings that name an executable that is not there: the prompt, and nothing started.
struct NotFoundRow {
    const char* name;
    const char* storedExe;      // null: none stored
    bool folderWithoutSlash;    // "Program Folder" = case folder + "PT", no backslash at its end
    const char* installedName;  // a stand-in put where a careless search would find it
    const char* installedUnder; // sub-folder of the case folder it is put in ("" for none)
};

const NotFoundRow kNotFound[] = {
    // A missing stored "ProToolsLE.exe" falls back to "ProToolsLE.exe" again, never to
    // "ProTools.exe".
    {"prompt_le_missing", "ProToolsLE.exe", false, "ProTools.exe", ""},
    // The folder and the name are joined as they are: no backslash is put in between.
    {"prompt_no_separator_added", nullptr, true, "ProTools.exe", "PT\\"},
};

void runNotFound(const Options& options, const NotFoundRow& row) {
    Scene scene(options, row.name);
    std::string folder = scene.folder() + (row.folderWithoutSlash ? "PT" : "");
    writeSettingText(kAppName, "Program Folder", folder);
    if (row.storedExe)
        writeSettingText(kAppName, "Program Executable", row.storedExe);
    scene.installStandIn(scene.folder() + row.installedUnder, row.installedName);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    checkPrompt(k.dialog, 0);
    sleepMs(1000);
    expectNumber("starts of the stand-in", 0,
                 static_cast<long long>(scene.standInStarts(row.installedName).size()));
    expectText("path line a second later", kUndefined, caption(GetDlgItem(k.dialog, IDC_PATH)));
    escapeAndExpectExit(k);
    expectSettingText(kAppName, "Program Folder", folder);
}

// ---- case: another file name ------------------------------------------------------------

void renamedCopy(const Options& options) {
    Scene scene(options, "renamed_copy");
    scene.useSettings("Launcher");
    std::string launcher = scene.copyKelvaraAs("Launcher.exe");
    // Settings of the name Kelvara point at an installed stand-in; a Launcher must not see them.
    std::string kelvaraFolder = scene.folder() + "kel\\";
    scene.installStandIn(kelvaraFolder, "ProTools.exe");
    writeSettingText(kAppName, "Program Folder", kelvaraFolder);

    Kelvara k = startKelvara(scene, launcher);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    expectText("dialog caption (from the dialog's template)", kTitle, caption(k.dialog));
    expectSettingNumber("Launcher", "Program Delay", 0);
    expectSettingNumber("Launcher", "Maximize", 0);
    expectSettingAbsent(kAppName, "Program Delay");
    expectSettingAbsent(kAppName, "Maximize");
    escapeAndExpectExit(k);
    expectNumber("starts of the stand-in named in the settings of Kelvara", 0,
                 static_cast<long long>(scene.standInStarts("ProTools.exe").size()));

    // With Pro Tools running the refusal names the program by its file name.
    Process proTools = scene.start(kelvaraFolder + "ProTools.exe");
    if (!waitUntil([&] { return findVisibleWindow(kDigiApp) != nullptr; }, 8000)) {
        fail("the stand-in showed no %s window", kDigiApp);
        return;
    }
    Kelvara second = startKelvara(scene, launcher);
    HWND box = nullptr;
    waitUntil(
        [&] {
            return (box = findMessageBox(second.process.pid)) != nullptr ||
                   !second.process.running();
        },
        10000);
    if (!box) {
        fail("no \"already running\" box from Launcher.exe; its windows: %s",
             describeWindows(second.process.pid).c_str());
        return;
    }
    expectText("message box caption", "Launcher", caption(box));
    expectText("message box text", kAlreadyRunning, itemText(box, kMessageBoxText));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    expectExit(second, 3000, "the message box was dismissed");
    expectTrue("the running stand-in still runs", proTools.running());
}

} // namespace

void addSettingsCases(CaseList& cases) {
    addRows(cases, kWritebacks, runWriteback);
    addRows(cases, kNotFound, runNotFound);
    cases.push_back({"renamed_copy", renamedCopy});
}

} // namespace e2e
