#include "model/executable_choice.h"

#include "model/editions.h"
#include "platform/mbstring.h"

ExecutableCheck CheckExecutable(const CString& fullPath, platform::PathKind found) {
    if (found == platform::PathKind::kNone)
        return ExecutableCheck::kMissing;
    if (found == platform::PathKind::kFolder)
        return ExecutableCheck::kFolder;
    return EditionFromFileName(GetFilePart(fullPath)) >= 0 ? ExecutableCheck::kAccepted
                                                           : ExecutableCheck::kNotProTools;
}

CString StoredFolderOf(const CString& fullPath) {
    // As the launcher does after Browse: at a drive's root the folder part keeps its backslash and
    // a second one follows; the joined path still names the same file.
    return GetFolderPart(fullPath) + "\\";
}

CString GetFolderPart(const CString& path) {
    int last = FindLastBackslash(path);
    if (last < 0)
        return CString();
    return path.Left(last <= 2 ? last + 1 : last);
}

CString GetFilePart(const CString& path) {
    int last = FindLastBackslash(path);
    return last < 0 ? path : path.Mid(last + 1);
}
