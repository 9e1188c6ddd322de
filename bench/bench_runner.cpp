// The benchmark runner: starts Kelvara and three programs to compare it with under the same
// conditions, in interleaved rounds, and measures from outside what a user waits for and what
// the programs cost; in the same rounds, Kelvara Settings' first paint against its same-work
// program, and `KelvaraConfig log` on a 200 MB launch log against a log of one run. It runs under
// Wine (or Windows) as a console program and prints one line per measurement and RESULT lines that
// bench/run.sh turns into a table.
//
//   bench_runner.exe <Kelvara.exe> <classic Kelvara.exe> <samework.exe> <baseline.exe>
//                    <KelvaraSettings.exe> <settings_samework.exe> <stand-in.exe>
//                    <KelvaraConfig.exe> <work folder>
//                    [rounds (16)] [CPU windows (8)] [seconds per CPU window (5)]
//                    [--startup-only]
//
// --startup-only runs the rounds of the four programs alone (start-up, memory, hand-over): no
// Kelvara Settings pair, no `KelvaraConfig log` pair, no polling windows.
//
// The parts, one level each:
//   clock.h          the one clock, shared with the stand-in's start stamps
//   programs.h       the four programs (see there), the stand-in, the work folder
//   one_run.h        one run of one program: start-up, memory, hand-over
//   first_paint.h    one run of Kelvara Settings or its same-work program: the first paint
//   config_log.h     one `KelvaraConfig log` on the large or the small launch log
//   cpu_windows.h    polling CPU, three programs side by side
//   cpu_clock.h      a program's processor time; wine_process.h, what Linux counts for it
//   memory_sample.h  a program's memory, as Windows and Linux report it
//   results.h        the figures of whole rounds; statistics.h, their medians and quartiles
// A round runs each of the four programs once, one after the other, the order rotating from
// round to round; a round counts only whole. Then it runs Kelvara Settings and its same-work
// program, which goes first alternating from round to round; the pair counts only whole, apart
// from the four; and so, last, the two `KelvaraConfig log` runs. After every run nothing of ours is
// left running.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/config_log.h"
#include "bench/cpu_windows.h"
#include "bench/one_run.h"
#include "bench/programs.h"
#include "bench/results.h"

