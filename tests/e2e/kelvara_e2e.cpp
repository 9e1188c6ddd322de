// kelvara_e2e: runs Kelvara.exe under Wine the way a user meets it and checks what the user
// sees: its windows, captions and texts, the programs it starts, the settings it leaves.
//
// usage: kelvara_e2e.exe <case> <Kelvara.exe> <stand-in.exe> [hold ms]
//        kelvara_e2e.exe --list
// Paths may use slashes (Z:/work/build/Kelvara.exe). Each case prepares its own settings,
// files and processes and removes them when it ends, so cases can run in any order. The
// exit code is 0 when every check of the case held, 1 when one failed, 2 on bad usage.
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace e2e;

namespace {

// ---- what Kelvara shows -----------------------------------------------------------------

const char kPrompt[] = "Kelvara needs you to indicate which\n\nversion of Pro Tools to launch "
                       "and where it's installed\n\nHit ESCAPE to quit";
const char kLaunching[] =
    "\nKelvara is launching Pro Tools\n\nThis application will close on it's own";
const char kUndefined[] = " [Undefined]";
const char kAlreadyRunning[] = "Pro Tools is already running ";
const char kWaiting[] = "Kelvara - Waiting to maximize";
const char kTitle[] = "Kelvara";

const char kDigiApp[] = "DigiAppWndClass";
const char kLeMain[] = "ProToolsMainWndClass";
const char kDigiDialog[] = "DigiDialogClass";

const int IDC_MESSAGE = 1000;
const int IDC_VERSION = 1001;
const int IDC_BROWSE = 1003;
const int IDC_PATH = 1004;
const int kFileNameField = 0x47c; // the file name box of the platform's open-file dialog

const char* const kRows[] = {"Pro Tools", "Pro Tools LE"};

// Slack for timings: a timer tick comes no earlier than its interval, and later when Wine or
// the machine is busy; the driver looks every 20 ms.
const double kEarly = 500;
const double kLate = 1500;

// The class of the stand-in's main window under a file name (the stand-in's own rule).
const char* standInClass(const std::string& fileName) {
    return lstrcmpiA(fileName.c_str(), "ProTools.exe") == 0 ? kDigiApp : kLeMain;
}

// ---- a running Kelvara ------------------------------------------------------------------

struct Kelvara {
    Process process;
    std::string app; // its application name: its file name without extension
    double started = 0;
    HWND dialog = nullptr;
    double dialogSeen = -1;
    std::vector<HWND> windowsBefore; // top-level windows of every process before its start
};

Kelvara startKelvara(Scene& scene, const std::string& exe) {
    Kelvara k;
    std::string name = fileNameOf(exe);
    k.app = name.substr(0, name.find_last_of('.'));
    k.windowsBefore = topLevelWindows(0);
    k.started = nowMs();
    k.process = scene.start(exe);
    return k;
}

std::string describeWindows(DWORD pid) {
    std::string out;
    for (HWND hwnd : topLevelWindows(pid)) {
        if (!IsWindowVisible(hwnd) && className(hwnd) != "#32770")
            continue;
        out += out.empty() ? "" : ", ";
        out += className(hwnd) + " " + quoted(caption(hwnd));
        HWND text = GetDlgItem(hwnd, 0xFFFF);
        if (text && !GetDlgItem(hwnd, IDC_VERSION))
            out += " saying " + quoted(caption(text));
    }
    return out.empty() ? "none" : out;
}

std::string describeWindow(HWND hwnd) {
    std::string out = className(hwnd) + " " + quoted(caption(hwnd));
    HWND text = GetDlgItem(hwnd, 0xFFFF);
    if (text)
        out += " saying " + quoted(caption(text));
    return out + " of process " + std::to_string(processOf(hwnd));
}

bool isLauncherDialog(HWND hwnd, DWORD pid) {
    return className(hwnd) == "#32770" && processOf(hwnd) == pid && !GetWindow(hwnd, GW_OWNER) &&
           GetDlgItem(hwnd, IDC_VERSION);
}

// Visible top-level windows that came up since Kelvara started, other than its launcher dialog:
// "#32770" windows of any process (a message box, a system error dialog, a crash report) and,
// with anyVisible, every other window too. Each is recorded once, as it looked when first seen.
void lookForStrays(const Kelvara& k, bool anyVisible, std::vector<HWND>& seen,
                   std::vector<std::string>& strays) {
    auto among = [](const std::vector<HWND>& list, HWND hwnd) {
        for (HWND h : list)
            if (h == hwnd)
                return true;
        return false;
    };
    for (HWND hwnd : topLevelWindows(0)) {
        if (!IsWindowVisible(hwnd) || among(k.windowsBefore, hwnd) || among(seen, hwnd) ||
            isLauncherDialog(hwnd, k.process.pid))
            continue;
        if (!anyVisible && className(hwnd) != "#32770")
            continue;
        seen.push_back(hwnd);
        strays.push_back(describeWindow(hwnd));
    }
}

void checkNoStrays(const std::vector<std::string>& strays) {
    for (const std::string& stray : strays)
        fail("a window came up besides Kelvara's dialog: %s", stray.c_str());
}

// Kelvara ends with 0 however its dialog closes; a crash ends it with an exception code.
void expectCleanExit(const Kelvara& k) {
    DWORD code = STILL_ACTIVE;
    if (!GetExitCodeProcess(k.process.handle, &code) || code != 0)
        fail("%s ended with exit code 0x%lx, expected 0", k.app.c_str(),
             static_cast<unsigned long>(code));
}

// Top-level dialogs ("#32770": the launcher, message boxes, file dialogs, the About box) of a
// process. Its other top-level windows (the list's drop-down part, input method windows) are
// not counted.
long long dialogCount(DWORD pid) {
    long long n = 0;
    for (HWND hwnd : topLevelWindows(pid))
        n += className(hwnd) == "#32770";
    return n;
}

// Waits for the launcher dialog; fails when the process ends or shows a message box instead.
bool waitDialog(Kelvara& k, int timeoutMs = 10000) {
    if (!k.process.pid)
        return false;
    HWND box = nullptr;
    bool found = waitUntil(
        [&] {
            k.dialog = findLauncherDialog(k.process.pid);
            box = findMessageBox(k.process.pid);
            return k.dialog || box || !k.process.running();
        },
        timeoutMs);
    if (k.dialog) {
        k.dialogSeen = nowMs();
        return true;
    }
    DWORD code = 0;
    GetExitCodeProcess(k.process.handle, &code);
    if (box)
        fail("%s showed a message box instead of its dialog: caption %s, text %s", k.app.c_str(),
             quoted(caption(box)).c_str(), quoted(caption(GetDlgItem(box, 0xFFFF))).c_str());
    else if (found)
        fail("%s ended (exit code 0x%lx) without showing its dialog", k.app.c_str(),
             static_cast<unsigned long>(code));
    else
        fail("%s showed no dialog within %d ms; its windows: %s", k.app.c_str(), timeoutMs,
             describeWindows(k.process.pid).c_str());
    return false;
}

// Waits for the setup prompt (the path line " [Undefined]").
bool waitPrompt(Kelvara& k, int timeoutMs = 5000) {
    HWND path = GetDlgItem(k.dialog, IDC_PATH);
    if (waitUntil([&] { return caption(path) == kUndefined; }, timeoutMs))
        return true;
    fail("no setup prompt within %d ms: path line %s, message %s", timeoutMs,
         quoted(caption(path)).c_str(), quoted(caption(GetDlgItem(k.dialog, IDC_MESSAGE))).c_str());
    return false;
}

// Checks the whole prompt: texts, the row shown, the list usable and "Browse..." shown.
void checkPrompt(HWND dialog, int row) {
    expectText("prompt message", kPrompt, caption(GetDlgItem(dialog, IDC_MESSAGE)));
    expectText("prompt path line", kUndefined, caption(GetDlgItem(dialog, IDC_PATH)));
    HWND list = GetDlgItem(dialog, IDC_VERSION);
    expectNumber("row selected in the edition list at the prompt", row, comboSelection(list));
    expectTrue("the edition list is enabled at the prompt", IsWindowEnabled(list));
    expectTrue("\"Browse...\" is shown at the prompt",
               IsWindowVisible(GetDlgItem(dialog, IDC_BROWSE)));
}

// Expects the process to end within timeoutMs, e.g. after Escape.
bool expectExit(const Kelvara& k, int timeoutMs, const char* after) {
    double t0 = nowMs();
    if (k.process.waitExit(timeoutMs)) {
        note("%s ended %.0f ms after %s", k.app.c_str(), nowMs() - t0, after);
        return true;
    }
    fail("%s still runs %d ms after %s; its windows: %s", k.app.c_str(), timeoutMs, after,
         describeWindows(k.process.pid).c_str());
    return false;
}

void escapeAndExpectExit(const Kelvara& k) {
    pressKey(k.dialog, VK_ESCAPE);
    expectExit(k, 3000, "Escape");
}

// ---- watching a launch ------------------------------------------------------------------

struct Caption {
    double at;
    std::string text;
};

struct Timeline {
    std::vector<Caption> captions; // every change of the dialog's caption, in order
    HWND main = nullptr;           // the stand-in's main window, once seen
    double mainSeen = -1;
    double mainGone = -1; // when that window was destroyed
    RECT mainFirstRect = {};
    double digiDialogSeen = -1;
    double digiDialogGone = -1;
    double exited = -1;
    // The launching look, read a little after its message appeared.
    double launchingSeen = -1;
    bool snapshot = false;
    std::string launchPath;
    int launchRow = -2;
    bool listEnabled = true;
    bool browseVisible = true;
    // Dialogs of any process that came up besides the launcher (see lookForStrays).
    std::vector<HWND> strayHandles;
    std::vector<std::string> strays;
};

struct Count {
    double at;
    long value;
};

// Follows Kelvara's dialog every 20 ms until the process ends, stop() says so, or timeoutMs
// has passed since the call.
Timeline watch(const Kelvara& k, const char* mainClass, int timeoutMs,
               const std::function<bool(const Timeline&)>& stop = nullptr) {
    Timeline t;
    double end = nowMs() + timeoutMs;
    HWND message = GetDlgItem(k.dialog, IDC_MESSAGE);
    for (;;) {
        double now = nowMs();
        if (IsWindow(k.dialog)) {
            std::string text = caption(k.dialog);
            if (t.captions.empty() || t.captions.back().text != text)
                t.captions.push_back({now, text});
            if (t.launchingSeen < 0 && caption(message) == kLaunching)
                t.launchingSeen = now;
            if (t.launchingSeen >= 0 && !t.snapshot && now - t.launchingSeen >= 200) {
                t.snapshot = true;
                t.launchPath = caption(GetDlgItem(k.dialog, IDC_PATH));
                HWND list = GetDlgItem(k.dialog, IDC_VERSION);
                t.launchRow = comboSelection(list);
                t.listEnabled = IsWindowEnabled(list);
                t.browseVisible = IsWindowVisible(GetDlgItem(k.dialog, IDC_BROWSE));
            }
        }
        if (mainClass && !t.main) {
            HWND main = findVisibleWindow(mainClass);
            if (main) {
                t.main = main;
                t.mainSeen = now;
                GetWindowRect(main, &t.mainFirstRect);
            }
        }
        if (t.main && t.mainGone < 0 && !IsWindow(t.main))
            t.mainGone = now;
        lookForStrays(k, false, t.strayHandles, t.strays);
        HWND digiDialog = FindWindowA(kDigiDialog, nullptr);
        if (digiDialog && t.digiDialogSeen < 0)
            t.digiDialogSeen = now;
        if (!digiDialog && t.digiDialogSeen >= 0 && t.digiDialogGone < 0)
            t.digiDialogGone = now;
        if (stop && stop(t))
            break;
        if (now >= end)
            break;
        if (k.process.waitExit(20)) {
            t.exited = nowMs();
            break;
        }
    }
    return t;
}

// The captions of the form "Kelvara - <number>", in order; any caption that is neither that,
// the plain title nor the waiting caption is a failure.
std::vector<Count> countsOf(const Timeline& t) {
    std::vector<Count> counts;
    const std::string prefix = std::string(kTitle) + " - ";
    for (const Caption& c : t.captions) {
        if (c.text == kTitle || c.text == kWaiting)
            continue;
        // A window being destroyed may answer with no text for a moment before it goes.
        if (c.text.empty() && &c == &t.captions.back() && t.exited >= 0)
            continue;
        const char* digits = c.text.c_str() + prefix.size();
        char* endOfNumber = nullptr;
        long value = c.text.compare(0, prefix.size(), prefix) == 0
                         ? std::strtol(digits, &endOfNumber, 10)
                         : 0;
        if (!endOfNumber || endOfNumber == digits || *endOfNumber)
            fail("unexpected caption %s", quoted(c.text).c_str());
        else
            counts.push_back({c.at, value});
    }
    return counts;
}

std::string listCounts(const std::vector<Count>& counts) {
    std::string out;
    for (const Count& c : counts)
        out += (out.empty() ? "" : ", ") + std::to_string(c.value);
    return "[" + out + "]";
}

bool seenCaption(const Timeline& t, const std::string& text) {
    for (const Caption& c : t.captions)
        if (c.text == text)
            return true;
    return false;
}

double firstSeen(const Timeline& t, const std::string& text) {
    for (const Caption& c : t.captions)
        if (c.text == text)
            return c.at;
    return -1;
}

// Counts must step by `step` and come about one second apart, the first about one second
// after the launch.
void checkCountTicks(const std::vector<Count>& counts, double launchAt, int step) {
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i == 0) {
            expectBetween("first counting caption after the launch", 1000 - kEarly, 1000 + kLate,
                          counts[0].at - launchAt);
            continue;
        }
        expectNumber("caption count after " + std::to_string(counts[i - 1].value),
                     counts[i - 1].value + step, counts[i].value);
        expectBetween("time between the captions " + std::to_string(counts[i - 1].value) + " and " +
                          std::to_string(counts[i].value),
                      1000 - kEarly, 1000 + kLate, counts[i].at - counts[i - 1].at);
    }
}

