// What makes a stored "Program Folder" usable on another machine. Kelvara itself uses any folder
// text; this rule only says what to warn about when settings travel.
#pragma once

#include "platform/cstring.h"

// The first reason the folder may not work elsewhere, or null when it is a full path (a drive
// or a network share) ending in a backslash, with no "." or ".." step and no character that no
// Windows path may hold.
const char* FolderFault(const CString& folder);

// True when a character of the text is a control character or one of the reserved bytes. The
// trail byte of a double-byte character never counts.
bool HasControlOrReserved(const CString& text, const char* reserved);
