// The contract cases: one table per platform header, each row a behaviour of Win32 that the
// simulation must share. The same rows run natively against the simulation and under Wine against
// the Win32 backend, with the same expected answers.
#pragma once

#include <vector>

#include "tests/contract/check.h"
#include "tests/contract/stage.h"

namespace contract {

struct Case {
    const char* header; // the platform header whose promise the row checks
    const char* name;
    // Where Wine is known to answer otherwise than Windows, what differs; null where it does not.
    const char* wineDiffers;
    void (*run)(Stage& stage, Check& check);
};

const std::vector<Case>& RegistryCases();
const std::vector<Case>& FileCases();
const std::vector<Case>& WndCases();
const std::vector<Case>& DialogCases();
const std::vector<Case>& ElevatedStartCases();
const std::vector<Case>& InstanceCases();
const std::vector<Case>& ShellCases();
const std::vector<Case>& FileInfoCases();
const std::vector<Case>& LogFileCases();
const std::vector<Case>& EventLogCases();
const std::vector<Case>& FolderEntriesCases();
const std::vector<Case>& VersionBlockCases();
const std::vector<Case>& StringTableCases();
std::vector<Case> AllCases();

} // namespace contract
