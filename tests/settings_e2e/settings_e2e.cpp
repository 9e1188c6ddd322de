// KelvaraSettings end to end under Wine, driven as a user drives it: keys typed with SendInput
// (mnemonics, digits, Enter, Escape), buttons clicked through the input queue's commands, the
// common file dialogs filled in.
//   keys_enter          Alt+D, a delay, Alt+M, Enter: both values are in the registry
//   keys_escape         the same changes, then Escape: the registry is as it was
//   capture_then_kelvara move the stand-in, Alt+C (Capture, through the elevated step), then
//                       Kelvara with Maximize on puts the stand-in where it was captured
//   export_import       Export... to a file, a change, Import... of that file: the window and
//                       the registry show the exported values again
//   import_hostile_name Import... of a file naming a 60,000-character program: refused with its
//                       reason, the value quoted within bounds, nothing written, the window up
//   sign_in_keys        Alt+S ticks "Start Kelvara when I sign in", Enter: this user's Run
//                       value holds the quoted path of the Kelvara.exe beside the window
//   sign_in_stale       this user's Run value names a Kelvara.exe that is not there (as an
//                       uninstall leaves it): the box is ticked and the line below it says so;
//                       Alt+S unticks it, Enter: the value is gone
//   policy_field        a delay the administrator's policy sets is shown, disabled and named;
//                       Alt+M, Enter stores Maximize and leaves the user's delay unwritten
//   found_use_this      with the program Kelvara would start gone, the window lists a stand-in
//                       under C:\Program Files\Avid\Pro Tools\ (App Paths entry) with its
//                       version; Alt+U (Use this), Enter: its folder and file are stored
//   use_this_refused    the same, with a program stored before and the section's permissions
//                       denying this user's writes: Alt+U, Enter: the box says nothing was
//                       stored, the window stays up, the registry holds the program stored before
//   accessible_names    every control's name as the accessibility API (oleacc's
//                       AccessibleObjectFromWindow, from this process) gives it to a screen
//                       reader: a field's is its label's, without '&' or ':'; the picture's
//                       name and description say what it shows
//   picture_after_capture the picture's name tells the stored placement once Capture wrote it
//   capture_past_folders  folders at C:\ProToolsScrn.grb.1.tmp to .16.tmp (any user may make
//                       them): Alt+C still writes the placement
//   capture_folder_told  a folder at C:\ProToolsScrn.grb: the line under the picture and Alt+C
//                       say what is there and who may remove it; the folder is left
//   fits_at_200         at 200% (LogPixels 192) on the 1280x1024 screen the whole window lies
//                       inside the work area, and every control inside the window
//   large_log           with a 200 MB launch log the window appears within 10 s, its last
//                       line the last run's summary
//   found_none_told     no Pro Tools anywhere on the machine: where the list would be, the
//                       line says none was found
//   capture_greyed_told the line beside Capture says why it is greyed (Pro Tools not running,
//                       then minimised), and says nothing once Capture may be pressed
//   wrong_type_beside   a delay stored as a string: the field shows the 0 Kelvara counts, the
//                       note stands beside it; Alt+D 7, Enter stores 7
//   import_texts        Import... of a file with "Maximise": the refusal quotes the line once
//                       and names the values a file may hold; of a good file: one
//                       "Name: value" line each
//   found_hover         a found row too long for the box gives up its path's middle, keeps
//                       the file name, fits the box as drawn; the mouse resting on the box
//                       shows the whole row
//   second_start        a delay typed, the window minimised, Kelvara Settings started again:
//                       the second start ends, and the one window is back, in front, with the
//                       typed delay
//   export_dialog       Export... opens titled "Export Kelvara's settings" and proposes
//                       "Kelvara settings <computer> <date>.reg"; Enter saves it in Documents
//                       (the message box titled "Kelvara Settings"); after an export elsewhere,
//                       Import... opens in that folder; a last Export is cancelled
//   texts_fit_at_100    at 100%, 150% and 200% (LogPixels 96, 144, 192), after Alt+P and Tab
//   texts_fit_at_150    the Program field shows the default path whole (its text's positions,
//   texts_fit_at_200    EM_POSFROMCHAR, against its width), the delay's arrows scale, and no
//                       empty band stands under Capture
//   wrong_type_program_maximize  the folder stored as a number, Maximize as a string: the
//                       Program field shows the program Kelvara starts with the note on the line
//                       under it, Maximize's note is its own text, none below Hand-over; Alt+M,
//                       Enter stores Maximize and leaves the folder as it was
//   placements_remove   a file keeping two placements (one for two monitors, the older one for
//                       this one-monitor desktop): the row under the placement line lists both,
//                       this desktop's chosen; Alt+K, Up, Alt+R removes the two-monitor one
//                       through the elevated step; the file keeps the other, first, and the row
//                       is taken out
//   marked_path_near_miss  a copy whose string-table entries are all marked ("[[...]]", by
//                       tools/mark_texts): Import... of a file, Browse... to a program, each named
//                       with omega: the box that refuses it is the marked entry, nothing stored
//   marked_window_texts the same copy, with a policy, a value of the wrong type, no Pro Tools, a
//                       last start and a stale sign-in start: the caption, every line the window
//                       sets and the picture's words are marked entries only
//   marked_found_texts  the same copy with a Pro Tools found elsewhere: the line beside the
//                       program and the found rows, marked entries only
//   marked_import_refused  Import... of a file with "Maximise", Apply of a delay of 99, Apply
//   marked_apply_refused   with this user's writes denied: the file dialog's title and the box
//   marked_apply_denied    that refuses, marked entries only; the stored delay kept
//   app_word_exact      started with the UTF-16 command line --app "Studio \u03A9" (not in the
//                       code page) while the settings of a launcher "Studio O" (its best-fit
//                       look-alike) exist: refused in a box that names U+03A9, exit status 2, no
//                       window; --app "Studio \u00E9" (held exactly) opens "Studio \u00E9 Settings"
//
// usage: settings_e2e.exe <case> <KelvaraSettings.exe> <Kelvara.exe> <stand-in.exe>
// Prints "FAIL: ..." for each failed check; exit status 0 only when every check passed.
#include <windows.h>

#include <oleacc.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tools/testsupport/files.h"
#include "tools/testsupport/keyboard.h"
#include "tools/testsupport/machine_settings.h"
#include "tools/testsupport/marked_text.h"
#include "tools/testsupport/placement.h"
#include "tools/testsupport/processes.h"
#include "tools/testsupport/settings.h"
#include "tools/testsupport/window_search.h"
#include "tools/testsupport/window_text.h"

