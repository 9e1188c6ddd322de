// CString's one call on the simulated desktop: a text from the test's string table.
#include "platform/cstring.h"
#include "platform/sim/desktop.h"

bool CString::LoadString(UINT id) {
    auto& table = platform::sim::TheScreen().stringTable;
    auto found = table.find(id);
    *this = found == table.end() ? "" : found->second.c_str();
    return !IsEmpty();
}
