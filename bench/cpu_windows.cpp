#include "bench/cpu_windows.h"

#include <cstdio>

#include "bench/clock.h"
#include "bench/cpu_clock.h"
#include "bench/wine_process.h"
#include "tools/testsupport/window_search.h"

namespace bench {

namespace {

using testsupport::Process;

// True once all three stand-ins have started and both captions count: start-up is over.
bool WaitUntilPolling(const Paths& paths, const Process (&child)[kCpuCount]) {
    HWND dialog[kCpuCount] = {};
    bool ready = false;
    for (int waited = 0; waited < kRunTimeoutMs && !ready; waited += 10) {
        Sleep(10);
        ready = ReadStamps(paths).size() >= kCpuCount;
        for (int i = 0; i < kCpuCount; ++i) {
            if (!dialog[i])
                dialog[i] = DialogOf(kCpuWho[i], child[i].pid);
            std::string caption;
            ready = ready && dialog[i] &&
                    (kCpuWho[i] == kBaseline ||
                     (ReadCaption(dialog[i], &caption) && IsPollCaption(caption)));
        }
    }
    return ready;
}

// One clock per program, all from the same source: Linux when it can be read for all three.
void MakeClocks(const Paths& paths, const Process (&child)[kCpuCount],
                CpuClock (&clock)[kCpuCount]) {
    bool fromLinux = true;
    for (int i = 0; i < kCpuCount; ++i) {
        clock[i] = CpuClock{child[i].pid, LinuxPidOf(paths.exe[kCpuWho[i]])};
        fromLinux = fromLinux && clock[i].linuxPid;
    }
    for (CpuClock& c : clock)
        if (!fromLinux)
            c.linuxPid = 0;
}

// Reads the clocks at the end of each window, from the readings in before; false as soon as a
// reading fails.
bool MeasureWindows(const CpuClock (&clock)[kCpuCount], double (&before)[kCpuCount], int windows,
                    int windowSeconds, Cpu* cpu) {
    double after[kCpuCount] = {};
    const Ticks window = Ticks(windowSeconds) * kTicksPerSecond;
    Ticks from = Now();
    for (int w = 0; w < windows; ++w) {
        // Whole windows from the first reading, so that late wake-ups do not add up.
        Ticks until = from + Ticks(w + 1) * window;
        Ticks at = Now();
        if (until > at)
            Sleep(static_cast<DWORD>((until - at) / kTicksPerMs));
        Ticks windowStart = w == 0 ? from : until - window;
        for (int i = 0; i < kCpuCount; ++i)
            if (!clock[i].Read(&after[i]))
                return false;
        CpuWindow cw;
        cw.seconds = MsBetween(windowStart, Now()) / 1000.0;
        for (int i = 0; i < kCpuCount; ++i) {
            cw.ms[i] = after[i] - before[i];
            before[i] = after[i];
        }
        cpu->windows.push_back(cw);
        std::printf("CPU window=%d seconds=%.3f", w + 1, cw.seconds);
        for (int i = 0; i < kCpuCount; ++i)
            std::printf(" %s_ms=%.3f", kWhoName[kCpuWho[i]], cw.ms[i]);
        std::printf("\n");
    }
    return true;
}

void Measure(const Paths& paths, const Process (&child)[kCpuCount], int windows, int windowSeconds,
             Cpu* cpu) {
    bool ready = WaitUntilPolling(paths, child);
    CpuClock clock[kCpuCount];
    MakeClocks(paths, child, clock);
    cpu->source = clock[0].Source();
    if (!ready) {
        cpu->why = "the programs did not reach polling";
        return;
    }
    double before[kCpuCount] = {};
    for (int i = 0; i < kCpuCount; ++i) {
        if (!clock[i].Read(&before[i])) {
            cpu->why = "no CPU time could be read";
            return;
        }
    }
    // A reading that fails after the first means a program has gone.
    bool alive = MeasureWindows(clock, before, windows, windowSeconds, cpu);
    for (const Process& c : child)
        alive = alive && !c.WaitExit(0);
    if (alive)
        cpu->ok = true;
    else
        cpu->why = "a program ended while polling";
}

} // namespace

Cpu RunCpu(const Paths& paths, int windows, int windowSeconds) {
    Cpu cpu;
    PrepareRun(paths, kNeverMs);
    Process child[kCpuCount];
    for (int i = 0; i < kCpuCount; ++i)
        child[i] = StartWho(paths, kCpuWho[i]);
    bool started = true;
    for (const Process& c : child)
        started = started && c.Started();
    if (!started) {
        cpu.why = "CreateProcess failed";
    } else {
        Measure(paths, child, windows, windowSeconds, &cpu);
        for (const Process& c : child) {
            HWND d = testsupport::FindAnyDialog(c.pid);
            if (d)
                PostMessageA(d, WM_CLOSE, 0, 0);
        }
        for (const Process& c : child)
            c.WaitExit(5000);
    }
    for (Process& c : child) {
        c.End();
        c.Close();
    }
    EndStandIns(paths);
    return cpu;
}

} // namespace bench
