// The one rule for the program Kelvara starts, wherever it is set (set exe, find --use, Browse,
// Use this, an import, the installer, the policy) and wherever Kelvara reads it: the folder part
// here, the executable's name beside the editions (model/editions.h). A value that breaks it is
// refused where it is set; read from the store or the policy, it makes the program count as not
// found. Every check here runs before any system call sees the value.
#pragma once

#include "platform/cstring.h"

// What is wrong with a stored program, the first fault found; the programs word it.
enum class ProgramFault {
    kNone,
    kNameEmpty,         // "Program Executable" is empty: the folder alone would be opened
    kNameHasPath,       // it holds a folder, a drive or a share, not a file name
    kNameNotProTools,   // another file name (a line break or other letter in it included)
    kFolderNotFull,     // not a drive ("X:\") or a share ("\\server\share\"), so the shell
                        // would search for the program
    kFolderNoBackslash, // the file name would be joined to the folder's last step
    kFolderCharacter,   // a control character (a line break) or one no Windows path may hold
    kFolderDots,        // a "." or ".." step
    kTooLong,           // the folder and the longer edition's name pass Windows' MAX_PATH
};

// Bytes of a whole path Windows takes without the long-path prefix: MAX_PATH less the final
// zero.
constexpr int kMaxProgramPath = 259;

// The folder as stored, with its final backslash; kNone when it passes. The length is checked
// for the longer edition's name, so that the fall-back to Pro Tools LE stays within it too.
ProgramFault CheckProgramFolder(const CString& folder);

// True when a character of the text is a control character or one of the reserved bytes. The
// trail byte of a double-byte character is never taken for a reserved byte, but a control byte
// after a lead byte still counts as a control character.
bool HasControlOrReserved(const CString& text, const char* reserved);

// The text as a message may quote it: whole when it has at most maxBytes bytes, else its first
// characters up to that many bytes followed by "...". A message box or a log line never holds
// a stored value of any length.
CString QuotedPart(const CString& text, int maxBytes);
