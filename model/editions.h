// The two Pro Tools editions and their executables: the window classes by which their windows
// are found, which executable Kelvara starts for the stored location, which files may be chosen
// as one (the one rule of Kelvara's Browse button, also KelvaraConfig's "set exe" and Kelvara
// Settings'), and how a chosen path is split into the folder and name that are stored.
#pragma once

#include "model/folder_rule.h"
#include "platform/cstring.h"
#include "platform/path_kind.h"

struct ProToolsEdition {
    const char* label;
    const char* exeName;
    const char* wndClass;
};

constexpr int kEditionCount = 2;
extern const ProToolsEdition kEditions[kEditionCount];

// Class of Pro Tools' own dialogs, for both editions.
inline constexpr const char kDialogWndClass[] = "DigiDialogClass";

// "DigiAppWndClass" for ProTools.exe in any letter case, "ProToolsMainWndClass" for any other
// name. Letter case is ignored because the Browse button accepts names in any case, and the name
// it stores must lead back to the class of the running Pro Tools.
CString GetMainWndClass(const CString& exeName);

// The edition whose executable name equals fileName ignoring letter case, or -1.
int EditionFromFileName(const CString& fileName);

// The executable's name as stored: kNone for an edition's name in any letter case, else why not.
// No system call sees it first: a name of any length is judged here.
ProgramFault CheckExecutableName(const CString& exeName);
// The stored pair, the name's fault first, then the folder's (model/folder_rule.h).
ProgramFault CheckProgram(const CString& folder, const CString& exeName);

// Which executable Kelvara starts for the stored location, and the window class it then watches.
struct LaunchTarget {
    // False: neither the stored executable nor Pro Tools LE exists in the stored folder, and
    // Kelvara asks for the edition and location at start.
    bool found = false;
    // The stored executable is missing and Pro Tools LE in the same folder is started instead.
    bool fellBackToLe = false;
    CString fullPath; // what is started; when not found, the stored path that is missing
    CString exeName;
    CString wndClass; // empty when not found: the class follows the edition chosen at the prompt
    // Why the stored pair breaks the program rule, kNone when it keeps it. A broken name counts
    // as a missing executable (Pro Tools LE in a good folder is still looked for); a broken
    // folder as nothing found, and nothing is asked of the file system.
    ProgramFault fault = ProgramFault::kNone;
};

// Answers whether something exists at the path; the caller asks the file system.
using PathExistsQuery = bool (*)(const char* path);

// The folder carries its own final backslash, as stored. The LE path is asked about only when the
// stored executable is missing or its name breaks the rule, and only in a folder that keeps it.
LaunchTarget ResolveLaunchTarget(const CString& folder, const CString& exeName,
                                 PathExistsQuery exists);

// How the file dialogs that choose the Pro Tools executable open (their file types are each
// program's string-table entry).
constexpr unsigned kBrowseFlags = 0x100C;

enum class ExecutableCheck { kAccepted, kMissing, kFolder, kNotProTools };

// Accepted: an existing file whose name is one of the editions' executables, any letter case. A
// folder is refused whatever its name: starting it would open a folder window, not Pro Tools.
// found: what the caller found on the file system at the path.
ExecutableCheck CheckExecutable(const CString& fullPath, platform::PathKind found);
// The program rule for a chosen path, as it would be stored (StoredFolderOf and GetFilePart);
// asked before the file system is asked about the path.
ProgramFault CheckChosenPath(const CString& fullPath);
// The executable's full path split into the folder and file parts in which it is stored.
// Up to the last backslash; a separator at byte 0 to 2 (a drive root) is kept.
CString GetFolderPart(const CString& path);
// After the last backslash; the whole path when it has none.
CString GetFilePart(const CString& path);
// The folder as Kelvara stores it: the path up to the file name, followed by a backslash.
CString StoredFolderOf(const CString& fullPath);
