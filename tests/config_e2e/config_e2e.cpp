// KelvaraConfig end to end under Wine, with the real Kelvara.exe and the stand-in Pro Tools:
//   capture_then_kelvara  capture the moved stand-in, then Kelvara with Maximize on puts it there
//   export_wipe_import    export, wipe the settings, import: Kelvara starts the same program and
//                         counts the same delay
//   read_only_file        capture over a read-only placement file: a clear message, file kept
//   denied_folder FOLDER  capture --to a file in a folder where nothing may be created (the test
//                         script makes it so): a clear message, the old file there kept
//   capture_minimised     capture of a minimised stand-in (also one maximised first): refused,
//                         the old file kept
//   capture_no_pro_tools  capture with Pro Tools installed but not running: refused, file kept
//   capture_app           capture --app NAME takes the window that copy's settings name
//   usage                 a wrong command line: status 2 and the usage, on the real streams
//   reg_export_imports    a file written by Wine's own `reg export` (UTF-16LE, the empty key above
//                         the section) imports, every value back type for type and byte for byte
//   export_reg_imports    our export, values Kelvara reads as they are (no final backslash, delay
//                         above 50, Maximize 7), goes through Wine's `reg import` exactly
//   import_refused_keeps  an import refused at a foreign key leaves all four values as they were
//   import_hostile_refused  files naming another program, a path as the name, 60,000 characters,
//                         an empty name, a relative folder: each refused with its reason, the
//                         four values as they were
//   log_summary           `log` on a launch log placed in %LOCALAPPDATA%\Kelvara: the last run
//                         under its summary, --runs 2, a bad count, a launcher without a log
//   large_log             `log` and `log --runs 3` on a 200 MB launch log answer within 10 s,
//                         saying only the log's end was read
//   autostart_on_off      set autostart on writes this user's Run value with the quoted path of the
//                         Kelvara.exe beside KelvaraConfig.exe, show says so; off removes it
//   autostart_stale       a Run value naming a Kelvara.exe that is not there (as an uninstall
//                         leaves it): show says so and that set autostart off removes it; off
//                         removes it and says what it named
//   policy_refuses_set    with a delay in the machine's policy, show marks it and set delay is
//                         refused naming the policy; the user's own value stays
//   find_then_kelvara     find lists a stand-in under C:\Program Files\Avid\Pro Tools\ with an
//                         App Paths entry, one named only in the 32-bit view and one only in a
//                         Digidesign folder of Program Files (x86), with the version of their
//                         version block; find --use 1 stores the first, and Kelvara starts it
//   command_line_faults   a path with spaces left unquoted, a mistyped setting and command: a
//                         short answer (no usage) naming the way out, which then works
//   reg_as_placement      placement show and check of a .reg file (ours, and Wine's UTF-16LE
//                         one), also at C:\ProToolsScrn.grb: its size and no placement of
//                         Kelvara's, no fields shown
//   config_icon           KelvaraConfig.exe carries Kelvara's icon, as Explorer reads it
//   near_miss_refused     set exe of a path with omega, beside its look-alike "Studio O": refused
//                         naming U+03A9, nothing stored; a lone surrogate likewise; e acute stored
//                         exactly and the answer on the pipe in UTF-8
//   console_characters    the same answer at a console of its own: characters, read back from
//                         the screen buffer
//   marked_near_miss      a copy whose string-table entries are all marked ("[[...]]", by
//                         tools/mark_texts): set exe of the omega path, and of a lone surrogate,
//                         is refused with the marked sentence, its inserts inside the mark
//   marked_help           the same copy's --help, show, a refused set exe, a wrong command line,
//   marked_show           log of a two-run launch log, set delay, find with nothing to find,
//   marked_refused        export, import of a missing file and capture without Pro Tools:
//   marked_usage_error    every line it prints is marked entries (the log's own lines, which
//   marked_log            are a file's words, apart)
//   marked_set_delay, marked_find, marked_export, marked_import_missing, marked_capture_refused
//   two_monitors_capture  on two monitors (two_monitors.sh gives Wine two): capture of the stand-in
//                         on the second records both monitors; placement show marks it as this
//                         desktop's, placement check finds it; the file is kept for the next case
//   one_monitor_after     the same file on one monitor: check says no placement is this desktop's;
//                         a capture here adds a second, newest first, which show marks and check
//                         finds; placement remove 2 takes the two-monitor one out
//
// usage: config_e2e.exe <case> <KelvaraConfig.exe> <Kelvara.exe> <stand-in.exe> [FOLDER]
// Prints "FAIL: ..." for each failed check; exit status 0 only when every check passed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tools/testsupport/files.h"
#include "tools/testsupport/machine_settings.h"
#include "tools/testsupport/marked_text.h"
#include "tools/testsupport/placement.h"
#include "tools/testsupport/processes.h"
#include "tools/testsupport/settings.h"
#include "tools/testsupport/start_log.h"
#include "tools/testsupport/window_search.h"

