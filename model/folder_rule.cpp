#include "model/folder_rule.h"

#include "platform/code_page.h"
#include "platform/mbstring.h"

bool HasControlOrReserved(const CString& text, const char* reserved) {
    for (int i = 0; i < text.GetLength(); i += platform::CharSize(text, i)) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (platform::CharSize(text, i) == 2)
            continue;
        if (byte < 0x20 || byte == 0x7F)
            return true;
        for (const char* r = reserved; *r; ++r) {
            if (byte == static_cast<unsigned char>(*r))
                return true;
        }
    }
    return false;
}

namespace {

bool IsDriveRoot(const CString& folder) {
    char letter = folder[0];
    return folder.GetLength() >= 3 && folder[1] == ':' && folder[2] == '\\' &&
           ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'));
}

bool StepsThroughDots(const CString& steps) {
    int start = 0;
    for (int i = 0; i <= steps.GetLength();) {
        if (i == steps.GetLength() || (steps[i] == '\\' && platform::CharSize(steps, i) == 1)) {
            CString step = steps.Mid(start).Left(i - start);
            if (step == CString(".") || step == CString(".."))
                return true;
            start = i + 1;
        }
        i += i < steps.GetLength() ? platform::CharSize(steps, i) : 1;
    }
    return false;
}

} // namespace

const char* FolderFault(const CString& folder) {
    bool drive = IsDriveRoot(folder);
    bool share = folder.GetLength() >= 3 && folder[0] == '\\' && folder[1] == '\\';
    if (!drive && !share)
        return "it is not a full path (a drive such as C:\\ or a \\\\server\\share)";
    if (FindLastBackslash(folder) != folder.GetLength() - 1)
        return "it does not end with a backslash, so the file name is joined to its last step";
    if (HasControlOrReserved(folder.Mid(2), "/:*?\"<>|"))
        return "it holds a character that no Windows path may hold";
    if (StepsThroughDots(folder.Mid(drive ? 2 : 1)))
        return "it steps through \".\" or \"..\"";
    return nullptr;
}
