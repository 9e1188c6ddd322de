// The benchmark runner: starts Kelvara and three programs to compare it with under the same
// conditions, in interleaved rounds, and measures from outside what a user waits for and what
// the programs cost. It runs under Wine (or Windows) as a console program and prints one line
// per measurement and RESULT lines that bench/run.sh turns into a table.
//
//   bench_runner.exe <Kelvara.exe> <classic Kelvara.exe> <samework.exe> <baseline.exe>
//                    <stand-in.exe> <work folder> [rounds (16)] [CPU windows (8)]
//                    [seconds per CPU window (5)]
//
// The four programs:
//   kelvara   the product;
//   classic   Kelvara built with KELVARA_CLASSIC_CONTROLS: its manifest without the common
//             controls 6 (the benchmark's ablation build, never shipped);
//   samework  bench/samework.cpp: Kelvara's template and manifest, InitCommonControls, the
//             stand-in started from the first 10 ms tick, and once a second the caption change
//             and full redraw Kelvara's poll tick makes; none of Kelvara's own code;
//   baseline  bench/baseline.cpp: a bare dialog that starts the stand-in from its first 10 ms
//             tick and does nothing else.
//
// Every time comes from GetSystemTimePreciseAsFileTime, the clock with which the stand-in
// Pro Tools stamps its own start (its start_log), so a time taken here and a stamp written
// there can be subtracted.
//
// What it does:
//   - copies the stand-in to <work>\pt\ProTools.exe (main window class "DigiAppWndClass") and
//     writes its ini beside it before every run; before every run it also deletes Kelvara's
//     settings and stores the stand-in's folder and name, Program Delay 0 (poll mode) and
//     Maximize 0;
//   - a round runs each of the four programs once, one after the other, the order rotating
//     from round to round; a round counts only whole;
//   - start-up: from just before CreateProcess to the stamp the stand-in writes when it
//     starts; also when the program's dialog is first seen visible (looked for every 5 ms);
//   - memory: sampled when the program's caption first reads "Kelvara - <n>" (Kelvara's first
//     poll tick, samework's first once-a-second tick), for the baseline once the stand-in's
//     window is up; GetProcessMemoryInfo and the Linux process's /proc/<pid>/status, and
//     the process's memory maps saved to <work>\smaps\<program>-<round>.txt;
//   - hand-over (Kelvara): its caption is read in a loop that waits at most 1 ms between reads;
//     the last change before its exit is the poll tick that found the stand-in's window
//     (which appears 500 ms after the stand-in starts); from there to the exit of the
//     process, and to the moment its dialog no longer exists. samework and the baseline are
//     closed with WM_CLOSE once sampled (that time to exit is logged); classic is ended;
//   - polling CPU: Kelvara, samework and the baseline run side by side, each having started
//     its own stand-in whose window never appears; the processor time of each over the same
//     consecutive windows of a few seconds (see CpuClock for where it comes from).
// After every run the stand-ins are ended and nothing of ours is left running.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/testsupport/app_name.h"
#include "tools/testsupport/files.h"
#include "tools/testsupport/processes.h"
#include "tools/testsupport/settings.h"
#include "tools/testsupport/start_log.h"
#include "tools/testsupport/window_search.h"
#include "tools/testsupport/window_text.h"

