// Cases: the hand-over with "Maximize" on: waiting for Pro Tools' dialogs, the placement file.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

// Who else keeps the placement file open while Kelvara runs.
enum class Hold {
    Nobody,
    Exclusive,       // opened for reading, shared with nobody: Kelvara cannot open it
    SharedReadWrite, // opened for reading and writing, shared with readers and writers
};

struct MaximizeRow {
    const char* name;
    int dialogMs;     // the stand-in shows a DigiDialogClass window this long
    size_t fileBytes; // bytes of C:\ProToolsScrn.grb; 0: no file
    UINT lengthField; // first field of the record
    UINT showCmd;
    Hold hold;       // the driver holds the file open this way during the whole run
    int mainWindows; // the stand-in shows this many main windows
    bool applied;    // the stored rectangle is expected on (one) main window afterwards
    bool zoomed;     // the window is expected maximised afterwards
};

// Bytes of the file past the 44 of the record are 0xEE: applied, they would show.
const MaximizeRow kMaximizes[] = {
    {"maximize", 6000, 44, 44, SW_SHOWNORMAL, Hold::Nobody, 1, true, false},
    {"maximize_length_zero", 0, 44, 0, SW_SHOWNORMAL, Hold::Nobody, 1, true, false},
    {"maximize_long_file", 0, 60, 44, SW_SHOWNORMAL, Hold::Nobody, 1, true, false},
    {"maximize_zoomed", 0, 44, 44, SW_SHOWMAXIMIZED, Hold::Nobody, 1, true, true},
    {"maximize_no_file", 0, 0, 44, SW_SHOWNORMAL, Hold::Nobody, 1, false, false},
    {"maximize_short_file", 0, 43, 44, SW_SHOWNORMAL, Hold::Nobody, 1, false, false},
    {"maximize_file_3_bytes", 0, 3, 44, SW_SHOWNORMAL, Hold::Nobody, 1, false, false},
    {"maximize_file_45_bytes", 0, 45, 44, SW_SHOWNORMAL, Hold::Nobody, 1, true, false},
    {"maximize_file_4096_bytes", 0, 4096, 44, SW_SHOWNORMAL, Hold::Nobody, 1, true, false},
    {"maximize_file_locked", 0, 44, 44, SW_SHOWNORMAL, Hold::Exclusive, 1, false, false},
    // Another program (a Pro Tools that rewrites it, say) keeps it open and lets others read:
    // Kelvara reads it as usual.
    {"maximize_file_shared", 0, 44, 44, SW_SHOWNORMAL, Hold::SharedReadWrite, 1, true, false},
    // Two windows of the main window's class: one is placed, the other is left alone.
    {"maximize_two_main_windows", 0, 44, 44, SW_SHOWNORMAL, Hold::Nobody, 2, true, false},
};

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

