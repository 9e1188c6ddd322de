#include "bench/one_run.h"

#include <cstdio>
#include <vector>

#include "bench/clock.h"

namespace bench {

namespace {

using testsupport::Process;

// The caption the hand-over tick sets before it places Pro Tools' window (Maximize on).
const char kHandOverCaption[] = "Kelvara - Waiting to maximize";

// Waits for the stand-in's start stamp, looking every 5 ms; notes when the program's dialog
// is first seen visible. False when the program exits first or the time runs out.
bool WaitForStamp(const Paths& paths, Who who, const Process& child, Ticks started, Run* run) {
    for (int waited = 0; waited < kRunTimeoutMs; waited += 5) {
        if (!run->shownMs) {
            HWND dialog = DialogOf(who, child.pid);
            if (dialog && IsWindowVisible(dialog))
                run->shownMs = MsBetween(started, Now());
        }
        std::vector<testsupport::StartStamp> stamps = ReadStamps(paths);
        if (!stamps.empty()) {
            run->startMs = MsBetween(started, stamps.front().time);
            return true;
        }
        if (child.WaitExit(5)) {
            DWORD code = child.ExitCode();
            run->why = "exited with " + std::to_string(code) + " before the stand-in started";
            return false;
        }
    }
    run->why = "the stand-in did not start";
    return false;
}

// The moments the watch loop saw, 0 where it saw none.
struct Watched {
    Ticks lastChange = 0;  // the last caption change
    Ticks lastPoll = 0;    // the last change to a poll caption
    Ticks handOver = 0;    // Kelvara's hand-over tick: its caption "Kelvara - Waiting to maximize"
    Ticks exitTime = 0;    // the process's exit
    Ticks goneTime = 0;    // its dialog no longer existing
    Ticks closePosted = 0; // WM_CLOSE posted (samework and the baseline)
};

// Reads the caption between waits of at most 1 ms on the process handle, so that a caption
// change and the exit are seen the moment they happen; samples the memory at the first poll
// tick (the baseline: once the stand-in's window is up).
Watched Watch(const Paths& paths, Who who, int round, const Process& child, Run* run) {
    Watched seen;
    HWND dialog = nullptr;
    Ticks deadline = Now() + Ticks{kRunTimeoutMs} * kTicksPerMs;
    while (Now() < deadline) {
        if (child.WaitExit(1)) {
            seen.exitTime = Now();
            break;
        }
        if (!dialog)
            dialog = DialogOf(who, child.pid);
        if (dialog && !seen.goneTime && !IsWindow(dialog))
            seen.goneTime = Now();
        std::string caption;
        if (!seen.closePosted && dialog && !seen.goneTime && ReadCaption(dialog, &caption) &&
            !caption.empty() && caption != run->lastCaption) {
            seen.lastChange = Now();
            if (IsPollCaption(caption))
                seen.lastPoll = seen.lastChange;
            else if (caption == kHandOverCaption)
                seen.handOver = seen.lastChange;
            run->lastCaption = caption;
            ++run->captionChanges;
        }
        bool sampleNow = !run->memory.ok && dialog &&
                         (who == kBaseline ? FindWindowA(kStandInClass, nullptr) != nullptr
                                           : IsPollCaption(run->lastCaption));
        if (!sampleNow)
            continue;
        std::string maps = paths.smaps + kWhoName[who] + "-" + std::to_string(round) + ".txt";
        run->memory = SampleMemory(child.handle, paths.exe[who], maps);
        if (who == kClassic)
            break; // its start and memory are all that is measured
        if (who != kKelvara) {
            seen.closePosted = Now();
            PostMessageA(dialog, WM_CLOSE, 0, 0);
        }
    }
    return seen;
}

// The run's verdict and hand-over figures from what the watch saw.
void Conclude(Who who, const Watched& seen, Run* run) {
    if (!run->memory.ok) {
        run->why = "no memory sample (last caption \"" + run->lastCaption + "\")";
    } else if (who == kClassic) {
        run->ok = true;
    } else if (!seen.exitTime) {
        run->why = "did not exit (last caption \"" + run->lastCaption + "\")";
    } else if (who == kKelvara && !seen.lastPoll) {
        run->why = "no poll caption (last caption \"" + run->lastCaption + "\")";
    } else {
        Ticks from = who == kKelvara ? seen.lastPoll : seen.closePosted;
        // The hand-over tick's own work, the placement among it: from the tick's caption on.
        if (who == kKelvara && seen.handOver)
            run->placementMs = MsBetween(seen.handOver, seen.exitTime);
        run->finishMs = MsBetween(from, seen.exitTime);
        run->goneMs = MsBetween(from, seen.goneTime ? seen.goneTime : seen.exitTime);
        run->ok = true;
    }
}

} // namespace

Run RunOne(const Paths& paths, Who who, int round) {
    Run run;
    PrepareRun(paths, kWindowDelayMs);
    Ticks started = Now();
    Process child = StartWho(paths, who);
    if (!child.Started()) {
        run.why = "CreateProcess failed";
        return run;
    }
    if (WaitForStamp(paths, who, child, started, &run))
        Conclude(who, Watch(paths, who, round, child, &run), &run);
    child.End();
    child.Close();
    EndStandIns(paths);
    return run;
}

void PrintRun(Who who, int round, const Run& r) {
    if (!r.ok) {
        std::printf("RUN %s round=%d FAILED: %s\n", kWhoName[who], round, r.why.c_str());
        return;
    }
    std::printf("RUN %s round=%d start_ms=%.2f shown_ms=%.2f finish_ms=%.2f gone_ms=%.2f "
                "placement_ms=%.2f "
                "peak_ws_kib=%.0f peak_pagefile_kib=%.0f linux_vmhwm_kib=%.0f "
                "linux_rssanon_kib=%.0f linux_rssfile_kib=%.0f captions=%d last=\"%s\"\n",
                kWhoName[who], round, r.startMs, r.shownMs, r.finishMs, r.goneMs, r.placementMs,
                r.memory.peakWorkingSetKiB, r.memory.peakPagefileKiB, r.memory.vmHwmKiB,
                r.memory.rssAnonKiB, r.memory.rssFileKiB, r.captionChanges, r.lastCaption.c_str());
}

} // namespace bench
