// CString's one call on the simulated desktop: a text from the string table.
#include "platform/cstring.h"
#include "platform/string_table.h"

bool CString::LoadString(UINT id) {
    *this = platform::LoadText(id);
    return !IsEmpty();
}