namespace {

using namespace testsupport;

int g_failures = 0;

const char kProToolsFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";
const char kPlacementFile[] = "C:\\ProToolsScrn.grb";
const char kWork[] = "C:\\kelvara-settings-e2e\\";
// The window's controls (settings_window/settings_ids.h).
constexpr int kIdcProgramPath = 1100;
constexpr int kIdcFound = 1105;
constexpr int kIdcUseFound = 1106;
constexpr int kIdcDelay = 1110;
constexpr int kIdcCapture = 1123;
constexpr int kIdcPlacements = 1125;
constexpr int kIdcRemovePlacement = 1126;
constexpr int kIdcExport = 1140;
constexpr int kIdcImport = 1141;
constexpr int kIdcPolicy = 1131;
constexpr int kIdcLastStart = 1132;
constexpr int kIdcAutostart = 1150;
constexpr int kIdcAutostartNote = 1151;
constexpr int kIdcPicture = 1121;
constexpr int kIdcBrowse = 1101;
constexpr int kIdcDelaySpin = 1111;
constexpr int kIdcGroupHandOver = 1162;
constexpr int kFileNameField = 0x47c;

struct Programs {
    std::string settings;
    std::string kelvara;
    std::string standIn;
};

void Fail(const std::string& what) {
    ++g_failures;
    std::printf("FAIL: %s\n", what.c_str());
    std::fflush(stdout);
}

void Note(const std::string& what) {
    std::printf("  %s\n", what.c_str());
    std::fflush(stdout);
}

bool Check(bool ok, const std::string& what) {
    if (!ok)
        Fail(what);
    return ok;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

template <typename Find> HWND WaitFor(Find find, int ms) {
    for (int waited = 0; waited < ms; waited += 20) {
        if (HWND found = find())
            return found;
        Sleep(20);
    }
    return nullptr;
}

// The settings window: the process's unowned dialog with the delay box.
HWND FindSettingsWindow(DWORD pid) {
    for (HWND window : TopLevelWindows(pid)) {
        if (ClassName(window) == "#32770" && IsWindowVisible(window) &&
            !GetWindow(window, GW_OWNER) && GetDlgItem(window, kIdcDelay))
            return window;
    }
    return nullptr;
}

// The window takes typed keys in its own time: a state they change is waited for.
template <typename Condition> bool Eventually(Condition condition, int ms = 5000) {
    return WaitFor([&condition]() -> HWND { return condition() ? HWND(1) : nullptr; }, ms) !=
           nullptr;
}

bool TypeText(HWND window, const std::string& text) {
    for (char c : text) {
        if (!TypeKey(window, static_cast<WORD>(c)))
            return false;
    }
    Sleep(200);
    return true;
}

// Where typed keys went when a state they should change did not come: the window's focus and
// the foreground, and a message box of the process, if one stands in the way.
void NoteWhereKeysWent(HWND window, DWORD pid) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    Note("focus " + (info.hwndFocus ? ClassName(info.hwndFocus) : std::string("none")) +
         (info.flags & GUI_INMENUMODE ? ", in menu mode" : "") + "; foreground " +
         (GetForegroundWindow() == window ? "the window" : "another window"));
    if (HWND box = FindMessageBox(pid))
        Note("a message box says: " + ItemText(box, 0xFFFF));
}

// Alt+letter to the field, then the text once the field has the focus.
bool TypeIntoField(HWND window, char letter, int fieldId, const std::string& text) {
    return TypeMnemonic(window, letter) && WaitForFocusOn(GetDlgItem(window, fieldId)) &&
           TypeText(window, text);
}

// A message box the window shows: its text, after which Enter closes it.
std::string AnswerMessageBox(DWORD pid) {
    HWND box = WaitFor([pid] { return FindMessageBox(pid); }, 20000);
    if (!Check(box != nullptr, "a message box appeared"))
        return "";
    std::string text = ItemText(box, 0xFFFF);
    Note("message: " + text);
    TypeKey(box, VK_RETURN);
    Check(WaitFor([pid]() -> HWND { return FindMessageBox(pid) ? nullptr : HWND(1); }, 5000) !=
              nullptr,
          "the message box closed");
    return text;
}

// A common file dialog owned by the window: the file name typed in, then OK.
bool ChooseFile(HWND owner, const char* title, const std::string& path) {
    HWND dialog = WaitFor([owner, title] { return FindOwnedDialog(owner, title); }, 20000);
    if (!Check(dialog != nullptr, std::string("the \"") + title + "\" dialog appeared"))
        return false;
    SendMessageA(GetDlgItem(dialog, kFileNameField), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(path.c_str()));
    PostCommand(dialog, IDOK, BN_CLICKED);
    return true;
}

// Everything a case started, ended when it is done.
struct Scene {
    Process settings;
    Process standIn;
    Process kelvara;
    ~Scene() {
        for (Process* p : {&settings, &standIn, &kelvara}) {
            if (p->Started()) {
                p->End();
                p->Close();
            }
        }
    }
};

void Prepare(const Programs& p) {
    ResetSettings("Kelvara");
    RemovePath(kPlacementFile);
    MakeFolders(kWork);
    MakeFolders(kProToolsFolder);
    std::string exe = std::string(kProToolsFolder) + "ProTools.exe";
    CopyFileA(p.standIn.c_str(), exe.c_str(), FALSE);
    WriteFileBytes(exe + ".ini", "x = 40\r\ny = 60", 14);
}

HWND OpenSettings(const Programs& p, Scene* scene) {
    scene->settings = StartProcess(p.settings);
    DWORD pid = scene->settings.pid;
    HWND window = WaitFor([pid] { return FindSettingsWindow(pid); }, 20000);
    Check(window != nullptr, "the settings window appeared");
    return window;
}

std::string Setting(const char* name) {
    return DescribeSetting(ReadSetting("Kelvara", name));
}

void KeysEnter(const Programs& p) {
    Prepare(p);
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    Check(TypeIntoField(window, 'D', kIdcDelay, "7"), "typed Alt+D 7");
    Check(TypeMnemonic(window, 'M'), "typed Alt+M");
    Check(TypeKey(window, VK_RETURN), "typed Enter");
    Check(scene.settings.WaitExit(10000), "Enter closed the window");
    Check(Setting("Program Delay") == "REG_DWORD 7", "delay stored: " + Setting("Program Delay"));
    Check(Setting("Maximize") == "REG_DWORD 1", "Maximize stored: " + Setting("Maximize"));
    Check(!ReadSetting("Kelvara", "Program Folder").present, "the folder was not written");
}

void KeysEscape(const Programs& p) {
    Prepare(p);
    WriteSettingNumber("Kelvara", "Program Delay", 7);
    WriteSettingNumber("Kelvara", "Maximize", 1);
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    Check(ControlText(GetDlgItem(window, kIdcDelay)) == "7", "the window shows the stored delay");
    Check(TypeIntoField(window, 'D', kIdcDelay, "12"), "typed Alt+D 12");
    Check(TypeMnemonic(window, 'M'), "typed Alt+M");
    bool took = Eventually([window] { return ControlText(GetDlgItem(window, kIdcDelay)) == "12"; });
    if (!took)
        NoteWhereKeysWent(window, scene.settings.pid);
    Check(took, "the delay box took the keys: " + ControlText(GetDlgItem(window, kIdcDelay)));
    Check(TypeKey(window, VK_ESCAPE), "typed Escape");
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
    Check(Setting("Program Delay") == "REG_DWORD 7",
          "delay unchanged: " + Setting("Program Delay"));
    Check(Setting("Maximize") == "REG_DWORD 1", "Maximize unchanged: " + Setting("Maximize"));
}

void CaptureThenKelvara(const Programs& p) {
    Prepare(p);
    Scene scene;
    scene.standIn = StartProcess(std::string(kProToolsFolder) + "ProTools.exe");
    HWND proTools = WaitFor([] { return FindVisibleWindow("DigiAppWndClass"); }, 10000);
    if (!Check(proTools != nullptr, "the stand-in's window appeared"))
        return;
    SetWindowPos(proTools, nullptr, 230, 150, 500, 360, SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(300);
    RECT arranged = WindowRect(proTools);
    Note("arranged at " + ShowRect(arranged));

    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND capture = GetDlgItem(window, kIdcCapture);
    Check(WaitFor([capture]() -> HWND { return IsWindowEnabled(capture) ? capture : nullptr; },
                  5000) != nullptr,
          "Capture is enabled while Pro Tools is up");
    Check(TypeMnemonic(window, 'C'), "typed Alt+C");
    std::string told = AnswerMessageBox(scene.settings.pid);
    Check(Contains(told, "Wrote C:\\ProToolsScrn.grb"), "the capture was reported: " + told);
    std::string file = ReadFileText(kPlacementFile);
    // The record, then the one monitor it was captured on.
    if (Check(file.size() == 220,
              "the placement file has 220 bytes, not " + std::to_string(file.size()))) {
        RECT stored;
        std::memcpy(&stored, file.data() + 28, sizeof stored);
        Check(SameRect(stored, arranged), "stored " + ShowRect(stored));
        Check(file.compare(44, 8, "KelvDesk") == 0, "the desktop part follows the record");
    }
    Check(TypeMnemonic(window, 'M') && TypeKey(window, VK_RETURN), "Maximize on, Enter");
    Check(scene.settings.WaitExit(10000), "Enter closed the window");

    scene.standIn.End();
    scene.kelvara = StartProcess(p.kelvara);
    if (!Check(scene.kelvara.WaitExit(40000), "Kelvara handed over and ended within 40 s"))
        return;
    proTools = WaitFor([] { return FindVisibleWindow("DigiAppWndClass"); }, 5000);
    if (!Check(proTools != nullptr, "Kelvara started the stand-in"))
        return;
    Sleep(300);
    RECT now = WindowRect(proTools);
    Check(SameRect(now, arranged),
          "the stand-in ends at the captured " + ShowRect(arranged) + ", not " + ShowRect(now));
    EndProcess(ProcessOf(proTools));
}

void ExportImport(const Programs& p) {
    Prepare(p);
    WriteSettingNumber("Kelvara", "Program Delay", 9);
    std::string file = std::string(kWork) + "studio.reg";
    RemovePath(file);
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    PostCommand(window, kIdcExport, BN_CLICKED);
    if (!ChooseFile(window, "Export Kelvara's settings", file))
        return;
    std::string told = AnswerMessageBox(scene.settings.pid);
    Check(Contains(told, "Wrote the settings of Kelvara to " + file), "export reported: " + told);
    Check(FileExists(file), "the file was written");

    WriteSettingNumber("Kelvara", "Program Delay", 3);
    PostCommand(window, kIdcImport, BN_CLICKED);
    if (!ChooseFile(window, "Import Kelvara's settings", file))
        return;
    told = AnswerMessageBox(scene.settings.pid);
    Check(Contains(told, "Imported " + file), "import reported: " + told);
    Check(Setting("Program Delay") == "REG_DWORD 9", "delay imported: " + Setting("Program Delay"));
    Check(ControlText(GetDlgItem(window, kIdcDelay)) == "9", "the window shows the imported delay");
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

// A file naming a 60,000-character program: once stored and then the message box that told of
// it brought the window down. Now refused before anything is written, the value quoted within
// bounds, and the window goes on.
void ImportHostileName(const Programs& p) {
    Prepare(p);
    WriteSettingNumber("Kelvara", "Program Delay", 9);
    std::string file = std::string(kWork) + "hostile.reg";
    std::string text = "Windows Registry Editor Version 5.00\r\n\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                       "Location]\r\n\"Program Folder\"=\"C:\\\\Pro Tools\\\\\"\r\n"
                       "\"Program Executable\"=\"" +
                       std::string(60000, 'a') +
                       ".exe\"\r\n\"Program Delay\"=dword:00000001\r\n"
                       "\"Maximize\"=dword:00000001\r\n\r\n";
    if (!Check(WriteFileBytes(file, text.data(), text.size()), "the file was written"))
        return;
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    PostCommand(window, kIdcImport, BN_CLICKED);
    if (!ChooseFile(window, "Import Kelvara's settings", file))
        return;
    std::string told = AnswerMessageBox(scene.settings.pid);
    Check(Contains(told, "Not imported: refused " + file) &&
              Contains(told, "cannot be Kelvara's program: Kelvara starts only ProTools.exe") &&
              Contains(told, "nothing was applied"),
          "the import was refused with its reason");
    Check(told.size() < 600, "the message quotes the name within bounds (" +
                                 std::to_string(told.size()) + " characters)");
    Check(Setting("Program Delay") == "REG_DWORD 9",
          "delay unchanged: " + Setting("Program Delay"));
    Check(Setting("Program Executable") == DescribeSetting(RegValue{}),
          "no executable stored: " + Setting("Program Executable").substr(0, 80));
    Check(IsWindow(window) && ControlText(GetDlgItem(window, kIdcDelay)) == "9",
          "the window is still up and shows the delay it had");
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

void SignInKeys(const Programs& p) {
    Prepare(p);
    DeleteUserRunValue("Kelvara");
    // Also when a check fails: no later case or session may start Kelvara at sign-in.
    struct RunValueCleanup {
        ~RunValueCleanup() { DeleteUserRunValue("Kelvara"); }
    } cleanup;
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND box = GetDlgItem(window, kIdcAutostart);
    Check(ControlText(box) == "&Start Kelvara when I sign in", "the box: " + ControlText(box));
    Check(SendMessageA(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED, "the box starts unticked");
    Check(!ControlText(GetDlgItem(window, kIdcLastStart)).empty(), "the last start's line");
    Check(TypeMnemonic(window, 'S'), "typed Alt+S");
    Check(Eventually([box] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }),
          "Alt+S ticked the box");
    Check(TypeKey(window, VK_RETURN), "typed Enter");
    Check(scene.settings.WaitExit(10000), "Enter closed the window");
    RegValue run = ReadUserRunValue("Kelvara");
    Check(run.present && run.type == REG_SZ, "the Run value is a string: " + DescribeSetting(run));
    Check(run.text == "\"" + p.kelvara + "\"",
          "the Run value names " + p.kelvara + ": " + run.text);
    Check(!SettingsExist("Kelvara"), "no setting was written");
}

void SignInStale(const Programs& p) {
    Prepare(p);
    struct RunValueCleanup {
        ~RunValueCleanup() { DeleteUserRunValue("Kelvara"); }
    } cleanup;
    const std::string gone = std::string(kWork) + "Removed\\Kelvara.exe";
    RemovePath(gone);
    const std::string command = "\"" + gone + "\"";
    if (!Check(RegSetKeyValueA(HKEY_CURRENT_USER,
                               "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Kelvara",
                               REG_SZ, command.c_str(),
                               static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS,
               "the stale Run value was written"))
        return;
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND box = GetDlgItem(window, kIdcAutostart);
    HWND note = GetDlgItem(window, kIdcAutostartNote);
    Check(SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED, "the box starts ticked");
    const std::string expected =
        "This user's sign-in start names " + gone + ", which is not there; untick to remove it.";
    Check(ControlText(note) == expected, "the line below the box: " + ControlText(note));
    Check(IsWindowVisible(note) != FALSE, "the line is shown");
    Check(TypeMnemonic(window, 'S'), "typed Alt+S");
    Check(Eventually([box] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }),
          "Alt+S unticked the box");
    Check(TypeKey(window, VK_RETURN), "typed Enter");
    Check(scene.settings.WaitExit(10000), "Enter closed the window");
    RegValue run = ReadUserRunValue("Kelvara");
    Check(!run.present, "the Run value is gone: " + DescribeSetting(run));
    Check(!SettingsExist("Kelvara"), "no setting was written");
}

void PolicyField(const Programs& p) {
    Prepare(p);
    PolicyCleanup policy("Kelvara");
    if (!Check(WritePolicyNumber("Kelvara", "Program Delay", 5), "the policy was written"))
        return;
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND delay = GetDlgItem(window, kIdcDelay);
    Check(ControlText(delay) == "5", "the window shows the policy's delay: " + ControlText(delay));
    Check(!IsWindowEnabled(delay), "the delay box is disabled");
    std::string line = ControlText(GetDlgItem(window, kIdcPolicy));
    Check(Contains(line, "Program Delay (HKEY_LOCAL_MACHINE\\Software\\Policies\\Quorvane "
                         "Software\\Kelvara\\Pro Tools Location)"),
          "the policy line: " + line);
    Check(TypeMnemonic(window, 'M') && TypeKey(window, VK_RETURN), "Maximize on, Enter");
    Check(scene.settings.WaitExit(10000), "Enter closed the window");
    Check(Setting("Maximize") == "REG_DWORD 1", "Maximize stored: " + Setting("Maximize"));
    Check(!ReadSetting("Kelvara", "Program Delay").present,
          "the delay was not written: " + Setting("Program Delay"));
}

// A combo box row's text; the wide form, since the narrow one crosses processes badly in Wine.
std::string ComboRow(HWND combo, int row) {
    wchar_t text[512] = L"";
    LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length == CB_ERR || length >= 512)
        return "";
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    std::string narrow;
    for (const wchar_t* c = text; *c; ++c)
        narrow += static_cast<char>(*c < 128 ? *c : '?');
    return narrow;
}

// Pro Tools where only the finder finds it: the default program gone, the stand-in in Avid's
// folder with its App Paths entry, which goes again when this ends.
class FoundProTools {
public:
    explicit FoundProTools(const Programs& p) : m_entry("ProTools.exe", false) {
        Prepare(p);
        RemovePath(std::string(kProToolsFolder) + "ProTools.exe");
        m_path = Folder() + "ProTools.exe";
        MakeFolders(Folder());
        Check(CopyFileA(p.standIn.c_str(), m_path.c_str(), FALSE) != FALSE,
              "the stand-in was copied");
        Check(WriteAppPath("ProTools.exe", m_path, false), "the App Paths entry was written");
    }
    static std::string Folder() { return "C:\\Program Files\\Avid\\Pro Tools\\"; }
    const std::string& Path() const { return m_path; }

private:
    AppPathCleanup m_entry;
    std::string m_path;
};

void FoundUseThis(const Programs& p) {
    FoundProTools found(p);
    const std::string& avid = found.Path();
    {
        Scene scene;
        HWND window = OpenSettings(p, &scene);
        if (window) {
            HWND combo = GetDlgItem(window, kIdcFound);
            Check(IsWindowVisible(combo) && IsWindowVisible(GetDlgItem(window, kIdcUseFound)),
                  "the found list and Use this are shown");
            std::string row = ComboRow(combo, 0);
            Check(row == "Pro Tools 24.3.0.1: C:\\...\\ProTools.exe",
                  "the first row, its path shortened to the box: " + row);
            Check(TypeMnemonic(window, 'U'), "typed Alt+U");
            bool used = Eventually([window, &avid] {
                return ControlText(GetDlgItem(window, kIdcProgramPath)) == avid;
            });
            if (!used)
                NoteWhereKeysWent(window, scene.settings.pid);
            Check(used, "the window now shows " + avid);
            Check(!IsWindowVisible(combo), "the list gave way to the program");
            Check(TypeKey(window, VK_RETURN), "typed Enter");
            Check(scene.settings.WaitExit(10000), "Enter closed the window");
            Check(Setting("Program Folder") == "REG_SZ \"" + FoundProTools::Folder() + "\"",
                  "folder stored: " + Setting("Program Folder"));
            Check(Setting("Program Executable") == "REG_SZ \"ProTools.exe\"",
                  "file stored: " + Setting("Program Executable"));
        }
    }
    RemovePath(avid);
}

// The section's permissions deny every account the setting of values (and the making of keys),
// as an administrator's permissions on the key can, for as long as this lives; then they are
// as they were.
class DeniedWrites {
public:
    DeniedWrites() {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsPath("Kelvara").c_str(), 0,
                          READ_CONTROL | WRITE_DAC, &key) != ERROR_SUCCESS)
            return;
        DWORD size = 0;
        RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size);
        m_saved.resize(size);
        if (size == 0 || RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, m_saved.data(), &size) !=
                             ERROR_SUCCESS) {
            m_saved.clear();
            RegCloseKey(key);
            return;
        }
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        PSID everyone = nullptr;
        if (AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0,
                                     &everyone)) {
            std::vector<unsigned char> acl(
                sizeof(ACL) + 2 * (sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(everyone)));
            PACL list = reinterpret_cast<PACL>(acl.data());
            SECURITY_DESCRIPTOR descriptor;
            m_bDenied =
                InitializeAcl(list, static_cast<DWORD>(acl.size()), ACL_REVISION) &&
                AddAccessDeniedAce(list, ACL_REVISION, KEY_SET_VALUE | KEY_CREATE_SUB_KEY,
                                   everyone) &&
                AddAccessAllowedAce(list, ACL_REVISION, KEY_ALL_ACCESS, everyone) &&
                InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE) &&
                RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor) == ERROR_SUCCESS;
            FreeSid(everyone);
        }
        RegCloseKey(key);
    }
    ~DeniedWrites() {
        HKEY key = nullptr;
        if (m_saved.empty() || RegOpenKeyExA(HKEY_CURRENT_USER, SettingsPath("Kelvara").c_str(), 0,
                                             WRITE_DAC, &key) != ERROR_SUCCESS)
            return;
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, m_saved.data());
        RegCloseKey(key);
    }
    DeniedWrites(const DeniedWrites&) = delete;
    DeniedWrites& operator=(const DeniedWrites&) = delete;

    // True when the permissions were set and the system keeps to them: an open for writing
    // is refused.
    bool Holds() const {
        HKEY key = nullptr;
        LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, SettingsPath("Kelvara").c_str(), 0,
                                    KEY_READ | KEY_WRITE, &key);
        if (opened == ERROR_SUCCESS)
            RegCloseKey(key);
        return m_bDenied && opened == ERROR_ACCESS_DENIED;
    }

