// The benchmark runner: starts Kelvara and the baseline program under the same conditions,
// one after the other in pairs, and measures from outside what a user waits for and what the
// programs cost. It runs under Wine (or Windows) as a console program and prints one line per
// measurement and RESULT lines that bench/run.sh turns into a table.
//
//   bench_runner.exe <Kelvara.exe> <baseline.exe> <stand-in.exe> <work folder>
//                    [pairs (default 16)] [idle seconds (default 30)]
//
// Every time comes from GetSystemTimePreciseAsFileTime, the clock with which the stand-in
// Pro Tools stamps its own start (its start_log), so a time taken here and a stamp written
// there can be subtracted.
//
// What it does:
//   - copies the stand-in to <work>\pt\ProTools.exe (main window class "DigiAppWndClass") and
//     writes its ini beside it before every run;
//   - before every run deletes Kelvara's settings and stores the stand-in's folder and name
//     as the program to start, Program Delay 0 (poll mode) and Maximize 0;
//   - start-up: from just before CreateProcess of Kelvara (or the baseline) to the stamp the
//     stand-in writes when it starts; also when its dialog is first seen visible (looked for
//     every 5 ms), which splits start-up into the program's own start and the launch;
//   - hand-over: Kelvara's caption is read in a loop that waits at most 1 ms between reads;
//     the last change before its exit is the poll tick that found the stand-in's window
//     (which appears 500 ms after the stand-in starts); from there to the exit of the
//     process, and to the moment its dialog no longer exists (the rest is the process's
//     own ending). The baseline's counterpart is the time from posting WM_CLOSE to its exit;
//   - memory: PeakWorkingSetSize and PeakPagefileUsage of Kelvara at that poll tick, and of
//     the baseline once the stand-in's window is up (both idle then);
//   - idle cost: both programs run side by side, each having started its own stand-in whose
//     window never appears; user + kernel CPU time of each over the same idle seconds (see
//     CpuClock for where it comes from).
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

using testsupport::findAnyDialog;
using testsupport::findLauncherDialog;
using testsupport::kAppName;
using testsupport::Process;
using testsupport::readFileText;
using testsupport::startProcess;
using Stamp = testsupport::StartStamp;

// ---- time -------------------------------------------------------------------------------

using Ticks = unsigned long long; // 100 ns units since 1601

