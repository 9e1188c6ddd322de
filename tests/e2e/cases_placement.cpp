// Cases: the hand-over with "Maximize" on: waiting for Pro Tools' dialogs, the placement file.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

// Who else keeps the placement file open while Kelvara runs.
enum class Hold {
    kNobody,
    kExclusive,       // opened for reading, shared with nobody: Kelvara cannot open it
    kSharedReadWrite, // opened for reading and writing, shared with readers and writers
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
    {"maximize", 6000, 44, 44, SW_SHOWNORMAL, Hold::kNobody, 1, true, false},
    {"maximize_length_zero", 0, 44, 0, SW_SHOWNORMAL, Hold::kNobody, 1, true, false},
    {"maximize_long_file", 0, 60, 44, SW_SHOWNORMAL, Hold::kNobody, 1, true, false},
    {"maximize_zoomed", 0, 44, 44, SW_SHOWMAXIMIZED, Hold::kNobody, 1, true, true},
    {"maximize_no_file", 0, 0, 44, SW_SHOWNORMAL, Hold::kNobody, 1, false, false},
    {"maximize_short_file", 0, 43, 44, SW_SHOWNORMAL, Hold::kNobody, 1, false, false},
    {"maximize_file_3_bytes", 0, 3, 44, SW_SHOWNORMAL, Hold::kNobody, 1, false, false},
    {"maximize_file_45_bytes", 0, 45, 44, SW_SHOWNORMAL, Hold::kNobody, 1, true, false},
    {"maximize_file_4096_bytes", 0, 4096, 44, SW_SHOWNORMAL, Hold::kNobody, 1, true, false},
    {"maximize_file_locked", 0, 44, 44, SW_SHOWNORMAL, Hold::kExclusive, 1, false, false},
    // Another program (a Pro Tools that rewrites it, say) keeps it open and lets others read:
    // Kelvara reads it as usual.
    {"maximize_file_shared", 0, 44, 44, SW_SHOWNORMAL, Hold::kSharedReadWrite, 1, true, false},
    // The file is anyone's who may write it: a record that would hide or minimise Pro Tools is
    // applied as a normal window at its rectangle.
    {"maximize_hiding_record", 0, 44, 44, SW_HIDE, Hold::kNobody, 1, true, false},
    {"maximize_minimising_record", 0, 44, 44, SW_MINIMIZE, Hold::kNobody, 1, true, false},
    // Two windows of the main window's class: one is placed, the other is left alone.
    {"maximize_two_main_windows", 0, 44, 44, SW_SHOWNORMAL, Hold::kNobody, 2, true, false},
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
DWORD OpenAsKelvaraWould(const char* path) {
    HANDLE f = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(f);
    return 0;
}

HANDLE HoldFile(Hold hold) {
    if (hold == Hold::kExclusive)
        return CreateFileA(kPlacementFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return CreateFileA(kPlacementFile, GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The holder's handle still works at the end of the run, and Kelvara's way of opening the file
// failed or worked all along as the hold allows.
void CheckHeld(HeldFile& held, Hold hold) {
    LARGE_INTEGER size = {};
    ExpectTrue("the driver's handle on the placement file still works",
               GetFileSizeEx(held.handle, &size) && size.QuadPart > 0);
    if (hold == Hold::kExclusive)
        ExpectNumber("error opening the held placement file as Kelvara does (sharing violation)",
                     ERROR_SHARING_VIOLATION, OpenAsKelvaraWould(kPlacementFile));
    else
        ExpectNumber("error opening the shared placement file as Kelvara does (none)", 0,
                     OpenAsKelvaraWould(kPlacementFile));
    CloseHandle(held.handle);
    held.handle = INVALID_HANDLE_VALUE;
}

struct FirstRect {
    HWND window;
    RECT rect;
};

// Several main windows: exactly one has the stored rectangle, every other is where it was.
void CheckOnePlaced(const std::vector<FirstRect>& windows, size_t expected) {
    if (!ExpectNumber("main windows of the stand-in seen", static_cast<long long>(expected),
                      static_cast<long long>(windows.size())))
        return;
    int placed = 0;
    for (const FirstRect& w : windows) {
        WINDOWPLACEMENT wp;
        ReadPlacement(w.window, &wp);
        if (SameRect(wp.rcNormalPosition, kStoredRect)) {
            ++placed;
            continue;
        }
        RECT now = WindowRect(w.window);
        ExpectTrue("a main window that was not placed stayed where it was: " + ShowRect(w.rect) +
                       ", now " + ShowRect(now),
                   SameRect(now, w.rect));
    }
    ExpectNumber("main windows with the stored rectangle " + ShowRect(kStoredRect), 1, placed);
}

// The poll that comes first after the stand-in showed its main window finds it, and counting
// stops there. Each earlier poll must have come before the window was shown: the moment the
// stand-in stamped after showing it, by its own clock. A look of the driver that still saw the
// caption before a count came before that poll, so a count whose previous look was already
// after the stamp is a poll that missed a shown window. (The first poll usually finds it; a
// cold start of the stand-in may take longer than a tick.)
void CheckFoundByFirstPollAfterShown(const Scene& scene, const Kelvara& k,
                                     const std::vector<Count>& counts) {
    std::vector<double> shown = scene.StandInWindowsShown("ProTools.exe");
    if (!ExpectTrue("the stand-in logged that its main window was shown", !shown.empty()) ||
        !ExpectTrue("counting captions were seen", !counts.empty()))
        return;
    Note("the stand-in showed its main window %.0f ms after Kelvara's start; counts at %s ms",
         shown[0] - k.started,
         [&] {
             std::string at;
             for (const Count& c : counts)
                 at +=
                     (at.empty() ? "" : ", ") + std::to_string(static_cast<long>(c.at - k.started));
             return at;
         }()
             .c_str());
    bool fromOne = true;
    for (size_t i = 0; i < counts.size(); ++i)
        fromOne = fromOne && counts[i].value == static_cast<long>(i) + 1;
    ExpectTrue("the polls counted 1, 2, ... in steps of one, got " + ListCounts(counts), fromOne);
    for (size_t i = 0; i + 1 < counts.size(); ++i)
        ExpectTrue("poll " + std::to_string(counts[i].value) +
                       " came before the stand-in had shown its window (it came after " +
                       std::to_string(static_cast<long>(counts[i].before - k.started)) +
                       " ms; the window was shown by " +
                       std::to_string(static_cast<long>(shown[0] - k.started)) + " ms)",
                   counts[i].before < shown[0]);
}

void RunMaximize(const Options& options, const MaximizeRow& row) {
    Scene scene(options, row.name);
    WriteSettingNumber(kAppName, "Maximize", 1);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe",
                         "dialog_ms = " + std::to_string(row.dialogMs) +
                             "\r\nmain_windows = " + std::to_string(row.mainWindows));
    if (row.fileBytes)
        WritePlacement(scene, row.fileBytes, row.lengthField, row.showCmd);
    HeldFile held;
    if (row.hold != Hold::kNobody) {
        held.handle = HoldFile(row.hold);
        if (!ExpectTrue("the driver opened " + std::string(kPlacementFile) + " and holds it",
                        held.handle != INVALID_HANDLE_VALUE))
            return;
    }
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    // Where each main window first showed, before any placement.
    std::vector<FirstRect> mains;
    Timeline t = Watch(k, kDigiApp, 30000, [&](const Timeline&) {
        for (HWND hwnd : VisibleWindowsOfClass(kDigiApp)) {
            bool known = false;
            for (const FirstRect& m : mains)
                known = known || m.window == hwnd;
            if (!known)
                mains.push_back({hwnd, WindowRect(hwnd)});
        }
        return false;
    });
    CheckNoStrays(t.strays);
    if (t.exited >= 0)
        ExpectCleanExit(k);
    std::vector<Count> counts = CountsOf(t);
    double waiting = FirstSeen(t, kWaiting);
    Note("captions counted %s; waiting caption at %.0f ms; stand-in dialog %.0f to %.0f ms; "
         "Kelvara ended at %.0f ms",
         ListCounts(counts).c_str(), waiting < 0 ? -1 : waiting - k.started,
         t.digiDialogSeen - k.started, t.digiDialogGone - k.started, t.exited - k.started);
    if (!ExpectTrue("Kelvara ended by itself", t.exited >= 0) ||
        !ExpectTrue("the stand-in's main window appeared", t.main != nullptr))
        return;
    CheckFoundByFirstPollAfterShown(scene, k, counts);
    if (row.dialogMs) {
        if (ExpectTrue(std::string("caption ") + Quoted(kWaiting) + " was seen", waiting >= 0) &&
            !counts.empty())
            CheckHandoverDelay("from the count to the waiting caption", counts.back().at, waiting);
        if (ExpectTrue("the stand-in's dialog window went away before Kelvara ended",
                       t.digiDialogGone >= 0 && t.digiDialogGone <= t.exited))
            ExpectBetween("from the end of the stand-in's dialog to the end of Kelvara", 0,
                          3000 + kLate, t.exited - t.digiDialogGone);
        // The hand-over timer keeps running: a tick-to-tick gap.
        ExpectBetween("from the waiting caption to the end (one more test at least)",
                      kHandoverMs - kTickEarly, 60000, t.exited - waiting);
    } else if (!counts.empty()) {
        CheckHandoverDelay("from the count to the end of Kelvara", counts.back().at, t.exited);
    }

    SleepMs(300);
    if (row.mainWindows > 1) {
        CheckOnePlaced(mains, static_cast<size_t>(row.mainWindows));
    } else if (!row.applied) {
        CheckNotMoved(t.main, t.mainFirstRect, "no placement to apply");
    } else if (row.zoomed) {
        ExpectTrue("the main window is maximised, its rectangle now " +
                       ShowRect(WindowRect(t.main)),
                   IsZoomed(t.main));
    } else {
        CheckPlaced(t.main, t.mainFirstRect);
    }
    CheckStandInStarts(scene, "ProTools.exe", 1);
    if (row.hold != Hold::kNobody)
        CheckHeld(held, row.hold);
    if (row.fileBytes == 0)
        ExpectTrue("no placement file was made", !FileExists(kPlacementFile));
    else
        ExpectNumber("bytes of the placement file afterwards",
                     static_cast<long long>(row.fileBytes),
                     static_cast<long long>(ReadFileText(kPlacementFile).size()));
}

// ---- case: Pro Tools leaves before the hand-over ----------------------------------------

// With "Maximize" on, the stand-in's main window is found by a poll, then the stand-in exits
// before the hand-over three seconds later. Kelvara finds no window to place and simply ends.
void MaximizeWindowGone(const Options& options) {
    Scene scene(options, "maximize_window_gone");
    WriteSettingNumber(kAppName, "Maximize", 1);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 300\r\nlife_ms = 2500");
    WritePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    Timeline t = Watch(k, kDigiApp, 20000);
    CheckNoStrays(t.strays);
    std::vector<Count> counts = CountsOf(t);
    double waiting = FirstSeen(t, kWaiting);
    Note("captions counted %s; main window %.0f to %.0f ms; waiting caption at %.0f ms; Kelvara "
         "ended at %.0f ms",
         ListCounts(counts).c_str(), t.mainSeen - k.started, t.mainGone - k.started,
         waiting < 0 ? -1 : waiting - k.started, t.exited - k.started);
    if (!ExpectTrue("Kelvara ended by itself", t.exited >= 0))
        return;
    ExpectCleanExit(k);
    if (!ExpectTrue("the stand-in's main window appeared", t.main != nullptr) ||
        !ExpectTrue("a poll found the main window (a counting caption)", !counts.empty()))
        return;
    ExpectTrue("the poll that found the window came while it existed",
               counts.back().at >= t.mainSeen - 100 &&
                   (t.mainGone < 0 || counts.back().at <= t.mainGone + 100));
    // The hand-over tick comes no earlier than 3000 ms after the count that found the window
    // was set, and that was at most one look (20 ms) before the driver saw it. (The waiting
    // caption that marks the tick lasts only milliseconds when nothing holds it, too short to
    // be seen for sure.)
    ExpectTrue("the stand-in's window was gone before the hand-over (gone " +
                   std::to_string(static_cast<long>(t.mainGone - counts.back().at)) +
                   " ms after the count)",
               t.mainGone >= 0 && t.mainGone < counts.back().at + 2950);
    CheckHandoverDelay("from the count to the end of Kelvara (the hand-over)", counts.back().at,
                       t.exited);
    ExpectNumber("starts of the stand-in", 1,
                 static_cast<long long>(scene.StandInStarts("ProTools.exe").size()));
    ExpectSettingNumber(kAppName, "Maximize", 1);
    ExpectNumber("bytes of the placement file afterwards", 44,
                 static_cast<long long>(ReadFileText(kPlacementFile).size()));
}

} // namespace

void AddPlacementCases(CaseList& cases) {
    AddRows(cases, kMaximizes, RunMaximize);
    cases.push_back({"maximize_window_gone", MaximizeWindowGone});
}

} // namespace e2e