namespace {

using testsupport::FindAnyDialog;
using testsupport::FindLauncherDialog;
using testsupport::kAppName;
using testsupport::Process;
using testsupport::ReadFileText;
using testsupport::StartProcess;
using Stamp = testsupport::StartStamp;

// ---- time -------------------------------------------------------------------------------

using Ticks = unsigned long long; // 100 ns units since 1601

Ticks Now() {
    FILETIME ft;
    GetSystemTimePreciseAsFileTime(&ft);
    return (static_cast<Ticks>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

double MsBetween(Ticks from, Ticks to) {
    return (static_cast<double>(to) - static_cast<double>(from)) / 10000.0;
}

Ticks TicksOf(const FILETIME& ft) {
    return (static_cast<Ticks>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

// ---- configuration ----------------------------------------------------------------------

const char kStandInClass[] = "DigiAppWndClass";
const char kStandInName[] = "ProTools.exe";
constexpr unsigned kWindowDelayMs = 500;          // stand-in main window, after its start
constexpr unsigned kNeverMs = 24u * 3600u * 1000; // a window that does not come
constexpr int kRunTimeoutMs = 20000;

struct Paths {
    std::string kelvara;
    std::string classic; // Kelvara built with KELVARA_CLASSIC_CONTROLS (no common controls 6)
    std::string samework;
    std::string baseline;
    std::string standInSource;
    std::string work;     // with a trailing backslash
    std::string ptFolder; // work\pt\ with its trailing backslash
    std::string standIn;  // ptFolder + ProTools.exe
    std::string ini;
    std::string startLog;
    std::string smaps; // work\smaps\: the memory maps saved at every sample
};
Paths g_paths;

std::string WithBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string WithTrailingBackslash(std::string path) {
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path;
}

// The complete lines of the stand-ins' start log.
std::vector<Stamp> ReadStamps() {
    return testsupport::ReadStartLog(g_paths.startLog);
}

// The stand-in's ini: its window after windowDelayMs, its start stamped in the start log.
bool WriteStandInIni(unsigned windowDelayMs) {
    std::string text = "main_delay_ms = " + std::to_string(windowDelayMs) + "\r\n" +
                       "start_log = " + g_paths.startLog + "\r\n";
    return testsupport::WriteFileBytes(g_paths.ini, text.data(), text.size());
}

// Kelvara's settings as a first run would find them after the user chose the stand-in:
// poll mode, no maximize.
bool ResetSettings() {
    using namespace testsupport;
    return testsupport::ResetSettings(kAppName) &&
           WriteSettingText(kAppName, "Program Folder", g_paths.ptFolder) &&
           WriteSettingText(kAppName, "Program Executable", kStandInName) &&
           WriteSettingNumber(kAppName, "Program Delay", 0) &&
           WriteSettingNumber(kAppName, "Maximize", 0);
}

// ---- processes and windows --------------------------------------------------------------

// A program started with one argument (quoted), or none.
Process StartProgram(const std::string& exe, const std::string& argument) {
    return StartProcess(exe, argument.empty() ? argument : "\"" + argument + "\"");
}

// Ends every stand-in: those the start log names, then any process of that file name left
// in this Wine prefix; then waits for their windows to be gone, since Kelvara refuses to
// start while a "DigiAppWndClass" window exists.
void EndStandIns() {
    for (const Stamp& s : ReadStamps())
        testsupport::EndProcess(s.pid);
    testsupport::EndProcessesNamed({kStandInName});
    for (int i = 0; i < 200 && FindWindowA(kStandInClass, nullptr); ++i)
        Sleep(10);
}

// The caption as the window system keeps it; false when the window is gone.
bool ReadCaption(HWND hwnd, std::string* text) {
    std::string now = testsupport::Caption(hwnd);
    if (!IsWindow(hwnd))
        return false;
    *text = now;
    return true;
}

struct Memory {
    bool ok = false;
    double peakWorkingSetKiB = 0; // GetProcessMemoryInfo
    double peakPagefileKiB = 0;
    double vmHwmKiB = 0; // /proc/<pid>/status of the Linux process, 0 when unread
    double rssAnonKiB = 0;
    double rssFileKiB = 0;
};

// Under Wine these are the Linux kernel's figures for the process: PeakWorkingSetSize is its
// VmHWM (peak resident memory, the mapped Wine and Linux libraries included) and
// PeakPagefileUsage its current RssAnon (resident private memory, not a peak). The Linux
// figures are read beside them (see linuxStatus) so that the log shows the two agree.
Memory SampleMemory(HANDLE process) {
    PROCESS_MEMORY_COUNTERS c = {};
    c.cb = sizeof c;
    Memory m;
    if (!GetProcessMemoryInfo(process, &c, sizeof c))
        return m;
    m.ok = true;
    m.peakWorkingSetKiB = static_cast<double>(c.PeakWorkingSetSize) / 1024.0;
    m.peakPagefileKiB = static_cast<double>(c.PeakPagefileUsage) / 1024.0;
    return m;
}

// User + kernel time of a process as the sum over its threads (GetThreadTimes), in 100 ns
// units. Under Wine 8 GetProcessTimes for another process reports the caller's own times,
// while GetThreadTimes reports the thread's (in steps of 10 ms).
bool ThreadTimes(DWORD pid, Ticks* total) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    THREADENTRY32 entry;
    entry.dwSize = sizeof entry;
    Ticks sum = 0;
    int threads = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != pid)
            continue;
        HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
        if (!thread)
            continue;
        FILETIME created, ended, kernel, user;
        if (GetThreadTimes(thread, &created, &ended, &kernel, &user)) {
            sum += TicksOf(kernel) + TicksOf(user);
            ++threads;
        }
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
    *total = sum;
    return threads > 0;
}

// Steps of 10 ms are coarse for a program that idles. Under Wine every Windows process is a
// Linux process whose command line starts with the Windows path of its executable, and the
// Linux kernel counts the time each of its threads spent on a processor in nanoseconds
// (/proc/<pid>/task/<tid>/schedstat, first field). Drive Z: maps the Linux root, so this
// program reads those files itself, and uses GetThreadTimes only where they cannot be read.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (found.cFileName[0] >= '0' && found.cFileName[0] <= '9')
            names.push_back(found.cFileName);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return names;
}

// This process's WINEPREFIX=... entry, to tell our programs from those of other prefixes.
std::vector<std::string> EnvironmentOf(const std::string& procFolder) {
    std::vector<std::string> entries;
    std::string env = ReadFileText(procFolder + "\\environ");
    for (size_t pos = 0; pos < env.size();) {
        size_t end = env.find('\0', pos);
        if (end == std::string::npos)
            end = env.size();
        entries.push_back(env.substr(pos, end - pos));
        pos = end + 1;
    }
    return entries;
}

std::string OwnPrefixEntry() {
    for (const std::string& entry : EnvironmentOf("Z:\\proc\\self"))
        if (entry.compare(0, 11, "WINEPREFIX=") == 0)
            return entry;
    return std::string();
}

// The Linux process id of the one process of our Wine prefix running exe; 0 if none, or if
// more than one does.
unsigned long LinuxPidOf(const std::string& exe) {
    static const std::string kPrefix = OwnPrefixEntry();
    if (kPrefix.empty())
        return 0;
    unsigned long match = 0;
    for (const std::string& name : FolderNames("Z:\\proc")) {
        std::string dir = "Z:\\proc\\" + name;
        std::string cmdline = ReadFileText(dir + "\\cmdline");
        std::string arg0 = cmdline.substr(0, cmdline.find('\0'));
        if (lstrcmpiA(arg0.c_str(), exe.c_str()) != 0)
            continue;
        std::vector<std::string> env = EnvironmentOf(dir);
        if (std::find(env.begin(), env.end(), kPrefix) == env.end())
            continue;
        if (match)
            return 0;
        match = std::strtoul(name.c_str(), nullptr, 10);
    }
    return match;
}

// Processor time of all threads of a Linux process, in nanoseconds; false when unreadable.
bool LinuxCpuNs(unsigned long pid, unsigned long long* total) {
    std::string tasks = "Z:\\proc\\" + std::to_string(pid) + "\\task";
    std::vector<std::string> threads = FolderNames(tasks);
    if (threads.empty())
        return false;
    unsigned long long sum = 0;
    for (const std::string& tid : threads) {
        std::string stat = ReadFileText(tasks + "\\" + tid + "\\schedstat");
        unsigned long long ns = 0;
        if (std::sscanf(stat.c_str(), "%llu", &ns) != 1)
            return false;
        sum += ns;
    }
    *total = sum;
    return true;
}

// CPU time of a program we started: from Linux when it can be read, else from Windows.
struct CpuClock {
    DWORD pid = 0;
    unsigned long linuxPid = 0;
    bool Read(double* ms) const {
        unsigned long long ns = 0;
        if (linuxPid && LinuxCpuNs(linuxPid, &ns)) {
            *ms = static_cast<double>(ns) / 1e6;
            return true;
        }
        Ticks t = 0;
        if (!ThreadTimes(pid, &t))
            return false;
        *ms = static_cast<double>(t) / 10000.0;
        return true;
    }
    const char* Source() const { return linuxPid ? "linux-schedstat" : "GetThreadTimes"; }
};

// One "Name:   123 kB" field of /proc/<pid>/status, in KiB; 0 when absent.
double StatusField(const std::string& status, const char* name) {
    size_t at = status.find(std::string("\n") + name + ":");
    if (at == std::string::npos)
        return 0;
    return std::strtod(status.c_str() + at + std::strlen(name) + 2, nullptr);
}

// Adds Linux's own memory figures to a sample, and saves the process's memory maps as
// <work>\smaps\<name>.txt for bench/memory_breakdown.sh.
void AddLinuxMemory(unsigned long linuxPid, const std::string& saveAs, Memory* m) {
    if (!linuxPid)
        return;
    std::string dir = "Z:\\proc\\" + std::to_string(linuxPid);
    std::string status = "\n" + ReadFileText(dir + "\\status");
    m->vmHwmKiB = StatusField(status, "VmHWM");
    m->rssAnonKiB = StatusField(status, "RssAnon");
    m->rssFileKiB = StatusField(status, "RssFile");
    if (!saveAs.empty()) {
        std::string maps = ReadFileText(dir + "\\smaps");
        testsupport::WriteFileBytes(g_paths.smaps + saveAs + ".txt", maps.data(), maps.size());
    }
}

// ---- one run ----------------------------------------------------------------------------

enum Who { kKelvara, kClassic, kSameWork, kBaseline, kWhoCount };
const char* const kWhoName[kWhoCount] = {"kelvara", "classic", "samework", "baseline"};

const std::string& ExeOf(Who who) {
    switch (who) {
    case kKelvara:
        return g_paths.kelvara;
    case kClassic:
        return g_paths.classic;
    case kSameWork:
        return g_paths.samework;
    default:
        return g_paths.baseline;
    }
}

// Kelvara (either build) reads what to start from its settings; the other two take it as
// their argument.
bool IsKelvara(Who who) {
    return who == kKelvara || who == kClassic;
}

Process StartWho(Who who) {
    return StartProgram(ExeOf(who), IsKelvara(who) ? std::string() : g_paths.standIn);
}

HWND DialogOf(Who who, DWORD pid) {
    return IsKelvara(who) ? FindLauncherDialog(pid) : FindAnyDialog(pid);
}

struct Run {
    bool ok = false;
    std::string why;
    double startMs = 0;  // process creation to the stand-in's own start stamp
    double shownMs = 0;  // process creation to its dialog first seen visible
    double finishMs = 0; // Kelvara: finding poll tick to exit; others: WM_CLOSE to exit
    double goneMs = 0;   // the same start to the moment its dialog no longer exists
    std::string lastCaption;
    int captionChanges = 0;
    Memory memory;
};

void Prepare(unsigned windowDelayMs) {
    EndStandIns();
    DeleteFileA(g_paths.startLog.c_str());
    if (!ResetSettings())
        std::printf("warning: Kelvara's settings could not be reset\n");
    if (!WriteStandInIni(windowDelayMs))
        std::printf("warning: the stand-in's ini could not be written\n");
}

// Waits for the stand-in's start stamp, looking every 5 ms; notes when the program's dialog
// is first seen visible. False when the program exits first or the time runs out.
bool WaitForStamp(Who who, const Process& child, Ticks started, Run* run) {
    for (int waited = 0; waited < kRunTimeoutMs; waited += 5) {
        if (!run->shownMs) {
            HWND dialog = DialogOf(who, child.pid);
            if (dialog && IsWindowVisible(dialog))
                run->shownMs = MsBetween(started, Now());
        }
        std::vector<Stamp> stamps = ReadStamps();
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

bool IsPollCaption(const std::string& caption) {
    return caption.compare(0, 10, "Kelvara - ") == 0 && caption.size() > 10 && caption[10] >= '0' &&
           caption[10] <= '9';
}

Run RunOne(Who who, int round) {
    Run run;
    Prepare(kWindowDelayMs);
    Ticks started = Now();
    Process child = StartWho(who);
    if (!child.Started()) {
        run.why = "CreateProcess failed";
        return run;
    }
    if (WaitForStamp(who, child, started, &run)) {
        // Read the caption between waits of at most 1 ms on the process handle, so that a
        // caption change and the exit are seen the moment they happen.
        HWND dialog = nullptr;
        Ticks lastChange = 0, exitTime = 0, goneTime = 0, closePosted = 0;
        Ticks deadline = Now() + Ticks{kRunTimeoutMs} * 10000;
        while (Now() < deadline) {
            if (child.WaitExit(1)) {
                exitTime = Now();
                break;
            }
            if (!dialog)
                dialog = DialogOf(who, child.pid);
            if (dialog && !goneTime && !IsWindow(dialog))
                goneTime = Now();
            std::string caption;
            if (!closePosted && dialog && !goneTime && ReadCaption(dialog, &caption) &&
                !caption.empty() && caption != run.lastCaption) {
                lastChange = Now();
                run.lastCaption = caption;
                ++run.captionChanges;
            }
            bool sampleNow = !run.memory.ok && dialog &&
                             (who == kBaseline ? FindWindowA(kStandInClass, nullptr) != nullptr
                                               : IsPollCaption(run.lastCaption));
            if (!sampleNow)
                continue;
            run.memory = SampleMemory(child.handle);
            AddLinuxMemory(LinuxPidOf(ExeOf(who)),
                           std::string(kWhoName[who]) + "-" + std::to_string(round), &run.memory);
            if (who == kClassic)
                break; // its start and memory are all that is measured
            if (who != kKelvara) {
                closePosted = Now();
                PostMessageA(dialog, WM_CLOSE, 0, 0);
            }
        }
        if (!run.memory.ok)
            run.why = "no memory sample (last caption \"" + run.lastCaption + "\")";
        else if (who == kClassic)
            run.ok = true;
        else if (!exitTime)
            run.why = "did not exit (last caption \"" + run.lastCaption + "\")";
        else if (who == kKelvara && !IsPollCaption(run.lastCaption))
            run.why = "last caption \"" + run.lastCaption + "\" is not a poll caption";
        else {
            Ticks from = who == kKelvara ? lastChange : closePosted;
            run.finishMs = MsBetween(from, exitTime);
            run.goneMs = MsBetween(from, goneTime ? goneTime : exitTime);
            run.ok = true;
        }
    }
    child.End();
    child.Close();
    EndStandIns();
    return run;
}

// ---- polling CPU ------------------------------------------------------------------------

// The programs measured side by side while waiting for a window that never comes.
const Who kCpuWho[] = {kKelvara, kSameWork, kBaseline};
constexpr int kCpuCount = 3;

struct CpuWindow {
    double seconds = 0;
    double ms[kCpuCount] = {}; // processor time in the window, per program of kCpuWho
};

struct Cpu {
    bool ok = false;
    std::string why;
    const char* source = "";
    std::vector<CpuWindow> windows;
};

Cpu RunCpu(int windows, int windowSeconds) {
    Cpu cpu;
    Prepare(kNeverMs);
    Process child[kCpuCount];
    for (int i = 0; i < kCpuCount; ++i)
        child[i] = StartWho(kCpuWho[i]);
    bool started = true;
    for (const Process& c : child)
        started = started && c.Started();
    if (!started) {
        cpu.why = "CreateProcess failed";
    } else {
        // All three stand-ins started, and both captions count: start-up is over.
        HWND dialog[kCpuCount] = {};
        bool ready = false;
        for (int waited = 0; waited < kRunTimeoutMs && !ready; waited += 10) {
            Sleep(10);
            ready = ReadStamps().size() >= kCpuCount;
            for (int i = 0; i < kCpuCount; ++i) {
                if (!dialog[i])
                    dialog[i] = DialogOf(kCpuWho[i], child[i].pid);
                std::string caption;
                ready = ready && dialog[i] &&
                        (kCpuWho[i] == kBaseline ||
                         (ReadCaption(dialog[i], &caption) && IsPollCaption(caption)));
            }
        }
        CpuClock clock[kCpuCount];
        bool fromLinux = true;
        for (int i = 0; i < kCpuCount; ++i) {
            clock[i] = CpuClock{child[i].pid, LinuxPidOf(ExeOf(kCpuWho[i]))};
            fromLinux = fromLinux && clock[i].linuxPid;
        }
        for (CpuClock& c : clock)
            if (!fromLinux)
                c.linuxPid = 0; // all from the same source
        cpu.source = clock[0].Source();
        double before[kCpuCount] = {}, after[kCpuCount] = {};
        bool read = ready;
        for (int i = 0; i < kCpuCount; ++i)
            read = read && clock[i].Read(&before[i]);
        if (!ready) {
            cpu.why = "the programs did not reach polling";
        } else if (!read) {
            cpu.why = "no CPU time could be read";
        } else {
            Ticks from = Now();
            for (int w = 0; w < windows && read; ++w) {
                // Whole seconds from the first reading, so that late wake-ups do not add up.
                Ticks until = from + Ticks(w + 1) * Ticks(windowSeconds) * 10000000ull;
                Ticks at = Now();
                if (until > at)
                    Sleep(static_cast<DWORD>((until - at) / 10000));
                Ticks windowStart = w == 0 ? from : until - Ticks(windowSeconds) * 10000000ull;
                CpuWindow cw;
                for (int i = 0; i < kCpuCount; ++i)
                    read = read && clock[i].Read(&after[i]);
                cw.seconds = MsBetween(windowStart, Now()) / 1000.0;
                for (int i = 0; i < kCpuCount; ++i) {
                    cw.ms[i] = after[i] - before[i];
                    before[i] = after[i];
                }
                if (read) {
                    cpu.windows.push_back(cw);
                    std::printf("CPU window=%d seconds=%.3f", w + 1, cw.seconds);
                    for (int i = 0; i < kCpuCount; ++i)
                        std::printf(" %s_ms=%.3f", kWhoName[kCpuWho[i]], cw.ms[i]);
                    std::printf("\n");
                }
            }
            bool alive = read;
            for (const Process& c : child)
                alive = alive && !c.WaitExit(0);
            if (!alive)
                cpu.why = "a program ended while polling";
            else
                cpu.ok = true;
        }
        for (int i = 0; i < kCpuCount; ++i) {
            HWND d = FindAnyDialog(child[i].pid);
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
    EndStandIns();
    return cpu;
}

// ---- statistics -------------------------------------------------------------------------

// The value below which a fraction q of the sorted values lies (linear between neighbours).
double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty())
        return 0;
    double at = q * static_cast<double>(sorted.size() - 1);
    size_t lo = static_cast<size_t>(at);
    size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

// RESULT <series> <n> <median> <first quartile> <third quartile> <min> <max>
void PrintSeries(const std::string& name, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("RESULT %s %zu %.4f %.4f %.4f %.4f %.4f\n", name.c_str(), v.size(), Quantile(v, 0.5),
                Quantile(v, 0.25), Quantile(v, 0.75), v.empty() ? 0.0 : v.front(),
                v.empty() ? 0.0 : v.back());
}

void PrintRun(Who who, int round, const Run& r) {
    if (!r.ok) {
        std::printf("RUN %s round=%d FAILED: %s\n", kWhoName[who], round, r.why.c_str());
        return;
    }
    std::printf("RUN %s round=%d start_ms=%.2f shown_ms=%.2f finish_ms=%.2f gone_ms=%.2f "
                "peak_ws_kib=%.0f peak_pagefile_kib=%.0f linux_vmhwm_kib=%.0f "
                "linux_rssanon_kib=%.0f linux_rssfile_kib=%.0f captions=%d last=\"%s\"\n",
                kWhoName[who], round, r.startMs, r.shownMs, r.finishMs, r.goneMs,
                r.memory.peakWorkingSetKiB, r.memory.peakPagefileKiB, r.memory.vmHwmKiB,
                r.memory.rssAnonKiB, r.memory.rssFileKiB, r.captionChanges, r.lastCaption.c_str());
}

// Per-round series of one quantity for every program, and the per-round ratios and
// differences of the pairs the table compares.
struct Quantity {
    const char* name;
    double (*of)(const Run&);
    std::vector<double> values[kWhoCount];
};

const Who kPairs[][2] = {
    {kKelvara, kSameWork}, {kKelvara, kBaseline}, {kSameWork, kBaseline}, {kKelvara, kClassic}};

void PrintQuantity(const Quantity& q) {
    for (int w = 0; w < kWhoCount; ++w)
        PrintSeries(std::string(q.name) + "." + kWhoName[w], q.values[w]);
    for (const auto& pair : kPairs) {
        const std::vector<double>& a = q.values[pair[0]];
        const std::vector<double>& b = q.values[pair[1]];
        std::vector<double> ratio, diff;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (b[i] > 0)
                ratio.push_back(a[i] / b[i]);
            diff.push_back(a[i] - b[i]);
        }
        std::string suffix = std::string(kWhoName[pair[0]]) + "/" + kWhoName[pair[1]];
        PrintSeries(std::string("ratio.") + q.name + "." + suffix, ratio);
        PrintSeries(std::string("diff.") + q.name + "." + suffix, diff);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: bench_runner <Kelvara.exe> <classic Kelvara.exe> "
                             "<samework.exe> <baseline.exe> <stand-in.exe> <work folder> "
                             "[rounds] [CPU windows] [seconds per CPU window]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    g_paths.kelvara = WithBackslashes(argv[1]);
    g_paths.classic = WithBackslashes(argv[2]);
    g_paths.samework = WithBackslashes(argv[3]);
    g_paths.baseline = WithBackslashes(argv[4]);
    g_paths.standInSource = WithBackslashes(argv[5]);
    g_paths.work = WithTrailingBackslash(WithBackslashes(argv[6]));
    int rounds = argc > 7 ? std::atoi(argv[7]) : 16;
    int cpuWindows = argc > 8 ? std::atoi(argv[8]) : 8;
    int windowSeconds = argc > 9 ? std::atoi(argv[9]) : 5;
    if (rounds < 1 || cpuWindows < 1 || windowSeconds < 1) {
        std::fprintf(stderr, "bench_runner: rounds, windows and seconds must be positive\n");
        return 2;
    }
    g_paths.ptFolder = g_paths.work + "pt\\";
    g_paths.standIn = g_paths.ptFolder + kStandInName;
    g_paths.ini = g_paths.standIn + ".ini";
    g_paths.startLog = g_paths.work + "start.log";
    g_paths.smaps = g_paths.work + "smaps\\";
    CreateDirectoryA(g_paths.work.c_str(), nullptr);
    CreateDirectoryA(g_paths.ptFolder.c_str(), nullptr);
    CreateDirectoryA(g_paths.smaps.c_str(), nullptr);
    EndStandIns(); // a stand-in left running by an interrupted run holds its file open
    if (!CopyFileA(g_paths.standInSource.c_str(), g_paths.standIn.c_str(), FALSE)) {
        std::fprintf(stderr, "bench_runner: cannot copy %s to %s\n", g_paths.standInSource.c_str(),
                     g_paths.standIn.c_str());
        return 1;
    }

    // One run of each first, not counted: the first start of a program reads its files.
    std::printf("warm-up\n");
    for (int w = 0; w < kWhoCount; ++w)
        PrintRun(static_cast<Who>(w), 0, RunOne(static_cast<Who>(w), 0));

    Quantity start{"start", [](const Run& r) { return r.startMs; }, {}};
    Quantity shown{"shown", [](const Run& r) { return r.shownMs; }, {}};
    Quantity ws{"ws", [](const Run& r) { return r.memory.peakWorkingSetKiB; }, {}};
    Quantity priv{"private", [](const Run& r) { return r.memory.peakPagefileKiB; }, {}};
    Quantity* quantities[] = {&start, &shown, &ws, &priv};
    std::vector<double> handover, gone, closeSame, closeBase;
    int failed = 0;
    for (int round = 1; round <= rounds; ++round) {
        // The order rotates, so that no program always follows the same one.
        Run runs[kWhoCount];
        for (int k = 0; k < kWhoCount; ++k) {
            Who who = static_cast<Who>((round + k) % kWhoCount);
            runs[who] = RunOne(who, round);
            PrintRun(who, round, runs[who]);
        }
        bool whole = true;
        for (const Run& r : runs)
            whole = whole && r.ok;
        if (!whole) {
            ++failed;
            continue;
        }
        for (Quantity* q : quantities)
            for (int w = 0; w < kWhoCount; ++w)
                q->values[w].push_back(q->of(runs[w]));
        handover.push_back(runs[kKelvara].finishMs);
        gone.push_back(runs[kKelvara].goneMs);
        closeSame.push_back(runs[kSameWork].finishMs);
        closeBase.push_back(runs[kBaseline].finishMs);
    }

    std::printf("polling CPU: %d windows of %d s, side by side\n", cpuWindows, windowSeconds);
    Cpu cpu = RunCpu(cpuWindows, windowSeconds);
    if (!cpu.ok)
        std::printf("CPU FAILED: %s\n", cpu.why.c_str());

    // RESULT lines: bench/run.sh computes nothing but the verdicts from them.
    for (const Quantity* q : quantities)
        PrintQuantity(*q);
    PrintSeries("handover.kelvara", handover);
    PrintSeries("gone.kelvara", gone);
    PrintSeries("close.samework", closeSame);
    PrintSeries("close.baseline", closeBase);
    std::vector<double> perSecond[kCpuCount], ratio, diff;
    for (const CpuWindow& w : cpu.windows) {
        for (int i = 0; i < kCpuCount; ++i)
            perSecond[i].push_back(w.ms[i] / w.seconds);
        if (w.ms[1] > 0)
            ratio.push_back(w.ms[0] / w.ms[1]);
        diff.push_back((w.ms[0] - w.ms[1]) / w.seconds);
    }
    for (int i = 0; i < kCpuCount; ++i)
        PrintSeries(std::string("cpu.") + kWhoName[kCpuWho[i]], perSecond[i]);
    PrintSeries("ratio.cpu.kelvara/samework", ratio);
    PrintSeries("diff.cpu.kelvara/samework", diff);
    std::printf("RESULT_INFO cpu_source %s\n", cpu.source);
    std::printf("RESULT_INFO failed_rounds %d\n", failed);
    return start.values[kKelvara].size() >= 10 && cpu.ok ? 0 : 1;
}
