#include "model/folder_rule.h"

#include <algorithm>

#include "model/editions.h"
#include "platform/code_page.h"
#include "platform/mbstring.h"

bool HasControlOrReserved(const CString& text, const char* reserved) {
    for (int i = 0; i < text.GetLength(); i += platform::CharSize(text, i)) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (platform::CharSize(text, i) == 2) {
            // No code page takes a control byte as a trail byte: it stays a control character.
            auto trail = static_cast<unsigned char>(text[i + 1]);
            if (trail < 0x20 || trail == 0x7F)
                return true;
            continue;
        }
        if (byte < 0x20 || byte == 0x7F)
            return true;
        for (const char* r = reserved; *r; ++r) {
            if (byte == static_cast<unsigned char>(*r))
                return true;
        }
    }
    return false;
}

CString QuotedPart(const CString& text, int maxBytes) {
    if (text.GetLength() <= maxBytes)
        return text;
    int end = 0;
    while (end < text.GetLength() && end + platform::CharSize(text, end) <= maxBytes)
        end += platform::CharSize(text, end);
    return text.Left(end) + "...";
}

namespace {

bool IsDriveRoot(const CString& folder) {
    if (folder.GetLength() < 3)
        return false;
    char letter = folder[0];
    return folder[1] == ':' && folder[2] == '\\' &&
           ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'));
}

// "\\server\share\...": a server and a share, each at least one character.
bool IsShare(const CString& folder) {
    if (folder.GetLength() < 5 || folder[0] != '\\' || folder[1] != '\\' || folder[2] == '\\')
        return false;
    int i = 2;
    while (i < folder.GetLength() && !(folder[i] == '\\' && platform::CharSize(folder, i) == 1))
        i += platform::CharSize(folder, i);
    return i + 1 < folder.GetLength() && folder[i + 1] != '\\';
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

ProgramFault CheckProgramFolder(const CString& folder) {
    // The length first: nothing below walks a value longer than any path Windows takes.
    int longestName = 0;
    for (const ProToolsEdition& edition : kEditions)
        longestName = std::max(longestName, CString(edition.exeName).GetLength());
    if (folder.GetLength() > kMaxProgramPath - longestName)
        return ProgramFault::kTooLong;
    bool drive = IsDriveRoot(folder);
    if (!drive && !IsShare(folder))
        return ProgramFault::kFolderNotFull;
    if (FindLastBackslash(folder) != folder.GetLength() - 1)
        return ProgramFault::kFolderNoBackslash;
    if (HasControlOrReserved(folder.Mid(2), "/:*?\"<>|"))
        return ProgramFault::kFolderCharacter;
    if (StepsThroughDots(folder.Mid(drive ? 2 : 1)))
        return ProgramFault::kFolderDots;
    return ProgramFault::kNone;
}
