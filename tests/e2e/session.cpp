// A running Kelvara as the driver follows it; see session.h.
#include "session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace e2e {

namespace {

bool IsLauncherDialog(HWND hwnd, DWORD pid) {
    return ClassName(hwnd) == "#32770" && ProcessOf(hwnd) == pid && !GetWindow(hwnd, GW_OWNER) &&
           GetDlgItem(hwnd, IDC_VERSION);
}

} // namespace

// The class of the stand-in's main window under a file name (the stand-in's own rule).
const char* StandInClass(const std::string& fileName) {
    return lstrcmpiA(fileName.c_str(), "ProTools.exe") == 0 ? kDigiApp : kLeMain;
}

// ---- a running Kelvara ------------------------------------------------------------------

Kelvara StartKelvara(Scene& scene, const std::string& exe) {
    Kelvara k;
    std::string name = FileNameOf(exe);
    k.app = name.substr(0, name.find_last_of('.'));
    k.windowsBefore = TopLevelWindows(0);
    k.started = NowMs();
    k.process = scene.Start(exe);
    return k;
}

std::string DescribeWindows(DWORD pid) {
    std::string out;
    for (HWND hwnd : TopLevelWindows(pid)) {
        if (!IsWindowVisible(hwnd) && ClassName(hwnd) != "#32770")
            continue;
        out += out.empty() ? "" : ", ";
        out += ClassName(hwnd) + " " + Quoted(Caption(hwnd));
        HWND text = GetDlgItem(hwnd, kMessageBoxText);
        if (text && !GetDlgItem(hwnd, IDC_VERSION))
            out += " saying " + Quoted(Caption(text));
    }
    return out.empty() ? "none" : out;
}

// Visible top-level windows that came up since Kelvara started, other than its launcher dialog:
// "#32770" windows of any process (a message box, a system error dialog, a crash report) and,
// with anyVisible, every other window too. Each is recorded once, as it looked when first seen.
void LookForStrays(const Kelvara& k, bool anyVisible, std::vector<HWND>& seen,
                   std::vector<std::string>& strays) {
    auto among = [](const std::vector<HWND>& list, HWND hwnd) {
        for (HWND h : list)
            if (h == hwnd)
                return true;
        return false;
    };
    for (HWND hwnd : TopLevelWindows(0)) {
        if (!IsWindowVisible(hwnd) || among(k.windowsBefore, hwnd) || among(seen, hwnd) ||
            IsLauncherDialog(hwnd, k.process.pid))
            continue;
        if (!anyVisible && ClassName(hwnd) != "#32770")
            continue;
        seen.push_back(hwnd);
        strays.push_back(DescribeWindow(hwnd));
    }
}

void CheckNoStrays(const std::vector<std::string>& strays) {
    for (const std::string& stray : strays)
        Fail("a window came up besides Kelvara's dialog: %s", stray.c_str());
}

// Kelvara ends with 0 however its dialog closes; a crash ends it with an exception code.
void ExpectCleanExit(const Kelvara& k) {
    DWORD code = STILL_ACTIVE;
    if (!GetExitCodeProcess(k.process.handle, &code) || code != 0)
        Fail("%s ended with exit code 0x%lx, expected 0", k.app.c_str(),
             static_cast<unsigned long>(code));
}

// Top-level dialogs ("#32770": the launcher, message boxes, file dialogs, the About box) of a
// process. Its other top-level windows (the list's drop-down part, input method windows) are
// not counted.
long long DialogCount(DWORD pid) {
    long long n = 0;
    for (HWND hwnd : TopLevelWindows(pid))
        n += ClassName(hwnd) == "#32770";
    return n;
}

