// The contract cases against the Win32 backend: `kelvara_contract <case>` runs one row and prints
// what differed; `--list` prints the rows;
// `--exit N` ends with N (the program the elevated start's rows start).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/contract/cases.h"

int main(int argc, char** argv) {
    // The program the elevated start's rows start: it ends with the code it is given.
    if (argc == 3 && std::strcmp(argv[1], "--exit") == 0)
        return std::atoi(argv[2]);
    if (argc != 2) {
        std::fputs("usage: kelvara_contract --list | <case>\n", stderr);
        return 2;
    }
    for (const contract::Case& row : contract::AllCases()) {
        if (std::strcmp(argv[1], "--list") == 0) {
            std::printf("%s %s%s%s\n", row.header, row.name, row.wineDiffers ? " wine: " : "",
                        row.wineDiffers ? row.wineDiffers : "");
            continue;
        }
        if (std::strcmp(argv[1], row.name) != 0)
            continue;
        contract::Check check;
        {
            contract::Stage stage;
            row.run(stage, check);
        }
        for (const std::string& failure : check.Failures())
            std::printf("%s %s: %s\n", row.header, row.name, failure.c_str());
        return check.Failures().empty() ? 0 : 1;
    }
    return std::strcmp(argv[1], "--list") == 0 ? 0 : 2;
}