void checkLaunchingLook(const Timeline& t, const std::string& fullPath, int row) {
    if (!expectTrue("the launching message " + quoted(kLaunching) + " appeared", t.snapshot))
        return;
    expectText("path line while launching", fullPath, t.launchPath);
    expectNumber("row shown while launching", row, t.launchRow);
    expectTrue("the edition list is disabled while launching", !t.listEnabled);
    expectTrue("\"Browse...\" is hidden while launching", !t.browseVisible);
}

// The stand-in processes started under a name: exactly `expected` of them, still running.
void checkStandInStarts(const Scene& scene, const std::string& name, size_t expected) {
    std::vector<DWORD> pids = scene.standInStarts(name);
    if (!expectNumber("starts of " + name, static_cast<long long>(expected),
                      static_cast<long long>(pids.size())))
        return;
    for (DWORD pid : pids)
        expectTrue(name + " (pid " + std::to_string(pid) + ") still runs after Kelvara ended",
                   processAlive(pid));
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string showRect(const RECT& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

// ---- cases: refusing a second Pro Tools -------------------------------------------------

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

void runRefusal(const Options& options, const RefusalRow& row) {
    Scene scene(options, row.name);
    if (row.storedExe)
        writeSettingText("Kelvara", "Program Executable", row.storedExe);
    Process proTools = scene.start(scene.installStandIn(scene.folder(), row.running));
    const char* cls = standInClass(row.running);
    if (!waitUntil(
            [&] {
                HWND h = findVisibleWindow(cls);
                return h && processOf(h) == proTools.pid;
            },
            8000)) {
        fail("the stand-in %s showed no %s window", row.running, cls);
        return;
    }

    Kelvara k = startKelvara(scene, options.kelvara);
    if (!row.refused) {
        if (!waitDialog(k) || !waitPrompt(k))
            return;
        expectTrue("no message box besides the dialog", !findMessageBox(k.process.pid));
        escapeAndExpectExit(k);
        return;
    }

    HWND box = nullptr;
    HWND dialog = nullptr;
    waitUntil(
        [&] {
            box = findMessageBox(k.process.pid);
            dialog = findLauncherDialog(k.process.pid);
            return box || dialog || !k.process.running();
        },
        10000);
    if (dialog)
        fail("Kelvara opened its dialog although a %s window exists", cls);
    if (!box) {
        fail("no \"already running\" message box; Kelvara %s; its windows: %s",
             k.process.running() ? "still runs" : "ended", describeWindows(k.process.pid).c_str());
        return;
    }
    expectText("message box text", kAlreadyRunning, caption(GetDlgItem(box, 0xFFFF)));
    expectText("message box caption", "Kelvara", caption(box));
    expectTrue("the message box has no owner", GetWindow(box, GW_OWNER) == nullptr);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    bool dialogLater = false;
    waitUntil(
        [&] {
            dialogLater = dialogLater || findLauncherDialog(k.process.pid);
            return !k.process.running();
        },
        3000);
    expectTrue("no dialog after the message box", !dialogLater);
    expectExit(k, 0, "the message box was dismissed");

    if (row.storedExe) {
        expectNumber("values in the settings", 1, settingsValueCount("Kelvara"));
        expectSettingText("Kelvara", "Program Executable", row.storedExe);
    } else {
        expectTrue("the settings key " + settingsPath("Kelvara") + " exists",
                   settingsExist("Kelvara"));
        expectNumber("values in the settings", 0, settingsValueCount("Kelvara"));
    }
    expectTrue("the running stand-in still runs", proTools.running());
}

// ---- cases: the dialog and the setup prompt ---------------------------------------------

void dialogOpens(const Options& options) {
    Scene scene(options, "dialog_opens");
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    HWND dlg = k.dialog;
    expectText("dialog caption", kTitle, caption(dlg));
    struct Control {
        int id;
        const char* cls;
    } const controls[] = {{IDC_MESSAGE, "Static"},
                          {IDC_VERSION, "ComboBox"},
                          {IDC_BROWSE, "Button"},
                          {IDC_PATH, "Static"}};
    for (const Control& c : controls) {
        HWND h = GetDlgItem(dlg, c.id);
        if (expectTrue("control " + std::to_string(c.id) + " exists", h != nullptr))
            expectText("class of control " + std::to_string(c.id), c.cls, className(h));
    }
    expectText("Browse button text", "Browse...", caption(GetDlgItem(dlg, IDC_BROWSE)));
    HWND list = GetDlgItem(dlg, IDC_VERSION);
    if (expectNumber("rows in the edition list", 2, comboCount(list)))
        for (int i = 0; i < 2; ++i)
            expectText("edition list row " + std::to_string(i), kRows[i], comboRow(list, i));
    LONG style = GetWindowLongA(dlg, GWL_STYLE);
    expectTrue("the dialog has no system menu (no close button)", !(style & WS_SYSMENU));
    expectTrue("the dialog is visible", IsWindowVisible(dlg));
    RECT r;
    GetWindowRect(dlg, &r);
    int dx = (r.left + r.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
    int dy = (r.top + r.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
    expectTrue("the dialog is centred on the screen (off by " + std::to_string(dx) + "," +
                   std::to_string(dy) + ")",
               dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3);

    if (!waitPrompt(k))
        return;
    expectBetween("time from the dialog to the prompt", 0, 1000, nowMs() - k.dialogSeen);
    checkPrompt(dlg, 0);
    expectSettingNumber("Kelvara", "Program Delay", 0);
    expectSettingNumber("Kelvara", "Maximize", 0);
    expectSettingAbsent("Kelvara", "Program Folder");
    expectSettingAbsent("Kelvara", "Program Executable");
    escapeAndExpectExit(k);
    expectSettingAbsent("Kelvara", "Program Folder");
}

enum class Ending { Escape, Close, Enter };

struct PromptEndRow {
    const char* name;
    Ending how;
};

const PromptEndRow kPromptEnds[] = {
    {"escape_at_prompt", Ending::Escape},
    {"close_at_prompt", Ending::Close},
    {"enter_at_prompt", Ending::Enter},
};

void runPromptEnd(const Options& options, const PromptEndRow& row) {
    Scene scene(options, row.name);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    switch (row.how) {
    case Ending::Escape:
        pressKey(k.dialog, VK_ESCAPE);
        break;
    case Ending::Close:
        PostMessageA(k.dialog, WM_CLOSE, 0, 0);
        break;
    case Ending::Enter:
        pressKey(k.dialog, VK_RETURN);
        break;
    }
    expectExit(k, 3000, row.name);
}

// What the dialog writes back when it opens, from what was stored before.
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
        writeSettingNumber("Kelvara", name, value);
    } else if (kind == Stored::Qword) {
        unsigned long long wide = value;
        writeSettingRaw("Kelvara", name, REG_QWORD, &wide, sizeof wide);
    }
}

void runWriteback(const Options& options, const WritebackRow& row) {
    Scene scene(options, row.name);
    storeNumber("Program Delay", row.delayKind, row.delay);
    storeNumber("Maximize", row.maximizeKind, row.maximize);
    if (row.storeFolderAndExe) {
        writeSettingText("Kelvara", "Program Folder", scene.folder());
        writeSettingText("Kelvara", "Program Executable", "Custom.exe");
    }
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    checkPrompt(k.dialog, 0);
    expectSettingNumber("Kelvara", "Program Delay", row.expectDelay);
    expectSettingNumber("Kelvara", "Maximize", row.expectMaximize);
    escapeAndExpectExit(k);
    if (row.storeFolderAndExe) {
        expectSettingText("Kelvara", "Program Folder", scene.folder());
        expectSettingText("Kelvara", "Program Executable", "Custom.exe");
    } else {
        expectSettingAbsent("Kelvara", "Program Folder");
        expectSettingAbsent("Kelvara", "Program Executable");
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
    writeSettingText("Kelvara", "Program Folder", folder);
    if (row.storedExe)
        writeSettingText("Kelvara", "Program Executable", row.storedExe);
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
    expectSettingText("Kelvara", "Program Folder", folder);
}

// ---- cases: launching and handing over --------------------------------------------------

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
        writeSettingText("Kelvara", "Program Folder", scene.folder());
    if (row.where == Where::CaseFolderNoSlash)
        writeSettingText("Kelvara", "Program Folder", scene.folder() + "PT");
    if (row.storedExe)
        writeSettingText("Kelvara", "Program Executable", row.storedExe);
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
    expectBetween("from the last count to the end of Kelvara", 3000 - kEarly, 3000 + kLate,
                  t.exited - last.at);
    expectBetween("from the main window to the end of Kelvara", 2500, 6000, t.exited - t.mainSeen);
    expectText("last caption", std::string(kTitle) + " - " + std::to_string(last.value),
               t.captions.back().text);
    sleepMs(500);
    checkStandInStarts(scene, row.installName, 1);
    expectTrue("the stand-in's main window still exists", IsWindow(t.main));
    expectSettingText("Kelvara", "Program Folder", installFolder);
    expectSettingText("Kelvara", "Program Executable", row.installName);
    expectSettingNumber("Kelvara", "Program Delay", 0);
    expectSettingNumber("Kelvara", "Maximize", 0);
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
    writeSettingNumber("Kelvara", "Program Delay", row.delay);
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
        expectBetween("from the last count to the end of Kelvara", 3000 - kEarly, 3000 + kLate,
                      t.exited - counts.back().at);
    } else {
        expectTrue("Kelvara still runs while counting", t.exited < 0);
        escapeAndExpectExit(k);
    }
    sleepMs(300);
    checkStandInStarts(scene, "ProTools.exe", 1);
    expectSettingNumber("Kelvara", "Program Delay", row.delay);
}

// ---- cases: the hand-over with "Maximize" on --------------------------------------------

struct MaximizeRow {
    const char* name;
    int dialogMs;     // the stand-in shows a DigiDialogClass window this long
    size_t fileBytes; // bytes of C:\ProToolsScrn.grb; 0: no file
    UINT lengthField; // first field of the record
    UINT showCmd;
    bool locked;  // the driver holds the file open without sharing during the whole run
    bool applied; // the stored rectangle is expected on the window afterwards
    bool zoomed;  // the window is expected maximised afterwards
};

// Bytes of the file past the 44 of the record are 0xEE: applied, they would show.
const MaximizeRow kMaximizes[] = {
    {"maximize", 6000, 44, 44, SW_SHOWNORMAL, false, true, false},
    {"maximize_length_zero", 0, 44, 0, SW_SHOWNORMAL, false, true, false},
    {"maximize_long_file", 0, 60, 44, SW_SHOWNORMAL, false, true, false},
    {"maximize_zoomed", 0, 44, 44, SW_SHOWMAXIMIZED, false, true, true},
    {"maximize_no_file", 0, 0, 44, SW_SHOWNORMAL, false, false, false},
    {"maximize_short_file", 0, 43, 44, SW_SHOWNORMAL, false, false, false},
    {"maximize_file_3_bytes", 0, 3, 44, SW_SHOWNORMAL, false, false, false},
    {"maximize_file_45_bytes", 0, 45, 44, SW_SHOWNORMAL, false, true, false},
    {"maximize_file_4096_bytes", 0, 4096, 44, SW_SHOWNORMAL, false, true, false},
    // Held by another program that shares it with nobody: Kelvara cannot open it.
    {"maximize_file_locked", 0, 44, 44, SW_SHOWNORMAL, true, false, false},
};

const RECT kStoredRect = {100, 120, 740, 600};

void writePlacement(Scene& scene, size_t bytes, UINT lengthField, UINT showCmd) {
    WINDOWPLACEMENT wp = {};
    static_assert(sizeof wp == 44, "a window placement record is 44 bytes");
    wp.length = lengthField;
    wp.flags = 0;
    wp.showCmd = showCmd;
    wp.ptMinPosition = {-1, -1};
    wp.ptMaxPosition = {-1, -1};
    wp.rcNormalPosition = kStoredRect;
    std::vector<unsigned char> data(bytes, 0xEE);
    std::memcpy(data.data(), &wp, bytes < sizeof wp ? bytes : sizeof wp);
    scene.writePlacementFile(data.data(), data.size());
}

// A file handle of the driver, closed when the case ends (before the Scene removes the file).
struct HeldFile {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~HeldFile() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

// Opens a file the way Kelvara opens the placement file: reading, sharing it with readers and
// writers. Returns 0 when that works, otherwise the error.
DWORD openAsKelvaraWould(const char* path) {
    HANDLE f = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(f);
    return 0;
}

void runMaximize(const Options& options, const MaximizeRow& row) {
    Scene scene(options, row.name);
    writeSettingNumber("Kelvara", "Maximize", 1);
    scene.installStandIn(kDefaultFolder, "ProTools.exe",
                         "dialog_ms = " + std::to_string(row.dialogMs));
    if (row.fileBytes)
        writePlacement(scene, row.fileBytes, row.lengthField, row.showCmd);
    HeldFile lock;
    if (row.locked) {
        lock.handle = CreateFileA(kPlacementFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!expectTrue("the driver opened " + std::string(kPlacementFile) + " without sharing",
                        lock.handle != INVALID_HANDLE_VALUE))
            return;
    }
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    Timeline t = watch(k, kDigiApp, 30000);
    checkNoStrays(t.strays);
    if (t.exited >= 0)
        expectCleanExit(k);
    std::vector<Count> counts = countsOf(t);
    double waiting = firstSeen(t, kWaiting);
    note("captions counted %s; waiting caption at %.0f ms; stand-in dialog %.0f to %.0f ms; "
         "Kelvara ended at %.0f ms",
         listCounts(counts).c_str(), waiting < 0 ? -1 : waiting - k.started,
         t.digiDialogSeen - k.started, t.digiDialogGone - k.started, t.exited - k.started);
    if (!expectTrue("Kelvara ended by itself", t.exited >= 0) ||
        !expectTrue("the stand-in's main window appeared", t.main != nullptr))
        return;
    if (expectNumber("counting captions (the main window is there at the first tick)", 1,
                     static_cast<long long>(counts.size())))
        expectNumber("the one count", 1, counts[0].value);
    if (row.dialogMs) {
        if (expectTrue(std::string("caption ") + quoted(kWaiting) + " was seen", waiting >= 0) &&
            !counts.empty())
            expectBetween("from the count to the waiting caption", 3000 - kEarly, 3000 + kLate,
                          waiting - counts.back().at);
        if (expectTrue("the stand-in's dialog window went away before Kelvara ended",
                       t.digiDialogGone >= 0 && t.digiDialogGone <= t.exited))
            expectBetween("from the end of the stand-in's dialog to the end of Kelvara", 0,
                          3000 + kLate, t.exited - t.digiDialogGone);
        expectBetween("from the waiting caption to the end (one more test at least)", 3000 - kEarly,
                      60000, t.exited - waiting);
    } else if (!counts.empty()) {
        expectBetween("from the count to the end of Kelvara", 3000 - kEarly, 3000 + kLate,
                      t.exited - counts.back().at);
    }

    sleepMs(300);
    RECT now;
    GetWindowRect(t.main, &now);
    if (!row.applied) {
        expectTrue("the main window was left where it was: " + showRect(t.mainFirstRect) +
                       ", now " + showRect(now),
                   sameRect(now, t.mainFirstRect));
        expectTrue("the main window is not maximised", !IsZoomed(t.main));
    } else if (row.zoomed) {
        expectTrue("the main window is maximised, its rectangle now " + showRect(now),
                   IsZoomed(t.main));
    } else {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof wp;
        GetWindowPlacement(t.main, &wp);
        expectTrue("the main window's normal rectangle is the stored " + showRect(kStoredRect) +
                       ", got " + showRect(wp.rcNormalPosition) + " (it started at " +
                       showRect(t.mainFirstRect) + ")",
                   sameRect(wp.rcNormalPosition, kStoredRect));
        expectTrue("the main window is not maximised", !IsZoomed(t.main));
        expectTrue("the main window is visible", IsWindowVisible(t.main));
    }
    checkStandInStarts(scene, "ProTools.exe", 1);
    if (row.locked) {
        // Proof that the lock held for the whole run: Kelvara's way of opening still fails.
        expectNumber("error opening the held placement file as Kelvara does (sharing violation)",
                     ERROR_SHARING_VIOLATION, openAsKelvaraWould(kPlacementFile));
        CloseHandle(lock.handle);
        lock.handle = INVALID_HANDLE_VALUE;
    }
    if (row.fileBytes == 0)
        expectTrue("no placement file was made", !fileExists(kPlacementFile));
    else
        expectNumber("bytes of the placement file afterwards",
                     static_cast<long long>(row.fileBytes),
                     static_cast<long long>(readFileText(kPlacementFile).size()));
}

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
    writeSettingRaw("Kelvara", row.value, row.type, row.data, row.size);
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
    expectSettingNumber("Kelvara", "Program Delay", 0);
    expectSettingNumber("Kelvara", "Maximize", 0);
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
        expectBetween("from the last count to the end of Kelvara", 3000 - kEarly, 3000 + kLate,
                      t.exited - counts.back().at);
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
    expectSettingText("Kelvara", "Program Folder", kDefaultFolder);
    expectSettingText("Kelvara", "Program Executable", "ProTools.exe");
    expectSettingNumber("Kelvara", "Program Delay", 0);
    expectSettingNumber("Kelvara", "Maximize", 0);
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
    writeSettingText("Kelvara", "Program Folder", folder);
    std::vector<unsigned char> stored(folder.begin(), folder.end());
    stored.push_back(0);
    DWORD type = REG_NONE;
    std::vector<unsigned char> before;
    if (!expectTrue("the folder was stored as written",
                    readSettingBytes("Kelvara", "Program Folder", &type, &before) &&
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
                   readSettingBytes("Kelvara", "Program Folder", &type, &after))) {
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
    expectSettingAbsent("Kelvara", "Program Executable");
    expectSettingNumber("Kelvara", "Program Delay", 0);
    expectSettingNumber("Kelvara", "Maximize", 0);
}

// ---- case: Pro Tools leaves before the hand-over ----------------------------------------

// With "Maximize" on, the stand-in's main window is found by a poll, then the stand-in exits
// before the hand-over three seconds later. Kelvara finds no window to place and simply ends.
void maximizeWindowGone(const Options& options) {
    Scene scene(options, "maximize_window_gone");
    writeSettingNumber("Kelvara", "Maximize", 1);
    scene.installStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 300\r\nlife_ms = 2500");
    writePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    Timeline t = watch(k, kDigiApp, 20000);
    checkNoStrays(t.strays);
    std::vector<Count> counts = countsOf(t);
    double waiting = firstSeen(t, kWaiting);
    note("captions counted %s; main window %.0f to %.0f ms; waiting caption at %.0f ms; Kelvara "
         "ended at %.0f ms",
         listCounts(counts).c_str(), t.mainSeen - k.started, t.mainGone - k.started,
         waiting < 0 ? -1 : waiting - k.started, t.exited - k.started);
    if (!expectTrue("Kelvara ended by itself", t.exited >= 0))
        return;
    expectCleanExit(k);
    if (!expectTrue("the stand-in's main window appeared", t.main != nullptr) ||
        !expectTrue("a poll found the main window (a counting caption)", !counts.empty()))
        return;
    expectTrue("the poll that found the window came while it existed",
               counts.back().at >= t.mainSeen - 100 &&
                   (t.mainGone < 0 || counts.back().at <= t.mainGone + 100));
    // The hand-over tick comes no earlier than 3000 ms after the count that found the window
    // was set, and that was at most one look (20 ms) before the driver saw it. (The waiting
    // caption that marks the tick lasts only milliseconds when nothing holds it, too short to
    // be seen for sure.)
    expectTrue("the stand-in's window was gone before the hand-over (gone " +
                   std::to_string(static_cast<long>(t.mainGone - counts.back().at)) +
                   " ms after the count)",
               t.mainGone >= 0 && t.mainGone < counts.back().at + 2950);
    expectBetween("from the count to the end of Kelvara (the hand-over)", 3000 - kEarly,
                  3000 + kLate, t.exited - counts.back().at);
    expectNumber("starts of the stand-in", 1,
                 static_cast<long long>(scene.standInStarts("ProTools.exe").size()));
    expectSettingNumber("Kelvara", "Maximize", 1);
    expectNumber("bytes of the placement file afterwards", 44,
                 static_cast<long long>(readFileText(kPlacementFile).size()));
}

// ---- cases: ending Kelvara while it watches ---------------------------------------------

struct EscapeRow {
    const char* name;
    DWORD delay;
    int mainDelayMs;
    int dialogMs;
    const char* escapeAfter; // the caption after which Escape is pressed
};

const EscapeRow kEscapes[] = {
    {"escape_while_polling", 0, 60000, 0, "Kelvara - 1"},
    {"escape_while_countdown", 5, 0, 0, "Kelvara - 4"},
    {"escape_during_handover", 0, 0, 60000, "Kelvara - Waiting to maximize"},
};

void runEscape(const Options& options, const EscapeRow& row) {
    Scene scene(options, row.name);
    writeSettingNumber("Kelvara", "Program Delay", row.delay);
    writeSettingNumber("Kelvara", "Maximize", row.dialogMs ? 1 : 0);
    scene.installStandIn(kDefaultFolder, "ProTools.exe",
                         "main_delay_ms = " + std::to_string(row.mainDelayMs) +
                             "\r\ndialog_ms = " + std::to_string(row.dialogMs));
    if (row.dialogMs)
        writePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    Timeline t = watch(k, kDigiApp, 15000,
                       [&](const Timeline& now) { return seenCaption(now, row.escapeAfter); });
    if (!expectTrue(std::string("caption ") + quoted(row.escapeAfter) + " was seen",
                    seenCaption(t, row.escapeAfter))) {
        note("captions counted %s", listCounts(countsOf(t)).c_str());
        return;
    }
    expectTrue("Kelvara still runs before Escape", t.exited < 0);
    escapeAndExpectExit(k);
    sleepMs(500);
    checkStandInStarts(scene, "ProTools.exe", 1);
    if (row.dialogMs && t.main) {
        RECT now;
        GetWindowRect(t.main, &now);
        expectTrue("no placement applied after Escape: the window was at " +
                       showRect(t.mainFirstRect) + ", now " + showRect(now),
                   sameRect(now, t.mainFirstRect));
    }
}

// ---- case: the shell refuses the start --------------------------------------------------

void shellRefused(const Options& options) {
    Scene scene(options, "shell_refused");
    // An existing file without extension: the shell has no way to open it (result 31).
    std::string file = scene.folder() + "ProTools";
    writeFileBytes(file, "not a program\r\n", 15);
    writeSettingText("Kelvara", "Program Folder", scene.folder());
    writeSettingText("Kelvara", "Program Executable", "ProTools");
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
    expectText("message box text", "An error 31 occured.", caption(GetDlgItem(box, 0xFFFF)));
    expectText("message box caption", "Kelvara", caption(box));
    expectTrue("the message box is owned by the dialog", GetWindow(box, GW_OWNER) == k.dialog);
    expectText("path line behind the message box", file, caption(GetDlgItem(k.dialog, IDC_PATH)));
    expectText("message behind the message box", kLaunching,
               caption(GetDlgItem(k.dialog, IDC_MESSAGE)));
    expectSettingText("Kelvara", "Program Folder", scene.folder());
    expectSettingText("Kelvara", "Program Executable", "ProTools");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    expectExit(k, 3000, "the message box was dismissed");
    expectSettingText("Kelvara", "Program Folder", scene.folder());
    expectSettingText("Kelvara", "Program Executable", "ProTools");
}

// ---- cases: choosing the edition and browsing -------------------------------------------

struct BrowseRow {
    const char* name;
    bool chooseLe;        // choose "Pro Tools LE" in the list first, as a user would
    const char* fileName; // a stand-in copy under this name is typed into the file dialog;
                          // null: the file dialog is cancelled
    bool accepted;
    bool found;    // Kelvara finds the started stand-in's window and hands over
    int expectRow; // row shown at the prompt again, or while launching
};

const BrowseRow kBrowses[] = {
    {"browse_accept", false, "PROTOOLS.EXE", true, true, 0},
    {"browse_le", true, "ProToolsLE.exe", true, true, 1},
    // The file chosen decides the edition: an LE executable chosen while row 0 shows is
    // started, shown and watched for as Pro Tools LE.
    {"browse_le_with_pro_row", false, "ProToolsLE.exe", true, true, 1},
    {"browse_reject", false, "Other.exe", false, false, 0},
    {"browse_reject_le", true, "Other.exe", false, false, 1},
    {"browse_cancel", false, nullptr, false, false, 0},
};

void runBrowse(const Options& options, const BrowseRow& row) {
    Scene scene(options, row.name);
    std::string chosen;
    if (row.fileName)
        chosen = scene.installStandIn(scene.folder(), row.fileName);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    HWND dlg = k.dialog;
    HWND list = GetDlgItem(dlg, IDC_VERSION);
    if (row.chooseLe) {
        // The Down key in the closed list selects the next row and tells the dialog.
        PostMessageA(list, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageA(list, WM_KEYUP, VK_DOWN, 0xC0000001);
        if (!expectTrue("the Down key selected row 1",
                        waitUntil([&] { return comboSelection(list) == 1; }, 3000)))
            return;
    }
    postCommand(dlg, IDC_BROWSE, BN_CLICKED);
    HWND open = nullptr;
    HWND field = nullptr;
    // The dialog is found as soon as it exists; it is ready once shown with its controls.
    if (!waitUntil(
            [&] {
                open = findOwnedDialog(dlg, "Open");
                field = open ? GetDlgItem(open, kFileNameField) : nullptr;
                return field && IsWindowVisible(open);
            },
            15000)) {
        fail("no \"Open\" file dialog with a file name field (0x47c), owned by the launcher; "
             "windows of Kelvara: %s",
             describeWindows(k.process.pid).c_str());
        return;
    }
    const char* proposed = row.chooseLe ? "ProToolsLE.exe" : "ProTools.exe";
    waitUntil([&] { return controlText(field) == proposed; }, 2000);
    expectText("file name proposed by the file dialog", proposed, controlText(field));
    if (row.fileName) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(chosen.c_str()),
                            SMTO_ABORTIFHUNG, 3000, &ignored);
        PostMessageA(open, WM_COMMAND, IDOK, 0);
    } else {
        PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
    }
    if (!expectTrue("the file dialog closed", waitUntil([&] { return !IsWindow(open); }, 5000)))
        return;

    if (!row.accepted) {
        sleepMs(1000);
        checkPrompt(dlg, row.expectRow);
        expectNumber("dialogs of Kelvara (no message box); its windows: " +
                         describeWindows(k.process.pid),
                     1, dialogCount(k.process.pid));
        if (row.fileName)
            expectNumber("starts of the rejected file", 0,
                         static_cast<long long>(scene.standInStarts(row.fileName).size()));
        expectSettingAbsent("Kelvara", "Program Folder");
        expectSettingAbsent("Kelvara", "Program Executable");
        escapeAndExpectExit(k);
        return;
    }

    const char* watched = row.expectRow == 0 ? kDigiApp : kLeMain;
    const char* shown = standInClass(row.fileName);
    Timeline t = watch(k, shown, 20000, [&](const Timeline& now) {
        return !row.found && countsOf(now).size() >= 5;
    });
    checkLaunchingLook(t, chosen, row.expectRow);
    std::vector<Count> counts = countsOf(t);
    note("captions counted %s", listCounts(counts).c_str());
    expectTrue("the stand-in's window appeared", t.mainSeen >= 0);
    if (row.found) {
        if (expectTrue("Kelvara ended by itself after finding a " + std::string(watched) +
                           " window",
                       t.exited >= 0) &&
            !counts.empty())
            expectBetween("from the last count to the end of Kelvara", 3000 - kEarly, 3000 + kLate,
                          t.exited - counts.back().at);
    } else {
        expectTrue("Kelvara still counts, not finding a " + std::string(watched) + " window",
                   t.exited < 0 && counts.size() >= 5);
        escapeAndExpectExit(k);
    }
    sleepMs(300);
    checkStandInStarts(scene, row.fileName, 1);
    // The file dialog hands back the folder as the file system spells it.
    expectSettingTextNoCase("Kelvara", "Program Folder", scene.folder());
    expectSettingText("Kelvara", "Program Executable", row.fileName);
}

// ---- cases: the About box ---------------------------------------------------------------

struct AboutRow {
    const char* name;
    WPARAM command;
    bool opens;
};

const AboutRow kAbouts[] = {
    {"about_box", 0x0010, true},
    {"about_box_low_bits", 0x001F, true},
    {"about_box_other_command", 0x0020, false},
};

void runAbout(const Options& options, const AboutRow& row) {
    Scene scene(options, row.name);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    PostMessageA(k.dialog, WM_SYSCOMMAND, row.command, 0);
    HWND about = nullptr;
    bool opened =
        waitUntil([&] { return (about = findOwnedDialog(k.dialog, "About Kelvara")) != nullptr; },
                  row.opens ? 8000 : 1500);
    if (!row.opens) {
        expectTrue("no About box for the command " + std::to_string(row.command), !opened);
        expectNumber("dialogs of Kelvara; its windows: " + describeWindows(k.process.pid), 1,
                     dialogCount(k.process.pid));
        escapeAndExpectExit(k);
        return;
    }
    if (!opened) {
        fail("no \"About Kelvara\" box owned by the dialog; windows of Kelvara: %s",
             describeWindows(k.process.pid).c_str());
        return;
    }
    bool versionLine = false;
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        versionLine = versionLine || caption(child) == "Kelvara Version 1.0";
    expectTrue("the About box shows \"Kelvara Version 1.0\"", versionLine);
    HWND ok = GetDlgItem(about, IDOK);
    if (expectTrue("the About box has an OK button", ok != nullptr))
        expectText("OK button text", "OK", caption(ok));
    PostMessageA(about, WM_COMMAND, IDOK, 0);
    expectTrue("the About box closed on OK", waitUntil([&] { return !IsWindow(about); }, 3000));
    expectTrue("the launcher dialog is still there", IsWindow(k.dialog) && k.process.running());
    checkPrompt(k.dialog, 0);
    escapeAndExpectExit(k);
}

// ---- case: another file name ------------------------------------------------------------

void renamedCopy(const Options& options) {
    Scene scene(options, "renamed_copy");
    scene.useSettings("Launcher");
    std::string launcher = scene.copyKelvaraAs("Launcher.exe");
    // Settings of the name Kelvara point at an installed stand-in; a Launcher must not see them.
    std::string kelvaraFolder = scene.folder() + "kel\\";
    scene.installStandIn(kelvaraFolder, "ProTools.exe");
    writeSettingText("Kelvara", "Program Folder", kelvaraFolder);

    Kelvara k = startKelvara(scene, launcher);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    expectText("dialog caption (from the dialog's template)", kTitle, caption(k.dialog));
    expectSettingNumber("Launcher", "Program Delay", 0);
    expectSettingNumber("Launcher", "Maximize", 0);
    expectSettingAbsent("Kelvara", "Program Delay");
    expectSettingAbsent("Kelvara", "Maximize");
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
    expectText("message box text", kAlreadyRunning, caption(GetDlgItem(box, 0xFFFF)));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    expectExit(second, 3000, "the message box was dismissed");
    expectTrue("the running stand-in still runs", proTools.running());
}

// ---- case: the version block ------------------------------------------------------------

void versionBlock(const Options& options) {
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(options.kelvara.c_str(), &ignored);
    if (!size) {
        fail("%s has no version block (error %lu)", options.kelvara.c_str(), GetLastError());
        return;
    }
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(options.kelvara.c_str(), 0, size, block.data())) {
        fail("cannot read the version block of %s", options.kelvara.c_str());
        return;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    if (expectTrue("the version block has its fixed part",
                   VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &len) &&
                       fixed)) {
        expectNumber("file version, high part (1.0)", 0x00010000, fixed->dwFileVersionMS);
        expectNumber("file version, low part (0.1)", 0x00000001, fixed->dwFileVersionLS);
        expectNumber("product version, high part (1.0)", 0x00010000, fixed->dwProductVersionMS);
        expectNumber("product version, low part (0.1)", 0x00000001, fixed->dwProductVersionLS);
        expectNumber("file type (application)", VFT_APP, fixed->dwFileType);
    }
    struct Entry {
        const char* key;
        const char* value;
    } const entries[] = {
        {"FileVersion", "1.0.0.1"},
        {"ProductVersion", "1.0.0.1"},
        {"FileDescription", "A utility to launch Pro Tools HD"},
        {"CompanyName", "Quorvane Software"},
        {"ProductName", "Kelvara"},
    };
    // US English, Windows-1252.
    for (const Entry& e : entries) {
        std::string path = std::string("\\StringFileInfo\\040904E4\\") + e.key;
        char* value = nullptr;
        UINT chars = 0;
        if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &chars) ||
            !value) {
            fail("no %s entry in the version block", path.c_str());
            continue;
        }
        expectText(e.key, e.value, value);
    }
}

