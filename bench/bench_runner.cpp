// The benchmark runner: starts Kelvara and three programs to compare it with under the same
// conditions, in interleaved rounds, and measures from outside what a user waits for and what
// the programs cost. It runs under Wine (or Windows) as a console program and prints one line
// per measurement and RESULT lines that bench/run.sh turns into a table.
//
//   bench_runner.exe <Kelvara.exe> <classic Kelvara.exe> <samework.exe> <baseline.exe>
//                    <stand-in.exe> <work folder> [rounds (16)] [CPU windows (8)]
//                    [seconds per CPU window (5)]
//
// The parts, one level each:
//   clock.h          the one clock, shared with the stand-in's start stamps
//   programs.h       the four programs (see there), the stand-in, the work folder
//   one_run.h        one run of one program: start-up, memory, hand-over
//   cpu_windows.h    polling CPU, three programs side by side
//   cpu_clock.h      a program's processor time; wine_process.h, what Linux counts for it
//   memory_sample.h  a program's memory, as Windows and Linux report it
//   results.h        the figures of whole rounds; statistics.h, their medians and quartiles
// A round runs each of the four programs once, one after the other, the order rotating from
// round to round; a round counts only whole. After every run nothing of ours is left running.
#include <cstdio>
#include <cstdlib>

#include "bench/cpu_windows.h"
#include "bench/one_run.h"
#include "bench/programs.h"
#include "bench/results.h"

namespace {

using namespace bench;

struct Options {
    Paths paths;
    int rounds = 16;
    int cpuWindows = 8;
    int windowSeconds = 5;
};

bool ReadOptions(int argc, char** argv, Options* options) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: bench_runner <Kelvara.exe> <classic Kelvara.exe> "
                             "<samework.exe> <baseline.exe> <stand-in.exe> <work folder> "
                             "[rounds] [CPU windows] [seconds per CPU window]\n");
        return false;
    }
    const char* exe[kWhoCount] = {};
    exe[kKelvara] = argv[1];
    exe[kClassic] = argv[2];
    exe[kSameWork] = argv[3];
    exe[kBaseline] = argv[4];
    options->paths = MakePaths(exe, argv[5], argv[6]);
    options->rounds = argc > 7 ? std::atoi(argv[7]) : 16;
    options->cpuWindows = argc > 8 ? std::atoi(argv[8]) : 8;
    options->windowSeconds = argc > 9 ? std::atoi(argv[9]) : 5;
    if (options->rounds < 1 || options->cpuWindows < 1 || options->windowSeconds < 1) {
        std::fprintf(stderr, "bench_runner: rounds, windows and seconds must be positive\n");
        return false;
    }
    return true;
}

// One run of each first, not counted: the first start of a program reads its files.
void WarmUp(const Paths& paths) {
    std::printf("warm-up\n");
    for (int w = 0; w < kWhoCount; ++w)
        PrintRun(static_cast<Who>(w), 0, RunOne(paths, static_cast<Who>(w), 0));
}

RoundResults RunRounds(const Paths& paths, int rounds) {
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
    }
    return results;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, &options))
        return 2;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!PrepareWorkFolder(options.paths))
        return 1;
    WarmUp(options.paths);
    RoundResults rounds = RunRounds(options.paths, options.rounds);
    std::printf("polling CPU: %d windows of %d s, side by side\n", options.cpuWindows,
                options.windowSeconds);
    Cpu cpu = RunCpu(options.paths, options.cpuWindows, options.windowSeconds);
    if (!cpu.ok)
        std::printf("CPU FAILED: %s\n", cpu.why.c_str());
    rounds.Print();
    PrintCpuResults(cpu);
    std::printf("RESULT_INFO failed_rounds %d\n", rounds.Incomplete());
    return rounds.Whole() >= 10 && cpu.ok ? 0 : 1;
}
