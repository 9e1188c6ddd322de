#include "model/shell_errors.h"

namespace {

const char* KnownCause(int code) {
    switch (code) {
    case 0:
        return "The operating system is out of memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied access to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .exe file is invalid (non-Microsoft Win32\xAE .exe or error in .exe image).";
    case 26:
        return "A sharing violation occurred.";
    case 27:
        return "The file name association is incomplete or invalid.";
    default:
        return nullptr;
    }
}

} // namespace

CString ShellErrorMessage(int code) {
    if (const char* known = KnownCause(code))
        return known;
    CString text;
    text.Format("An error %d occured.", code);
    return text;
}