HANDLE holdFile(Hold hold) {
    if (hold == Hold::Exclusive)
        return CreateFileA(kPlacementFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return CreateFileA(kPlacementFile, GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The holder's handle still works at the end of the run, and Kelvara's way of opening the file
// failed or worked all along as the hold allows.
void checkHeld(HeldFile& held, Hold hold) {
    LARGE_INTEGER size = {};
    expectTrue("the driver's handle on the placement file still works",
               GetFileSizeEx(held.handle, &size) && size.QuadPart > 0);
    if (hold == Hold::Exclusive)
        expectNumber("error opening the held placement file as Kelvara does (sharing violation)",
                     ERROR_SHARING_VIOLATION, openAsKelvaraWould(kPlacementFile));
    else
        expectNumber("error opening the shared placement file as Kelvara does (none)", 0,
                     openAsKelvaraWould(kPlacementFile));
    CloseHandle(held.handle);
    held.handle = INVALID_HANDLE_VALUE;
}

struct FirstRect {
    HWND window;
    RECT rect;
};

// Several main windows: exactly one has the stored rectangle, every other is where it was.
void checkOnePlaced(const std::vector<FirstRect>& windows, size_t expected) {
    if (!expectNumber("main windows of the stand-in seen", static_cast<long long>(expected),
                      static_cast<long long>(windows.size())))
        return;
    int placed = 0;
    for (const FirstRect& w : windows) {
        WINDOWPLACEMENT wp;
        readPlacement(w.window, &wp);
        if (sameRect(wp.rcNormalPosition, kStoredRect)) {
            ++placed;
            continue;
        }
        RECT now = windowRect(w.window);
        expectTrue("a main window that was not placed stayed where it was: " + showRect(w.rect) +
                       ", now " + showRect(now),
                   sameRect(now, w.rect));
    }
    expectNumber("main windows with the stored rectangle " + showRect(kStoredRect), 1, placed);
}

void runMaximize(const Options& options, const MaximizeRow& row) {
    Scene scene(options, row.name);
    writeSettingNumber(kAppName, "Maximize", 1);
    scene.installStandIn(kDefaultFolder, "ProTools.exe",
                         "dialog_ms = " + std::to_string(row.dialogMs) +
                             "\r\nmain_windows = " + std::to_string(row.mainWindows));
    if (row.fileBytes)
        writePlacement(scene, row.fileBytes, row.lengthField, row.showCmd);
    HeldFile held;
    if (row.hold != Hold::Nobody) {
        held.handle = holdFile(row.hold);
        if (!expectTrue("the driver opened " + std::string(kPlacementFile) + " and holds it",
                        held.handle != INVALID_HANDLE_VALUE))
            return;
    }
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    // Where each main window first showed, before any placement.
    std::vector<FirstRect> mains;
    Timeline t = watch(k, kDigiApp, 30000, [&](const Timeline&) {
        for (HWND hwnd : visibleWindowsOfClass(kDigiApp)) {
            bool known = false;
            for (const FirstRect& m : mains)
                known = known || m.window == hwnd;
            if (!known)
                mains.push_back({hwnd, windowRect(hwnd)});
        }
        return false;
    });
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
            checkHandoverDelay("from the count to the waiting caption", counts.back().at, waiting);
        if (expectTrue("the stand-in's dialog window went away before Kelvara ended",
                       t.digiDialogGone >= 0 && t.digiDialogGone <= t.exited))
            expectBetween("from the end of the stand-in's dialog to the end of Kelvara", 0,
                          3000 + kLate, t.exited - t.digiDialogGone);
        // The hand-over timer keeps running: a tick-to-tick gap.
        expectBetween("from the waiting caption to the end (one more test at least)",
                      kHandoverMs - kTickEarly, 60000, t.exited - waiting);
    } else if (!counts.empty()) {
        checkHandoverDelay("from the count to the end of Kelvara", counts.back().at, t.exited);
    }

    sleepMs(300);
    if (row.mainWindows > 1) {
        checkOnePlaced(mains, static_cast<size_t>(row.mainWindows));
    } else if (!row.applied) {
        checkNotMoved(t.main, t.mainFirstRect, "no placement to apply");
    } else if (row.zoomed) {
        expectTrue("the main window is maximised, its rectangle now " +
                       showRect(windowRect(t.main)),
                   IsZoomed(t.main));
    } else {
        checkPlaced(t.main, t.mainFirstRect);
    }
    checkStandInStarts(scene, "ProTools.exe", 1);
    if (row.hold != Hold::Nobody)
        checkHeld(held, row.hold);
    if (row.fileBytes == 0)
        expectTrue("no placement file was made", !fileExists(kPlacementFile));
    else
        expectNumber("bytes of the placement file afterwards",
                     static_cast<long long>(row.fileBytes),
                     static_cast<long long>(readFileText(kPlacementFile).size()));
}

// ---- case: Pro Tools leaves before the hand-over ----------------------------------------

// With "Maximize" on, the stand-in's main window is found by a poll, then the stand-in exits
// before the hand-over three seconds later. Kelvara finds no window to place and simply ends.
void maximizeWindowGone(const Options& options) {
    Scene scene(options, "maximize_window_gone");
    writeSettingNumber(kAppName, "Maximize", 1);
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
    checkHandoverDelay("from the count to the end of Kelvara (the hand-over)", counts.back().at,
                       t.exited);
    expectNumber("starts of the stand-in", 1,
                 static_cast<long long>(scene.standInStarts("ProTools.exe").size()));
    expectSettingNumber(kAppName, "Maximize", 1);
    expectNumber("bytes of the placement file afterwards", 44,
                 static_cast<long long>(readFileText(kPlacementFile).size()));
}

} // namespace

void addPlacementCases(CaseList& cases) {
    addRows(cases, kMaximizes, runMaximize);
    cases.push_back({"maximize_window_gone", maximizeWindowGone});
}

} // namespace e2e
