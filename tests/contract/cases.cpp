// Every table of the contract, in one list for both runners.
#include <initializer_list>

#include "tests/contract/cases.h"

namespace contract {

std::vector<Case> AllCases() {
    std::vector<Case> all;
    for (const auto* table :
         {&RegistryCases(), &FileCases(), &WndCases(), &DialogCases(), &ElevatedStartCases(),
          &InstanceCases(), &ShellCases(), &FileInfoCases(), &LogFileCases(), &EventLogCases(),
          &FolderEntriesCases(), &VersionBlockCases(), &StringTableCases()})
        all.insert(all.end(), table->begin(), table->end());
    return all;
}

} // namespace contract