// Waits for the launcher dialog; fails when the process ends or shows a message box instead.
bool WaitDialog(Kelvara& k, int timeoutMs) {
    if (!k.process.pid)
        return false;
    HWND box = nullptr;
    bool found = WaitUntil(
        [&] {
            k.dialog = FindLauncherDialog(k.process.pid);
            box = FindMessageBox(k.process.pid);
            return k.dialog || box || !k.process.Running();
        },
        timeoutMs);
    if (k.dialog) {
        k.dialogSeen = NowMs();
        return true;
    }
    DWORD code = 0;
    GetExitCodeProcess(k.process.handle, &code);
    if (box)
        Fail("%s showed a message box instead of its dialog: caption %s, text %s", k.app.c_str(),
             Quoted(Caption(box)).c_str(),
             Quoted(Caption(GetDlgItem(box, kMessageBoxText))).c_str());
    else if (found)
        Fail("%s ended (exit code 0x%lx) without showing its dialog", k.app.c_str(),
             static_cast<unsigned long>(code));
    else
        Fail("%s showed no dialog within %d ms; its windows: %s", k.app.c_str(), timeoutMs,
             DescribeWindows(k.process.pid).c_str());
    return false;
}

// Waits for the setup prompt (the path line " [Undefined]").
bool WaitPrompt(Kelvara& k, int timeoutMs) {
    HWND path = GetDlgItem(k.dialog, IDC_PATH);
    if (WaitUntil([&] { return Caption(path) == kUndefined; }, timeoutMs))
        return true;
    Fail("no setup prompt within %d ms: path line %s (asked: %s), message %s", timeoutMs,
         Quoted(Caption(path)).c_str(), Quoted(ControlText(path)).c_str(),
         Quoted(Caption(GetDlgItem(k.dialog, IDC_MESSAGE))).c_str());
    return false;
}

// Checks the whole prompt: texts, the row shown, the list usable and "Browse..." shown.
void CheckPrompt(HWND dialog, int row) {
    ExpectText("prompt message", kPrompt, SettledText(GetDlgItem(dialog, IDC_MESSAGE)));
    ExpectText("prompt path line", kUndefined, Caption(GetDlgItem(dialog, IDC_PATH)));
    HWND list = GetDlgItem(dialog, IDC_VERSION);
    ExpectNumber("row selected in the edition list at the prompt", row, ComboSelection(list));
    ExpectTrue("the edition list is enabled at the prompt", IsWindowEnabled(list));
    ExpectTrue("\"Browse...\" is shown at the prompt",
               IsWindowVisible(GetDlgItem(dialog, IDC_BROWSE)));
}

// Expects the process to end within timeoutMs, e.g. after Escape.
bool ExpectExit(const Kelvara& k, int timeoutMs, const char* after) {
    double t0 = NowMs();
    if (k.process.WaitExit(timeoutMs)) {
        Note("%s ended %.0f ms after %s", k.app.c_str(), NowMs() - t0, after);
        return true;
    }
    Fail("%s still runs %d ms after %s; its windows: %s", k.app.c_str(), timeoutMs, after,
         DescribeWindows(k.process.pid).c_str());
    return false;
}

void EscapeAndExpectExit(const Kelvara& k) {
    PressKey(k.dialog, VK_ESCAPE);
    ExpectExit(k, 3000, "Escape");
}

// ---- watching a launch ------------------------------------------------------------------

