// One run of a program of the first-paint row: started, watched until its window is shown and
// painted, then closed.
#pragma once

#include <string>

#include "bench/programs.h"

namespace bench {

struct PaintRun {
    bool ok = false;
    std::string why;
    double shownMs = 0; // process creation to its dialog first seen visible
    double paintMs = 0; // process creation to its dialog first seen shown and painted through
    int textChars = 0;  // the characters of the dialog's and its controls' texts, once painted
};

// From just before CreateProcess, the program's dialog is looked for between waits of at most
// 1 ms on the process handle: shownMs when it is first seen visible, paintMs when it is first
// seen visible with nothing left to paint in it or any visible control of it (each has handled
// the WM_PAINT that showing it asked for; testsupport/window_paint.h). The settings are those
// PrepareRun leaves, as for the launcher's runs. Then the dialog is closed with WM_CLOSE
// (Cancel: Kelvara Settings writes nothing), the process ended if it stays, and the stand-ins
// ended.
PaintRun PaintOnce(const Paths& paths, Painter painter);

// PAINT <program> round=<n> <figures>, or PAINT ... FAILED: <why>.
void PrintPaintRun(Painter painter, int round, const PaintRun& run);

} // namespace bench
