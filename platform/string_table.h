// The program's own texts, from its string table: every sentence a user sees is read from there,
// so that its words can change (or another language come) without touching the code.
#pragma once

#include <initializer_list>

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform {

// The string table's entry, in the ANSI code page; empty when the table has none. A character
// the code page cannot hold becomes '?', never a look-alike.
CString LoadText(UINT id);

// The entry with "%1" to "%9" replaced by the inserts in that order and "%%" by "%". Positions,
// not order, bind an insert, so a sentence may put them where its language needs them. A "%N"
// with no insert stays as written, so a missing insert shows rather than vanishes.
CString FormatText(UINT id, std::initializer_list<const char*> inserts);

// The same substitution over a text already loaded.
CString InsertInto(const CString& pattern, std::initializer_list<const char*> inserts);

} // namespace platform
