#include "bench/first_paint.h"

#include <cstdio>

#include "bench/clock.h"
#include "tools/testsupport/window_paint.h"
#include "tools/testsupport/window_search.h"

namespace bench {

namespace {

using testsupport::Process;

constexpr int kCloseWaitMs = 5000;

int TextLength(HWND window) {
    return GetWindowTextLengthA(window);
}

// The characters of the texts the window shows, its own and its controls': what the two
// programs fill in should be about as long.
int TextChars(HWND dialog) {
    int chars = TextLength(dialog);
    // Controls nested inside other controls are visited too, and returning TRUE keeps the
    // enumeration going.
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM lp) CALLBACK -> BOOL {
            *reinterpret_cast<int*>(lp) += TextLength(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&chars));
    return chars;
}

// Watches until the dialog is painted; the figures land in run. Returns the dialog, or null.
HWND WatchPaint(const Process& child, Ticks started, PaintRun* run) {
    HWND dialog = nullptr;
    Ticks deadline = started + Ticks{kRunTimeoutMs} * kTicksPerMs;
    while (Now() < deadline) {
        // This wait is also the pause between two looks at the window, and it notices a program
        // that ends early.
        if (child.WaitExit(1)) {
            run->why =
                "exited with " + std::to_string(child.ExitCode()) + " before its first paint";
            return nullptr;
        }
        if (!dialog)
            dialog = testsupport::FindAnyDialog(child.pid);
        if (!dialog || !IsWindowVisible(dialog))
            continue;
        // Zero stands for not seen yet, so later passes keep the first time.
        if (!run->shownMs)
            run->shownMs = MsBetween(started, Now());
        if (testsupport::PaintedThrough(dialog)) {
            run->paintMs = MsBetween(started, Now());
            run->ok = true;
            return dialog;
        }
    }
    run->why = dialog ? "shown but not painted in time" : "no dialog in time";
    // Returned after a timeout as well, so that PaintOnce can still ask the dialog to close.
    return dialog;
}

} // namespace

PaintRun PaintOnce(const Paths& paths, Painter painter) {
    PaintRun run;
    PrepareRun(paths, kWindowDelayMs);
    Ticks started = Now();
    Process child = StartPainter(paths, painter);
    if (!child.Started()) {
        run.why = "CreateProcess failed";
        return run;
    }
    HWND dialog = WatchPaint(child, started, &run);
    // Counted before WM_CLOSE is posted, while the controls still exist.
    if (run.ok)
        run.textChars = TextChars(dialog);
    if (dialog)
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    // Only a run that was good so far fails for not closing within 5 s; an earlier failure keeps
    // its own reason.
    if (!child.WaitExit(kCloseWaitMs) && run.ok) {
        run.ok = false;
        run.why = "did not close on WM_CLOSE";
    }
    child.End();
    child.Close();
    EndStandIns(paths);
    return run;
}

void PrintPaintRun(Painter painter, int round, const PaintRun& r) {
    if (!r.ok) {
        std::printf("PAINT %s round=%d FAILED: %s\n", kPainterName[painter], round, r.why.c_str());
        return;
    }
    std::printf("PAINT %s round=%d shown_ms=%.2f paint_ms=%.2f text_chars=%d\n",
                kPainterName[painter], round, r.shownMs, r.paintMs, r.textChars);
}

} // namespace bench
