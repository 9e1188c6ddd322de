// A running Kelvara as the driver follows it: starting it, waiting for its dialog and its
// prompt, watching the captions of a launch, and the checks that many cases share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace e2e {

// ---- what Kelvara shows -----------------------------------------------------------------

constexpr char kPrompt[] = "Kelvara needs you to indicate which\n\nversion of Pro Tools to launch "
                           "and where it's installed\n\nHit ESCAPE to quit";
constexpr char kLaunching[] =
    "\nKelvara is launching Pro Tools\n\nThis application will close on it's own";
constexpr char kUndefined[] = " [Undefined]";
constexpr char kAlreadyRunning[] = "Pro Tools is already running ";
// The dialog's caption from its template; the counting captions are "<title> - <n>".
constexpr const char* kTitle = kAppName;
// The caption of the hand-over while "Maximize" is on.
const std::string kWaiting = std::string(kTitle) + " - Waiting to maximize";

constexpr char kDigiApp[] = "DigiAppWndClass";
constexpr char kLeMain[] = "ProToolsMainWndClass";
constexpr char kDigiDialog[] = "DigiDialogClass";
constexpr int kFileNameField = 0x47c; // the file name box of the platform's open-file dialog
constexpr int kMessageBoxText = 0xFFFF;

constexpr const char* kRows[] = {"Pro Tools", "Pro Tools LE"};

// Timings. A timer never fires before its interval has passed since it was started; the
// driver looks every 20 ms and notes a change when it sees it, so a freshly started timer's
// first tick is seen no earlier than its interval less kFreshEarly. Between two ticks of a
// running timer a late tick followed by a punctual one looks short, so those gaps get
// kTickEarly. Anything may come late when Wine or the machine is busy: kLate.
constexpr double kFreshEarly = 50;
constexpr double kTickEarly = 500;
constexpr double kLate = 1500;
// The launcher's intervals.
constexpr double kTickMs = 1000;     // poll and countdown
constexpr double kHandoverMs = 3000; // from the finding poll or the last count

// The class of the stand-in's main window under a file name (the stand-in's own rule).
const char* StandInClass(const std::string& fileName);

// ---- a running Kelvara ------------------------------------------------------------------

struct Kelvara {
    Process process;
    std::string app; // its application name: its file name without extension
    double started = 0;
    HWND dialog = nullptr;
    double dialogSeen = -1;
    std::vector<HWND> windowsBefore; // top-level windows of every process before its start
};

Kelvara StartKelvara(Scene& scene, const std::string& exe);
// "class "caption" saying "text", ..." for the visible windows and dialogs of a process.
std::string DescribeWindows(DWORD pid);
// Visible top-level windows that came up since Kelvara started, other than its launcher
// dialog: "#32770" windows of any process (a message box, a system error dialog, a crash
// report) and, with anyVisible, every other window too. Each is recorded once, as it looked
// when first seen.
void LookForStrays(const Kelvara& k, bool anyVisible, std::vector<HWND>& seen,
                   std::vector<std::string>& strays);
void CheckNoStrays(const std::vector<std::string>& strays);
// Kelvara ends with 0 however its dialog closes; a crash ends it with an exception code.
void ExpectCleanExit(const Kelvara& k);
// Top-level dialogs ("#32770") of a process.
long long DialogCount(DWORD pid);
// Waits for the launcher dialog; fails when the process ends or shows a message box instead.
bool WaitDialog(Kelvara& k, int timeoutMs = 10000);
// Waits for the setup prompt (the path line " [Undefined]").
bool WaitPrompt(Kelvara& k, int timeoutMs = 5000);
// Checks the whole prompt: texts, the row shown, the list usable and "Browse..." shown.
void CheckPrompt(HWND dialog, int row);
// Expects the process to end within timeoutMs, e.g. after Escape.
bool ExpectExit(const Kelvara& k, int timeoutMs, const char* after);
// Types Escape into the dialog and expects Kelvara to end within 3 s.
void EscapeAndExpectExit(const Kelvara& k);

// ---- watching a launch ------------------------------------------------------------------

struct CaptionChange {
    double at; // the look that first saw it
    std::string text;
    double before = -1; // the look before, which still saw the caption before it; -1: none
};

struct Timeline {
    std::vector<CaptionChange> captions; // every change of the dialog's caption, in order
    HWND main = nullptr;                 // the stand-in's main window, once seen
    double mainSeen = -1;
    double mainGone = -1; // when that window was destroyed
    RECT mainFirstRect = {};
    double digiDialogSeen = -1;
    double digiDialogGone = -1;
    double exited = -1;
    // The last look that saw the launcher's message from before the launch: the launch (and the
    // poll or countdown timer it starts) came after it. -1: every look saw the launch begun.
    double beforeLaunch = -1;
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
    double before = -1; // the caption changed to this count after this moment (see CaptionChange)
};

// Follows Kelvara's dialog every 20 ms until the process ends, stop() says so, or timeoutMs
// has passed since the call.
Timeline Watch(const Kelvara& k, const char* mainClass, int timeoutMs,
               const std::function<bool(const Timeline&)>& stop = nullptr);
// The captions of the form "Kelvara - <number>", in order; any caption that is neither that,
// the plain title nor the waiting caption is a failure.
std::vector<Count> CountsOf(const Timeline& t);
std::string ListCounts(const std::vector<Count>& counts);
// The last caption the dialog showed (an ended Kelvara's dying empty answer passed over).
std::string LastCaption(const Timeline& t);
bool SeenCaption(const Timeline& t, const std::string& text);
// When a caption was first seen; -1 if never.
double FirstSeen(const Timeline& t, const std::string& text);
// Counts must step by `step` and come about one second apart, the first no earlier than a
// second after the launch began (after Kelvara's start, and after the last look that saw the
// launch not yet begun) and not much later than a second after the launch started Pro Tools
// (the stand-in's own start) or, when none started, after the dialog was seen.
void CheckCountTicks(const std::vector<Count>& counts, const Kelvara& k, const Timeline& t,
                     const Scene& scene, int step);
// The hand-over ends Kelvara no earlier than its interval after the caption of the tick that
// started it, and not much later.
void CheckHandoverDelay(const char* what, double from, double to);
void CheckLaunchingLook(const Timeline& t, const std::string& fullPath, int row);
// The stand-in processes started under a name: exactly `expected` of them, still running.
void CheckStandInStarts(const Scene& scene, const std::string& name, size_t expected);

// ---- the placement file -----------------------------------------------------------------

// The rectangle the cases store in the placement file.
constexpr RECT kStoredRect = {100, 120, 740, 600};
// Writes C:\ProToolsScrn.grb: a placement record with kStoredRect, cut to `bytes` or padded
// with 0xEE (bytes past the 44 of the record would show if they were applied).
void WritePlacement(Scene& scene, size_t bytes, UINT lengthField, UINT showCmd);
// The window's normal rectangle is kStoredRect, it is visible and not maximised.
void CheckPlaced(HWND window, const RECT& firstRect);
// The window is where it first was.
void CheckNotMoved(HWND window, const RECT& firstRect, const char* why);

} // namespace e2e
