// KelvaraConfig end to end under Wine, with the real Kelvara.exe and the stand-in Pro Tools:
//   capture_then_kelvara  capture the moved stand-in, then Kelvara with Maximize on puts it there
//   export_wipe_import    export, wipe the settings, import: Kelvara starts the same program and
//                         counts the same delay
//   read_only_file        capture over a read-only placement file: a clear message, file kept
//   denied_folder FOLDER  capture --to a file in a folder where nothing may be created (the test
//                         script makes it so): a clear message, the old file there kept
//   usage                 a wrong command line: status 2 and the usage, on the real streams
//
// usage: config_e2e.exe <case> <KelvaraConfig.exe> <Kelvara.exe> <stand-in.exe> [FOLDER]
// Prints "FAIL: ..." for each failed check; exit status 0 only when every check passed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/testsupport/files.h"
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

void fail(const std::string& what) {
    ++g_failures;
    std::printf("FAIL: %s\n", what.c_str());
    std::fflush(stdout);
}

void note(const std::string& what) {
    std::printf("  %s\n", what.c_str());
    std::fflush(stdout);
}

bool check(bool ok, const std::string& what) {
    if (!ok)
        fail(what);
    return ok;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    return check(writeFileBytes(path, bytes.data(), bytes.size()), "cannot write " + path);
}

// Files in the folder whose name starts with prefix (a temporary left behind would show here).
std::vector<std::string> filesStartingWith(const std::string& folder, const std::string& prefix) {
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

std::string join(const std::vector<std::string>& names) {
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

HANDLE inheritable(const std::string& path, bool write) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, 0, nullptr);
}

// Runs a console program to its end with its standard output and error in files.
Result run(const std::string& exe, const std::string& arguments) {
    Result result;
    std::string outPath = std::string(kWork) + "out.txt";
    std::string errPath = std::string(kWork) + "err.txt";
    HANDLE in = inheritable("NUL", false);
    HANDLE out = inheritable(outPath, true);
    HANDLE err = inheritable(errPath, true);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in;
    si.hStdOutput = out;
    si.hStdError = err;
    PROCESS_INFORMATION pi = {};
    std::string line = "\"" + exe + "\" " + arguments;
    if (CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, kWork, &si,
                       &pi)) {
        if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0)
            fail("KelvaraConfig " + arguments + " did not end within 30 s");
        GetExitCodeProcess(pi.hProcess, &result.status);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    } else {
        fail("cannot start " + exe);
    }
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    result.out = readFileText(outPath);
    result.err = readFileText(errPath);
    note("KelvaraConfig " + arguments + " -> " + std::to_string(result.status) + "\n" + result.out +
         result.err);
    return result;
}

HWND waitForWindow(const char* wndClass, int ms) {
    for (int waited = 0; waited < ms; waited += 20) {
        if (HWND window = findVisibleWindow(wndClass))
            return window;
        Sleep(20);
    }
    return nullptr;
}

