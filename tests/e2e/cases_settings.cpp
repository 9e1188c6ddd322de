// Cases: the settings Kelvara reads, writes back and keeps per file name.
#include "cases.h"
#include "session.h"
#include "tools/testsupport/machine_settings.h"

namespace e2e {

namespace {

enum class Stored { kMissing, kDword, kQword };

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
    {"settings_kept", Stored::kDword, 100, Stored::kDword, 2, true, 100, 2},
    {"settings_all_bits", Stored::kDword, 0xFFFFFFFF, Stored::kDword, 5, false, 0xFFFFFFFF, 5},
    {"settings_wide_values", Stored::kQword, 7, Stored::kQword, 1, false, 0, 0},
};

void StoreNumber(const char* name, Stored kind, DWORD value) {
    if (kind == Stored::kDword) {
        WriteSettingNumber(kAppName, name, value);
    } else if (kind == Stored::kQword) {
        unsigned long long wide = value;
        WriteSettingRaw(kAppName, name, REG_QWORD, &wide, sizeof wide);
    }
}

void RunWriteback(const Options& options, const WritebackRow& row) {
    Scene scene(options, row.name);
    StoreNumber("Program Delay", row.delayKind, row.delay);
    StoreNumber("Maximize", row.maximizeKind, row.maximize);
    if (row.storeFolderAndExe) {
        WriteSettingText(kAppName, "Program Folder", scene.Folder());
        WriteSettingText(kAppName, "Program Executable", "Custom.exe");
    }
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    CheckPrompt(k.dialog, 0);
    ExpectSettingNumber(kAppName, "Program Delay", row.expectDelay);
    ExpectSettingNumber(kAppName, "Maximize", row.expectMaximize);
    EscapeAndExpectExit(k);
    if (row.storeFolderAndExe) {
        ExpectSettingText(kAppName, "Program Folder", scene.Folder());
        ExpectSettingText(kAppName, "Program Executable", "Custom.exe");
    } else {
        ExpectSettingAbsent(kAppName, "Program Folder");
        ExpectSettingAbsent(kAppName, "Program Executable");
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

void RunNotFound(const Options& options, const NotFoundRow& row) {
    Scene scene(options, row.name);
    std::string folder = scene.Folder() + (row.folderWithoutSlash ? "PT" : "");
    WriteSettingText(kAppName, "Program Folder", folder);
    if (row.storedExe)
        WriteSettingText(kAppName, "Program Executable", row.storedExe);
    scene.InstallStandIn(scene.Folder() + row.installedUnder, row.installedName);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    CheckPrompt(k.dialog, 0);
    SleepMs(1000);
    ExpectNumber("starts of the stand-in", 0,
                 static_cast<long long>(scene.StandInStarts(row.installedName).size()));
    ExpectText("path line a second later", kUndefined, Caption(GetDlgItem(k.dialog, IDC_PATH)));
    EscapeAndExpectExit(k);
    ExpectSettingText(kAppName, "Program Folder", folder);
}

// Values another tool or a policy stored that break the program rule: the prompt, as for a
// missing program, nothing started (the file they name is there), and the user's values as
// they were.
enum class FolderIs { kCase, kCaseNoSlash, kCaseSub, kWindows };

struct RuleRow {
    const char* name;
    FolderIs folder;           // the user's "Program Folder"
    const char* storedExe;     // the user's "Program Executable"; null: none
    const char* policyExe;     // the policy's "Program Executable"; null: none
    const char* installedName; // a stand-in where the joined path would find it
};

const RuleRow kRuleBreaking[] = {
    // Another program's name: it would be started and counted for ever.
    {"stored_other_name", FolderIs::kCase, "Custom.exe", nullptr, "Custom.exe"},
    // Folder "...\\PT" and name "ProTools.exe" would name "...\\PTProTools.exe".
    {"folder_joined", FolderIs::kCaseNoSlash, "ProTools.exe", nullptr, "PTProTools.exe"},
    // An empty name would open the folder itself in Explorer.
    {"prompt_empty_name", FolderIs::kCase, "", nullptr, "ProTools.exe"},
    {"prompt_notepad", FolderIs::kWindows, "notepad.exe", nullptr, nullptr},
    // A policy's path as the name once led out of the user's folder and into it at the launch.
    {"prompt_policy_path_as_name", FolderIs::kCaseSub, nullptr, "..\\ProTools.exe", "ProTools.exe"},
};

void RunRuleBreaking(const Options& options, const RuleRow& row) {
    Scene scene(options, row.name);
    testsupport::PolicyCleanup policy(kAppName);
    std::string folder = row.folder == FolderIs::kCase          ? scene.Folder()
                         : row.folder == FolderIs::kCaseNoSlash ? scene.Folder() + "PT"
                         : row.folder == FolderIs::kCaseSub     ? scene.Folder() + "PT\\"
                                                                : std::string("C:\\windows\\");
    WriteSettingText(kAppName, "Program Folder", folder);
    if (row.storedExe)
        WriteSettingText(kAppName, "Program Executable", row.storedExe);
    if (row.policyExe &&
        !ExpectTrue("the policy's name was stored",
                    testsupport::WritePolicyText(kAppName, "Program Executable", row.policyExe)))
        return;
    if (row.installedName)
        scene.InstallStandIn(scene.Folder(), row.installedName);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    CheckPrompt(k.dialog, 0);
    SleepMs(1000);
    if (row.installedName)
        ExpectNumber("starts of the stand-in", 0,
                     static_cast<long long>(scene.StandInStarts(row.installedName).size()));
    ExpectText("path line a second later", kUndefined, Caption(GetDlgItem(k.dialog, IDC_PATH)));
    ExpectNumber("windows of Kelvara (no message box, nothing else); its windows: " +
                     DescribeWindows(k.process.pid),
                 1, DialogCount(k.process.pid));
    EscapeAndExpectExit(k);
    ExpectSettingText(kAppName, "Program Folder", folder);
    if (row.storedExe)
        ExpectSettingText(kAppName, "Program Executable", row.storedExe);
    else
        ExpectSettingAbsent(kAppName, "Program Executable");
}

// ---- case: another file name ------------------------------------------------------------

void RenamedCopy(const Options& options) {
    Scene scene(options, "renamed_copy");
    scene.UseSettings("Launcher");
    std::string launcher = scene.CopyKelvaraAs("Launcher.exe");
    // Settings of the name Kelvara point at an installed stand-in; a Launcher must not see them.
    std::string kelvaraFolder = scene.Folder() + "kel\\";
    scene.InstallStandIn(kelvaraFolder, "ProTools.exe");
    WriteSettingText(kAppName, "Program Folder", kelvaraFolder);

    Kelvara k = StartKelvara(scene, launcher);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    ExpectText("dialog caption (from the dialog's template)", kTitle, Caption(k.dialog));
    ExpectSettingNumber("Launcher", "Program Delay", 0);
    ExpectSettingNumber("Launcher", "Maximize", 0);
    ExpectSettingAbsent(kAppName, "Program Delay");
    ExpectSettingAbsent(kAppName, "Maximize");
    EscapeAndExpectExit(k);
    ExpectNumber("starts of the stand-in named in the settings of Kelvara", 0,
                 static_cast<long long>(scene.StandInStarts("ProTools.exe").size()));

    // With Pro Tools running the refusal names the program by its file name.
    Process proTools = scene.Start(kelvaraFolder + "ProTools.exe");
    if (!WaitUntil([&] { return FindVisibleWindow(kDigiApp) != nullptr; }, 8000)) {
        Fail("the stand-in showed no %s window", kDigiApp);
        return;
    }
    Kelvara second = StartKelvara(scene, launcher);
    HWND box = nullptr;
    WaitUntil(
        [&] {
            return (box = FindMessageBox(second.process.pid)) != nullptr ||
                   !second.process.Running();
        },
        10000);
    if (!box) {
        Fail("no \"already running\" box from Launcher.exe; its windows: %s",
             DescribeWindows(second.process.pid).c_str());
        return;
    }
    ExpectText("message box caption", "Launcher", Caption(box));
    ExpectText("message box text", kAlreadyRunning, SettledText(GetDlgItem(box, kMessageBoxText)));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ExpectExit(second, 3000, "the message box was dismissed");
    ExpectTrue("the running stand-in still runs", proTools.Running());
}

} // namespace

void AddSettingsCases(CaseList& cases) {
    AddRows(cases, kWritebacks, RunWriteback);
    AddRows(cases, kNotFound, RunNotFound);
    AddRows(cases, kRuleBreaking, RunRuleBreaking);
    cases.push_back({"renamed_copy", RenamedCopy});
}

} // namespace e2e