private:
    std::vector<unsigned char> m_saved;
    bool m_bDenied = false;
};

void UseThisRefused(const Programs& p) {
    FoundProTools found(p);
    const std::string& avid = found.Path();
    Check(WriteSettingText("Kelvara", "Program Folder", "X:\\Before\\") &&
              WriteSettingText("Kelvara", "Program Executable", "ProTools.exe"),
          "the program before was stored");
    {
        DeniedWrites denied;
        if (!Check(denied.Holds(), "the section refuses writes"))
            return;
        Scene scene;
        HWND window = OpenSettings(p, &scene);
        if (window) {
            Check(TypeMnemonic(window, 'U'), "typed Alt+U");
            bool used = Eventually([window, &avid] {
                return ControlText(GetDlgItem(window, kIdcProgramPath)) == avid;
            });
            if (!used)
                NoteWhereKeysWent(window, scene.settings.pid);
            Check(used, "the window now shows " + avid);
            Check(TypeKey(window, VK_RETURN), "typed Enter");
            std::string told = AnswerMessageBox(scene.settings.pid);
            Check(Contains(told, "The registry refused to store \"Program Folder\"") &&
                      Contains(told, "Nothing was stored: Kelvara still starts the program "
                                     "it started before."),
                  "the box says nothing was stored");
            Check(!Contains(told, "were stored"), "the box claims no value was stored");
            Check(IsWindow(window), "the window is still up");
            TypeKey(window, VK_ESCAPE);
            Check(scene.settings.WaitExit(10000), "Escape closed the window");
        }
    }
    Check(Setting("Program Folder") == "REG_SZ \"X:\\Before\\\"",
          "folder as before: " + Setting("Program Folder"));
    Check(Setting("Program Executable") == "REG_SZ \"ProTools.exe\"",
          "file as before: " + Setting("Program Executable"));
    RemovePath(avid);
}

// A control's accessible name and description, as a screen reader asks for them; false when
// the accessibility API gives no object.
// IID_IAccessible, spelled out: with the one the import libraries resolve to, Wine's oleacc
// answered E_NOINTERFACE for every control.
constexpr GUID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

bool AccessibleText(HWND control, std::string* name, std::string* description) {
    IAccessible* object = nullptr;
    HRESULT result = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                                kIidAccessible, reinterpret_cast<void**>(&object));
    if (FAILED(result) || !object) {
        char code[16];
        std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(result));
        Note(std::string("AccessibleObjectFromWindow: ") + code);
        return false;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    auto narrow = [](BSTR text) {
        std::string out;
        if (!text)
            return out;
        int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
        if (length > 1) {
            out.resize(static_cast<std::size_t>(length) - 1);
            WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], length, nullptr, nullptr);
        }
        SysFreeString(text);
        return out;
    };
    BSTR text = nullptr;
    object->get_accName(self, &text);
    *name = narrow(text);
    text = nullptr;
    object->get_accDescription(self, &text);
    *description = narrow(text);
    object->Release();
    return true;
}

