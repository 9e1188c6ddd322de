// Cases: choosing the edition in the list and the program with "Browse...".
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

// ---- cases: choosing the edition and browsing -------------------------------------------

struct BrowseRow {
    const char* name;
    bool chooseLe;        // choose "Pro Tools LE" in the list first, as a user would
    const char* fileName; // a stand-in copy under this name is typed into the file dialog;
                          // null: the file dialog is cancelled
    bool accepted;
    bool found;    // Kelvara finds the started stand-in's window and hands over
    int expectRow; // row shown at the prompt again, or while launching
    WORD key;      // typed while Kelvara polls for a window that is late; 0: none
    // Another program stores a location while Kelvara shows the prompt, after Kelvara read the
    // store and before the browse: what it stored stands.
    bool storedMeanwhile;
};

// What the other program stores: another folder, and the name in other letter case.
constexpr char kStoredMeanwhileExe[] = "ProToolsLE.exe";

const BrowseRow kBrowses[] = {
    {"browse_accept", false, "PROTOOLS.EXE", true, true, 0, 0, false},
    {"browse_le", true, "ProToolsLE.exe", true, true, 1, 0, false},
    // The file chosen decides the edition: an LE executable chosen while row 0 shows is
    // started, shown and watched for as Pro Tools LE.
    {"browse_le_with_pro_row", false, "ProToolsLE.exe", true, true, 1, 0, false},
    {"browse_reject", false, "Other.exe", false, false, 0, 0, false},
    {"browse_reject_le", true, "Other.exe", false, false, 1, 0, false},
    {"browse_cancel", false, nullptr, false, false, 0, 0, false},
    // The launch a browse started ends on a typed key like one at start-up: the focus must
    // not be left on the list the launch disables.
    {"browse_then_escape", false, "PROTOOLS.EXE", true, false, 0, VK_ESCAPE, false},
    {"browse_then_enter", false, "PROTOOLS.EXE", true, false, 0, VK_RETURN, false},
    {"browse_after_another_store", false, "PROTOOLS.EXE", true, true, 0, 0, true},
};

void RunBrowse(const Options& options, const BrowseRow& row) {
    Scene scene(options, row.name);
    std::string chosen;
    if (row.fileName)
        chosen = scene.InstallStandIn(scene.Folder(), row.fileName,
                                      row.key ? "main_delay_ms = 60000" : "");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    const std::string otherFolder = scene.Folder() + "other\\";
    if (row.storedMeanwhile) {
        WriteSettingText(kAppName, "Program Folder", otherFolder);
        WriteSettingText(kAppName, "Program Executable", kStoredMeanwhileExe);
    }
    HWND dlg = k.dialog;
    HWND list = GetDlgItem(dlg, IDC_VERSION);
    if (row.chooseLe) {
        // The list has the focus at the prompt; Down in the closed list selects the next row
        // and tells the dialog.
        PressKey(dlg, VK_DOWN);
        if (!ExpectTrue("the Down key selected row 1",
                        WaitUntil([&] { return ComboSelection(list) == 1; }, 3000)))
            return;
    }
    PostCommand(dlg, IDC_BROWSE, BN_CLICKED);
    HWND open = nullptr;
    HWND field = nullptr;
    // The dialog is found as soon as it exists; it is ready once shown with its controls.
    if (!WaitUntil(
            [&] {
                open = FindOwnedDialog(dlg, "Open");
                field = open ? GetDlgItem(open, kFileNameField) : nullptr;
                return field && IsWindowVisible(open);
            },
            15000)) {
        Fail("no \"Open\" file dialog with a file name field (0x47c), owned by the launcher; "
             "windows of Kelvara: %s",
             DescribeWindows(k.process.pid).c_str());
        return;
    }
    const char* proposed = row.chooseLe ? "ProToolsLE.exe" : "ProTools.exe";
    WaitUntil([&] { return ControlText(field) == proposed; }, 2000);
    ExpectText("file name proposed by the file dialog", proposed, ControlText(field));
    if (row.fileName) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(chosen.c_str()),
                            SMTO_ABORTIFHUNG, 3000, &ignored);
        PostMessageA(open, WM_COMMAND, IDOK, 0);
    } else {
        PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
    }
    if (!ExpectTrue("the file dialog closed", WaitUntil([&] { return !IsWindow(open); }, 5000)))
        return;

    if (!row.accepted) {
        SleepMs(1000);
        CheckPrompt(dlg, row.expectRow);
        ExpectNumber("dialogs of Kelvara (no message box); its windows: " +
                         DescribeWindows(k.process.pid),
                     1, DialogCount(k.process.pid));
        if (row.fileName)
            ExpectNumber("starts of the rejected file", 0,
                         static_cast<long long>(scene.StandInStarts(row.fileName).size()));
        ExpectSettingAbsent(kAppName, "Program Folder");
        ExpectSettingAbsent(kAppName, "Program Executable");
        EscapeAndExpectExit(k);
        return;
    }

    const char* watched = row.expectRow == 0 ? kDigiApp : kLeMain;
    const char* shown = StandInClass(row.fileName);
    // Without a key, five counts show that Kelvara keeps looking for a window it cannot find.
    const size_t countsBeforeEnd = row.key ? 2 : 5;
    Timeline t = Watch(k, shown, 20000, [&](const Timeline& now) {
        return !row.found && CountsOf(now).size() >= countsBeforeEnd;
    });
    CheckLaunchingLook(t, chosen, row.expectRow);
    std::vector<Count> counts = CountsOf(t);
    Note("captions counted %s", ListCounts(counts).c_str());
    if (!row.key)
        ExpectTrue("the stand-in's window appeared", t.mainSeen >= 0);
    if (row.found) {
        if (ExpectTrue("Kelvara ended by itself after finding a " + std::string(watched) +
                           " window",
                       t.exited >= 0) &&
            !counts.empty())
            CheckHandoverDelay("from the last count to the end of Kelvara", counts.back().at,
                               t.exited);
    } else {
        ExpectTrue("Kelvara still counts, not finding a " + std::string(watched) + " window",
                   t.exited < 0 && counts.size() >= countsBeforeEnd);
        WORD key = row.key ? row.key : static_cast<WORD>(VK_ESCAPE);
        PressKey(k.dialog, key);
        ExpectExit(k, 3000, key == VK_RETURN ? "Enter" : "Escape");
    }
    SleepMs(300);
    CheckStandInStarts(scene, row.fileName, 1);
    if (row.storedMeanwhile) {
        ExpectSettingText(kAppName, "Program Folder", otherFolder);
        ExpectSettingText(kAppName, "Program Executable", kStoredMeanwhileExe);
        return;
    }
    // The file dialog hands back the folder as the file system spells it.
    ExpectSettingTextNoCase(kAppName, "Program Folder", scene.Folder());
    ExpectSettingText(kAppName, "Program Executable", row.fileName);
}

} // namespace

void AddBrowseCases(CaseList& cases) {
    AddRows(cases, kBrowses, RunBrowse);
}

} // namespace e2e