namespace {

using namespace testsupport;

int g_failures = 0;

const char kProToolsFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";
const char kWork[] = "C:\\kelvara-config-e2e\\";

struct Programs {
    std::string config;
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

bool WriteFile(const std::string& path, const std::string& bytes) {
    return Check(WriteFileBytes(path, bytes.data(), bytes.size()), "cannot write " + path);
}

// Files in the folder whose name starts with prefix (a temporary left behind would show here).
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + prefix + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return found;
    do {
        // "name.*" also matches "name" itself; only longer names are temporaries.
        if (std::strlen(entry.cFileName) > prefix.size())
            found.push_back(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// ---- processes --------------------------------------------------------------------------

struct Result {
    DWORD status = 0xFFFFFFFF;
    std::string out;
    std::string err;
};

HANDLE Inheritable(const std::string& path, bool write) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, 0, nullptr);
}

// A process's start-up information that hands it the three standard handles.
template <typename Info> Info StartupWith(HANDLE in, HANDLE out, HANDLE err) {
    Info si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in;
    si.hStdOutput = out;
    si.hStdError = err;
    return si;
}

// Runs a console program to its end with its standard output and error in files: start makes
// the process with the three handles given, and returns 0 or the system's error. what names the
// run in the test's notes.
Result
RunWithFiles(const std::string& what,
             const std::function<DWORD(HANDLE, HANDLE, HANDLE, PROCESS_INFORMATION&)>& start) {
    Result result;
    std::string outPath = std::string(kWork) + "out.txt";
    std::string errPath = std::string(kWork) + "err.txt";
    HANDLE in = Inheritable("NUL", false);
    HANDLE out = Inheritable(outPath, true);
    HANDLE err = Inheritable(errPath, true);
    PROCESS_INFORMATION pi = {};
    DWORD error = start(in, out, err, pi);
    if (error == 0) {
        if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0)
            Fail(what + " did not end within 30 s");
        GetExitCodeProcess(pi.hProcess, &result.status);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    } else {
        Fail("cannot start " + what + " (error " + std::to_string(error) + ")");
    }
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    result.out = ReadFileText(outPath);
    result.err = ReadFileText(errPath);
    Note(what + " -> " + std::to_string(result.status) + "\n" + result.out + result.err);
    return result;
}

Result Run(const std::string& exe, const std::string& arguments) {
    return RunWithFiles("KelvaraConfig " + arguments, [&](HANDLE in, HANDLE out, HANDLE err,
                                                          PROCESS_INFORMATION& pi) {
        auto si = StartupWith<STARTUPINFOA>(in, out, err);
        return CreateProcessPastWineRefusal(exe, "\"" + exe + "\" " + arguments, 0, kWork, si, pi);
    });
}

HWND WaitForWindow(const char* wndClass, int ms) {
    for (int waited = 0; waited < ms; waited += 20) {
        if (HWND window = FindVisibleWindow(wndClass))
            return window;
        Sleep(20);
    }
    return nullptr;
}

// "(l,t)-(r,b)", as KelvaraConfig writes a rectangle.
std::string RectText(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

Process Start(const std::string& exe) {
    Process process = StartProcess(exe);
    Check(process.Started(), "cannot start " + exe);
    return process;
}

// Ends the stand-in that owns this window (Kelvara started it, so the case has no handle).
void EndOwnerOf(HWND window) {
    if (window)
        EndProcess(ProcessOf(window));
}

// ---- the scene of one case ---------------------------------------------------------------

// Installs the stand-in as Pro Tools, clears what earlier cases may have left, and undoes it all.
class Scene {
public:
    explicit Scene(const Programs& programs) : m_programs(programs) { Clear(); }
    ~Scene() {
        standIn.End();
        standIn.Close();
        kelvara.End();
        kelvara.Close();
        Clear();
    }

    std::string InstallStandIn(const std::string& folder, const std::string& ini,
                               const std::string& name = "ProTools.exe") {
        for (size_t i = 3; i < folder.size(); ++i)
            if (folder[i] == '\\')
                CreateDirectoryA(folder.substr(0, i).c_str(), nullptr);
        std::string exe = folder + name;
        Check(CopyFileA(m_programs.standIn.c_str(), exe.c_str(), FALSE) != FALSE,
              "cannot copy the stand-in to " + exe);
        WriteFile(exe + ".ini", ini + "\r\nstart_log = " + kWork + "starts.log\r\n");
        m_installed.push_back(exe);
        m_installed.push_back(exe + ".ini");
        return exe;
    }

    Process standIn;
    Process kelvara;

private:
    void Clear() {
        for (const std::string& path : m_installed)
            DeleteFileA(path.c_str());
        m_installed.clear();
        SetFileAttributesA(kPlacementFile, FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(kPlacementFile);
        for (const std::string& name : FilesStartingWith("C:\\", "ProToolsScrn.grb."))
            DeleteFileA((std::string("C:\\") + name).c_str());
        ResetSettings("Kelvara");
        DeleteFileA((std::string(kWork) + "starts.log").c_str());
        CreateDirectoryA(kWork, nullptr);
    }

    const Programs& m_programs;
    std::vector<std::string> m_installed;
};

int StartsLogged() {
    return static_cast<int>(ReadStartLog(std::string(kWork) + "starts.log").size());
}

// ---- cases ------------------------------------------------------------------------------

void CaptureThenKelvara(const Programs& p) {
    Scene scene(p);
    std::string exe = scene.InstallStandIn(kProToolsFolder, "x = 40\r\ny = 60");
    scene.standIn = Start(exe);
    HWND window = WaitForWindow("DigiAppWndClass", 10000);
    if (!Check(window != nullptr, "the stand-in's window appeared"))
        return;
    // The studio arranges Pro Tools: moved and resized.
    SetWindowPos(window, nullptr, 210, 170, 520, 380, SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(300);
    RECT arranged;
    GetWindowRect(window, &arranged);
    Note("arranged at " + RectText(arranged));

    Result captured = Run(p.config, "capture");
    Check(captured.status == 0, "capture succeeded");
    Check(Contains(captured.out, "normal rectangle " + RectText(arranged)),
          "capture reported the arranged rectangle");
    std::string file = ReadFileText(kPlacementFile);
    // The record, then the desktop it was captured on: one placement on one monitor.
    if (Check(file.size() == 220,
              "the placement file has 220 bytes, not " + std::to_string(file.size()))) {
        RECT stored;
        std::memcpy(&stored, file.data() + 28, sizeof stored);
        Check(SameRect(stored, arranged),
              "stored " + RectText(stored) + " is the arranged " + RectText(arranged));
        Check(file.compare(44, 8, "KelvDesk") == 0, "the desktop part follows the record");
    }
    Check(FilesStartingWith("C:\\", "ProToolsScrn.grb.").empty(), "no temporary file is left");
    Check(Run(p.config, "placement check").status == 0, "placement check accepts the file");

    scene.standIn.End();
    Check(Run(p.config, "set maximize on").status == 0, "set maximize on");
    scene.kelvara = Start(p.kelvara);
    if (!Check(scene.kelvara.WaitExit(40000), "Kelvara handed over and ended within 40 s"))
        return;
    window = WaitForWindow("DigiAppWndClass", 2000);
    if (!Check(window != nullptr, "Kelvara started the stand-in"))
        return;
    Sleep(300);
    RECT now;
    GetWindowRect(window, &now);
    Check(SameRect(now, arranged),
          "the stand-in ends at the captured " + RectText(arranged) + ", not " + RectText(now));
    EndOwnerOf(window);
}

void ExportWipeImport(const Programs& p) {
    Scene scene(p);
    std::string folder = std::string(kWork) + "Avid Pro Tools\\";
    std::string exe = scene.InstallStandIn(folder, "");
    Check(Run(p.config, "set exe \"" + exe + "\"").status == 0, "set exe");
    Check(Run(p.config, "set delay 2").status == 0, "set delay 2");
    std::string exported = std::string(kWork) + "studio.reg";
    Check(Run(p.config, "export \"" + exported + "\"").status == 0, "export to a file");
    // The file as the registry editor writes it (UTF-16LE after a byte-order mark), standard
    // output in ANSI: the same text for this ASCII set-up.
    std::string ansi = Run(p.config, "export").out;
    std::string wide = "\xFF\xFE";
    for (char c : ansi)
        wide += std::string(1, c) + '\0';
    Check(wide == ReadFileText(exported),
          "export to standard output writes the same text as to a file");

    Check(ResetSettings("Kelvara") && !SettingsExist("Kelvara"), "the settings were wiped");
    Result imported = Run(p.config, "import \"" + exported + "\"");
    Check(imported.status == 0, "import succeeded");
    RegValue value = ReadSetting("Kelvara", "Program Folder");
    Check(value.type == REG_SZ && value.text == folder,
          "Program Folder is back: " + DescribeSetting(value));
    value = ReadSetting("Kelvara", "Program Executable");
    Check(value.type == REG_SZ && value.text == "ProTools.exe",
          "Program Executable is back: " + DescribeSetting(value));
    value = ReadSetting("Kelvara", "Program Delay");
    Check(value.type == REG_DWORD && value.number == 2,
          "Program Delay is back as 2: " + DescribeSetting(value));

    // Kelvara starts that stand-in and counts the same delay down.
    scene.kelvara = Start(p.kelvara);
    std::vector<std::string> captions;
    for (int waited = 0; waited < 15000; waited += 20) {
        if (!scene.kelvara.Running())
            break;
        HWND dialog = FindWindowA("#32770", nullptr);
        char text[256] = "";
        if (dialog && GetWindowTextA(dialog, text, sizeof text) &&
            (captions.empty() || captions.back() != text))
            captions.push_back(text);
        Sleep(20);
    }
    Note("Kelvara's captions: " + Join(captions));
    // Exactly the countdown of the imported delay: with the delay lost Kelvara polls instead,
    // counting up from 1 ("1" or "1, 2"), which shares captions with this.
    std::vector<std::string> counts;
    for (const std::string& caption : captions)
        if (caption.rfind("Kelvara - ", 0) == 0)
            counts.push_back(caption.substr(10));
    Check(Join(counts) == "2, 1, 0",
          "Kelvara counted down 2, 1, 0 (the imported delay), not " + Join(counts));
    Check(StartsLogged() == 1, "the imported executable was started once, not " +
                                   std::to_string(StartsLogged()) + " times");
    EndOwnerOf(WaitForWindow("DigiAppWndClass", 5000));
}

// A running stand-in to capture, and an old file at target that must survive.
void RefusedCapture(const Programs& p, const std::string& target, const std::string& arguments,
                    const char* reason, void (*prepare)()) {
    Scene scene(p);
    if (prepare)
        prepare();
    std::string exe = scene.InstallStandIn(kProToolsFolder, "");
    scene.standIn = Start(exe);
    Check(WaitForWindow("DigiAppWndClass", 10000) != nullptr, "the stand-in's window appeared");
    std::string before = ReadFileText(target);
    Check(before.size() == 44, "the old file is there before the capture");
    Result result = Run(p.config, arguments);
    Check(result.status == 1, "capture failed with status 1");
    Check(result.out.empty(), "nothing on standard output");
    Check(std::count(result.err.begin(), result.err.end(), '\n') == 1,
          "one line on standard error");
    Check(Contains(result.err, "KelvaraConfig: capture: cannot write " + target + ": " + reason),
          std::string("standard error says why: ") + reason);
    Check(ReadFileText(target) == before, "the old file is unchanged");
    std::string folder = target.substr(0, target.find_last_of('\\') + 1);
    std::string name = target.substr(target.find_last_of('\\') + 1);
    Check(FilesStartingWith(folder, name + ".").empty(),
          "no temporary file is left: " + Join(FilesStartingWith(folder, name + ".")));
}

void ReadOnlyFile(const Programs& p) {
    RefusedCapture(p, kPlacementFile, "capture",
                   "the file is read-only; clear its read-only attribute first", [] {
                       WriteFile(kPlacementFile, std::string(44, '\x07'));
                       SetFileAttributesA(kPlacementFile, FILE_ATTRIBUTE_READONLY);
                   });
}

void DeniedFolder(const Programs& p, const std::string& folder) {
    std::string target = WindowsPath(folder) + "\\ProToolsScrn.grb";
    RefusedCapture(p, target, "capture --to \"" + target + "\"",
                   "access is denied; run KelvaraConfig as administrator", nullptr);
}

// The old placement file that a refused capture must leave as it was.
const std::string kOldPlacement(44, '\x07');

// A refused capture: status 1, one line on standard error, nothing written.
void ExpectCaptureRefused(const Result& result, const std::string& why) {
    Check(result.status == 1, "capture failed with status 1");
    Check(result.out.empty(), "nothing on standard output");
    Check(result.err == "KelvaraConfig: capture: " + why + "\r\n", "standard error says: " + why);
    Check(ReadFileText(kPlacementFile) == kOldPlacement, "the old placement file is unchanged");
    Check(FilesStartingWith("C:\\", "ProToolsScrn.grb.").empty(), "no temporary file is left");
}

bool WaitUntilTrue(bool (*done)(HWND), HWND window, int ms) {
    for (int waited = 0; waited < ms; waited += 20) {
        if (done(window))
            return true;
        Sleep(20);
    }
    return false;
}

// A minimised Pro Tools window, shown normal or maximised before: Windows reports either as
// SW_SHOWMINIMIZED, a record no start applies as it stands.
void CaptureMinimised(const Programs& p) {
    struct Row {
        const char* what;
        bool maximiseFirst;
    };
    for (const Row& row :
         {Row{"minimised from normal", false}, Row{"minimised from maximised", true}}) {
        Note(row.what);
        Scene scene(p);
        WriteFile(kPlacementFile, kOldPlacement);
        scene.standIn = Start(scene.InstallStandIn(kProToolsFolder, ""));
        HWND window = WaitForWindow("DigiAppWndClass", 10000);
        if (!Check(window != nullptr, "the stand-in's window appeared"))
            return;
        if (row.maximiseFirst) {
            ShowWindow(window, SW_MAXIMIZE);
            Check(WaitUntilTrue([](HWND w) { return IsZoomed(w) != FALSE; }, window, 3000),
                  "the stand-in's window is maximised");
        }
        ShowWindow(window, SW_MINIMIZE);
        if (!Check(WaitUntilTrue([](HWND w) { return IsIconic(w) != FALSE; }, window, 3000),
                   "the stand-in's window is minimised"))
            return;
        ExpectCaptureRefused(Run(p.config, "capture"),
                             "the Pro Tools window is minimised: restore it and put it where it "
                             "belongs first");
    }
}

// Pro Tools installed where Kelvara finds it, but not running.
void CaptureNoProTools(const Programs& p) {
    Scene scene(p);
    WriteFile(kPlacementFile, kOldPlacement);
    scene.InstallStandIn(kProToolsFolder, "");
    Check(FindWindowA("DigiAppWndClass", nullptr) == nullptr, "no Pro Tools window is open");
    ExpectCaptureRefused(Run(p.config, "capture"),
                         "Pro Tools is not running: no window of class DigiAppWndClass is open "
                         "(the class of C:\\Program Files\\Digidesign\\Pro "
                         "Tools\\ProTools.exe, the program Kelvara starts for this account); "
                         "start Pro Tools and arrange its window first");
}

// `--app NAME` reads the settings of a launcher copy named NAME.exe: the window captured is the
// one that copy would place. Pro Tools runs at the default place (Kelvara's own settings find
// it) and Pro Tools LE elsewhere, named by the copy's settings.
void CaptureApp(const Programs& p) {
    const char copyName[] = "Studio";
    Scene scene(p);
    ResetSettings(copyName);
    scene.standIn = Start(scene.InstallStandIn(kProToolsFolder, "x = 40\r\ny = 60"));
    std::string leFolder = std::string(kWork) + "LE\\";
    Process le = Start(scene.InstallStandIn(leFolder, "x = 300\r\ny = 200", "ProToolsLE.exe"));
    Check(WriteSettingText(copyName, "Program Folder", leFolder) &&
              WriteSettingText(copyName, "Program Executable", "ProToolsLE.exe"),
          "the settings of " + std::string(copyName) + " name Pro Tools LE");
    HWND proTools = WaitForWindow("DigiAppWndClass", 10000);
    HWND proToolsLe = WaitForWindow("ProToolsMainWndClass", 10000);
    if (Check(proTools && proToolsLe, "both stand-ins' windows appeared")) {
        Result copy = Run(p.config, std::string("capture --app ") + copyName);
        Check(copy.status == 0, "capture --app succeeded");
        RECT le = {};
        GetWindowRect(proToolsLe, &le);
        Check(Contains(copy.out, "of class ProToolsMainWndClass (" + leFolder +
                                     "ProToolsLE.exe, the program Studio starts for this "
                                     "account): normal rectangle " +
                                     RectText(le)),
              "capture --app took the window of Pro Tools LE at " + RectText(le));
        std::string file = ReadFileText(kPlacementFile);
        RECT stored = {};
        // The record, then the one monitor it was captured on.
        if (Check(file.size() == 220, "the placement file has 220 bytes"))
            std::memcpy(&stored, file.data() + 28, sizeof stored);
        Check(SameRect(stored, le), "the file holds " + RectText(le) + ", not " + RectText(stored));

        Result own = Run(p.config, "capture");
        Check(own.status == 0 && Contains(own.out, "of class DigiAppWndClass (") &&
                  Contains(own.out, "the program Kelvara starts for this account): normal "
                                    "rectangle (40,60)"),
              "capture without --app took Kelvara's own Pro Tools window");
    }
    le.End();
    le.Close();
    ResetSettings(copyName);
}

void Usage(const Programs& p) {
    Scene scene(p);
    Result result = Run(p.config, "set delay 51");
    Check(result.status == 2, "status 2");
    Check(result.err.rfind("KelvaraConfig: set delay: \"51\" is not a delay: give a whole number "
                           "of seconds from 0 to 50\r\n\r\nUsage: KelvaraConfig",
                           0) == 0,
          "the complaint, then the usage, with Windows line ends");
    Check(result.out.empty(), "nothing on standard output");
    result = Run(p.config, "help");
    Check(result.status == 0 && result.out.rfind("Usage: KelvaraConfig", 0) == 0,
          "help prints the usage on standard output");
}

// ---- settings files and Windows' own reg.exe ---------------------------------------------

const char* const kValueNames[] = {"Program Folder", "Program Executable", "Program Delay",
                                   "Maximize"};

struct StoredValue {
    DWORD type = REG_NONE;
    std::vector<unsigned char> data;
    bool read = false;
    bool operator==(const StoredValue& other) const {
        return read == other.read && type == other.type && data == other.data;
    }
};

std::vector<StoredValue> StoredValues() {
    std::vector<StoredValue> values;
    for (const char* name : kValueNames) {
        StoredValue value;
        value.read = ReadSettingBytes("Kelvara", name, &value.type, &value.data);
        values.push_back(value);
    }
    return values;
}

std::string Describe(const std::vector<StoredValue>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += std::string(i ? "; " : "") + kValueNames[i] + " type " +
                std::to_string(values[i].type) + " bytes";
        for (unsigned char byte : values[i].data)
            text += " " + std::to_string(byte);
    }
    return text;
}

// Four values Kelvara reads as they are, though no KelvaraConfig command would set them.
void StoreEdgeValues() {
    Check(WriteSettingText("Kelvara", "Program Folder", "D:\\Avid\\Pro Tools") &&
              WriteSettingText("Kelvara", "Program Executable", "Studio ProTools.exe") &&
              WriteSettingNumber("Kelvara", "Program Delay", 51) &&
              WriteSettingNumber("Kelvara", "Maximize", 7),
          "the edge values were stored");
}

std::string RegExe() {
    char folder[MAX_PATH] = "";
    GetSystemDirectoryA(folder, sizeof folder);
    return std::string(folder) + "\\reg.exe";
}

void RegExportImports(const Programs& p) {
    Scene scene(p);
    // Values at the edges that still keep the program rule, which an import keeps.
    Check(WriteSettingText("Kelvara", "Program Folder", "\\\\studio\\Pro Tools\\") &&
              WriteSettingText("Kelvara", "Program Executable", "PROTOOLSLE.EXE") &&
              WriteSettingNumber("Kelvara", "Program Delay", 51) &&
              WriteSettingNumber("Kelvara", "Maximize", 7),
          "the edge values were stored");
    std::vector<StoredValue> before = StoredValues();
    std::string file = std::string(kWork) + "reg-export.reg";
    DeleteFileA(file.c_str());
    Result exported =
        Run(RegExe(), "export \"HKCU\\Software\\Quorvane Software\\Kelvara\" \"" + file + "\" /y");
    Check(exported.status == 0, "reg export succeeded");
    std::string bytes = ReadFileText(file);
    Check(bytes.rfind("\xFF\xFE", 0) == 0, "reg export wrote UTF-16LE with a byte-order mark");
    Check(ResetSettings("Kelvara") && !SettingsExist("Kelvara"), "the settings were wiped");
    Result imported = Run(p.config, "import \"" + file + "\"");
    Check(imported.status == 0, "our import took reg export's file");
    std::vector<StoredValue> after = StoredValues();
    Check(after == before,
          "every value is back exactly: " + Describe(after) + " (was " + Describe(before) + ")");
}

void ExportRegImports(const Programs& p) {
    Scene scene(p);
    StoreEdgeValues();
    std::vector<StoredValue> before = StoredValues();
    std::string file = std::string(kWork) + "ours.reg";
    Check(Run(p.config, "export \"" + file + "\"").status == 0, "our export succeeded");
    Check(ResetSettings("Kelvara") && !SettingsExist("Kelvara"), "the settings were wiped");
    Result imported = Run(RegExe(), "import \"" + file + "\"");
    Check(imported.status == 0, "reg import took our file");
    std::vector<StoredValue> after = StoredValues();
    Check(after == before,
          "every value is back exactly: " + Describe(after) + " (was " + Describe(before) + ")");
}

void ImportRefusedKeeps(const Programs& p) {
    Scene scene(p);
    StoreEdgeValues();
    std::vector<StoredValue> before = StoredValues();
    std::string file = std::string(kWork) + "foreign.reg";
    WriteFile(file, "Windows Registry Editor Version 5.00\r\n\r\n"
                    "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                    "Location]\r\n"
                    "\"Program Folder\"=\"E:\\\\New\\\\\"\r\n"
                    "\"Program Executable\"=\"ProToolsLE.exe\"\r\n"
                    "\"Program Delay\"=dword:00000001\r\n"
                    "\"Maximize\"=dword:00000000\r\n"
                    "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
                    "\"Studio\"=\"C:\\\\evil.exe\"\r\n\r\n");
    Result result = Run(p.config, "import \"" + file + "\"");
    Check(result.status == 1, "the import was refused");
    Check(Contains(result.err, ", line 8, [HKEY_CURRENT_USER\\Software\\Microsoft"),
          "standard error names the foreign key's line");
    Check(Contains(result.err, "nothing was applied"), "standard error says nothing was applied");
    std::vector<StoredValue> after = StoredValues();
    Check(after == before, "all four values are as they were: " + Describe(after));
}

// Files whose program breaks the rule every other way of setting it keeps: each refused with
// the value and the reason, and the registry as it was.
void ImportHostileRefused(const Programs& p) {
    Scene scene(p);
    StoreEdgeValues();
    std::vector<StoredValue> before = StoredValues();
    const std::string longName(60000, 'a');
    const struct {
        const char* what;
        std::string folder;
        std::string exe;
        const char* words;
    } rows[] = {
        {"another program", "C:\\\\windows\\\\", "notepad.exe",
         "\"notepad.exe\" cannot be Kelvara's program: Kelvara starts only ProTools.exe or "
         "ProToolsLE.exe"},
        {"a path out of the folder", "C:\\\\Program Files\\\\Digidesign\\\\Pro Tools\\\\",
         "..\\\\..\\\\..\\\\windows\\\\notepad.exe",
         "cannot be Kelvara's program: the executable name holds a path"},
        {"60,000 characters", "C:\\\\Pro Tools\\\\", longName,
         "...\" cannot be Kelvara's program: Kelvara starts only ProTools.exe"},
        {"an empty name", "C:\\\\Pro Tools\\\\", "",
         "cannot be Kelvara's program: the executable name is empty"},
        {"a relative folder", "Pro Tools\\\\", "ProTools.exe",
         "cannot be Kelvara's program: the folder is not a full path"},
    };
    for (const auto& row : rows) {
        std::string file = std::string(kWork) + "hostile.reg";
        WriteFile(file, "Windows Registry Editor Version 5.00\r\n\r\n"
                        "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                        "Location]\r\n\"Program Folder\"=\"" +
                            row.folder + "\"\r\n\"Program Executable\"=\"" + row.exe +
                            "\"\r\n\"Program Delay\"=dword:00000001\r\n"
                            "\"Maximize\"=dword:00000000\r\n\r\n");
        Result result = Run(p.config, "import \"" + file + "\"");
        Check(result.status == 1, std::string(row.what) + ": the import was refused");
        Check(Contains(result.err, row.words) && Contains(result.err, "nothing was applied"),
              std::string(row.what) + ": standard error says why: " + result.err.substr(0, 400));
        Check(result.err.size() < 600, std::string(row.what) +
                                           ": standard error quotes the value within bounds (" +
                                           std::to_string(result.err.size()) + " bytes)");
        std::vector<StoredValue> after = StoredValues();
        Check(after == before,
              std::string(row.what) + ": all four values are as they were: " + Describe(after));
    }
}

// ---- the launch log ----------------------------------------------------------------------

std::string LocalAppData() {
    char folder[MAX_PATH] = "";
    DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", folder, sizeof folder);
    Check(length > 0 && length < sizeof folder, "%LOCALAPPDATA% is set");
    return folder;
}

// "2026-12-15 <clock> [<pid>] <entry>" with its CRLF, as the launcher writes a line.
std::string LogEntry(const char* clock, const char* pid, const char* entry) {
    return std::string("2026-12-15 ") + clock + " [" + pid + "] " + entry + "\r\n";
}

// The log of two runs: a refused start, then a hand-over with placement.
std::string TwoRunLog() {
    const char* start = "start: Kelvara 1.0.0.1; folder \"C:\\Program Files\\Digidesign\\Pro "
                        "Tools\\\" default; executable \"ProTools.exe\" default; delay 0 "
                        "default; maximize 1 stored";
    return LogEntry("08:00:00.000", "310", start) +
           LogEntry("08:00:00.050", "310",
                    "shell: \"D:\\PT\\ProTools.exe\" result 2 The specified file was not "
                    "found.") +
           LogEntry("08:00:00.060", "310", "exit: start refused; total 0.1 s") +
           LogEntry("09:14:03.120", "4242", start) +
           LogEntry("09:14:03.200", "4242",
                    "shell: \"C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe\" result 42 "
                    "started") +
           LogEntry("09:14:44.120", "4242", "window: found after 41.0 s") +
           LogEntry("09:14:47.100", "4242", "placement: applied 120,100-900,640") +
           LogEntry("09:14:47.120", "4242", "exit: handed over; total 44.0 s");
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text.c_str(),
                          static_cast<int>(prefix.size()), prefix.c_str(),
                          static_cast<int>(prefix.size())) == CSTR_EQUAL;
}