// Follows Kelvara's dialog every 20 ms until the process ends, stop() says so, or timeoutMs
// has passed since the call.
Timeline Watch(const Kelvara& k, const char* mainClass, int timeoutMs,
               const std::function<bool(const Timeline&)>& stop) {
    Timeline t;
    double end = NowMs() + timeoutMs;
    HWND message = GetDlgItem(k.dialog, IDC_MESSAGE);
    double lastLook = -1;
    for (;;) {
        double now = NowMs();
        if (IsWindow(k.dialog)) {
            std::string text = Caption(k.dialog);
            if (t.captions.empty() || t.captions.back().text != text)
                t.captions.push_back({now, text, lastLook});
            bool launching = Caption(message) == kLaunching;
            if (t.launchingSeen < 0 && launching)
                t.launchingSeen = now;
            if (t.launchingSeen < 0 && !launching)
                t.beforeLaunch = now;
            lastLook = now;
            if (t.launchingSeen >= 0 && !t.snapshot && now - t.launchingSeen >= 200) {
                t.snapshot = true;
                t.launchPath = Caption(GetDlgItem(k.dialog, IDC_PATH));
                HWND list = GetDlgItem(k.dialog, IDC_VERSION);
                t.launchRow = ComboSelection(list);
                t.listEnabled = IsWindowEnabled(list);
                t.browseVisible = IsWindowVisible(GetDlgItem(k.dialog, IDC_BROWSE));
            }
        }
        if (mainClass && !t.main) {
            HWND main = FindVisibleWindow(mainClass);
            if (main) {
                t.main = main;
                t.mainSeen = now;
                GetWindowRect(main, &t.mainFirstRect);
            }
        }
        if (t.main && t.mainGone < 0 && !IsWindow(t.main))
            t.mainGone = now;
        LookForStrays(k, false, t.strayHandles, t.strays);
        HWND digiDialog = FindWindowA(kDigiDialog, nullptr);
        if (digiDialog && t.digiDialogSeen < 0)
            t.digiDialogSeen = now;
        if (!digiDialog && t.digiDialogSeen >= 0 && t.digiDialogGone < 0)
            t.digiDialogGone = now;
        if (stop && stop(t))
            break;
        if (now >= end)
            break;
        if (k.process.WaitExit(20)) {
            t.exited = NowMs();
            break;
        }
    }
    return t;
}

namespace {

// A window being destroyed may answer with no text for a moment before it goes: an empty last
// caption of a Kelvara that has ended is that answer, not a caption it showed.
bool IsDyingAnswer(const Timeline& t, const CaptionChange& c) {
    return c.text.empty() && &c == &t.captions.back() && t.exited >= 0;
}

} // namespace

// The captions of the form "Kelvara - <number>", in order; any caption that is neither that,
// the plain title nor the waiting caption is a failure.
std::vector<Count> CountsOf(const Timeline& t) {
    std::vector<Count> counts;
    const std::string prefix = std::string(kTitle) + " - ";
    for (const CaptionChange& c : t.captions) {
        if (c.text == kTitle || c.text == kWaiting)
            continue;
        if (IsDyingAnswer(t, c))
            continue;
        const char* digits = c.text.c_str() + prefix.size();
        char* endOfNumber = nullptr;
        long value = c.text.compare(0, prefix.size(), prefix) == 0
                         ? std::strtol(digits, &endOfNumber, 10)
                         : 0;
        if (!endOfNumber || endOfNumber == digits || *endOfNumber)
            Fail("unexpected caption %s", Quoted(c.text).c_str());
        else
            counts.push_back({c.at, value, c.before});
    }
    return counts;
}

std::string ListCounts(const std::vector<Count>& counts) {
    std::string out;
    for (const Count& c : counts)
        out += (out.empty() ? "" : ", ") + std::to_string(c.value);
    return "[" + out + "]";
}

std::string LastCaption(const Timeline& t) {
    for (auto c = t.captions.rbegin(); c != t.captions.rend(); ++c)
        if (!IsDyingAnswer(t, *c))
            return c->text;
    return std::string();
}

bool SeenCaption(const Timeline& t, const std::string& text) {
    for (const CaptionChange& c : t.captions)
        if (c.text == text)
            return true;
    return false;
}

double FirstSeen(const Timeline& t, const std::string& text) {
    for (const CaptionChange& c : t.captions)
        if (c.text == text)
            return c.at;
    return -1;
}