namespace {

using namespace bench;

struct Options {
    Paths paths;
    std::string config; // KelvaraConfig.exe
    int rounds = 16;
    int cpuWindows = 8;
    int windowSeconds = 5;
    bool startupOnly = false;
};

bool ReadOptions(int argc, char** argv, Options* options) {
    if (argc > 1 && std::string(argv[argc - 1]) == "--startup-only") {
        options->startupOnly = true;
        --argc;
    }
    if (argc < 10) {
        std::fprintf(stderr, "usage: bench_runner <Kelvara.exe> <classic Kelvara.exe> "
                             "<samework.exe> <baseline.exe> <KelvaraSettings.exe> "
                             "<settings_samework.exe> <stand-in.exe> <KelvaraConfig.exe> "
                             "<work folder> [rounds] [CPU windows] [seconds per CPU window]\n");
        return false;
    }
    const char* exe[kWhoCount] = {};
    exe[kKelvara] = argv[1];
    exe[kClassic] = argv[2];
    exe[kSameWork] = argv[3];
    exe[kBaseline] = argv[4];
    const char* painterExe[kPainterCount] = {};
    painterExe[kSettings] = argv[5];
    painterExe[kSettingsSameWork] = argv[6];
    options->paths = MakePaths(exe, painterExe, argv[7], argv[9]);
    options->config = argv[8];
    for (char& c : options->config)
        c = c == '/' ? '\\' : c;
    options->rounds = argc > 10 ? std::atoi(argv[10]) : 16;
    options->cpuWindows = argc > 11 ? std::atoi(argv[11]) : 8;
    options->windowSeconds = argc > 12 ? std::atoi(argv[12]) : 5;
    if (options->rounds < 1 || options->cpuWindows < 1 || options->windowSeconds < 1) {
        std::fprintf(stderr, "bench_runner: rounds, windows and seconds must be positive\n");
        return false;
    }
    return true;
}

// One run of each first, not counted: the first start of a program reads its files.
void WarmUp(const Paths& paths, bool startupOnly) {
    std::printf("warm-up\n");
    for (int w = 0; w < kWhoCount; ++w)
        PrintRun(static_cast<Who>(w), 0, RunOne(paths, static_cast<Who>(w), 0));
    if (startupOnly)
        return;
    for (int p = 0; p < kPainterCount; ++p)
        PrintPaintRun(static_cast<Painter>(p), 0, PaintOnce(paths, static_cast<Painter>(p)));
}

// Kelvara Settings and its same-work program, the first of them alternating by round.
void RunPaintPair(const Paths& paths, int round, PaintResults* results) {
    PaintRun runs[kPainterCount];
    for (int k = 0; k < kPainterCount; ++k) {
        Painter painter = static_cast<Painter>((round + k) % kPainterCount);
        runs[painter] = PaintOnce(paths, painter);
        PrintPaintRun(painter, round, runs[painter]);
    }
    results->Add(runs);
}

// `KelvaraConfig log` on the large and the small log, the first of them alternating by round.
void RunLogPair(const std::string& config, int round, LogResults* results) {
    double ms[kLogSizeCount];
    for (int k = 0; k < kLogSizeCount; ++k) {
        LogSize size = static_cast<LogSize>((round + k) % kLogSizeCount);
        ms[size] = TimeConfigLog(config, size);
        std::printf("LOG %s round %d: %.1f ms\n", kLogSizeName[size], round, ms[size]);
    }
    results->Add(ms);
}

RoundResults RunRounds(const Options& options, PaintResults* paints, LogResults* logs) {
    const Paths& paths = options.paths;
    int rounds = options.rounds;
    RoundResults results;
    for (int round = 1; round <= rounds; ++round) {
        // The order rotates, so that no program always follows the same one.
        Run runs[kWhoCount];
        for (int k = 0; k < kWhoCount; ++k) {
            Who who = static_cast<Who>((round + k) % kWhoCount);
            runs[who] = RunOne(paths, who, round);
            PrintRun(who, round, runs[who]);
        }
        results.Add(runs);
        if (options.startupOnly)
            continue;
        RunPaintPair(paths, round, paints);
        RunLogPair(options.config, round, logs);
    }
    return results;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, &options))
        return 2;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!PrepareWorkFolder(options.paths) || (!options.startupOnly && !PrepareLogs()))
        return 1;
    WarmUp(options.paths, options.startupOnly);
    PaintResults paints;
    LogResults logs;
    if (!options.startupOnly) {
        LogResults warmUp; // not counted
        RunLogPair(options.config, 0, &warmUp);
    }
    RoundResults rounds = RunRounds(options, &paints, &logs);
    if (options.startupOnly) {
        rounds.Print();
        std::printf("RESULT_INFO failed_rounds %d\n", rounds.Incomplete());
        return rounds.Whole() >= 10 ? 0 : 1;
    }
    RemoveLogs();
    std::printf("polling CPU: %d windows of %d s, side by side\n", options.cpuWindows,
                options.windowSeconds);
    Cpu cpu = RunCpu(options.paths, options.cpuWindows, options.windowSeconds);
    if (!cpu.ok)
        std::printf("CPU FAILED: %s\n", cpu.why.c_str());
    rounds.Print();
    paints.Print();
    logs.Print();
    PrintCpuResults(cpu);
    std::printf("RESULT_INFO failed_rounds %d\n", rounds.Incomplete());
    std::printf("RESULT_INFO failed_paint_pairs %d\n", paints.Incomplete());
    std::printf("RESULT_INFO failed_log_pairs %d\n", logs.Incomplete());
    return rounds.Whole() >= 10 && paints.Whole() >= 10 && logs.Whole() >= 10 && cpu.ok ? 0 : 1;
}