// ---- case: a pause at the prompt, for screenshots ---------------------------------------

void holdPrompt(const Options& options) {
    Scene scene(options, "hold_prompt");
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    RECT r;
    GetWindowRect(k.dialog, &r);
    std::printf("DIALOG %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::printf("HOLDING %d ms\n", options.holdMs);
    std::fflush(stdout);
    sleepMs(options.holdMs);
    escapeAndExpectExit(k);
}

// ---- the table of cases -----------------------------------------------------------------

struct Case {
    std::string name;
    std::function<void(const Options&)> run;
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const RefusalRow& row : kRefusals)
        cases.push_back({row.name, [&row](const Options& o) { runRefusal(o, row); }});
    cases.push_back({"dialog_opens", dialogOpens});
    for (const PromptEndRow& row : kPromptEnds)
        cases.push_back({row.name, [&row](const Options& o) { runPromptEnd(o, row); }});
    for (const WritebackRow& row : kWritebacks)
        cases.push_back({row.name, [&row](const Options& o) { runWriteback(o, row); }});
    for (const NotFoundRow& row : kNotFound)
        cases.push_back({row.name, [&row](const Options& o) { runNotFound(o, row); }});
    cases.push_back({"renamed_copy", renamedCopy});
    for (const LaunchRow& row : kLaunches)
        cases.push_back({row.name, [&row](const Options& o) { runLaunch(o, row); }});
    for (const CountdownRow& row : kCountdowns)
        cases.push_back({row.name, [&row](const Options& o) { runCountdown(o, row); }});
    for (const MaximizeRow& row : kMaximizes)
        cases.push_back({row.name, [&row](const Options& o) { runMaximize(o, row); }});
    cases.push_back({"maximize_window_gone", maximizeWindowGone});
    for (const WrongTypeRow& row : kWrongTypes)
        cases.push_back({row.name, [&row](const Options& o) { runWrongType(o, row); }});
    for (const BadFolderRow& row : kBadFolders)
        cases.push_back({row.name, [&row](const Options& o) { runBadFolder(o, row); }});
    for (const EscapeRow& row : kEscapes)
        cases.push_back({row.name, [&row](const Options& o) { runEscape(o, row); }});
    cases.push_back({"shell_refused", shellRefused});
    for (const BrowseRow& row : kBrowses)
        cases.push_back({row.name, [&row](const Options& o) { runBrowse(o, row); }});
    for (const AboutRow& row : kAbouts)
        cases.push_back({row.name, [&row](const Options& o) { runAbout(o, row); }});
    cases.push_back({"version_block", versionBlock});
    cases.push_back({"hold_prompt", holdPrompt});
    return cases;
}

