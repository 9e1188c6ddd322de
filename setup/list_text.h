// A list in words, as the shared sentences set one out.
#pragma once

#include "platform/cstring.h"

namespace setup {

// The items one after another: "a", "a and b", "a, b and c"; empty for none.
CString ListText(const CString* items, int count);

} // namespace setup