Ticks now() {
    FILETIME ft;
    GetSystemTimePreciseAsFileTime(&ft);
    return (static_cast<Ticks>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

double msBetween(Ticks from, Ticks to) {
    return (static_cast<double>(to) - static_cast<double>(from)) / 10000.0;
}

Ticks ticksOf(const FILETIME& ft) {
    return (static_cast<Ticks>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---- configuration ----------------------------------------------------------------------

const char kStandInClass[] = "DigiAppWndClass";
const char kStandInName[] = "ProTools.exe";
constexpr unsigned kWindowDelayMs = 500;          // stand-in main window, after its start
constexpr unsigned kNeverMs = 24u * 3600u * 1000; // a window that does not come
constexpr int kRunTimeoutMs = 20000;

struct Paths {
    std::string kelvara;
    std::string baseline;
    std::string standInSource;
    std::string work;     // with a trailing backslash
    std::string ptFolder; // work\pt\ with its trailing backslash
    std::string standIn;  // ptFolder + ProTools.exe
    std::string ini;
    std::string startLog;
};
Paths g_paths;

std::string withBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string withTrailingBackslash(std::string path) {
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path;
}

// The complete lines of the stand-ins' start log.
std::vector<Stamp> readStamps() {
    return testsupport::readStartLog(g_paths.startLog);
}

// The stand-in's ini: its window after windowDelayMs, its start stamped in the start log.
bool writeStandInIni(unsigned windowDelayMs) {
    std::string text = "main_delay_ms = " + std::to_string(windowDelayMs) + "\r\n" +
                       "start_log = " + g_paths.startLog + "\r\n";
    return testsupport::writeFileBytes(g_paths.ini, text.data(), text.size());
}

// Kelvara's settings as a first run would find them after the user chose the stand-in:
// poll mode, no maximize.
bool resetSettings() {
    using namespace testsupport;
    return testsupport::resetSettings(kAppName) &&
           writeSettingText(kAppName, "Program Folder", g_paths.ptFolder) &&
           writeSettingText(kAppName, "Program Executable", kStandInName) &&
           writeSettingNumber(kAppName, "Program Delay", 0) &&
           writeSettingNumber(kAppName, "Maximize", 0);
}

// ---- processes and windows --------------------------------------------------------------

// A program started with one argument (quoted), or none.
Process startProgram(const std::string& exe, const std::string& argument) {
    return startProcess(exe, argument.empty() ? argument : "\"" + argument + "\"");
}

// Ends every stand-in: those the start log names, then any process of that file name left
// in this Wine prefix; then waits for their windows to be gone, since Kelvara refuses to
// start while a "DigiAppWndClass" window exists.
void endStandIns() {
    for (const Stamp& s : readStamps())
        testsupport::endProcess(s.pid);
    testsupport::endProcessesNamed({kStandInName});
    for (int i = 0; i < 200 && FindWindowA(kStandInClass, nullptr); ++i)
        Sleep(10);
}

// The caption as the window system keeps it; false when the window is gone.
bool readCaption(HWND hwnd, std::string* text) {
    std::string now = testsupport::caption(hwnd);
    if (!IsWindow(hwnd))
        return false;
    *text = now;
    return true;
}

struct Memory {
    bool ok = false;
    double peakWorkingSetKiB = 0;
    double peakPagefileKiB = 0;
};

// Under Wine these are the Linux kernel's figures for the process: PeakWorkingSetSize is its
// VmHWM (peak resident memory, the mapped Wine and Linux libraries included) and
// PeakPagefileUsage its current RssAnon (resident private memory).
Memory sampleMemory(HANDLE process) {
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
bool threadTimes(DWORD pid, Ticks* total) {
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
            sum += ticksOf(kernel) + ticksOf(user);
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
std::vector<std::string> folderNames(const std::string& folder) {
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
std::vector<std::string> environmentOf(const std::string& procFolder) {
    std::vector<std::string> entries;
    std::string env = readFileText(procFolder + "\\environ");
    for (size_t pos = 0; pos < env.size();) {
        size_t end = env.find('\0', pos);
        if (end == std::string::npos)
            end = env.size();
        entries.push_back(env.substr(pos, end - pos));
        pos = end + 1;
    }
    return entries;
}

std::string ownPrefixEntry() {
    for (const std::string& entry : environmentOf("Z:\\proc\\self"))
        if (entry.compare(0, 11, "WINEPREFIX=") == 0)
            return entry;
    return std::string();
}

// The Linux process id of the one process of our Wine prefix running exe; 0 if none, or if
// more than one does.
unsigned long linuxPidOf(const std::string& exe) {
    static const std::string prefix = ownPrefixEntry();
    if (prefix.empty())
        return 0;
    unsigned long match = 0;
    for (const std::string& name : folderNames("Z:\\proc")) {
        std::string dir = "Z:\\proc\\" + name;
        std::string cmdline = readFileText(dir + "\\cmdline");
        std::string arg0 = cmdline.substr(0, cmdline.find('\0'));
        if (lstrcmpiA(arg0.c_str(), exe.c_str()) != 0)
            continue;
        std::vector<std::string> env = environmentOf(dir);
        if (std::find(env.begin(), env.end(), prefix) == env.end())
            continue;
        if (match)
            return 0;
        match = std::strtoul(name.c_str(), nullptr, 10);
    }
    return match;
}

// Processor time of all threads of a Linux process, in nanoseconds; false when unreadable.
bool linuxCpuNs(unsigned long pid, unsigned long long* total) {
    std::string tasks = "Z:\\proc\\" + std::to_string(pid) + "\\task";
    std::vector<std::string> threads = folderNames(tasks);
    if (threads.empty())
        return false;
    unsigned long long sum = 0;
    for (const std::string& tid : threads) {
        std::string stat = readFileText(tasks + "\\" + tid + "\\schedstat");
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
    bool read(double* ms) const {
        unsigned long long ns = 0;
        if (linuxPid && linuxCpuNs(linuxPid, &ns)) {
            *ms = static_cast<double>(ns) / 1e6;
            return true;
        }
        Ticks t = 0;
        if (!threadTimes(pid, &t))
            return false;
        *ms = static_cast<double>(t) / 10000.0;
        return true;
    }
    const char* source() const { return linuxPid ? "linux-schedstat" : "GetThreadTimes"; }
};

// ---- one run ----------------------------------------------------------------------------

struct Run {
    bool ok = false;
    std::string why;
    double startMs = 0;  // process creation to the stand-in's own start stamp
    double shownMs = 0;  // process creation to its dialog first seen visible
    double finishMs = 0; // Kelvara: finding poll tick to exit; baseline: WM_CLOSE to exit
    double goneMs = 0;   // the same start to the moment its dialog no longer exists
    std::string lastCaption;
    int captionChanges = 0;
    Memory memory;
};

void prepare(unsigned windowDelayMs) {
    endStandIns();
    DeleteFileA(g_paths.startLog.c_str());
    if (!resetSettings())
        std::printf("warning: Kelvara's settings could not be reset\n");
    if (!writeStandInIni(windowDelayMs))
        std::printf("warning: the stand-in's ini could not be written\n");
}

// Waits for the stand-in's start stamp, looking every 5 ms; notes when the program's dialog
// is first seen visible. False when the program exits first or the time runs out.
bool waitForStamp(const Process& child, int dialogChildId, Ticks started, Run* run) {
    for (int waited = 0; waited < kRunTimeoutMs; waited += 5) {
        if (!run->shownMs) {
            HWND dialog =
                (dialogChildId ? findLauncherDialog(child.pid) : findAnyDialog(child.pid));
            if (dialog && IsWindowVisible(dialog))
                run->shownMs = msBetween(started, now());
        }
        std::vector<Stamp> stamps = readStamps();
        if (!stamps.empty()) {
            run->startMs = msBetween(started, stamps.front().time);
            return true;
        }
        if (child.waitExit(5)) {
            DWORD code = child.exitCode();
            run->why = "exited with " + std::to_string(code) + " before the stand-in started";
            return false;
        }
    }
    run->why = "the stand-in did not start";
    return false;
}

bool isPollCaption(const std::string& caption) {
    return caption.compare(0, 10, "Kelvara - ") == 0 && caption.size() > 10 && caption[10] >= '0' &&
           caption[10] <= '9';
}

Run runKelvara() {
    Run run;
    prepare(kWindowDelayMs);
    Ticks started = now();
    Process child = startProgram(g_paths.kelvara, "");
    if (!child.started()) {
        run.why = "CreateProcess failed";
        return run;
    }
    if (waitForStamp(child, 1001, started, &run)) {
        // From here on Kelvara polls once a second; read its caption between waits of at
        // most 1 ms on its process handle, so its exit is seen the moment it happens.
        HWND dialog = nullptr;
        Ticks lastChange = 0;
        Ticks exitTime = 0;
        Ticks goneTime = 0;
        Ticks deadline = now() + Ticks{kRunTimeoutMs} * 10000;
        while (now() < deadline) {
            if (child.waitExit(1)) {
                exitTime = now();
                break;
            }
            if (!dialog)
                dialog = findLauncherDialog(child.pid);
            std::string caption;
            if (dialog && !goneTime && !IsWindow(dialog))
                goneTime = now();
            if (dialog && !goneTime && readCaption(dialog, &caption) && !caption.empty() &&
                caption != run.lastCaption) {
                lastChange = now();
                run.lastCaption = caption;
                ++run.captionChanges;
                if (isPollCaption(caption) && !run.memory.ok)
                    run.memory = sampleMemory(child.handle);
            }
        }
        if (!exitTime)
            run.why = "did not exit (last caption \"" + run.lastCaption + "\")";
        else if (!isPollCaption(run.lastCaption))
            run.why = "last caption \"" + run.lastCaption + "\" is not a poll caption";
        else {
            run.finishMs = msBetween(lastChange, exitTime);
            run.goneMs = msBetween(lastChange, goneTime ? goneTime : exitTime);
            run.ok = true;
        }
    }
    child.end();
    child.close();
    endStandIns();
    return run;
}

Run runBaseline() {
    Run run;
    prepare(kWindowDelayMs);
    Ticks started = now();
    Process child = startProgram(g_paths.baseline, g_paths.standIn);
    if (!child.started()) {
        run.why = "CreateProcess failed";
        return run;
    }
    if (waitForStamp(child, 0, started, &run)) {
        // Idle until the stand-in's window is up, as Kelvara is when it is measured.
        HWND dialog = nullptr;
        for (int i = 0; i < kRunTimeoutMs && !(dialog && FindWindowA(kStandInClass, nullptr));
             ++i) {
            if (!dialog)
                dialog = findAnyDialog(child.pid);
            Sleep(1);
        }
        run.memory = sampleMemory(child.handle);
        if (!dialog) {
            run.why = "its dialog was not found";
        } else {
            Ticks posted = now();
            PostMessageA(dialog, WM_CLOSE, 0, 0);
            Ticks goneTime = 0;
            Ticks deadline = posted + Ticks{kRunTimeoutMs} * 10000;
            while (!child.waitExit(1) && now() < deadline)
                if (!goneTime && !IsWindow(dialog))
                    goneTime = now();
            if (child.waitExit(0)) {
                Ticks exitTime = now();
                run.finishMs = msBetween(posted, exitTime);
                run.goneMs = msBetween(posted, goneTime ? goneTime : exitTime);
                run.ok = true;
            } else {
                run.why = "did not close on WM_CLOSE";
            }
        }
    }
    child.end();
    child.close();
    endStandIns();
    return run;
}

// ---- idle cost --------------------------------------------------------------------------

struct Idle {
    bool ok = false;
    std::string why;
    const char* source = "";
    double kelvaraCpuMs = 0;
    double baselineCpuMs = 0;
    double kelvaraWindowsMs = 0; // the same from GetThreadTimes, for comparison
    double baselineWindowsMs = 0;
    double seconds = 0;
    std::string kelvaraCaption;
    Memory kelvaraMemory;
    Memory baselineMemory;
};

Idle runIdle(int idleSeconds) {
    Idle idle;
    prepare(kNeverMs);
    Process kelvara = startProgram(g_paths.kelvara, "");
    Process baseline = startProgram(g_paths.baseline, g_paths.standIn);
    if (!kelvara.started() || !baseline.started()) {
        idle.why = "CreateProcess failed";
    } else {
        // Both stand-ins started and Kelvara's first poll tick shown: start-up is over.
        HWND dialog = nullptr;
        std::string caption;
        bool ready = false;
        for (int waited = 0; waited < kRunTimeoutMs && !ready; waited += 10) {
            Sleep(10);
            if (!dialog)
                dialog = findLauncherDialog(kelvara.pid);
            ready = readStamps().size() >= 2 && dialog && readCaption(dialog, &caption) &&
                    isPollCaption(caption) && findAnyDialog(baseline.pid);
        }
        CpuClock k{kelvara.pid, linuxPidOf(g_paths.kelvara)};
        CpuClock b{baseline.pid, linuxPidOf(g_paths.baseline)};
        if (!k.linuxPid || !b.linuxPid)
            k.linuxPid = b.linuxPid = 0; // both from the same source, or neither
        idle.source = k.source();
        double k0 = 0, b0 = 0, k1 = 0, b1 = 0;
        Ticks kw0 = 0, bw0 = 0, kw1 = 0, bw1 = 0;
        if (!ready) {
            idle.why = "Kelvara did not start polling (caption \"" + caption + "\")";
        } else if (!k.read(&k0) || !b.read(&b0)) {
            idle.why = "no CPU time could be read";
        } else {
            threadTimes(kelvara.pid, &kw0);
            threadTimes(baseline.pid, &bw0);
            Ticks from = now();
            Sleep(static_cast<DWORD>(idleSeconds) * 1000);
            bool read = k.read(&k1) && b.read(&b1);
            idle.seconds = msBetween(from, now()) / 1000.0;
            threadTimes(kelvara.pid, &kw1);
            threadTimes(baseline.pid, &bw1);
            readCaption(dialog, &idle.kelvaraCaption);
            idle.kelvaraMemory = sampleMemory(kelvara.handle);
            idle.baselineMemory = sampleMemory(baseline.handle);
            if (!read || kelvara.waitExit(0) || baseline.waitExit(0)) {
                idle.why = "a program ended while idle";
            } else {
                idle.kelvaraCpuMs = k1 - k0;
                idle.baselineCpuMs = b1 - b0;
                idle.kelvaraWindowsMs = static_cast<double>(kw1 - kw0) / 10000.0;
                idle.baselineWindowsMs = static_cast<double>(bw1 - bw0) / 10000.0;
                idle.ok = true;
            }
        }
        for (Process* c : {&kelvara, &baseline}) {
            HWND d = findAnyDialog(c->pid);
            if (d)
                PostMessageA(d, WM_CLOSE, 0, 0);
            c->waitExit(5000);
        }
    }
    kelvara.end();
    kelvara.close();
    baseline.end();
    baseline.close();
    endStandIns();
    return idle;
}

// The ratio of two CPU times adds this much to both: one tick of the kernel's process
// time accounting (USER_HZ 100), the step of /proc/<pid>/stat and of GetThreadTimes under
// Wine. A program that idles well spends less than this over the whole idle period.
constexpr double kCpuEpsilonMs = 10.0;

void printRun(const char* who, int pair, const Run& r) {
    if (!r.ok) {
        std::printf("RUN %s pair=%d FAILED: %s\n", who, pair, r.why.c_str());
        return;
    }
    std::printf("RUN %s pair=%d start_ms=%.2f shown_ms=%.2f finish_ms=%.2f gone_ms=%.2f "
                "peak_ws_kib=%.0f peak_pagefile_kib=%.0f captions=%d last=\"%s\"\n",
                who, pair, r.startMs, r.shownMs, r.finishMs, r.goneMs, r.memory.peakWorkingSetKiB,
                r.memory.peakPagefileKiB, r.captionChanges, r.lastCaption.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: bench_runner <Kelvara.exe> <baseline.exe> <stand-in.exe> "
                             "<work folder> [pairs] [idle seconds]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    g_paths.kelvara = withBackslashes(argv[1]);
    g_paths.baseline = withBackslashes(argv[2]);
    g_paths.standInSource = withBackslashes(argv[3]);
    g_paths.work = withTrailingBackslash(withBackslashes(argv[4]));
    int pairs = argc > 5 ? std::atoi(argv[5]) : 16;
    int idleSeconds = argc > 6 ? std::atoi(argv[6]) : 30;
    if (pairs < 1 || idleSeconds < 1) {
        std::fprintf(stderr, "bench_runner: pairs and idle seconds must be positive\n");
        return 2;
    }
    g_paths.ptFolder = g_paths.work + "pt\\";
    g_paths.standIn = g_paths.ptFolder + kStandInName;
    g_paths.ini = g_paths.standIn + ".ini";
    g_paths.startLog = g_paths.work + "start.log";
    CreateDirectoryA(g_paths.work.c_str(), nullptr);
    CreateDirectoryA(g_paths.ptFolder.c_str(), nullptr);
    endStandIns(); // a stand-in left running by an interrupted run holds its file open
    if (!CopyFileA(g_paths.standInSource.c_str(), g_paths.standIn.c_str(), FALSE)) {
        std::fprintf(stderr, "bench_runner: cannot copy %s to %s\n", g_paths.standInSource.c_str(),
                     g_paths.standIn.c_str());
        return 1;
    }

    // One run of each first, not counted: the first start of a program reads its files.
    std::printf("warm-up\n");
    printRun("kelvara", 0, runKelvara());
    printRun("baseline", 0, runBaseline());

    std::vector<double> kStart, bStart, kShown, bShown, kHandover, bClose, kGone, bGone;
    std::vector<double> kWs, bWs, kPf, bPf;
    int failed = 0;
    for (int pair = 1; pair <= pairs; ++pair) {
        // Alternate which program goes first, so that neither always follows the other.
        Run k, b;
        if (pair % 2) {
            k = runKelvara();
            b = runBaseline();
        } else {
            b = runBaseline();
            k = runKelvara();
        }
        printRun("kelvara", pair, k);
        printRun("baseline", pair, b);
        if (!k.ok || !b.ok) {
            ++failed;
            continue; // a pair counts only whole
        }
        kStart.push_back(k.startMs);
        bStart.push_back(b.startMs);
        kShown.push_back(k.shownMs);
        bShown.push_back(b.shownMs);
        kHandover.push_back(k.finishMs);
        bClose.push_back(b.finishMs);
        kGone.push_back(k.goneMs);
        bGone.push_back(b.goneMs);
        if (k.memory.ok && b.memory.ok) {
            kWs.push_back(k.memory.peakWorkingSetKiB);
            bWs.push_back(b.memory.peakWorkingSetKiB);
            kPf.push_back(k.memory.peakPagefileKiB);
            bPf.push_back(b.memory.peakPagefileKiB);
        }
    }

    std::printf("idle: %d s side by side\n", idleSeconds);
    Idle idle = runIdle(idleSeconds);
    if (idle.ok)
        std::printf("IDLE seconds=%.2f source=%s kelvara_cpu_ms=%.3f baseline_cpu_ms=%.3f "
                    "getthreadtimes_kelvara_ms=%.3f getthreadtimes_baseline_ms=%.3f "
                    "kelvara_caption=\"%s\" kelvara_peak_ws_kib=%.0f baseline_peak_ws_kib=%.0f "
                    "kelvara_peak_pagefile_kib=%.0f baseline_peak_pagefile_kib=%.0f\n",
                    idle.seconds, idle.source, idle.kelvaraCpuMs, idle.baselineCpuMs,
                    idle.kelvaraWindowsMs, idle.baselineWindowsMs, idle.kelvaraCaption.c_str(),
                    idle.kelvaraMemory.peakWorkingSetKiB, idle.baselineMemory.peakWorkingSetKiB,
                    idle.kelvaraMemory.peakPagefileKiB, idle.baselineMemory.peakPagefileKiB);
    else
        std::printf("IDLE FAILED: %s\n", idle.why.c_str());

    // RESULT <row> <n> <Kelvara> <reference>: bench/run.sh computes ratios and verdicts.
    size_t n = kStart.size();
    std::printf("RESULT B1 %zu %.2f %.2f\n", n, median(kStart), median(bStart));
    std::printf("RESULT SHOWN %zu %.2f %.2f\n", n, median(kShown), median(bShown));
    std::printf("RESULT B2 %zu %.2f %.2f\n", n, median(kHandover), median(bClose));
    std::printf("RESULT GONE %zu %.2f %.2f\n", n, median(kGone), median(bGone));
    std::printf("RESULT WS %zu %.0f %.0f\n", kWs.size(), median(kWs), median(bWs));
    std::printf("RESULT PF %zu %.0f %.0f\n", kPf.size(), median(kPf), median(bPf));
    if (idle.ok)
        std::printf("RESULT B4 1 %.3f %.3f %.3f %.2f %s\n", idle.kelvaraCpuMs, idle.baselineCpuMs,
                    kCpuEpsilonMs, idle.seconds, idle.source);
    else
        std::printf("RESULT B4 0 0 0 %.3f 0 none\n", kCpuEpsilonMs);
    std::printf("RESULT FAILED_PAIRS %d\n", failed);
    return n >= 10 && idle.ok ? 0 : 1;
}
