// Why the shell refused to start Pro Tools, told by its result: the program that shows it words
// each cause.
#pragma once

// The causes the shell names by a result of 32 or less, and any other result, which is told by
// its number.
enum class ShellCause {
    kOutOfResources,   // 0
    kFileNotFound,     // 2
    kPathNotFound,     // 3
    kAccessDenied,     // 5
    kOutOfMemory,      // 8
    kBadFormat,        // 11
    kSharingViolation, // 26
    kNoAssociation,    // 27
    kOther,            // every other result, negative ones included
};

ShellCause ShellCauseOf(int code);
