// A running Kelvara as the driver follows it; see session.h.
#include "session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace e2e {

namespace {

std::string describeWindow(HWND hwnd) {
    std::string out = className(hwnd) + " " + quoted(caption(hwnd));
    HWND text = GetDlgItem(hwnd, kMessageBoxText);
    if (text)
        out += " saying " + quoted(caption(text));
    return out + " of process " + std::to_string(processOf(hwnd));
}

bool isLauncherDialog(HWND hwnd, DWORD pid) {
    return className(hwnd) == "#32770" && processOf(hwnd) == pid && !GetWindow(hwnd, GW_OWNER) &&
           GetDlgItem(hwnd, IDC_VERSION);
}

} // namespace

// The class of the stand-in's main window under a file name (the stand-in's own rule).
const char* standInClass(const std::string& fileName) {
    return lstrcmpiA(fileName.c_str(), "ProTools.exe") == 0 ? kDigiApp : kLeMain;
}

// ---- a running Kelvara ------------------------------------------------------------------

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
        HWND text = GetDlgItem(hwnd, kMessageBoxText);
        if (text && !GetDlgItem(hwnd, IDC_VERSION))
            out += " saying " + quoted(caption(text));
    }
    return out.empty() ? "none" : out;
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
bool waitDialog(Kelvara& k, int timeoutMs) {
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
             quoted(caption(box)).c_str(),
             quoted(caption(GetDlgItem(box, kMessageBoxText))).c_str());
    else if (found)
        fail("%s ended (exit code 0x%lx) without showing its dialog", k.app.c_str(),
             static_cast<unsigned long>(code));
    else
        fail("%s showed no dialog within %d ms; its windows: %s", k.app.c_str(), timeoutMs,
             describeWindows(k.process.pid).c_str());
    return false;
}

// Waits for the setup prompt (the path line " [Undefined]").
bool waitPrompt(Kelvara& k, int timeoutMs) {
    HWND path = GetDlgItem(k.dialog, IDC_PATH);
    if (waitUntil([&] { return caption(path) == kUndefined; }, timeoutMs))
        return true;
    fail("no setup prompt within %d ms: path line %s (asked: %s), message %s", timeoutMs,
         quoted(caption(path)).c_str(), quoted(controlText(path)).c_str(),
         quoted(caption(GetDlgItem(k.dialog, IDC_MESSAGE))).c_str());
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

// Follows Kelvara's dialog every 20 ms until the process ends, stop() says so, or timeoutMs
// has passed since the call.
Timeline watch(const Kelvara& k, const char* mainClass, int timeoutMs,
               const std::function<bool(const Timeline&)>& stop) {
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

void checkCountTicks(const std::vector<Count>& counts, double launchAt, int step) {
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i == 0) {
            expectBetween("first counting caption after the launch", kTickMs - kFreshEarly,
                          kTickMs + kLate, counts[0].at - launchAt);
            continue;
        }
        expectNumber("caption count after " + std::to_string(counts[i - 1].value),
                     counts[i - 1].value + step, counts[i].value);
        expectBetween("time between the captions " + std::to_string(counts[i - 1].value) + " and " +
                          std::to_string(counts[i].value),
                      kTickMs - kTickEarly, kTickMs + kLate, counts[i].at - counts[i - 1].at);
    }
}

void checkHandoverDelay(const char* what, double from, double to) {
    expectBetween(what, kHandoverMs - kFreshEarly, kHandoverMs + kLate, to - from);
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

// ---- the placement file -----------------------------------------------------------------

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

void checkPlaced(HWND window, const RECT& firstRect) {
    WINDOWPLACEMENT wp;
    if (!expectTrue("the placement of the main window can be read", readPlacement(window, &wp)))
        return;
    expectTrue("the main window's normal rectangle is the stored " + showRect(kStoredRect) +
                   ", got " + showRect(wp.rcNormalPosition) + " (it started at " +
                   showRect(firstRect) + ")",
               sameRect(wp.rcNormalPosition, kStoredRect));
    expectTrue("the main window is not maximised", !IsZoomed(window));
    expectTrue("the main window is visible", IsWindowVisible(window));
}

void checkNotMoved(HWND window, const RECT& firstRect, const char* why) {
    RECT now = windowRect(window);
    expectTrue(std::string("the main window was left where it was (") + why +
                   "): " + showRect(firstRect) + ", now " + showRect(now),
               sameRect(now, firstRect));
    expectTrue("the main window is not maximised", !IsZoomed(window));
}

} // namespace e2e
