// The four programs the benchmark measures, the stand-in Pro Tools they start, and the work
// folder that holds the stand-in's copy, its ini and its start log.
//
//   kelvara   the product;
//   classic   Kelvara built with KELVARA_CLASSIC_CONTROLS: its manifest without the common
//             controls 6 (the benchmark's ablation build, never shipped);
//   samework  bench/samework.cpp: Kelvara's template and manifest, InitCommonControls, the
//             stand-in started from the first 10 ms tick, and once a second the caption change
//             and full redraw Kelvara's poll tick makes; none of Kelvara's own code;
//   baseline  bench/baseline.cpp: a bare dialog that starts the stand-in from its first 10 ms
//             tick and does nothing else.
// And the two whose first paint is compared:
//   settings           KelvaraSettings.exe, the product;
//   settings_samework  bench/settings_samework.cpp: its template and manifest and the platform
//                      calls its window makes before it is first painted; none of its own code.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "tools/testsupport/processes.h"
#include "tools/testsupport/start_log.h"

namespace bench {

enum Who { kKelvara, kClassic, kSameWork, kBaseline, kWhoCount };
extern const char* const kWhoName[kWhoCount];

enum Painter { kSettings, kSettingsSameWork, kPainterCount };
extern const char* const kPainterName[kPainterCount];

// The stand-in's main window class, the one Kelvara watches for.
constexpr char kStandInClass[] = "DigiAppWndClass";
constexpr unsigned kWindowDelayMs = 500;          // stand-in main window, after its start
constexpr unsigned kNeverMs = 24u * 3600u * 1000; // a window that does not come
constexpr int kRunTimeoutMs = 20000;

struct Paths {
    std::array<std::string, kWhoCount> exe;            // by Who, with backslashes
    std::array<std::string, kPainterCount> painterExe; // by Painter, with backslashes
    std::string standInSource;
    std::string work;     // with a trailing backslash
    std::string ptFolder; // work\pt\ with its trailing backslash
    std::string standIn;  // ptFolder + ProTools.exe
    std::string ini;
    std::string startLog;
    std::string smaps; // work\smaps\: the memory maps saved at every sample
};

// The paths for the programs and the work folder as given on the command line (forward
// slashes allowed).
Paths MakePaths(const char* const exe[kWhoCount], const char* const painterExe[kPainterCount],
                const char* standInSource, const char* work);

// Creates the work folders and copies the stand-in there; false (with a message) when the copy
// fails.
bool PrepareWorkFolder(const Paths& paths);

// Before every run: no stand-in running, no start log, Kelvara's settings as a first run would
// find them after the user chose the stand-in (poll mode, no maximize), and the stand-in's ini
// showing its window windowDelayMs after its start.
void PrepareRun(const Paths& paths, unsigned windowDelayMs);

// Starts a program: Kelvara (either build) reads what to start from its settings; the other
// two take the stand-in as their argument.
testsupport::Process StartWho(const Paths& paths, Who who);

// Starts a program of the first-paint row. Kelvara Settings reads what it shows from Kelvara's
// settings; its same-work program shows the stand-in's path it is given.
testsupport::Process StartPainter(const Paths& paths, Painter painter);

// The program's dialog, or null while it has none.
HWND DialogOf(Who who, DWORD pid);

// The caption as the window system keeps it; false when the window is gone.
bool ReadCaption(HWND hwnd, std::string* text);

// "Kelvara - <n>": the caption of a poll tick (Kelvara's, or samework's once-a-second tick).
bool IsPollCaption(const std::string& caption);

// The complete lines of the stand-ins' start log.
std::vector<testsupport::StartStamp> ReadStamps(const Paths& paths);

// Ends every stand-in: those the start log names, then any process of that file name left in
// this Wine prefix; then waits for their windows to be gone, since Kelvara refuses to start
// while a "DigiAppWndClass" window exists.
void EndStandIns(const Paths& paths);

} // namespace bench