std::string PictureName(HWND window) {
    std::string name;
    std::string description;
    AccessibleText(GetDlgItem(window, kIdcPicture), &name, &description);
    return name;
}

void AccessibleNames(const Programs& p) {
    Prepare(p);
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    // Fields by the label before them, buttons and boxes by their text, group boxes by their
    // group's title, state lines by what they say: Wine's oleacc answers every row below. The
    // up-down control beside the delay (1111) has no row: a reader announces it with its field,
    // and its name is the system's, not this window's. Wine's oleacc does not take the picture's
    // name and description through Dynamic Annotation (IAccPropServices::SetHwndPropStr answers
    // E_NOTIMPL), so the picture answers WM_GETOBJECT itself; its row is below the table.
    const struct {
        int id;
        const char* name; // "": the control's own text, whatever it says now
    } rows[] = {{1160, "Pro Tools"},
                {1100, "Program"},
                {1101, "Browse..."},
                {1102, ""},
                {1103, ""},
                {1161, "Start"},
                {1110, "Program delay"},
                {1112, ""},
                {1162, "Hand-over"},
                {1120, "Maximize once Pro Tools shows no dialog, placing its window where it was "
                       "captured (the dashed frame below)"},
                {1122, ""},
                {1123, "Capture"},
                {1150, "Start Kelvara when I sign in"},
                {1132, ""},
                {1140, "Export..."},
                {1141, "Import..."},
                {IDOK, "OK"},
                {IDCANCEL, "Cancel"},
                {1142, "Apply"}};
    for (const auto& row : rows) {
        HWND control = GetDlgItem(window, row.id);
        std::string name;
        std::string description;
        std::string which = "control " + std::to_string(row.id);
        if (!Check(control && AccessibleText(control, &name, &description),
                   which + " has an accessible object"))
            continue;
        std::string expected = *row.name ? row.name : ControlText(control);
        Check(!expected.empty() && name == expected,
              which + " is named \"" + expected + "\": \"" + name + "\"");
        Check(name.find('&') == std::string::npos && (name.empty() || name.back() != ':'),
              which + "'s name has no '&' and ends in no ':': " + name);
    }
    std::string name;
    std::string description;
    HWND picture = GetDlgItem(window, kIdcPicture);
    Check(AccessibleText(picture, &name, &description), "the picture has an accessible object");
    Note("picture: " + name + " / " + description);
    Check(name == "One monitor. No placement is stored. Pro Tools is not running.",
          "the picture says what it shows: " + name);
    Check(Contains(description, "The primary monitor: 0,0 to 1280,1024"),
          "the picture's description names the monitor: " + description);
    LONG style = GetWindowLongA(picture, GWL_STYLE);
    Check((style & WS_TABSTOP) && (style & WS_VISIBLE), "the picture is a tab stop");
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

void PictureAfterCapture(const Programs& p) {
    Prepare(p);
    Scene scene;
    scene.standIn = StartProcess(std::string(kProToolsFolder) + "ProTools.exe");
    HWND proTools = WaitFor([] { return FindVisibleWindow("DigiAppWndClass"); }, 10000);
    if (!Check(proTools != nullptr, "the stand-in's window appeared"))
        return;
    SetWindowPos(proTools, nullptr, 230, 150, 500, 360, SWP_NOZORDER | SWP_NOACTIVATE);
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    Check(Eventually([window] { return Contains(PictureName(window), "Pro Tools is now at"); }),
          "the picture tells where Pro Tools is: " + PictureName(window));
    std::string before = PictureName(window);
    Check(Contains(before, "No placement is stored."), "nothing stored yet: " + before);
    HWND capture = GetDlgItem(window, kIdcCapture);
    Check(Eventually([capture] { return IsWindowEnabled(capture) != FALSE; }),
          "Capture is enabled");
    Check(TypeMnemonic(window, 'C'), "typed Alt+C");
    AnswerMessageBox(scene.settings.pid);
    Check(Eventually([window] { return Contains(PictureName(window), "Stored placement"); }),
          "after Capture the picture tells the stored placement: " + PictureName(window));
    Note("picture: " + PictureName(window));
    Check(PictureName(window) != before, "the picture's name changed");
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

constexpr int kIdcPlacementState = 1122;

// Folders a case makes at the root of C:, removed at its end: the prefix serves other cases.
struct PreparedFolders {
    std::vector<std::string> paths;
    void Make(const std::string& path) {
        Check(CreateDirectoryA(path.c_str(), nullptr) != 0, "the folder " + path + " is made");
        paths.push_back(path);
    }
    ~PreparedFolders() {
        for (const std::string& path : paths)
            RemovePath(path);
    }
};

// The stand-in up and the window open with Capture offered; null when any of it failed.
HWND OpenWithProToolsUp(const Programs& p, Scene* scene) {
    scene->standIn = StartProcess(std::string(kProToolsFolder) + "ProTools.exe");
    HWND proTools = WaitFor([] { return FindVisibleWindow("DigiAppWndClass"); }, 10000);
    if (!Check(proTools != nullptr, "the stand-in's window appeared"))
        return nullptr;
    HWND window = OpenSettings(p, scene);
    if (!window)
        return nullptr;
    HWND capture = GetDlgItem(window, kIdcCapture);
    if (!Check(Eventually([capture] { return IsWindowEnabled(capture) != FALSE; }),
               "Capture is enabled while Pro Tools is up"))
        return nullptr;
    return window;
}

void CapturePastFolders(const Programs& p) {
    Prepare(p);
    PreparedFolders folders;
    for (int i = 1; i <= 16; ++i)
        folders.Make(std::string(kPlacementFile) + "." + std::to_string(i) + ".tmp");
    Scene scene;
    HWND window = OpenWithProToolsUp(p, &scene);
    if (!window)
        return;
    Check(TypeMnemonic(window, 'C'), "typed Alt+C");
    std::string told = AnswerMessageBox(scene.settings.pid);
    // The record, then the one monitor it was captured on.
    Check(Contains(told, "Wrote C:\\ProToolsScrn.grb (220 bytes)."),
          "the capture was reported: " + told);
    Check(ReadFileText(kPlacementFile).size() == 220, "the placement file has 220 bytes");
    Check(Eventually([window] {
              return Contains(ControlText(GetDlgItem(window, kIdcPlacementState)), "applies");
          }),
          "the line under the picture tells the file: " +
              ControlText(GetDlgItem(window, kIdcPlacementState)));
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

void CaptureFolderTold(const Programs& p) {
    Prepare(p);
    PreparedFolders folders;
    folders.Make(kPlacementFile);
    Scene scene;
    HWND window = OpenWithProToolsUp(p, &scene);
    if (!window)
        return;
    std::string line = ControlText(GetDlgItem(window, kIdcPlacementState));
    Check(line == "C:\\ProToolsScrn.grb: a folder, not a placement file: nothing is placed until "
                  "an administrator removes it",
          "the line under the picture: " + line);
    Check(TypeMnemonic(window, 'C'), "typed Alt+C");
    std::string told = AnswerMessageBox(scene.settings.pid);
    Check(told == "Not captured: C:\\ProToolsScrn.grb is a folder, not a placement file. Any user "
                  "may make a folder at the root of C:, and Kelvara never removes one: an "
                  "administrator (or the user who made it) must remove it (rd "
                  "C:\\ProToolsScrn.grb), then capture again. C:\\ProToolsScrn.grb is unchanged.",
          "Capture was told: " + told);
    DWORD attributes = GetFileAttributesA(kPlacementFile);
    Check(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY),
          "the folder is still there");
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

// The display scale Wine gives programs started from now on.
void SetLogPixels(DWORD dpi) {
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(key);
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

void FitsAt200(const Programs& p) {
    Prepare(p);
    SetLogPixels(192);
    struct Restore {
        ~Restore() { SetLogPixels(96); }
    } restore;
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    Sleep(500);
    RECT frame = WindowRect(window);
    MONITORINFO info;
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    Note("window " + ShowRect(frame) + " in the work area " + ShowRect(info.rcWork));
    Check(frame.bottom - frame.top > 600, "the window is scaled: " + ShowRect(frame));
    Check(Inside(frame, info.rcWork), "the window lies inside the work area");
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    int shown = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        ++shown;
        RECT r = WindowRect(child);
        Check(Inside(r, client), "control " + std::to_string(GetDlgCtrlID(child)) + " at " +
                                     ShowRect(r) + " lies inside the window " + ShowRect(client));
    }
    Check(shown >= 20, "the controls are shown: " + std::to_string(shown));
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

constexpr int kIdcEdition = 1103;
constexpr int kIdcDelayMeaning = 1112;
constexpr int kIdcNotes = 1130;
constexpr int kIdcProgramState = 1102;
constexpr int kIdcMaximize = 1120;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void FoundNoneTold(const Programs& p) {
    Prepare(p);
    // Nothing on the machine at all: the default program gone, and none left where another case
    // put one.
    RemovePath(std::string(kProToolsFolder) + "ProTools.exe");
    RemovePath("C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe");
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND line = GetDlgItem(window, kIdcEdition);
    Check(IsWindowVisible(line) != FALSE, "the line where the list would be is shown");
    Check(!IsWindowVisible(GetDlgItem(window, kIdcFound)), "no list is shown");
    Check(ControlText(line) == "No Pro Tools program found on this machine: install Pro Tools, or "
                               "Browse... to its ProTools.exe or ProToolsLE.exe.",
          "the line says none was found: " + ControlText(line));
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

void CaptureGreyedTold(const Programs& p) {
    Prepare(p);
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND capture = GetDlgItem(window, kIdcCapture);
    HWND line = GetDlgItem(window, kIdcPlacementState);
    Check(!IsWindowEnabled(capture), "Capture is greyed while Pro Tools is not running");
    Check(ControlText(line) ==
              "C:\\ProToolsScrn.grb: missing. Start Pro Tools to capture its window.",
          "the line beside Capture says why: " + ControlText(line));
    scene.standIn = StartProcess(std::string(kProToolsFolder) + "ProTools.exe");
    HWND proTools = WaitFor([] { return FindVisibleWindow("DigiAppWndClass"); }, 10000);
    if (!Check(proTools != nullptr, "the stand-in's window appeared"))
        return;
    Check(Eventually([capture] { return IsWindowEnabled(capture) != FALSE; }),
          "Capture is offered once Pro Tools is up");
    Check(Eventually([line] { return ControlText(line) == "C:\\ProToolsScrn.grb: missing"; }),
          "then the line tells only the file: " + ControlText(line));
    ShowWindow(proTools, SW_MINIMIZE);
    Check(Eventually([capture] { return IsWindowEnabled(capture) == FALSE; }),
          "Capture is greyed while Pro Tools is minimised");
    Check(Eventually([line] {
              return EndsWith(ControlText(line), ". Restore the Pro Tools window to capture it.");
          }),
          "the line says to restore it: " + ControlText(line));
    Check(TypeKey(window, VK_ESCAPE), "typed Escape");
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

void WrongTypeBeside(const Programs& p) {
    Prepare(p);
    if (!Check(WriteSettingRaw("Kelvara", "Program Delay", REG_SZ, "5", 2),
               "the delay was stored as a string"))
        return;
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND delay = GetDlgItem(window, kIdcDelay);
    Check(ControlText(delay) == "0",
          "the field shows the delay Kelvara counts: " + ControlText(delay));
    std::string beside = ControlText(GetDlgItem(window, kIdcDelayMeaning));
    Check(beside == "Stored with a type Kelvara cannot use, so it uses the default shown: 0, it "
                    "waits for the Pro Tools window. Kept until you change it.",
          "the note beside the field: " + beside);
    HWND notes = GetDlgItem(window, kIdcNotes);
    Check(!IsWindowVisible(notes) || ControlText(notes).empty(),
          "no note below Hand-over: " + ControlText(notes));
    Check(TypeIntoField(window, 'D', kIdcDelay, "7"), "typed Alt+D 7");
    Check(Eventually([delay] { return ControlText(delay) == "7"; }),
          "the field took the key: " + ControlText(delay));
    Check(TypeKey(window, VK_RETURN), "typed Enter");
    Check(scene.settings.WaitExit(10000), "Enter closed the window");
    Check(Setting("Program Delay") == "REG_DWORD 7", "delay stored: " + Setting("Program Delay"));
}

void ImportTexts(const Programs& p) {
    Prepare(p);
    const std::string head = "Windows Registry Editor Version 5.00\r\n\r\n"
                             "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                             "Location]\r\n\"Program Folder\"=\"D:\\\\Avid\\\\Pro Tools\\\\\"\r\n"
                             "\"Program Executable\"=\"ProTools.exe\"\r\n"
                             "\"Program Delay\"=dword:0000000c\r\n";
    const std::string wrong = std::string(kWork) + "wrong.reg";
    const std::string good = std::string(kWork) + "good.reg";
    const std::string wrongText = head + "\"Maximise\"=dword:00000001\r\n";
    const std::string goodText = head + "\"Maximize\"=dword:00000001\r\n";
    if (!Check(WriteFileBytes(wrong, wrongText.data(), wrongText.size()) &&
                   WriteFileBytes(good, goodText.data(), goodText.size()),
               "the files were written"))
        return;
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    PostCommand(window, kIdcImport, BN_CLICKED);
    if (!ChooseFile(window, "Import Kelvara's settings", wrong))
        return;
    std::string told = AnswerMessageBox(scene.settings.pid);
    Check(told == "Not imported: refused " + wrong +
                      ", line 7, \"Maximise\"=dword:00000001: Kelvara has no value of this name; "
                      "it takes \"Program Folder\", \"Program Executable\", \"Program Delay\" and "
                      "\"Maximize\"; nothing was applied",
          "the refusal quotes the line once and names the values: " + told);
    PostCommand(window, kIdcImport, BN_CLICKED);
    if (!ChooseFile(window, "Import Kelvara's settings", good))
        return;
    told = AnswerMessageBox(scene.settings.pid);
    Check(told == "Imported " + good +
                      " into HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                      "Location:\nProgram Folder: D:\\Avid\\Pro Tools\\\nProgram Executable: "
                      "ProTools.exe\nProgram Delay: 12\nMaximize: on",
          "the report gives one value a line: " + told);
    Check(told.find("  ") == std::string::npos, "no spaces line anything up");
    Check(Setting("Program Delay") == "REG_DWORD 12",
          "delay imported: " + Setting("Program Delay"));
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

// The mouse moved to a point of the screen, as a hand moves it.
bool MoveMouse(int x, int y) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return SendInput(1, &input, sizeof input) == 1;
}

// The width of a text as the window's font draws it, "MS Shell Dlg" 8 at this display's scale.
int DrawnWidth(const std::string& text) {
    HDC screen = GetDC(nullptr);
    int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, "MS Shell Dlg");
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size = {};
    GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return size.cx;
}

void FoundHover(const Programs& p) {
    FoundProTools found(p);
    const std::string& avid = found.Path();
    {
        Scene scene;
        HWND window = OpenSettings(p, &scene);
        if (window) {
            HWND combo = GetDlgItem(window, kIdcFound);
            std::string row = ComboRow(combo, 0);
            const std::string whole = "Pro Tools 24.3.0.1: " + avid;
            Note("row: " + row);
            Check(row.rfind("Pro Tools 24.3.0.1: C:\\", 0) == 0 && Contains(row, "\\...\\") &&
                      EndsWith(row, "\\ProTools.exe"),
                  "the row keeps its start and its file name and gives up the middle: " + row);
            RECT box;
            GetClientRect(combo, &box);
            int room = box.right - GetSystemMetrics(SM_CXVSCROLL) - 4;
            Check(DrawnWidth(row) <= room, "the row as drawn (" + std::to_string(DrawnWidth(row)) +
                                               " px) fits the box (" + std::to_string(room) +
                                               " px)");
            Check(DrawnWidth(whole) > room,
                  "the whole row would not fit: " + std::to_string(DrawnWidth(whole)) + " px");
            RECT r = WindowRect(combo);
            SetForegroundWindow(window);
            MoveMouse(r.left + 10, (r.top + r.bottom) / 2);
            Sleep(100);
            MoveMouse(r.left + 14, (r.top + r.bottom) / 2);
            std::string shown;
            bool tip = Eventually([&scene, &shown, &whole] {
                for (HWND top : TopLevelWindows(scene.settings.pid)) {
                    if (ClassName(top) == "tooltips_class32" && IsWindowVisible(top)) {
                        shown = ControlText(top);
                        if (shown == whole)
                            return true;
                    }
                }
                return false;
            });
            Check(tip, "resting on the box, the mouse shows the whole row \"" + whole + "\": \"" +
                           shown + "\"");
            MoveMouse(0, 0);
            TypeKey(window, VK_ESCAPE);
            Check(scene.settings.WaitExit(10000), "Escape closed the window");
        }
    }
    RemovePath(avid);
}

} // namespace

// A log of 200 MB in the user's log folder: the window still opens at once, its last line the
// last run's summary. The timer allows ten times the second it may take, for a loaded machine.
void LargeLog(const Programs& p) {
    Prepare(p);
    char local[MAX_PATH] = "";
    DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", local, sizeof local);
    if (!Check(length > 0 && length < sizeof local, "%LOCALAPPDATA% is set"))
        return;
    std::string folder = std::string(local) + "\\Kelvara";
    std::string path = folder + "\\launch.log";
    bool hadLog = FileExists(path);
    std::string kept = hadLog ? ReadFileText(path) : std::string();
    MakeFolders(folder);
    const char* start = "start: Kelvara 1.0.0.1; folder \"C:\\Program Files\\Digidesign\\Pro "
                        "Tools\\\" default; executable \"ProTools.exe\" default; delay 0 "
                        "default; maximize 1 stored";
    std::string run = std::string("2026-12-15 09:14:03.120 [4242] ") + start + "\r\n" +
                      "2026-12-15 09:14:03.200 [4242] shell: \"C:\\Program Files\\Digidesign"
                      "\\Pro Tools\\ProTools.exe\" result 42 started\r\n"
                      "2026-12-15 09:14:44.120 [4242] window: found after 41.0 s\r\n"
                      "2026-12-15 09:14:47.120 [4242] exit: handed over; total 44.0 s\r\n";
    if (!Check(WriteRepeatedFile(path, run, 200ull * 1000 * 1000, run),
               "cannot write a 200 MB " + path))
        return;
    Scene scene;
    ULONGLONG began = GetTickCount64();
    HWND window = OpenSettings(p, &scene);
    ULONGLONG took = GetTickCount64() - began;
    Note("the window appeared after " + std::to_string(took) + " ms");
    if (window) {
        Check(took < 10000,
              "the window appeared within 10 s on a 200 MB log: " + std::to_string(took) + " ms");
        std::string line = ControlText(GetDlgItem(window, kIdcLastStart));
        Check(line == "Last start: 2026-12-15 09:14:03: Pro Tools up after 41 s, Kelvara ended "
                      "3.0 s later",
              "the last line is the last run's summary: " + line);
        Check(TypeKey(window, VK_ESCAPE), "typed Escape");
        Check(scene.settings.WaitExit(10000), "Escape closed the window");
    }
    if (hadLog)
        WriteFileBytes(path, kept.data(), kept.size());
    else
        DeleteFileA(path.c_str());
}

namespace {

// Every Kelvara Settings window on the desktop, of any process.
std::vector<HWND> SettingsWindows() {
    std::vector<HWND> found;
    for (HWND window : TopLevelWindows(0)) {
        if (ClassName(window) == "#32770" && IsWindowVisible(window) &&
            !GetWindow(window, GW_OWNER) && GetDlgItem(window, kIdcDelay))
            found.push_back(window);
    }
    return found;
}

void SecondStart(const Programs& p) {
    Prepare(p);
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND delay = GetDlgItem(window, kIdcDelay);
    Check(TypeIntoField(window, 'D', kIdcDelay, "23"), "typed Alt+D 23");
    Check(Eventually([delay] { return ControlText(delay) == "23"; }),
          "the delay box took the keys: " + ControlText(delay));
    // The minimise box, as a click on it asks.
    PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (!Check(Eventually([window] { return IsIconic(window) != FALSE; }),
               "the window is minimised"))
        return;

    Process second = StartProcess(p.settings);
    bool ended = second.WaitExit(20000);
    Check(ended, "the second start ended");
    if (ended)
        Check(second.ExitCode() == 0,
              "the second start ended with 0: " + std::to_string(second.ExitCode()));
    std::size_t windows = SettingsWindows().size();
    second.End();
    second.Close();
    Check(windows == 1, "one settings window is open: " + std::to_string(windows));
    Check(Eventually([window] { return IsIconic(window) == FALSE && IsWindowVisible(window); }),
          "the window is restored");
    Check(Eventually([window] { return GetForegroundWindow() == window; }),
          "the window is in front");
    Check(ControlText(delay) == "23", "the typed delay is still there: " + ControlText(delay));
    Check(TypeKey(window, VK_ESCAPE), "typed Escape");
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
    Check(!ReadSetting("Kelvara", "Program Delay").present, "nothing was stored");
}

std::string Lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// The caption of a message box of the process, read before it is answered.
std::string MessageBoxCaption(DWORD pid) {
    HWND box = WaitFor([pid] { return FindMessageBox(pid); }, 20000);
    char caption[256] = "";
    if (box)
        GetWindowTextA(box, caption, sizeof caption);
    return caption;
}

// The owned dialog of this title; the captions of those that are there when it is not.
HWND WaitForFileDialog(HWND owner, const char* title) {
    HWND dialog = WaitFor([owner, title] { return FindOwnedDialog(owner, title); }, 20000);
    if (!dialog) {
        for (HWND other : TopLevelWindows(ProcessOf(owner))) {
            char caption[256] = "";
            GetWindowTextA(other, caption, sizeof caption);
            if (GetWindow(other, GW_OWNER) == owner)
                Note(std::string("an owned window is titled \"") + caption + "\"");
        }
    }
    Check(dialog != nullptr, std::string("the \"") + title + "\" dialog appeared");
    return dialog;
}

void ExportDialog(const Programs& p) {
    Prepare(p);
    char documents[MAX_PATH] = "";
    if (!Check(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents) ==
                   S_OK,
               "the shell names the Documents folder"))
        return;
    char computer[MAX_COMPUTERNAME_LENGTH + 1] = "";
    DWORD length = sizeof computer;
    GetComputerNameA(computer, &length);
    SYSTEMTIME today;
    GetLocalTime(&today);
    char name[128];
    std::snprintf(name, sizeof name, "Kelvara settings %s %04d-%02d-%02d.reg", computer,
                  int{today.wYear}, int{today.wMonth}, int{today.wDay});
    const std::string saved = std::string(documents) + "\\" + name;
    const std::string elsewhere = std::string(kWork) + "room.reg";
    RemovePath(saved);
    RemovePath(elsewhere);
    struct Cleanup {
        std::string path;
        ~Cleanup() { RemovePath(path); }
    } cleanup{saved};

    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    PostCommand(window, kIdcExport, BN_CLICKED);
    HWND dialog = WaitForFileDialog(window, "Export Kelvara's settings");
    if (!dialog)
        return;
    std::string proposed = ControlText(GetDlgItem(dialog, kFileNameField));
    Check(proposed == name, "Export proposes \"" + std::string(name) + "\": \"" + proposed + "\"");
    // Enter takes the proposal in the folder the dialog opened in.
    Check(TypeKey(dialog, VK_RETURN), "typed Enter in the dialog");
    std::string caption = MessageBoxCaption(scene.settings.pid);
    Check(caption == "Kelvara Settings", "the message box is titled: \"" + caption + "\"");
    std::string told = AnswerMessageBox(scene.settings.pid);
    // The dialog may spell the folder in another letter case than the shell names it.
    Check(Contains(Lowered(told), Lowered("Wrote the settings of Kelvara to " + saved)),
          "saved in Documents: " + told);
    Check(FileExists(saved), "the file is in Documents");

    // Saved elsewhere, then Import opens there: a bare file name is found in that folder.
    PostCommand(window, kIdcExport, BN_CLICKED);
    if (!ChooseFile(window, "Export Kelvara's settings", elsewhere))
        return;
    AnswerMessageBox(scene.settings.pid);
    PostCommand(window, kIdcImport, BN_CLICKED);
    if (!ChooseFile(window, "Import Kelvara's settings", "room.reg"))
        return;
    told = AnswerMessageBox(scene.settings.pid);
    Check(Contains(told, "Imported " + elsewhere), "imported from the last folder: " + told);

    // A last Export, cancelled: nothing is told, and the window goes on.
    PostCommand(window, kIdcExport, BN_CLICKED);
    dialog = WaitForFileDialog(window, "Export Kelvara's settings");
    if (!dialog)
        return;
    PostCommand(dialog, IDCANCEL, BN_CLICKED);
    Check(WaitFor(
              [window] {
                  return FindOwnedDialog(window, "Export Kelvara's settings") ? nullptr : window;
              },
              5000) != nullptr,
          "Cancel closed the dialog");
    Check(FindMessageBox(scene.settings.pid) == nullptr, "no message after Cancel");
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
    RemovePath(elsewhere);
}

// The Program field at a display scale, measured as the edit control draws its text: after
// Alt+P and Tab (the field takes the focus, selects its text and shows its end, then the focus
// moves on) its first character still stands at its left edge and the position past its last
// inside it: the default path is shown whole. Beside the delay box, the arrows are as wide as
// the scale makes them: at least their 100% width (16 pixels) in points.
void TextsFit(const Programs& p, DWORD dpi) {
    Prepare(p);
    SetLogPixels(dpi);
    struct Restore {
        ~Restore() { SetLogPixels(96); }
    } restore;
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND path = GetDlgItem(window, kIdcProgramPath);
    const std::string expected = std::string(kProToolsFolder) + "ProTools.exe";
    Check(ControlText(path) == expected, "the field holds the default path: " + ControlText(path));
    Check(TypeMnemonic(window, 'P') && WaitForFocusOn(path), "Alt+P gave the field the focus");
    Sleep(200);
    Check(TypeKey(window, VK_TAB) && WaitForFocusOn(GetDlgItem(window, kIdcBrowse)),
          "Tab moved on to Browse");
    Sleep(200);
    auto at = [path](int index) {
        LRESULT pos = SendMessageA(path, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
        return pos == -1 ? -100000 : static_cast<int>(static_cast<short>(LOWORD(pos)));
    };
    int length = static_cast<int>(expected.size());
    // Where the field draws its text: its client area less its margins.
    RECT format{};
    SendMessageA(path, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    int first = at(0);
    int end = at(length);
    if (end == -100000) // no position past the end: the last character's, and its width again
        end = at(length - 1) + (at(length - 1) - at(length - 2));
    Note("at " + std::to_string(dpi) + " DPI: text from x " + std::to_string(first) + " to " +
         std::to_string(end) + " in the field's text area " + ShowRect(format));
    Check(first == format.left, "the first character is shown at the field's left, x " +
                                    std::to_string(format.left) + ", not at " +
                                    std::to_string(first));
    Check(end <= format.right, "the text ends at x " + std::to_string(end) + ", inside the " +
                                   std::to_string(format.right) + " of the field");

    RECT box = WindowRect(GetDlgItem(window, kIdcDelay));
    RECT arrows = WindowRect(GetDlgItem(window, kIdcDelaySpin));
    int width = arrows.right - arrows.left;
    Note("delay box " + ShowRect(box) + ", arrows " + ShowRect(arrows));
    Check(width * 96 >= 16 * static_cast<int>(dpi) - 96, "the arrows are " + std::to_string(width) +
                                                             " pixels wide at " +
                                                             std::to_string(dpi) + " DPI");
    Check(arrows.left >= box.right - 4 && arrows.left <= box.right + 1 && arrows.top <= box.top &&
              arrows.bottom >= box.bottom,
          "the arrows stand beside the delay box, as tall as it");
    // Without a placement file the line under the picture is one short line: the Hand-over box
    // ends close below Capture, with no empty band under it.
    RECT capture = WindowRect(GetDlgItem(window, kIdcCapture));
    RECT group = WindowRect(GetDlgItem(window, kIdcGroupHandOver));
    int band = group.bottom - capture.bottom;
    Check(band <= (capture.bottom - capture.top) / 2,
          "the Hand-over box ends " + std::to_string(band) + " pixels below Capture " +
              ShowRect(capture));
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

void WrongTypeProgramMaximize(const Programs& p) {
    Prepare(p);
    WriteSettingNumber("Kelvara", "Program Folder", 1);
    WriteSettingRaw("Kelvara", "Maximize", REG_SZ, "on", 3);
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    const std::string program = ControlText(GetDlgItem(window, kIdcProgramPath));
    Check(program == std::string(kProToolsFolder) + "ProTools.exe",
          "the field shows the program Kelvara starts: " + program);
    const std::string state = ControlText(GetDlgItem(window, kIdcProgramState));
    Check(state == "Stored with a type Kelvara cannot use: Kelvara starts the one shown.",
          "the note under the Program field: " + state);
    HWND maximize = GetDlgItem(window, kIdcMaximize);
    Check(ControlText(maximize) == "&Maximize: stored with a type Kelvara cannot use, so it uses "
                                   "the default shown: off. Kept until you change it.",
          "Maximize's note is its own text: " + ControlText(maximize));
    Check(SendMessageA(maximize, BM_GETCHECK, 0, 0) == BST_UNCHECKED, "Maximize shows off");
    HWND notes = GetDlgItem(window, kIdcNotes);
    Check(!IsWindowVisible(notes) || ControlText(notes).empty(),
          "no note below Hand-over: " + ControlText(notes));
    Check(TypeMnemonic(window, 'M') && TypeKey(window, VK_RETURN), "Maximize on, Enter");
    Check(scene.settings.WaitExit(10000), "Enter closed the window");
    Check(Setting("Maximize") == "REG_DWORD 1", "Maximize stored: " + Setting("Maximize"));
    Check(Setting("Program Folder") == "REG_DWORD 1",
          "the folder is kept as stored: " + Setting("Program Folder"));
}

// ---- placements for two desktops ------------------------------------------------------

void PutField(std::string* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes->push_back(static_cast<char>(value >> (8 * i)));
}

void PutRect(std::string* bytes, const RECT& r) {
    for (LONG value : {r.left, r.top, r.right, r.bottom})
        PutField(bytes, static_cast<std::uint32_t>(value));
}

// A placement as the file lays it out (see model/captured_desktop.h), written out here so that
// the program's reading is checked, not repeated: its record (a normal window at at), then its
// monitors, each with the work area its whole, at 96 DPI, with no identity.
std::string PlacementBytes(const RECT& at, const std::vector<RECT>& monitors, int holder) {
    std::string bytes;
    for (std::uint32_t field : {44u, 0u, 1u})
        PutField(&bytes, field);
    for (int i = 0; i < 4; ++i)
        PutField(&bytes, 0xFFFFFFFFu);
    PutRect(&bytes, at);
    PutField(&bytes, static_cast<std::uint32_t>(monitors.size()));
    PutField(&bytes, static_cast<std::uint32_t>(holder));
    PutField(&bytes, 0xFFFFFFFFu); // the awareness unknown
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        PutRect(&bytes, monitors[i]);
        PutRect(&bytes, monitors[i]);
        PutField(&bytes, 96);
        PutField(&bytes, i == 0 ? 1 : 0);
        bytes.append(64, '\0');
    }
    return bytes;
}

void PlacementsRemove(const Programs& p) {
    Prepare(p);
    const RECT second{1500, 100, 2140, 580};
    const RECT here{200, 150, 840, 630};
    std::string twoMonitors =
        PlacementBytes(second, {{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}}, 1);
    std::string oneMonitor = PlacementBytes(here, {{0, 0, 1280, 1024}}, 0);
    std::string file = twoMonitors.substr(0, 44) + "KelvDesk";
    PutField(&file, 1); // the version
    PutField(&file, 2); // placements
    file += twoMonitors + oneMonitor;
    WriteFileBytes(kPlacementFile, file.data(), file.size());

    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    HWND list = GetDlgItem(window, kIdcPlacements);
    HWND remove = GetDlgItem(window, kIdcRemovePlacement);
    if (!Check(list && IsWindowVisible(list), "the placements' row is shown"))
        return;
    Check(SendMessageW(list, CB_GETCOUNT, 0, 0) == 2, "two rows");
    Check(ComboRow(list, 0) == "1: 2 monitors, 1280x1024 and 1280x1024",
          "row 1: " + ComboRow(list, 0));
    Check(ComboRow(list, 1) == "2: 1 monitor, 1280x1024 (this desktop)",
          "row 2: " + ComboRow(list, 1));
    Check(SendMessageW(list, CB_GETCURSEL, 0, 0) == 1, "this desktop's row is chosen");
    Check(IsWindowEnabled(remove) != FALSE, "Remove is offered");

    // The two-monitor placement chosen by keys, and removed.
    Check(TypeMnemonic(window, 'K') && WaitForFocusOn(list), "Alt+K is on the list");
    Check(TypeKey(window, VK_UP), "typed Up");
    Check(Eventually([list] { return SendMessageW(list, CB_GETCURSEL, 0, 0) == 0; }),
          "the first row is chosen");
    Check(TypeMnemonic(window, 'R'), "typed Alt+R");
    std::string told = AnswerMessageBox(scene.settings.pid);
    Check(Contains(told, "Removed placement 1, captured on 2 monitors, 1280x1024 and 1280x1024, on "
                         "the second: normal rectangle (1500,100)-(2140,580), SW_SHOWNORMAL (1). "
                         "Wrote C:\\ProToolsScrn.grb (220 bytes)."),
          "the removal was reported: " + told);
    std::string left = ReadFileText(kPlacementFile);
    Check(left.size() == 220,
          "one placement on one monitor is left (" + std::to_string(left.size()) + " bytes)");
    Check(left.size() >= 44 && left.compare(0, 44, oneMonitor, 0, 44) == 0,
          "the file's record is the one left");
    Check(Eventually([list] { return !IsWindowVisible(list); }),
          "with one placement left the row is taken out");
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

// ---- a copy whose string-table entries are all marked -------------------------------------

// The file dialog the window opened, whatever its title says: an unowned search, since a
// marked copy's titles are marked too.
HWND WaitForAnyFileDialog(HWND owner) {
    DWORD pid = 0;
    GetWindowThreadProcessId(owner, &pid);
    return WaitFor(
        [owner, pid]() -> HWND {
            for (HWND window : TopLevelWindows(pid))
                if (ClassName(window) == "#32770" && IsWindowVisible(window) &&
                    GetWindow(window, GW_OWNER) == owner && GetDlgItem(window, kFileNameField))
                    return window;
            return nullptr;
        },
        20000);
}

// The file name typed into the file dialog in UTF-16 (a name the ANSI code page cannot hold),
// then OK.
void ChooseWideFile(HWND dialog, const std::wstring& path) {
    SendMessageW(GetDlgItem(dialog, kFileNameField), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(path.c_str()));
    PostCommand(dialog, IDOK, BN_CLICKED);
}

std::wstring Widened(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// A path chosen in a file dialog that the ANSI code page cannot hold: the box that refuses it
// is the marked entry, with the character and the code page inside the mark.
struct MarkedPathRow {
    const char* what;
    char mnemonic;       // the button that opens the file dialog
    std::wstring file;   // made before the window opens, so that the dialog accepts it
    std::wstring folder; // made for it, or empty
};

void MarkedPathNearMiss(const Programs& p) {
    Prepare(p);
    if (GetACP() != 1252) {
        Note("the ANSI code page is " + std::to_string(GetACP()) + ", not 1252");
        return;
    }
    const std::wstring work = Widened(kWork);
    const MarkedPathRow rows[] = {
        {"Import... of a file named with omega", 'I', work + L"Studio \u03A9.reg", L""},
        {"Browse... to a program in a folder named with omega", 'B',
         work + L"Studio \u03A9\\ProTools.exe", work + L"Studio \u03A9"},
    };
    for (const MarkedPathRow& row : rows) {
        if (!row.folder.empty())
            CreateDirectoryW(row.folder.c_str(), nullptr);
        HANDLE file = CreateFileW(row.file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        Check(file != INVALID_HANDLE_VALUE, std::string(row.what) + ": the file was made");
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (window) {
        const std::string pathBefore = ControlText(GetDlgItem(window, kIdcProgramPath));
        for (const MarkedPathRow& row : rows) {
            if (!Check(TypeMnemonic(window, row.mnemonic),
                       std::string(row.what) + ": typed Alt+" + row.mnemonic))
                continue;
            HWND dialog = WaitForAnyFileDialog(window);
            if (!Check(dialog != nullptr, std::string(row.what) + ": a file dialog opened"))
                continue;
            ChooseWideFile(dialog, row.file);
            std::string told = AnswerMessageBox(scene.settings.pid);
            Check(DescribeUnmarked(told).empty(),
                  std::string(row.what) + ": the box is a marked entry; " + DescribeUnmarked(told));
            Check(Contains(told, "[[The chosen path holds U+03A9, which the ANSI code page (1252) "
                                 "that Kelvara reads its settings in cannot hold exactly;") &&
                      Contains(told, "Nothing was changed.]]"),
                  std::string(row.what) +
                      ": the refusal with its inserts inside the mark: " + told);
        }
        Check(ControlText(GetDlgItem(window, kIdcProgramPath)) == pathBefore,
              "the program field is as it was: " +
                  ControlText(GetDlgItem(window, kIdcProgramPath)));
        Check(!SettingsExist("Kelvara"), "nothing was stored");
        TypeKey(window, VK_ESCAPE);
        Check(scene.settings.WaitExit(10000), "Escape closed the window");
    }
    for (const MarkedPathRow& row : rows) {
        DeleteFileW(row.file.c_str());
        if (!row.folder.empty())
            RemoveDirectoryW(row.folder.c_str());
    }
}

// This user's launch log as it was, put back when the case ends.
class KeptLog {
public:
    KeptLog() {
        char local[MAX_PATH] = "";
        DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", local, sizeof local);
        Check(length > 0 && length < sizeof local, "%LOCALAPPDATA% is set");
        m_path = std::string(local) + "\\Kelvara\\launch.log";
        m_bHad = FileExists(m_path);
        m_kept = m_bHad ? ReadFileText(m_path) : std::string();
        MakeFolders(std::string(local) + "\\Kelvara\\");
    }
    ~KeptLog() {
        if (m_bHad)
            WriteFileBytes(m_path, m_kept.data(), m_kept.size());
        else
            DeleteFileA(m_path.c_str());
    }
    KeptLog(const KeptLog&) = delete;
    KeptLog& operator=(const KeptLog&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    bool m_bHad = false;
    std::string m_kept;
};

// A text the window sets while it runs, and whether the state the case makes must show it.
struct RuntimeText {
    int id;
    const char* what;
    bool shown;
};

// Every text the window sets while it runs, in a state that shows most of them: a delay the
// policy sets, Maximize stored with a type Kelvara cannot use, no Pro Tools program anywhere, a
// last start in the launch log and a sign-in start naming a program that is not there. The
// caption, each line, the picture's words for a screen reader: marked entries only.
void MarkedWindowTexts(const Programs& p) {
    Prepare(p);
    RemovePath(std::string(kProToolsFolder) + "ProTools.exe");
    RemovePath("C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe");
    PolicyCleanup policy("Kelvara");
    Check(WritePolicyNumber("Kelvara", "Program Delay", 5), "the policy was written");
    Check(WriteSettingRaw("Kelvara", "Maximize", REG_SZ, "1", 2),
          "Maximize was stored as a string");
    KeptLog log;
    const std::string run =
        "2026-12-15 09:14:03.120 [4242] start: Kelvara 1.0.0.1; folder \"C:\\Program "
        "Files\\Digidesign\\Pro Tools\\\" default; executable \"ProTools.exe\" default; delay 0 "
        "default; maximize 0 default\r\n"
        "2026-12-15 09:14:03.200 [4242] shell: \"C:\\Program Files\\Digidesign\\Pro "
        "Tools\\ProTools.exe\" result 42 started\r\n"
        "2026-12-15 09:14:44.120 [4242] window: found after 41.0 s\r\n"
        "2026-12-15 09:14:47.120 [4242] exit: handed over; total 44.0 s\r\n";
    Check(WriteFileBytes(log.Path(), run.data(), run.size()), "the launch log was written");
    struct RunValueCleanup {
        ~RunValueCleanup() { DeleteUserRunValue("Kelvara"); }
    } cleanup;
    const std::string command = "\"" + std::string(kWork) + "Removed\\Kelvara.exe\"";
    Check(RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                          "Kelvara", REG_SZ, command.c_str(),
                          static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS,
          "the stale Run value was written");
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    const RuntimeText texts[] = {
        {kIdcProgramState, "the line beside the program", true},
        {kIdcEdition, "the line where the list would be", true},
        {kIdcDelayMeaning, "the line beside the delay", true},
        {kIdcMaximize, "Maximize with its note", true},
        {kIdcPlacementState, "the line beside Capture", true},
        {kIdcNotes, "the notes", false},
        {kIdcPolicy, "the policy line", true},
        {kIdcLastStart, "the last start", true},
        {kIdcAutostart, "the sign-in box", true},
        {kIdcAutostartNote, "the line below the sign-in box", true},
    };
    std::string caption = Caption(window);
    Check(DescribeUnmarked(caption).empty(), "the caption: " + DescribeUnmarked(caption));
    for (const RuntimeText& text : texts) {
        HWND control = GetDlgItem(window, text.id);
        std::string shown = ControlText(control);
        if (!text.shown && (!IsWindowVisible(control) || shown.empty()))
            continue;
        Check(IsWindowVisible(control) != FALSE, std::string(text.what) + " is shown");
        Check(DescribeUnmarked(shown).empty(),
              std::string(text.what) + ": " + DescribeUnmarked(shown));
    }
    std::string name;
    std::string description;
    if (Check(AccessibleText(GetDlgItem(window, kIdcPicture), &name, &description),
              "the picture has an accessible object")) {
        Check(DescribeUnmarked(name).empty(), "the picture's name: " + DescribeUnmarked(name));
        Check(DescribeUnmarked(description).empty(),
              "the picture's description: " + DescribeUnmarked(description));
    }
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

// With the program Kelvara would start gone and a Pro Tools found elsewhere: the line beside the
// program and each row of the found list, marked entries only (the row's version and path
// inside its entry).
void MarkedFoundTexts(const Programs& p) {
    FoundProTools found(p);
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    std::string state = ControlText(GetDlgItem(window, kIdcProgramState));
    Check(DescribeUnmarked(state).empty(),
          "the line beside the program: " + DescribeUnmarked(state));
    HWND combo = GetDlgItem(window, kIdcFound);
    int rows = ComboCount(combo);
    Check(IsWindowVisible(combo) && rows > 0,
          "the found list is shown with its rows: " + std::to_string(rows));
    for (int row = 0; row < rows; ++row) {
        std::string text = ComboRow(combo, row);
        Check(DescribeUnmarked(text).empty(),
              "found row " + std::to_string(row) + ": " + DescribeUnmarked(text));
    }
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
    RemovePath(found.Path());
}

// A refused Import or Apply and the box that says why: the file dialog's title and the box,
// marked entries only (the file's path and its line inside them).
struct MarkedRefusalRow {
    const char* name;
    const char* file;  // written, then chosen by Import...; null: Apply after a typed delay
    const char* delay; // typed with Alt+D before Alt+A
    bool denied;       // this user may not write the settings
};

const MarkedRefusalRow kMarkedRefusals[] = {
    {"marked_import_refused", "wrong.reg", nullptr, false},
    {"marked_apply_refused", nullptr, "99", false},
    {"marked_apply_denied", nullptr, "7", true},
};

void MarkedRefusal(const Programs& p, const MarkedRefusalRow& row) {
    Prepare(p);
    const std::string file = row.file ? std::string(kWork) + row.file : std::string();
    if (row.file) {
        const std::string text = "Windows Registry Editor Version 5.00\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro "
                                 "Tools Location]\r\n\"Maximise\"=dword:00000001\r\n";
        Check(WriteFileBytes(file, text.data(), text.size()), "the file was written");
    }
    // Something stored, so that the section exists for its permissions.
    Check(WriteSettingNumber("Kelvara", "Program Delay", 3), "a delay was stored");
    std::unique_ptr<DeniedWrites> denied;
    if (row.denied) {
        denied.reset(new DeniedWrites);
        if (!Check(denied->Holds(), "the section refuses writes"))
            return;
    }
    Scene scene;
    HWND window = OpenSettings(p, &scene);
    if (!window)
        return;
    if (row.file) {
        Check(TypeMnemonic(window, 'I'), "typed Alt+I");
        HWND dialog = WaitForAnyFileDialog(window);
        if (!Check(dialog != nullptr, "the Import dialog opened"))
            return;
        Check(DescribeUnmarked(Caption(dialog)).empty(),
              "the Import dialog's title: " + DescribeUnmarked(Caption(dialog)));
        ChooseWideFile(dialog, Widened(file));
    } else {
        Check(TypeIntoField(window, 'D', kIdcDelay, row.delay),
              std::string("typed Alt+D ") + row.delay);
        Check(Eventually([window, &row] {
                  return ControlText(GetDlgItem(window, kIdcDelay)) == row.delay;
              }),
              "the field took the keys: " + ControlText(GetDlgItem(window, kIdcDelay)));
        Check(TypeMnemonic(window, 'A'), "typed Alt+A");
    }
    std::string told = AnswerMessageBox(scene.settings.pid);
    Check(DescribeUnmarked(told, {}).empty(),
          std::string(row.name) + ": the box; " + DescribeUnmarked(told));
    Check(Setting("Program Delay") == "REG_DWORD 3",
          "delay unchanged: " + Setting("Program Delay"));
    Check(IsWindow(window) != FALSE, "the window is still up");
    TypeKey(window, VK_ESCAPE);
    Check(scene.settings.WaitExit(10000), "Escape closed the window");
}

const MarkedRefusalRow* MarkedRefusalNamed(const std::string& name) {
    for (const MarkedRefusalRow& row : kMarkedRefusals)
        if (name == row.name)
            return &row;
    return nullptr;
}

} // namespace

// ---- the command line in UTF-16 ------------------------------------------------------------

// KelvaraSettings started with a UTF-16 command line, as Explorer or a shortcut hands it over.
Process StartWide(const std::string& exe, const std::wstring& arguments) {
    std::wstring wideExe(exe.begin(), exe.end());
    std::wstring line = L"\"" + wideExe + L"\" " + arguments;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    Process started;
    if (!CreateProcessW(wideExe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &si, &pi)) {
        started.error = GetLastError();
        return started;
    }
    CloseHandle(pi.hThread);
    started.handle = pi.hProcess;
    started.pid = pi.dwProcessId;
    return started;
}

std::wstring CaptionW(HWND window) {
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return text;
}

void AppWordExact(const Programs& p) {
    Prepare(p);
    ResetSettings("Studio O");
    ResetSettings("Studio \xE9");
    // What the look-alike would open: the settings of the launcher "Studio O".
    Check(WriteSettingNumber("Studio O", "Program Delay", 7), "stored the look-alike's delay");
    {
        Scene scene;
        scene.settings = StartWide(p.settings, L"--app \"Studio \u03A9\"");
        if (!Check(scene.settings.Started(), "KelvaraSettings started"))
            return;
        const std::string text = AnswerMessageBox(scene.settings.pid);
        Check(Contains(text, "U+03A9") && Contains(text, "Usage: KelvaraSettings [--app NAME]"),
              "the box names U+03A9 with the usage: " + text);
        Check(scene.settings.WaitExit(10000), "the refused start ended");
        Check(scene.settings.ExitCode() == 2,
              "it ended with 2: " + std::to_string(scene.settings.ExitCode()));
        std::string opened;
        for (HWND window : SettingsWindows())
            opened += " \"" + Caption(window) + "\"";
        Check(opened.empty(), "no settings window opened:" + opened);
    }
    {
        Scene scene;
        scene.settings = StartWide(p.settings, L"--app \"Studio \u00E9\"");
        DWORD pid = scene.settings.pid;
        HWND window = WaitFor([pid] { return FindSettingsWindow(pid); }, 20000);
        if (!Check(window != nullptr, "the settings window of \"Studio \u00E9\" appeared"))
            return;
        Check(CaptionW(window) == L"Studio \u00E9 Settings",
              "its caption names the launcher exactly");
        Check(TypeKey(window, VK_ESCAPE), "typed Escape");
        Check(scene.settings.WaitExit(10000), "Escape closed the window");
    }
    ResetSettings("Studio O");
    ResetSettings("Studio \xE9");
}

int main(int argc, char** argv) {
    if (argc < 5) {
        std::printf("usage: settings_e2e.exe <case> <KelvaraSettings.exe> <Kelvara.exe> "
                    "<stand-in.exe>\n");
        return 2;
    }
    Programs p{WindowsPath(argv[2]), WindowsPath(argv[3]), WindowsPath(argv[4])};
    CoInitialize(nullptr); // the accessibility API's objects come through COM
    std::string name = argv[1];
    if (name == "keys_enter")
        KeysEnter(p);
    else if (name == "keys_escape")
        KeysEscape(p);
    else if (name == "app_word_exact")
        AppWordExact(p);
    else if (name == "placements_remove")
        PlacementsRemove(p);
    else if (name == "capture_then_kelvara")
        CaptureThenKelvara(p);
    else if (name == "export_import")
        ExportImport(p);
    else if (name == "import_hostile_name")
        ImportHostileName(p);
    else if (name == "sign_in_keys")
        SignInKeys(p);
    else if (name == "sign_in_stale")
        SignInStale(p);
    else if (name == "policy_field")
        PolicyField(p);
    else if (name == "found_use_this")
        FoundUseThis(p);
    else if (name == "use_this_refused")
        UseThisRefused(p);

    else if (name == "accessible_names")
        AccessibleNames(p);
    else if (name == "picture_after_capture")
        PictureAfterCapture(p);
    else if (name == "fits_at_200")
        FitsAt200(p);
    else if (name == "capture_past_folders")
        CapturePastFolders(p);
    else if (name == "capture_folder_told")
        CaptureFolderTold(p);
    else if (name == "large_log")
        LargeLog(p);
    else if (name == "found_none_told")
        FoundNoneTold(p);
    else if (name == "capture_greyed_told")
        CaptureGreyedTold(p);
    else if (name == "wrong_type_beside")
        WrongTypeBeside(p);
    else if (name == "import_texts")
        ImportTexts(p);
    else if (name == "found_hover")
        FoundHover(p);
    else if (name == "second_start")
        SecondStart(p);
    else if (name == "export_dialog")
        ExportDialog(p);
    else if (name == "texts_fit_at_100")
        TextsFit(p, 96);
    else if (name == "texts_fit_at_150")
        TextsFit(p, 144);
    else if (name == "texts_fit_at_200")
        TextsFit(p, 192);
    else if (name == "wrong_type_program_maximize")
        WrongTypeProgramMaximize(p);
    else if (name == "marked_path_near_miss")
        MarkedPathNearMiss(p);
    else if (name == "marked_window_texts")
        MarkedWindowTexts(p);
    else if (name == "marked_found_texts")
        MarkedFoundTexts(p);
    else if (const MarkedRefusalRow* row = MarkedRefusalNamed(name))
        MarkedRefusal(p, *row);
    else
        Fail("unknown case " + name);
    return g_failures == 0 ? 0 : 1;
}
