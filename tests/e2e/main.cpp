// kelvara_e2e: runs Kelvara.exe under Wine the way a user meets it and checks what the user
// sees: its windows, captions and texts, the programs it starts, the settings it leaves.
//
// usage: kelvara_e2e.exe <case> <Kelvara.exe> <stand-in.exe> [hold ms]
//        kelvara_e2e.exe --list
// Paths may use slashes (Z:/work/build/Kelvara.exe). Each case prepares its own settings,
// files and processes and removes them when it ends, so cases can run in any order. The
// exit code is 0 when every check of the case held, 1 when one failed, 2 on bad usage.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cases.h"

using namespace e2e;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: kelvara_e2e <case> <Kelvara.exe> <stand-in.exe> [hold ms]\n"
                         "       kelvara_e2e --list\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const CaseList& cases = AllCases();
    if (argc == 2 && !std::strcmp(argv[1], "--list")) {
        for (const Case& c : cases)
            std::printf("%s\n", c.name.c_str());
        return 0;
    }
    if (argc < 4)
        return Usage();
    Options options;
    options.kelvara = WindowsPath(argv[2]);
    options.standIn = WindowsPath(argv[3]);
    options.holdMs = argc > 4 ? std::atoi(argv[4]) : 3000;
    for (const std::string& path : {options.kelvara, options.standIn})
        if (!FileExists(path)) {
            std::printf("FAIL: %s does not exist\n", path.c_str());
            return 1;
        }
    for (const Case& c : cases) {
        if (c.name != argv[1])
            continue;
        std::printf("case %s\n", c.name.c_str());
        std::fflush(stdout);
        double t0 = NowMs();
        c.run(options);
        std::printf("%s: %s in %.1f s (%d failed checks)\n", Failures() ? "FAILED" : "PASSED",
                    c.name.c_str(), (NowMs() - t0) / 1000, Failures());
        return Failures() ? 1 : 0;
    }
    std::fprintf(stderr, "unknown case %s (see --list)\n", argv[1]);
    return 2;
}