void CheckCountTicks(const std::vector<Count>& counts, const Kelvara& k, const Timeline& t,
                     const Scene& scene, int step) {
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i == 0) {
            // The timer is started by the launch, which came after Kelvara's process was created
            // (the driver's moment just before it) and after the last look that saw the launch
            // not yet begun: moments that no lateness of the driver can move later. A first
            // tick sooner than one interval after them is a timer that fires early; one long
            // after the dialog was seen, a timer that came late.
            double launchAfter = std::max(k.started, t.beforeLaunch);
            ExpectTrue("first counting caption no earlier than one tick after the launch began: " +
                           std::to_string(static_cast<long>(counts[0].at - launchAfter)) + " ms",
                       counts[0].at - launchAfter >= kTickMs - kFreshEarly);
            // The shell's start of Pro Tools comes just before the timer is set; on a busy
            // machine it can take longer than a tick, so the upper end is counted from the
            // stand-in's own start when there is one.
            double launched = std::max(k.dialogSeen, scene.FirstStandInStart());
            ExpectBetween("first counting caption after the launch started Pro Tools", 0,
                          kTickMs + kLate, counts[0].at - launched);
            continue;
        }
        ExpectNumber("caption count after " + std::to_string(counts[i - 1].value),
                     counts[i - 1].value + step, counts[i].value);
        ExpectBetween("time between the captions " + std::to_string(counts[i - 1].value) + " and " +
                          std::to_string(counts[i].value),
                      kTickMs - kTickEarly, kTickMs + kLate, counts[i].at - counts[i - 1].at);
    }
}

void CheckHandoverDelay(const char* what, double from, double to) {
    ExpectBetween(what, kHandoverMs - kFreshEarly, kHandoverMs + kLate, to - from);
}

void CheckLaunchingLook(const Timeline& t, const std::string& fullPath, int row) {
    if (!ExpectTrue("the launching message " + Quoted(kLaunching) + " appeared", t.snapshot))
        return;
    ExpectText("path line while launching", fullPath, t.launchPath);
    ExpectNumber("row shown while launching", row, t.launchRow);
    ExpectTrue("the edition list is disabled while launching", !t.listEnabled);
    ExpectTrue("\"Browse...\" is hidden while launching", !t.browseVisible);
}

// The stand-in processes started under a name: exactly `expected` of them, still running.
void CheckStandInStarts(const Scene& scene, const std::string& name, size_t expected) {
    std::vector<DWORD> pids = scene.StandInStarts(name);
    if (!ExpectNumber("starts of " + name, static_cast<long long>(expected),
                      static_cast<long long>(pids.size())))
        return;
    for (DWORD pid : pids)
        ExpectTrue(name + " (pid " + std::to_string(pid) + ") still runs after Kelvara ended",
                   ProcessAlive(pid));
}

// ---- the placement file -----------------------------------------------------------------

void WritePlacement(Scene& scene, size_t bytes, UINT lengthField, UINT showCmd) {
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
    scene.WritePlacementFile(data.data(), data.size());
}

void CheckPlaced(HWND window, const RECT& firstRect) {
    WINDOWPLACEMENT wp;
    if (!ExpectTrue("the placement of the main window can be read", ReadPlacement(window, &wp)))
        return;
    ExpectTrue("the main window's normal rectangle is the stored " + ShowRect(kStoredRect) +
                   ", got " + ShowRect(wp.rcNormalPosition) + " (it started at " +
                   ShowRect(firstRect) + ")",
               SameRect(wp.rcNormalPosition, kStoredRect));
    ExpectTrue("the main window is not maximised", !IsZoomed(window));
    ExpectTrue("the main window is not minimised", !IsIconic(window));
    ExpectTrue("the main window is visible", IsWindowVisible(window));
}

void CheckNotMoved(HWND window, const RECT& firstRect, const char* why) {
    RECT now = WindowRect(window);
    ExpectTrue(std::string("the main window was left where it was (") + why +
                   "): " + ShowRect(firstRect) + ", now " + ShowRect(now),
               SameRect(now, firstRect));
    ExpectTrue("the main window is not maximised", !IsZoomed(window));
}

} // namespace e2e
