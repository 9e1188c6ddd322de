// One run of one program: started, timed until the stand-in's start stamp, sampled at its first
// poll tick, and (Kelvara) watched until it hands over and exits.
#pragma once

#include <string>

#include "bench/memory_sample.h"
#include "bench/programs.h"

namespace bench {

struct Run {
    bool ok = false;
    std::string why;
    double startMs = 0;  // process creation to the stand-in's own start stamp
    double shownMs = 0;  // process creation to its dialog first seen visible
    double finishMs = 0; // Kelvara: finding poll tick to exit; others: WM_CLOSE to exit
    double goneMs = 0;   // the same start to the moment its dialog no longer exists
    // Kelvara: its hand-over tick (the caption it sets there) to its exit: the tick's own work,
    // the placement's comparison, application and read-back among it; 0 when not seen
    double placementMs = 0;
    std::string lastCaption;
    int captionChanges = 0;
    Memory memory;
};

// - start-up: from just before CreateProcess to the stamp the stand-in writes when it starts;
//   also when the program's dialog is first seen visible (looked for every 5 ms);
// - memory: sampled when the program's caption first reads "Kelvara - <n>" (Kelvara's first
//   poll tick, samework's first once-a-second tick), for the baseline once the stand-in's
//   window is up; the memory maps are saved to <work>\smaps\<program>-<round>.txt;
// - hand-over (Kelvara): its caption is read in a loop that waits at most 1 ms between reads;
//   the last change to a poll caption is the poll tick that found the stand-in's window (which
//   appears 500 ms after the stand-in starts); from there to the exit of the process, and to
//   the moment its dialog no longer exists. samework and the baseline are closed with WM_CLOSE
//   once sampled (that time to exit is logged); classic is ended.
// Afterwards the program and the stand-ins are ended.
Run RunOne(const Paths& paths, Who who, int round);

// RUN <program> round=<n> <figures>, or RUN ... FAILED: <why>.
void PrintRun(Who who, int round, const Run& run);

} // namespace bench