// "(l,t)-(r,b)", as KelvaraConfig writes a rectangle.
std::string rectText(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

Process start(const std::string& exe) {
    Process process = startProcess(exe);
    check(process.started(), "cannot start " + exe);
    return process;
}

// Ends the stand-in that owns this window (Kelvara started it, so the case has no handle).
void endOwnerOf(HWND window) {
    if (window)
        endProcess(processOf(window));
}

// ---- the scene of one case ---------------------------------------------------------------

// Installs the stand-in as Pro Tools, clears what earlier cases may have left, and undoes it all.
class Scene {
public:
    explicit Scene(const Programs& programs) : programs_(programs) { clear(); }
    ~Scene() {
        standIn.end();
        standIn.close();
        kelvara.end();
        kelvara.close();
        clear();
    }

    std::string installStandIn(const std::string& folder, const std::string& ini) {
        for (size_t i = 3; i < folder.size(); ++i)
            if (folder[i] == '\\')
                CreateDirectoryA(folder.substr(0, i).c_str(), nullptr);
        std::string exe = folder + "ProTools.exe";
        check(CopyFileA(programs_.standIn.c_str(), exe.c_str(), FALSE) != FALSE,
              "cannot copy the stand-in to " + exe);
        writeFile(exe + ".ini", ini + "\r\nstart_log = " + kWork + "starts.log\r\n");
        installed_.push_back(exe);
        installed_.push_back(exe + ".ini");
        return exe;
    }

    Process standIn;
    Process kelvara;

private:
    void clear() {
        for (const std::string& path : installed_)
            DeleteFileA(path.c_str());
        installed_.clear();
        SetFileAttributesA(kPlacementFile, FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(kPlacementFile);
        for (const std::string& name : filesStartingWith("C:\\", "ProToolsScrn.grb."))
            DeleteFileA((std::string("C:\\") + name).c_str());
        resetSettings("Kelvara");
        DeleteFileA((std::string(kWork) + "starts.log").c_str());
        CreateDirectoryA(kWork, nullptr);
    }

    const Programs& programs_;
    std::vector<std::string> installed_;
};

int startsLogged() {
    return static_cast<int>(readStartLog(std::string(kWork) + "starts.log").size());
}

// ---- cases ------------------------------------------------------------------------------

void captureThenKelvara(const Programs& p) {
    Scene scene(p);
    std::string exe = scene.installStandIn(kProToolsFolder, "x = 40\r\ny = 60");
    scene.standIn = start(exe);
    HWND window = waitForWindow("DigiAppWndClass", 10000);
    if (!check(window != nullptr, "the stand-in's window appeared"))
        return;
    // The studio arranges Pro Tools: moved and resized.
    SetWindowPos(window, nullptr, 210, 170, 520, 380, SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(300);
    RECT arranged;
    GetWindowRect(window, &arranged);
    note("arranged at " + rectText(arranged));

    Result captured = run(p.config, "capture");
    check(captured.status == 0, "capture succeeded");
    check(contains(captured.out, "normal rectangle " + rectText(arranged)),
          "capture reported the arranged rectangle");
    std::string file = readFileText(kPlacementFile);
    if (check(file.size() == 44,
              "the placement file has 44 bytes, not " + std::to_string(file.size()))) {
        RECT stored;
        std::memcpy(&stored, file.data() + 28, sizeof stored);
        check(sameRect(stored, arranged),
              "stored " + rectText(stored) + " is the arranged " + rectText(arranged));
    }
    check(filesStartingWith("C:\\", "ProToolsScrn.grb.").empty(), "no temporary file is left");
    check(run(p.config, "placement check").status == 0, "placement check accepts the file");

    scene.standIn.end();
    check(run(p.config, "set maximize on").status == 0, "set maximize on");
    scene.kelvara = start(p.kelvara);
    if (!check(scene.kelvara.waitExit(40000), "Kelvara handed over and ended within 40 s"))
        return;
    window = waitForWindow("DigiAppWndClass", 2000);
    if (!check(window != nullptr, "Kelvara started the stand-in"))
        return;
    Sleep(300);
    RECT now;
    GetWindowRect(window, &now);
    check(sameRect(now, arranged),
          "the stand-in ends at the captured " + rectText(arranged) + ", not " + rectText(now));
    endOwnerOf(window);
}

void exportWipeImport(const Programs& p) {
    Scene scene(p);
    std::string folder = std::string(kWork) + "Avid Pro Tools\\";
    std::string exe = scene.installStandIn(folder, "");
    check(run(p.config, "set exe \"" + exe + "\"").status == 0, "set exe");
    check(run(p.config, "set delay 2").status == 0, "set delay 2");
    std::string exported = std::string(kWork) + "studio.reg";
    check(run(p.config, "export \"" + exported + "\"").status == 0, "export to a file");
    check(run(p.config, "export").out == readFileText(exported),
          "export to standard output writes the same text as to a file");

    check(resetSettings("Kelvara") && !settingsExist("Kelvara"), "the settings were wiped");
    Result imported = run(p.config, "import \"" + exported + "\"");
    check(imported.status == 0, "import succeeded");
    RegValue value = readSetting("Kelvara", "Program Folder");
    check(value.type == REG_SZ && value.text == folder,
          "Program Folder is back: " + describeSetting(value));
    value = readSetting("Kelvara", "Program Executable");
    check(value.type == REG_SZ && value.text == "ProTools.exe",
          "Program Executable is back: " + describeSetting(value));
    value = readSetting("Kelvara", "Program Delay");
    check(value.type == REG_DWORD && value.number == 2,
          "Program Delay is back as 2: " + describeSetting(value));

    // Kelvara starts that stand-in and counts the same delay down.
    scene.kelvara = start(p.kelvara);
    std::vector<std::string> captions;
    for (int waited = 0; waited < 15000; waited += 20) {
        if (!scene.kelvara.running())
            break;
        HWND dialog = FindWindowA("#32770", nullptr);
        char text[256] = "";
        if (dialog && GetWindowTextA(dialog, text, sizeof text) &&
            (captions.empty() || captions.back() != text))
            captions.push_back(text);
        Sleep(20);
    }
    note("Kelvara's captions: " + join(captions));
    bool countedTwo = false;
    bool countedMore = false;
    for (const std::string& caption : captions) {
        countedTwo = countedTwo || caption == "Kelvara - 2";
        countedMore = countedMore || caption == "Kelvara - 3";
    }
    check(countedTwo && !countedMore, "Kelvara counted down from 2");
    check(startsLogged() == 1, "the imported executable was started once, not " +
                                   std::to_string(startsLogged()) + " times");
    endOwnerOf(waitForWindow("DigiAppWndClass", 5000));
}

// A running stand-in to capture, and an old file at target that must survive.
void refusedCapture(const Programs& p, const std::string& target, const std::string& arguments,
                    const char* reason, void (*prepare)()) {
    Scene scene(p);
    if (prepare)
        prepare();
    std::string exe = scene.installStandIn(kProToolsFolder, "");
    scene.standIn = start(exe);
    check(waitForWindow("DigiAppWndClass", 10000) != nullptr, "the stand-in's window appeared");
    std::string before = readFileText(target);
    check(before.size() == 44, "the old file is there before the capture");
    Result result = run(p.config, arguments);
    check(result.status == 1, "capture failed with status 1");
    check(result.out.empty(), "nothing on standard output");
    check(std::count(result.err.begin(), result.err.end(), '\n') == 1,
          "one line on standard error");
    check(contains(result.err, "KelvaraConfig: capture: cannot write " + target + ": " + reason),
          std::string("standard error says why: ") + reason);
    check(readFileText(target) == before, "the old file is unchanged");
    std::string folder = target.substr(0, target.find_last_of('\\') + 1);
    std::string name = target.substr(target.find_last_of('\\') + 1);
    check(filesStartingWith(folder, name + ".").empty(),
          "no temporary file is left: " + join(filesStartingWith(folder, name + ".")));
}

void readOnlyFile(const Programs& p) {
    refusedCapture(p, kPlacementFile, "capture",
                   "the file is read-only; clear its read-only attribute first", [] {
                       writeFile(kPlacementFile, std::string(44, '\x07'));
                       SetFileAttributesA(kPlacementFile, FILE_ATTRIBUTE_READONLY);
                   });
}

void deniedFolder(const Programs& p, const std::string& folder) {
    std::string target = windowsPath(folder) + "\\ProToolsScrn.grb";
    refusedCapture(p, target, "capture --to \"" + target + "\"",
                   "access is denied; run KelvaraConfig as administrator", nullptr);
}

void usage(const Programs& p) {
    Scene scene(p);
    Result result = run(p.config, "set delay 51");
    check(result.status == 2, "status 2");
    check(result.err.rfind("KelvaraConfig: set delay: \"51\" is not a delay: give a whole number "
                           "of seconds from 0 to 50\r\n\r\nUsage: KelvaraConfig",
                           0) == 0,
          "the complaint, then the usage, with Windows line ends");
    check(result.out.empty(), "nothing on standard output");
    result = run(p.config, "help");
    check(result.status == 0 && result.out.rfind("Usage: KelvaraConfig", 0) == 0,
          "help prints the usage on standard output");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: config_e2e <case> <KelvaraConfig> <Kelvara> <stand-in> "
                             "[folder]\n");
        return 2;
    }
    Programs p{windowsPath(argv[2]), windowsPath(argv[3]), windowsPath(argv[4])};
    std::string name = argv[1];
    if (name == "capture_then_kelvara")
        captureThenKelvara(p);
    else if (name == "export_wipe_import")
        exportWipeImport(p);
    else if (name == "read_only_file")
        readOnlyFile(p);
    else if (name == "denied_folder" && argc > 5)
        deniedFolder(p, argv[5]);
    else if (name == "usage")
        usage(p);
    else {
        std::fprintf(stderr, "unknown case %s\n", name.c_str());
        return 2;
    }
    std::printf("%s: %s\n", name.c_str(), g_failures ? "FAILED" : "passed");
    return g_failures ? 1 : 0;
}
