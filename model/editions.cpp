#include "model/editions.h"

#include "platform/code_page.h"
#include "platform/mbstring.h"

const ProToolsEdition kEditions[kEditionCount] = {
    {"Pro Tools", "ProTools.exe", "DigiAppWndClass"},
    {"Pro Tools LE", "ProToolsLE.exe", "ProToolsMainWndClass"},
};

CString GetMainWndClass(const CString& exeName) {
    return EqualsIgnoreCase(exeName, kEditions[0].exeName) ? kEditions[0].wndClass
                                                           : kEditions[1].wndClass;
}

int EditionFromFileName(const CString& fileName) {
    for (int i = 0; i < kEditionCount; ++i) {
        if (EqualsIgnoreCase(fileName, kEditions[i].exeName))
            return i;
    }
    return -1;
}

ProgramFault CheckExecutableName(const CString& exeName) {
    if (exeName.IsEmpty())
        return ProgramFault::kNameEmpty;
    if (EditionFromFileName(exeName) >= 0)
        return ProgramFault::kNone;
    for (int i = 0; i < exeName.GetLength(); i += platform::CharSize(exeName, i)) {
        char c = exeName[i];
        if (platform::CharSize(exeName, i) == 1 && (c == '\\' || c == '/' || c == ':'))
            return ProgramFault::kNameHasPath;
    }
    return ProgramFault::kNameNotProTools;
}

ProgramFault CheckProgram(const CString& folder, const CString& exeName) {
    ProgramFault name = CheckExecutableName(exeName);
    return name != ProgramFault::kNone ? name : CheckProgramFolder(folder);
}

LaunchTarget ResolveLaunchTarget(const CString& folder, const CString& exeName,
                                 PathExistsQuery exists) {
    LaunchTarget target;
    target.exeName = exeName;
    target.fullPath = folder + exeName;
    target.fault = CheckProgram(folder, exeName);
    if (CheckProgramFolder(folder) != ProgramFault::kNone)
        return target; // not found: no system call sees such a path
    if (target.fault == ProgramFault::kNone && exists(target.fullPath)) {
        target.found = true;
        target.wndClass = GetMainWndClass(exeName);
        return target;
    }
    const ProToolsEdition& le = kEditions[1];
    CString lePath = folder + le.exeName;
    if (exists(lePath)) {
        target.found = true;
        target.fellBackToLe = true;
        target.exeName = le.exeName;
        target.fullPath = lePath;
        target.wndClass = le.wndClass;
    }
    return target;
}

ExecutableCheck CheckExecutable(const CString& fullPath, platform::PathKind found) {
    if (found == platform::PathKind::kNone)
        return ExecutableCheck::kMissing;
    if (found == platform::PathKind::kFolder)
        return ExecutableCheck::kFolder;
    return EditionFromFileName(GetFilePart(fullPath)) >= 0 ? ExecutableCheck::kAccepted
                                                           : ExecutableCheck::kNotProTools;
}

ProgramFault CheckChosenPath(const CString& fullPath) {
    // A path longer than any stored pair may be is not split (nor walked) at all.
    if (fullPath.GetLength() > kMaxProgramPath + 1)
        return ProgramFault::kTooLong;
    return CheckProgram(StoredFolderOf(fullPath), GetFilePart(fullPath));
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