int usage() {
    std::fprintf(stderr, "usage: kelvara_e2e <case> <Kelvara.exe> <stand-in.exe> [hold ms]\n"
                         "       kelvara_e2e --list\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Case> cases = allCases();
    if (argc == 2 && !std::strcmp(argv[1], "--list")) {
        for (const Case& c : cases)
            std::printf("%s\n", c.name.c_str());
        return 0;
    }
    if (argc < 4)
        return usage();
    Options options;
    options.kelvara = windowsPath(argv[2]);
    options.standIn = windowsPath(argv[3]);
    options.holdMs = argc > 4 ? std::atoi(argv[4]) : 3000;
    for (const std::string& path : {options.kelvara, options.standIn})
        if (!fileExists(path)) {
            std::printf("FAIL: %s does not exist\n", path.c_str());
            return 1;
        }
    for (const Case& c : cases) {
        if (c.name != argv[1])
            continue;
        std::printf("case %s\n", c.name.c_str());
        std::fflush(stdout);
        double t0 = nowMs();
        c.run(options);
        std::printf("%s: %s in %.1f s (%d failed checks)\n", failures() ? "FAILED" : "PASSED",
                    c.name.c_str(), (nowMs() - t0) / 1000, failures());
        return failures() ? 1 : 0;
    }
    std::fprintf(stderr, "unknown case %s (see --list)\n", argv[1]);
    return 2;
}