// The user's launch log as runs before a case left it, put back when the case ends (and its
// folder removed again when the case made it).
class KeptLaunchLog {
public:
    KeptLaunchLog()
        : m_folder(LocalAppData() + "\\Kelvara"), m_path(m_folder + "\\launch.log"),
          m_bHad(GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES),
          m_kept(m_bHad ? ReadFileText(m_path) : std::string()),
          m_bMadeFolder(CreateDirectoryA(m_folder.c_str(), nullptr) != FALSE) {}
    ~KeptLaunchLog() {
        if (m_bHad)
            WriteFile(m_path, m_kept);
        else
            DeleteFileA(m_path.c_str());
        if (m_bMadeFolder)
            RemoveDirectoryA(m_folder.c_str());
    }
    KeptLaunchLog(const KeptLaunchLog&) = delete;
    KeptLaunchLog& operator=(const KeptLaunchLog&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_folder;
    std::string m_path;
    bool m_bHad;
    std::string m_kept;
    bool m_bMadeFolder;
};

void LogSummary(const Programs& p) {
    Scene scene(p);
    KeptLaunchLog kept;
    const std::string& path = kept.Path();
    WriteFile(path, TwoRunLog());

    Result last = Run(p.config, "log");
    Check(last.status == 0, "log: status 0");
    std::string lastRun =
        "2026-12-15 09:14:03: Pro Tools up after 41 s, placed at 120,100-900,640, Kelvara ended "
        "3.0 s later\r\n"
        "  events: 3001 (handed over) in the Application log, source Kelvara\r\n"
        "  2026-12-15 09:14:03.120 [4242] start: Kelvara 1.0.0.1; folder \"C:\\Program "
        "Files\\Digidesign\\Pro Tools\\\" default; executable \"ProTools.exe\" default; delay 0 "
        "default; maximize 1 stored\r\n"
        "  2026-12-15 09:14:03.200 [4242] shell: \"C:\\Program Files\\Digidesign\\Pro "
        "Tools\\ProTools.exe\" result 42 started\r\n"
        "  2026-12-15 09:14:44.120 [4242] window: found after 41.0 s\r\n"
        "  2026-12-15 09:14:47.100 [4242] placement: applied 120,100-900,640\r\n"
        "  2026-12-15 09:14:47.120 [4242] exit: handed over; total 44.0 s\r\n";
    Check(StartsWithIgnoringCase(last.out, path + ": the last of 2 runs\r\n\r\n") &&
              last.out.size() > path.size() &&
              last.out.substr(last.out.size() - lastRun.size()) == lastRun &&
              last.out.size() == path.size() + 24 + lastRun.size(),
          "log: where it read, then the last run under its summary, with Windows line ends");
    Check(last.err.empty(), "log: nothing on standard error");

    Result both = Run(p.config, "log --runs 2");
    Check(both.status == 0 &&
              Contains(both.out, ": all 2 runs\r\n\r\n2026-12-15 08:00:00: the "
                                 "shell refused the start, error 2: The specified "
                                 "file was not found.\r\n  events: 1001 (the shell "
                                 "refused the start) in the Application log, source "
                                 "Kelvara\r\n") &&
              Contains(both.out, "\r\n\r\n" + lastRun),
          "log --runs 2: both runs, the older first");

    Result bad = Run(p.config, "log --runs 0");
    Check(bad.status == 2 && bad.err.rfind("KelvaraConfig: log: --runs \"0\" is not a number of "
                                           "runs: give a whole number from 1\r\n",
                                           0) == 0,
          "log --runs 0: a usage error");

    Result none = Run(p.config, "log --app KelvaraNeverRun");
    std::string missing = LocalAppData() + "\\KelvaraNeverRun\\launch.log";
    Check(none.status == 1 && none.out.empty() &&
              StartsWithIgnoringCase(none.err, "KelvaraConfig: log: " + missing +
                                                   ": no such "
                                                   "file: "),
          "log of a launcher without a log: status 1, and where it looked");
}

// A log of 200 MB in the user's log folder (anything can be put there): `log` reads only its
// end, and answers within a second; the timer allows ten times that, for a loaded machine.
void LargeLog(const Programs& p) {
    Scene scene(p);
    KeptLaunchLog kept;
    const std::string& path = kept.Path();
    const unsigned long long kSize = 200ull * 1000 * 1000;
    std::string runs = TwoRunLog();
    if (!Check(WriteRepeatedFile(path, runs, kSize, runs), "cannot write a 200 MB " + path))
        return;
    WIN32_FILE_ATTRIBUTE_DATA data;
    unsigned long long size = 0;
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        size = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    Check(size > kSize, "the log holds more than 200 MB: " + std::to_string(size));

    struct Ask {
        const char* arguments;
        std::string header; // after the path and ": "
        std::string ends;   // the runs' last words
    };
    const Ask asks[] = {
        {"log", "the last run (the log holds " + std::to_string(size) + " bytes; only its last ",
         "[4242] exit: handed over; total 44.0 s\r\n"},
        {"log --runs 3",
         "the last 3 runs (the log holds " + std::to_string(size) + " bytes; only its last ",
         "[4242] exit: handed over; total 44.0 s\r\n"},
    };
    for (const Ask& ask : asks) {
        ULONGLONG began = GetTickCount64();
        Result result = Run(p.config, ask.arguments);
        ULONGLONG took = GetTickCount64() - began;
        Check(took < 10000, std::string(ask.arguments) + " on a 200 MB log took " +
                                std::to_string(took) + " ms (at most 10000)");
        Note(std::string(ask.arguments) + " took " + std::to_string(took) + " ms");
        Check(result.status == 0 && result.err.empty(), std::string(ask.arguments) + ": status 0");
        Check(StartsWithIgnoringCase(result.out, path + ": " + ask.header) &&
                  result.out.size() > ask.ends.size() &&
                  result.out.substr(result.out.size() - ask.ends.size()) == ask.ends,
              std::string(ask.arguments) + ": the last runs, under a line that says only the " +
                  "log's end was read");
    }
}

// ---- start at sign-in and the administrator's policy -------------------------------------

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                          b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

std::string FullPathOf(const std::string& path) {
    char full[MAX_PATH] = "";
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : path;
}

void AutostartOnOff(const Programs& p) {
    Scene scene(p);
    DeleteUserRunValue("Kelvara");
    std::string expected = "\"" + FullPathOf(p.kelvara) + "\"";
    Result on = Run(p.config, "set autostart on");
    Check(on.status == 0, "set autostart on succeeded");
    RegValue value = ReadUserRunValue("Kelvara");
    Check(value.present && value.type == REG_SZ && SameText(value.text, expected),
          "the Run value holds " + expected + ": " + DescribeSetting(value));
    Result shown = Run(p.config, "show");
    Check(Contains(shown.out, "Autostart:  on, for this user (HKEY_CURRENT_USER\\Software\\"
                              "Microsoft\\Windows\\CurrentVersion\\Run: "),
          "show says autostart is on for this user");
    Result off = Run(p.config, "set autostart off");
    Check(off.status == 0, "set autostart off succeeded");
    Check(!ReadUserRunValue("Kelvara").present, "the Run value is gone");
    shown = Run(p.config, "show");
    Check(Contains(shown.out, "Autostart:  off\r\n"), "show says autostart is off");
    DeleteUserRunValue("Kelvara");
}

// This user's Run value, written as an installer or an older copy would have left it.
bool WriteUserRunValue(const char* name, const std::string& command) {
    return RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                           name, REG_SZ, command.c_str(),
                           static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
}

void AutostartStale(const Programs& p) {
    Scene scene(p);
    const std::string gone = std::string(kWork) + "Removed\\Kelvara.exe";
    DeleteFileA(gone.c_str());
    if (!Check(WriteUserRunValue("Kelvara", "\"" + gone + "\""), "the stale Run value was written"))
        return;
    const std::string where = "This user's sign-in start (HKEY_CURRENT_USER\\Software\\Microsoft\\"
                              "Windows\\CurrentVersion\\Run value \"Kelvara\")";
    Result shown = Run(p.config, "show");
    Check(shown.status == 0, "show ended with status 0");
    Check(Contains(shown.out, "Autostart:  off\r\n            " + where + " names " + gone +
                                  ", which is not there, so it starts nothing; \"KelvaraConfig "
                                  "set autostart off\" removes it.\r\n"),
          "show says the sign-in start names a program that is not there: " + shown.out);
    Result off = Run(p.config, "set autostart off");
    Check(off.status == 0, "set autostart off succeeded");
    Check(Contains(off.out, "removed HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                            "CurrentVersion\\Run value \"Kelvara\", which named " +
                                gone + ", which is not there."),
          "off says what it removed: " + off.out);
    Check(!ReadUserRunValue("Kelvara").present, "the Run value is gone from the registry");
    shown = Run(p.config, "show");
    Check(Contains(shown.out, "Autostart:  off\r\n") && !Contains(shown.out, "sign-in start"),
          "show says autostart is off, with nothing more");
    DeleteUserRunValue("Kelvara");
}

void PolicyRefusesSet(const Programs& p) {
    Scene scene(p);
    PolicyCleanup cleanup("Kelvara");
    Check(WriteSettingNumber("Kelvara", "Program Delay", 0), "the user's delay 0 was stored");
    Check(WritePolicyNumber("Kelvara", "Program Delay", 3), "the policy's delay 3 was stored");
    const std::string where = "HKEY_LOCAL_MACHINE\\Software\\Policies\\Quorvane Software\\"
                              "Kelvara\\Pro Tools Location";
    Result shown = Run(p.config, "show");
    Check(
        Contains(shown.out, "Program Delay:      3: counts down 3 seconds (policy: " + where + ")"),
        "show marks the delay as the policy's");
    Result set = Run(p.config, "set delay 5");
    Check(set.status == 1, "set delay was refused with status 1");
    Check(Contains(set.err, "\"Program Delay\" is set by the administrator's policy (" + where +
                                ", value \"Program Delay\" = 3)"),
          "standard error names the policy key and value");
    RegValue stored = ReadSetting("Kelvara", "Program Delay");
    Check(stored.present && stored.type == REG_DWORD && stored.number == 0,
          "the user's delay stays 0: " + DescribeSetting(stored));
    Check(Run(p.config, "set maximize on").status == 0, "a value outside the policy is still set");
}

void FindThenKelvara(const Programs& p) {
    Scene scene(p);
    const std::string avid = scene.InstallStandIn("C:\\Program Files\\Avid\\Pro Tools\\", "");
    AppPathCleanup avidEntry("ProTools.exe", false);
    Check(WriteAppPath("ProTools.exe", avid, false), "the App Paths entry was written");
    // A Pro Tools LE that only the 32-bit registry view names.
    const std::string le =
        scene.InstallStandIn(std::string(kWork) + "Legacy LE\\", "", "ProToolsLE.exe");
    AppPathCleanup leEntry("ProToolsLE.exe", true);
    Check(WriteAppPath("ProToolsLE.exe", le, true), "the 32-bit App Paths entry was written");
    // And one that no registry entry names: found by its folder under the 32-bit programs'
    // Program Files (x86) on 64-bit Windows, or the one Program Files of 32-bit Windows.
    char programFiles[MAX_PATH] = "";
    if (!GetEnvironmentVariableA("ProgramFiles(x86)", programFiles, MAX_PATH))
        GetEnvironmentVariableA("ProgramFiles", programFiles, MAX_PATH);
    const std::string x86 = scene.InstallStandIn(
        std::string(programFiles) + "\\Digidesign\\Pro Tools LE 8\\", "", "ProToolsLE.exe");
    Note("the folder-only copy: " + x86);

    Result found = Run(p.config, "find");
    Check(found.status == 0, "find ended with status 0");
    // The stand-in's own version block gives the version.
    Check(Contains(found.out, "  1. Pro Tools 24.3.0.1: " + avid + "\r\n") ||
              Contains(found.out, "  1. Pro Tools 24.3.0.1: " + avid + "\n"),
          "entry 1 is the stand-in under Avid with its version");
    Check(Contains(found.out, ". Pro Tools LE 24.3.0.1: " + le),
          "the program named in the 32-bit view is listed");
    Check(Contains(found.out, ". Pro Tools LE 24.3.0.1: " + x86),
          "the program in a Digidesign folder of the 32-bit programs' Program Files is listed");
    Check(found.err.empty(), "nothing on standard error");

    Result used = Run(p.config, "find --use 1");
    Check(used.status == 0, "find --use 1 ended with status 0");
    Check(Contains(used.out, "Kelvara starts " + avid), "find --use 1 says what it stored");
    RegValue folder = ReadSetting("Kelvara", "Program Folder");
    Check(folder.type == REG_SZ && folder.text == "C:\\Program Files\\Avid\\Pro Tools\\",
          "Program Folder stored: " + DescribeSetting(folder));
    RegValue exe = ReadSetting("Kelvara", "Program Executable");
    Check(exe.type == REG_SZ && exe.text == "ProTools.exe",
          "Program Executable stored: " + DescribeSetting(exe));
    Result bad = Run(p.config, "find --use 9");
    Check(bad.status == 2 && Contains(bad.err, "--use \"9\" is not an entry of the list"),
          "find --use 9 is refused with status 2");

    int startsBefore = StartsLogged();
    scene.kelvara = Start(p.kelvara);
    if (!Check(scene.kelvara.WaitExit(40000), "Kelvara handed over and ended within 40 s"))
        return;
    HWND window = WaitForWindow("DigiAppWndClass", 2000);
    Check(window != nullptr, "Kelvara started the stand-in it found");
    Check(StartsLogged() == startsBefore + 1, "the stand-in started once");
    EndOwnerOf(window);
}

// ---- paths the ANSI code page cannot hold ----------------------------------------------

// Runs a console program with a UTF-16 command line, as a console or a script hands it over.
Result RunWide(const std::string& exe, const std::wstring& arguments) {
    return RunWithFiles("KelvaraConfig (UTF-16 command line)",
                        [&](HANDLE in, HANDLE out, HANDLE err, PROCESS_INFORMATION& pi) {
                            auto si = StartupWith<STARTUPINFOW>(in, out, err);
                            std::wstring wideExe(exe.begin(), exe.end());
                            std::wstring line = L"\"" + wideExe + L"\" " + arguments;
                            return CreateProcessW(wideExe.c_str(), &line[0], nullptr, nullptr, TRUE,
                                                  0, nullptr, nullptr, &si, &pi)
                                       ? DWORD{0}
                                       : GetLastError();
                        });
}

std::wstring Widened(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// set exe "...\Studio Ω\ProTools.exe" with a stand-in there and at its best-fit look-alike
// "...\Studio O\": refused naming U+03A9, nothing stored, the look-alike never named. Then a
// path code page 1252 holds (e acute) is stored exactly, and the answer reaches the pipe in UTF-8.
void NearMissRefused(const Programs& p) {
    Scene scene(p);
    if (GetACP() != 1252) {
        Note("the ANSI code page is " + std::to_string(GetACP()) + ", not 1252");
        return;
    }
    const std::string nearMiss = std::string(kWork) + "Studio O\\";
    const std::string lookAlike = scene.InstallStandIn(nearMiss, "");
    const std::wstring exact = Widened(kWork) + L"Studio \u03A9\\";
    CreateDirectoryW(exact.c_str(), nullptr);
    Check(CopyFileW(Widened(lookAlike).c_str(), (exact + L"ProTools.exe").c_str(), FALSE) != FALSE,
          "a stand-in at the exact path too");

    Result refused = RunWide(p.config, L"set exe \"" + exact + L"ProTools.exe\"");
    Check(refused.status == 1, "set exe of the omega path ended with status 1");
    Check(Contains(refused.err, "KelvaraConfig: set: ") && Contains(refused.err, "U+03A9") &&
              Contains(refused.err, "(1252)"),
          "the refusal names the character and the code page");
    Check(!Contains(refused.err + refused.out, "Studio O"), "the look-alike is never named");
    RegValue folder = ReadSetting("Kelvara", "Program Folder");
    RegValue exe = ReadSetting("Kelvara", "Program Executable");
    Check(!folder.present && !exe.present,
          "nothing stored: " + DescribeSetting(folder) + ", " + DescribeSetting(exe));

    // An installer recorded the omega folder in its uninstall entry (in UTF-16): find does not
    // offer its look-alike, and find --use 1 stores nothing.
    const wchar_t kEntry[] =
        L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KelvaraE2EOmega";
    HKEY entry = nullptr;
    if (Check(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kEntry, 0, nullptr, 0,
                              KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &entry,
                              nullptr) == ERROR_SUCCESS,
              "the uninstall entry was made")) {
        const wchar_t name[] = L"Pro Tools";
        RegSetValueExW(entry, L"DisplayName", 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                       sizeof name);
        RegSetValueExW(entry, L"InstallLocation", 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(exact.c_str()),
                       static_cast<DWORD>((exact.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(entry);
        Result found = Run(p.config, "find");
        Check(!Contains(found.out, "Studio O"), "find does not offer the look-alike");
        Run(p.config, "find --use 1");
        Check(!Contains(ReadSetting("Kelvara", "Program Folder").text, "Studio O"),
              "find --use 1 did not store the look-alike");
        RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kEntry, KEY_WOW64_64KEY, 0);
    }

    // A lone surrogate: no character at all.
    std::wstring lone = Widened(kWork) + L"Studio ";
    lone += static_cast<wchar_t>(0xD800);
    Result half = RunWide(p.config, L"set exe \"" + lone + L"\\ProTools.exe\"");
    Check(half.status == 1 && Contains(half.err, "U+D800") && Contains(half.err, "UTF-16 pair"),
          "a lone surrogate is refused as such");
    Check(!ReadSetting("Kelvara", "Program Folder").present, "nothing stored for it either");

    // Held exactly: stored as the code page's byte, said in UTF-8 on the pipe.
    const std::string acute = std::string(kWork) + "Studio \xE9\\";
    scene.InstallStandIn(acute, "");
    Result stored =
        RunWide(p.config, L"set exe \"" + Widened(kWork) + L"Studio \u00E9\\ProTools.exe\"");
    Check(stored.status == 0, "set exe of the e-acute path ended with status 0");
    folder = ReadSetting("Kelvara", "Program Folder");
    Check(folder.type == REG_SZ && folder.text == acute,
          "the folder stored exactly: " + DescribeSetting(folder));
    Check(Contains(stored.out, "Studio \xC3\xA9\\ProTools.exe"), "the answer on the pipe is UTF-8");
    Check(!Contains(stored.out, "Studio \xE9\\"), "and not the ANSI byte");
    DeleteFileW((exact + L"ProTools.exe").c_str());
    RemoveDirectoryW(exact.c_str());
}

// KelvaraConfig at a console of its own: the answer is there as characters (e acute as one
// character, not the two that its UTF-8 bytes would show as), read back from the screen buffer.
void ConsoleCharacters(const Programs& p) {
    Scene scene(p);
    const std::string acute = std::string(kWork) + "Studio \xE9\\";
    scene.InstallStandIn(acute, "");
    FreeConsole();
    if (!Check(AllocConsole() != FALSE, "a console of the case's own"))
        return;
    HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::wstring exe = Widened(p.config);
    std::wstring line =
        L"\"" + exe + L"\" set exe \"" + Widened(kWork) + L"Studio \u00E9\\ProTools.exe\"";
    DWORD status = 99;
    if (Check(CreateProcessW(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &si, &pi) != FALSE,
              "KelvaraConfig started at the console")) {
        WaitForSingleObject(pi.hProcess, 30000);
        GetExitCodeProcess(pi.hProcess, &status);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    Check(status == 0, "set exe ended with status 0");
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    std::wstring shown;
    if (GetConsoleScreenBufferInfo(screen, &info)) {
        DWORD cells =
            static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwCursorPosition.Y + 1);
        shown.resize(cells);
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, &shown[0], cells, COORD{0, 0}, &read);
        shown.resize(read);
    }
    CloseHandle(screen);
    FreeConsole();
    std::string ascii;
    for (wchar_t c : shown)
        ascii += c < 0x80 ? static_cast<char>(c) : '#';
    Note("the console shows: " + ascii);
    Check(shown.find(L"Studio \u00E9\\ProTools.exe") != std::wstring::npos,
          "the console shows e acute as one character");
}

// ---- the command line at a small console ------------------------------------------------

const char kHelpLine[] = "See KelvaraConfig --help for every command and option.\r\n";

// The command line the second of three lines suggests, after its lead-in and "KelvaraConfig ".
std::string SuggestedArguments(const std::string& err, const std::string& leadIn) {
    std::size_t at = err.find("\r\n" + leadIn + "KelvaraConfig ");
    if (at == std::string::npos)
        return std::string();
    at += 2 + leadIn.size() + std::strlen("KelvaraConfig ");
    return err.substr(at, err.find("\r\n", at) - at);
}

// What a technician types at a prompt, split by the C runtime as Windows splits it: a short
// answer that names the way out, and the way out works.
void CommandLineFaults(const Programs& p) {
    Scene scene(p);
    std::string exe = scene.InstallStandIn(kProToolsFolder, "");
    Result split = Run(p.config, "set exe " + exe);
    Check(split.status == 2, "an unquoted path with spaces: status 2");
    Check(split.err == "KelvaraConfig: set exe takes one path, not 3 words\r\n"
                       "A path with spaces goes in quotes: KelvaraConfig set exe \"" +
                           exe + "\"\r\n" + kHelpLine,
          "the unquoted path: three lines (what went wrong, the command in quotes, where the "
          "help is), no usage to scroll them off the console");
    Check(!ReadSetting("Kelvara", "Program Folder").present, "nothing was stored");
    std::string quoted = SuggestedArguments(split.err, "A path with spaces goes in quotes: ");
    Result mended = Run(p.config, quoted);
    Check(mended.status == 0 && Contains(mended.out, "Kelvara starts " + exe),
          "the suggested command line stores the program: " + quoted);

    const std::pair<const char*, const char*> nearMisses[] = {
        {"set dealy 7", "KelvaraConfig: set takes delay, maximize, exe or autostart, not "
                        "\"dealy\"\r\nDid you mean: KelvaraConfig set delay 7\r\n"},
        {"shwo", "KelvaraConfig: unknown command \"shwo\"\r\nDid you mean: KelvaraConfig show\r\n"},
    };
    for (const auto& miss : nearMisses) {
        Result result = Run(p.config, miss.first);
        Check(result.status == 2 && result.err == std::string(miss.second) + kHelpLine &&
                  result.out.empty(),
              std::string(miss.first) + ": the near miss named, no usage");
        std::string meant = SuggestedArguments(result.err, "Did you mean: ");
        Check(Run(p.config, meant).status == 0, "the command meant runs: " + meant);
    }
    RegValue delay = ReadSetting("Kelvara", "Program Delay");
    Check(delay.type == REG_DWORD && delay.number == 7, "set delay 7, as suggested, stored 7");
}

// A file that is no placement: said so with its size, its bytes never shown as a window.
void RegAsPlacement(const Programs& p) {
    Scene scene(p);
    std::string ours = std::string(kWork) + "studio settings.reg";
    std::string wines = std::string(kWork) + "wine-export.reg";
    DeleteFileA(wines.c_str());
    Check(Run(p.config, "set delay 3").status == 0, "a setting to export");
    Check(Run(p.config, "export \"" + ours + "\"").status == 0, "our export");
    Check(
        Run(RegExe(), "export \"HKCU\\Software\\Quorvane Software\\Kelvara\" \"" + wines + "\" /y")
                .status == 0,
        "reg export");
    for (const std::string& file : {ours, wines}) {
        std::string size = std::to_string(ReadFileText(file).size());
        Result show = Run(p.config, "placement show \"" + file + "\"");
        Check(show.status == 0 &&
                  show.out == "File:       " + file + ", " + size +
                                  " bytes\r\nKelvara:    no placement of Kelvara's: read as "
                                  "one, its first 44 bytes give a normal rectangle no window "
                                  "can have\r\n",
              "placement show of " + file + ": its size and no placement of Kelvara's");
        Check(!Contains(show.out, "Normal:"), "no rectangle is shown for " + file);
        Result check = Run(p.config, "placement check \"" + file + "\"");
        Check(check.status == 1 &&
                  check.err == "KelvaraConfig: placement check: " + file + ": " + size +
                                   " bytes, no placement of Kelvara's: read as one, its first "
                                   "44 bytes give a normal rectangle no window can have\r\n",
              "placement check of " + file + " fails and says why");
    }
    // In Kelvara's own place: a start would still hand the first 44 bytes to Windows.
    Check(CopyFileA(ours.c_str(), kPlacementFile, FALSE) != FALSE, "the .reg file in place");
    Result check = Run(p.config, "placement check");
    Check(check.status == 1 && Contains(check.err, "no placement of Kelvara's") &&
              Contains(check.err, "with Maximize on, a start still hands them to Windows: "
                                  "capture the Pro Tools window to replace the file"),
          "placement check of C:\\ProToolsScrn.grb holding a .reg file");
    Result show = Run(p.config, "show");
    Check(show.status == 0 &&
              Contains(show.out, std::string("Placement:  ") + kPlacementFile + ": " +
                                     std::to_string(ReadFileText(ours).size()) +
                                     " bytes, no placement of Kelvara's"),
          "show's placement line says so too");
    DeleteFileA(ours.c_str());
    DeleteFileA(wines.c_str());
}

// The icon Explorer, the taskbar and a shortcut show: KelvaraConfig.exe's first, Kelvara's own.
void ConfigIcon(const Programs& p) {
    UINT icons = ExtractIconExA(p.config.c_str(), -1, nullptr, nullptr, 0);
    Check(icons >= 1, "KelvaraConfig.exe holds an icon (" + std::to_string(icons) + ")");
    HMODULE config = LoadLibraryExA(p.config.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HMODULE kelvara = LoadLibraryExA(p.kelvara.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (Check(config && kelvara, "both programs load as data")) {
        // The largest image of each first icon group, byte for byte.
        auto image = [](HMODULE module, LPCSTR group) {
            HRSRC found = FindResourceA(module, group, MAKEINTRESOURCEA(14)); // RT_GROUP_ICON
            if (!found)
                return std::string();
            const BYTE* dir = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
            if (!dir)
                return std::string();
            int id = LookupIconIdFromDirectoryEx(const_cast<BYTE*>(dir), TRUE, 256, 256, 0);
            HRSRC icon = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(3));
            if (!icon)
                return std::string();
            return std::string(static_cast<const char*>(LockResource(LoadResource(module, icon))),
                               SizeofResource(module, icon));
        };
        std::string ours = image(config, MAKEINTRESOURCEA(1));
        std::string product = image(kelvara, MAKEINTRESOURCEA(128));
        Check(!ours.empty() && ours == product, "its icon is Kelvara's (" +
                                                    std::to_string(ours.size()) + " and " +
                                                    std::to_string(product.size()) + " bytes)");
    }
    if (config)
        FreeLibrary(config);
    if (kelvara)
        FreeLibrary(kelvara);
}

// ---- placements for two desktops --------------------------------------------------------

int CountMonitors() {
    int count = 0;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR, HDC, LPRECT, LPARAM counted) CALLBACK -> BOOL {
            ++*reinterpret_cast<int*>(counted);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// The file the first case leaves for the second (the scene removes C:\ProToolsScrn.grb).
std::string KeptFile() {
    return std::string(kWork) + "two-monitors.grb";
}

// The stand-in started and put at this rectangle; its window, or null.
HWND StandInAt(Scene& scene, const RECT& at) {
    std::string exe = scene.InstallStandIn(kProToolsFolder, "x = 40\r\ny = 60");
    scene.standIn = Start(exe);
    HWND window = WaitForWindow("DigiAppWndClass", 10000);
    if (!Check(window != nullptr, "the stand-in's window appeared"))
        return nullptr;
    SetWindowPos(window, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(300);
    RECT now;
    GetWindowRect(window, &now);
    Check(SameRect(now, at), "the stand-in is at " + RectText(at) + ", not " + RectText(now));
    return window;
}

// Kelvara started with Maximize on, after the stand-in the case arranged has ended: where the
// stand-in it starts ends, its show state, the launch log's placement line of that run and the
// events KelvaraConfig log names for it.
void HandOverPlaces(const Programs& p, Scene& scene, const RECT& expected, const std::string& line,
                    const std::string& events) {
    scene.standIn.End();
    scene.InstallStandIn(kProToolsFolder, "x = 40\r\ny = 60");
    Check(Run(p.config, "set maximize on").status == 0, "set maximize on");
    scene.kelvara = Start(p.kelvara);
    if (!Check(scene.kelvara.WaitExit(40000), "Kelvara handed over and ended within 40 s"))
        return;
    HWND window = WaitForWindow("DigiAppWndClass", 2000);
    if (!Check(window != nullptr, "Kelvara started the stand-in"))
        return;
    Sleep(300);
    RECT now;
    GetWindowRect(window, &now);
    Check(SameRect(now, expected),
          "the stand-in ends at " + RectText(expected) + ", not " + RectText(now));
    Check(IsWindowVisible(window) && !IsIconic(window) && !IsZoomed(window),
          "the stand-in's window is visible, normal, neither minimised nor maximised");
    std::string log = ReadFileText(LocalAppData() + "\\Kelvara\\launch.log");
    size_t at = log.rfind("] placement: ");
    std::string logged;
    if (at != std::string::npos) {
        at += std::strlen("] placement: ");
        logged = log.substr(at, log.find("\r\n", at) - at);
    }
    Check(logged == line,
          "the launch log's placement line is \"" + line + "\", not \"" + logged + "\"");
    Result told = Run(p.config, "log");
    Check(Contains(told.out, "  events: " + events),
          "KelvaraConfig log names the run's events " + events + ":\n" + told.out);
    EndOwnerOf(window);
}

const char kTwoMonitorsRow[] = "captured on 2 monitors, 1280x1024 and 1280x1024, on the second: "
                               "normal rectangle (1500,100)-(2140,580), SW_SHOWNORMAL (1)";

void TwoMonitorsCapture(const Programs& p) {
    Scene scene(p);
    if (!Check(CountMonitors() == 2, "Wine shows " + std::to_string(CountMonitors()) +
                                         " monitors, not the two two_monitors.sh set up"))
        return;
    if (!StandInAt(scene, RECT{1500, 100, 2140, 580}))
        return;
    Result captured = Run(p.config, "capture");
    Check(captured.status == 0, "capture on the second monitor succeeded");
    Check(Contains(captured.out, "normal rectangle (1500,100)-(2140,580), SW_SHOWNORMAL (1), on 2 "
                                 "monitors, 1280x1024 and 1280x1024\r\nWrote C:\\ProToolsScrn.grb "
                                 "(324 bytes, 1 placement)."),
          "capture names both monitors and the bytes written");
    std::string file = ReadFileText(kPlacementFile);
    Check(file.size() == 324 && file.compare(44, 8, "KelvDesk") == 0,
          "the file holds the record and the two monitors (" + std::to_string(file.size()) +
              " bytes)");
    Result shown = Run(p.config, "placement show");
    Check(shown.status == 0, "placement show succeeded");
    Check(Contains(shown.out, std::string("  1  ") + kTwoMonitorsRow + " (this desktop)\r\n"),
          "show lists the placement as this desktop's");
    Check(Contains(shown.out, "This desktop: 2 monitors, 1280x1024 and 1280x1024: placement 1 was "
                              "captured on it"),
          "show names this desktop");
    Result checked = Run(p.config, "placement check");
    Check(checked.status == 0 &&
              Contains(checked.out, "Kelvara applies placement 1 of 1, captured on this desktop "
                                    "(2 monitors, 1280x1024 and 1280x1024)"),
          "check finds the placement for this desktop");
    Check(CopyFileA(kPlacementFile, KeptFile().c_str(), FALSE) != FALSE,
          "the file is kept for the one-monitor case");
    // The next start on the same two monitors puts Pro Tools back on the second.
    HandOverPlaces(p, scene, RECT{1500, 100, 2140, 580},
                   "applied 1500,100-2140,580; placement 1 of 1, captured on this desktop",
                   "3001 (handed over)");
}

void OneMonitorAfter(const Programs& p) {
    Scene scene(p);
    if (!Check(CountMonitors() == 1,
               "Wine shows " + std::to_string(CountMonitors()) + " monitors, not one"))
        return;
    if (!Check(CopyFileA(KeptFile().c_str(), kPlacementFile, FALSE) != FALSE,
               "the two-monitor case left its file"))
        return;
    Result checked = Run(p.config, "placement check");
    Check(checked.status == 1, "check fails with no placement for one monitor");
    Check(Contains(checked.err, "none of its 1 placement was captured on this desktop (1 monitor, "
                                "1280x1024): a start adapts one to it"),
          "check says no placement is this desktop's");
    Result shown = Run(p.config, "placement show");
    Check(Contains(shown.out, "This desktop: 1 monitor, 1280x1024: no placement was captured on "
                              "it, so a start adapts one to it"),
          "show says no placement is this desktop's");
    // The second monitor is off: the next start puts Pro Tools on the primary, inside its work
    // area, and says that it adapted the placement.
    HandOverPlaces(p, scene, RECT{640, 100, 1280, 580},
                   "applied 640,100-1280,580; placement 1 of 1; adapted: captured on 2 monitors, "
                   "1280x1024 and 1280x1024, Pro Tools on monitor 2; found 1 monitor, 1280x1024; "
                   "placed on monitor 1 (1280x1024, primary), since the monitor it was captured on "
                   "is not there",
                   "2004 (placement adapted to this desktop), 3001 (handed over)");

    if (!StandInAt(scene, RECT{200, 150, 840, 630}))
        return;
    Result captured = Run(p.config, "capture");
    Check(captured.status == 0 &&
              Contains(captured.out, "Wrote C:\\ProToolsScrn.grb (484 bytes, 2 placements)."),
          "a capture on one monitor adds a second placement");
    shown = Run(p.config, "placement show");
    Check(Contains(shown.out, "  1  captured on 1 monitor, 1280x1024: normal rectangle "
                              "(200,150)-(840,630), SW_SHOWNORMAL (1) (this desktop)\r\n  2  " +
                                  std::string(kTwoMonitorsRow) + "\r\n"),
          "show lists both, newest first, this desktop's marked");
    checked = Run(p.config, "placement check");
    Check(checked.status == 0 && Contains(checked.out, "Kelvara applies placement 1 of 2"),
          "check finds the new placement");
    // Each desktop has a placement of its own now: a start on this one applies the one captured
    // here, as it is, with nothing to warn of.
    HandOverPlaces(p, scene, RECT{200, 150, 840, 630},
                   "applied 200,150-840,630; placement 1 of 2, captured on this desktop",
                   "3001 (handed over)");
    std::string file = ReadFileText(kPlacementFile);
    RECT first;
    std::memcpy(&first, file.data() + 28, sizeof first);
    Check(SameRect(first, RECT{200, 150, 840, 630}),
          "the file's first record is the newest capture's, " + RectText(first));

    Result removed = Run(p.config, "placement remove 2");
    Check(removed.status == 0 &&
              Contains(removed.out, std::string("Removed placement 2, ") + kTwoMonitorsRow),
          "remove names the two-monitor placement");
    file = ReadFileText(kPlacementFile);
    Check(file.size() == 220,
          "one placement on one monitor is left (" + std::to_string(file.size()) + " bytes)");
    DeleteFileA(KeptFile().c_str());
}

// ---- a copy whose string-table entries are all marked -------------------------------------

// The refusals already worded in the string table, from a copy whose entries are all marked:
// the sentence is one marked entry with its inserts (the character, the code page) inside it.
struct MarkedRefusalRow {
    const char* what;
    std::wstring character;
    const char* sentence; // the marked entry's beginning, the insert in place
};

void MarkedNearMiss(const Programs& p) {
    Scene scene(p);
    if (GetACP() != 1252) {
        Note("the ANSI code page is " + std::to_string(GetACP()) + ", not 1252");
        return;
    }
    const MarkedRefusalRow rows[] = {
        {"omega", L"\u03A9",
         "[[the command line holds U+03A9, which the ANSI code page (1252) that Kelvara reads its "
         "settings in cannot hold exactly; "},
        {"a lone surrogate", std::wstring(1, static_cast<wchar_t>(0xD800)),
         "[[the command line holds U+D800, half of a UTF-16 pair without its other half, "},
    };
    for (const MarkedRefusalRow& row : rows) {
        Result refused = RunWide(p.config, L"set exe \"" + Widened(kWork) + L"Studio " +
                                               row.character + L"\\ProTools.exe\"");
        Check(refused.status == 1, std::string(row.what) + ": set exe ended with status 1");
        size_t at = refused.err.find(row.sentence);
        Check(at != std::string::npos,
              std::string(row.what) +
                  ": the refusal is the marked entry with its inserts: " + refused.err);
        Check(at != std::string::npos &&
                  refused.err.find("Nothing was changed.]]", at) != std::string::npos,
              std::string(row.what) + ": the mark closes after the whole sentence");
        Check(!ReadSetting("Kelvara", "Program Folder").present &&
                  !ReadSetting("Kelvara", "Program Executable").present,
              std::string(row.what) + ": nothing stored");
    }
}

// One command of the marked copy and what it must print: every line of the stream that shows
// the answer marked, and the other stream empty.
struct MarkedOutputRow {
    const char* name;
    std::wstring arguments;
    DWORD status;
    bool onError; // the answer goes to standard error
};

const MarkedOutputRow kMarkedOutputs[] = {
    {"marked_help", L"--help", 0, false},
    {"marked_show", L"show", 0, false},
    {"marked_refused", L"set exe \"C:\\Studio \u03A9\\ProTools.exe\"", 1, true},
    {"marked_usage_error", L"set delay 51", 2, true},
    {"marked_log", L"log --runs 2", 0, false},
    {"marked_set_delay", L"set delay 5", 0, false},
    {"marked_find", L"find", 0, false},
    {"marked_export", L"export C:\\kelvara-config-e2e\\marked.reg", 0, false},
    {"marked_import_missing", L"import C:\\kelvara-config-e2e\\missing.reg", 1, true},
    {"marked_capture_refused", L"capture", 1, true},
};

// The lines of a text, without their line ends, the empty ones left out.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find("\r\n", from);
        if (end == std::string::npos)
            end = text.size();
        if (end > from)
            lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

const MarkedOutputRow* MarkedOutputNamed(const std::string& name) {
    for (const MarkedOutputRow& row : kMarkedOutputs)
        if (name == row.name)
            return &row;
    return nullptr;
}

void MarkedOutput(const Programs& p, const MarkedOutputRow& row) {
    Scene scene(p);
    KeptLaunchLog kept;
    // The log's lines are the launch log's own words, the same in every language: printed as
    // they are, each a line of its own.
    std::vector<std::string> inserts;
    if (row.arguments.rfind(L"log", 0) == 0) {
        WriteFile(kept.Path(), TwoRunLog());
        inserts = LinesOf(TwoRunLog());
    }
    Result result = RunWide(p.config, row.arguments);
    Check(result.status == row.status, std::string(row.name) + ": status " +
                                           std::to_string(row.status) + ", not " +
                                           std::to_string(result.status));
    const std::string& shown = row.onError ? result.err : result.out;
    const std::string& other = row.onError ? result.out : result.err;
    std::string unmarked = DescribeUnmarked(shown, inserts);
    Check(unmarked.empty(),
          std::string(row.name) + ": every line from the string table; " + unmarked);
    Check(other.empty(), std::string(row.name) + ": nothing on the other stream: " + other);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: config_e2e <case> <KelvaraConfig> <Kelvara> <stand-in> "
                             "[folder]\n");
        return 2;
    }
    Programs p{WindowsPath(argv[2]), WindowsPath(argv[3]), WindowsPath(argv[4])};
    std::string name = argv[1];
    if (name == "capture_then_kelvara")
        CaptureThenKelvara(p);
    else if (name == "export_wipe_import")
        ExportWipeImport(p);
    else if (name == "read_only_file")
        ReadOnlyFile(p);
    else if (name == "denied_folder" && argc > 5)
        DeniedFolder(p, argv[5]);
    else if (name == "capture_minimised")
        CaptureMinimised(p);
    else if (name == "capture_no_pro_tools")
        CaptureNoProTools(p);
    else if (name == "capture_app")
        CaptureApp(p);
    else if (name == "usage")
        Usage(p);
    else if (name == "reg_export_imports")
        RegExportImports(p);
    else if (name == "export_reg_imports")
        ExportRegImports(p);
    else if (name == "import_refused_keeps")
        ImportRefusedKeeps(p);
    else if (name == "import_hostile_refused")
        ImportHostileRefused(p);
    else if (name == "log_summary")
        LogSummary(p);
    else if (name == "large_log")
        LargeLog(p);
    else if (name == "autostart_on_off")
        AutostartOnOff(p);
    else if (name == "autostart_stale")
        AutostartStale(p);
    else if (name == "policy_refuses_set")
        PolicyRefusesSet(p);
    else if (name == "find_then_kelvara")
        FindThenKelvara(p);
    else if (name == "command_line_faults")
        CommandLineFaults(p);
    else if (name == "reg_as_placement")
        RegAsPlacement(p);
    else if (name == "config_icon")
        ConfigIcon(p);
    else if (name == "near_miss_refused")
        NearMissRefused(p);
    else if (name == "console_characters")
        ConsoleCharacters(p);
    else if (name == "marked_near_miss")
        MarkedNearMiss(p);
    else if (const MarkedOutputRow* row = MarkedOutputNamed(name))
        MarkedOutput(p, *row);
    else if (name == "two_monitors_capture")
        TwoMonitorsCapture(p);
    else if (name == "one_monitor_after")
        OneMonitorAfter(p);
    else {
        std::fprintf(stderr, "unknown case %s\n", name.c_str());
        return 2;
    }
    std::printf("%s: %s\n", name.c_str(), g_failures ? "FAILED" : "passed");
    return g_failures ? 1 : 0;
}
