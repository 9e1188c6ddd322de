#include "setup/find_pro_tools.h"

#include "model/editions.h"
#include "model/number_text.h"
#include "platform/code_page.h"
#include "platform/file_info.h"
#include "platform/folder_entries.h"
#include "platform/mbstring.h"
#include "platform/registry.h"
#include "platform/string_table.h"
#include "platform/version_block.h"
#include "settings/settings_reader.h"
#include "setup/setup_texts.h"

namespace setup {
namespace {

using platform::registry::Key;
using platform::registry::MachineView;

constexpr const char kCurrentVersionKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr const char kAppPathsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";
constexpr const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// Where Windows keeps no Program Files folder in the registry, it is still this one.
constexpr const char kProgramFilesFallback[] = "C:\\Program Files";
constexpr const MachineView kViews[] = {MachineView::k64Bit, MachineView::k32Bit};
// Avid's releases install under Avid; Digidesign's older ones under Digidesign.
constexpr const char* const kMakers[] = {"Avid", "Digidesign"};
constexpr const char kFolderPrefix[] = "Pro Tools";

// Characters, not bytes: a double-byte character is one.
int CharCount(const CString& text) {
    int count = 0;
    for (int i = 0; i < text.GetLength(); i += platform::CharSize(text, i))
        ++count;
    return count;
}

CString ReadString(const Key& key, const char* name) {
    CString text;
    settings::ReadStringValue(key, name, &text);
    return text;
}

// A place named the path: kept when it is an existing Pro Tools file.
void Offer(FoundPrograms* found, const CString& candidate) {
    // Another program's value: no system call sees one longer than any path Kelvara takes.
    if (candidate.GetLength() > kMaxProgramPath || !IsAbsolutePath(candidate))
        return;
    // The same file is named in many spellings: "..", doubled backslashes, a trailing space.
    CString full = platform::FullPath(candidate);
    if (full.IsEmpty())
        return;
    platform::PathKind kind = platform::KindOf(full);
    std::uint16_t version[4] = {};
    bool hasVersion = kind == platform::PathKind::kFile && platform::ReadFileVersion(full, version);
    found->Offer(full, kind, hasVersion ? version : nullptr);
}

void OfferBothEditionsIn(FoundPrograms* found, const CString& folder) {
    if (folder.IsEmpty())
        return;
    for (const ProToolsEdition& edition : kEditions)
        Offer(found, JoinPath(folder, edition.exeName));
}

// App Paths\<exe>: its default value is the program's full path, "Path" the folder it runs in.
void SearchAppPaths(FoundPrograms* found, MachineView view) {
    for (const ProToolsEdition& edition : kEditions) {
        Key key;
        if (!key.OpenMachineForReading(CString(kAppPathsKey) + "\\" + edition.exeName, view))
            continue;
        Offer(found, UnquotedPath(ReadString(key, "")));
        CString folder = FirstFolderOfList(ReadString(key, "Path"));
        if (!folder.IsEmpty())
            Offer(found, JoinPath(folder, edition.exeName));
    }
}

// Uninstall\*: an entry whose DisplayName starts with "Pro Tools" names its InstallLocation.
void SearchUninstallEntries(FoundPrograms* found, MachineView view) {
    Key uninstall;
    if (!uninstall.OpenMachineForReading(kUninstallKey, view))
        return;
    CString name;
    for (std::uint32_t i = 0; uninstall.EnumSubkey(i, &name) == platform::registry::Result::kOk;
         ++i) {
        Key entry;
        if (!entry.OpenForReading(uninstall, name) ||
            !IsProToolsDisplayName(ReadString(entry, "DisplayName")))
            continue;
        OfferBothEditionsIn(found, UnquotedPath(ReadString(entry, "InstallLocation")));
    }
}

struct FolderSearch {
    FoundPrograms* found;
    CString parent;
};

void VisitProToolsFolder(void* context, const CString& name, platform::PathKind kind) {
    auto* search = static_cast<FolderSearch*>(context);
    if (kind == platform::PathKind::kFolder)
        OfferBothEditionsIn(search->found, JoinPath(search->parent, name));
}

// <Program Files>\Avid\Pro Tools*\ and <Program Files>\Digidesign\Pro Tools*\.
void SearchProgramFiles(FoundPrograms* found, const CString& programFiles) {
    for (const char* maker : kMakers) {
        FolderSearch search{found, JoinPath(programFiles, maker)};
        platform::VisitFolderEntries(search.parent, kFolderPrefix, VisitProToolsFolder, &search);
    }
}

// The Program Files folders: 64-bit Windows names both in its 64-bit view, and the 32-bit one
// again as its 32-bit view's "ProgramFilesDir" (which Wine leaves out); 32-bit Windows has one
// folder and one view. Each folder once.
constexpr int kProgramFilesNames = 3;

void ProgramFilesFolders(CString folders[kProgramFilesNames]) {
    const struct {
        MachineView view;
        const char* name;
    } kNames[kProgramFilesNames] = {{MachineView::k64Bit, "ProgramFilesDir"},
                                    {MachineView::k64Bit, "ProgramFilesDir (x86)"},
                                    {MachineView::k32Bit, "ProgramFilesDir"}};
    bool any = false;
    for (int i = 0; i < kProgramFilesNames; ++i) {
        Key key;
        if (key.OpenMachineForReading(kCurrentVersionKey, kNames[i].view))
            folders[i] = UnquotedPath(ReadString(key, kNames[i].name));
        for (int j = 0; j < i; ++j) {
            if (EqualsIgnoreCase(folders[i], folders[j]))
                folders[i] = CString();
        }
        any = any || !folders[i].IsEmpty();
    }
    if (!any)
        folders[0] = kProgramFilesFallback;
}

} // namespace

void FindProTools(FoundPrograms* found) {
    for (MachineView view : kViews) {
        SearchAppPaths(found, view);
        SearchUninstallEntries(found, view);
    }
    CString programFiles[kProgramFilesNames];
    ProgramFilesFolders(programFiles);
    for (const CString& folder : programFiles) {
        if (!folder.IsEmpty())
            SearchProgramFiles(found, folder);
    }
}

CString VersionText(const FoundProgram& program) {
    if (!program.versionKnown)
        return platform::LoadText(IDS_NO_VERSION);
    // A file's version is a value, written alike in every language.
    return UnsignedText(program.version[0]) + "." + UnsignedText(program.version[1]) + "." +
           UnsignedText(program.version[2]) + "." + UnsignedText(program.version[3]);
}

CString FoundProgramText(const FoundProgram& program) {
    return platform::FormatText(
        IDS_FOUND_PROGRAM, {kEditions[program.edition].label, VersionText(program), program.path});
}

CString FoundProgramShortText(const FoundProgram& program, int maxChars) {
    // What the row holds beside the path stays whole, wherever the sentence puts the path.
    int besides = CharCount(FoundProgramText(program)) - CharCount(program.path);
    return platform::FormatText(IDS_FOUND_PROGRAM,
                                {kEditions[program.edition].label, VersionText(program),
                                 PathShortenedInMiddle(program.path, maxChars - besides)});
}

CString ProToolsInstallFolder() {
    CString programFiles[kProgramFilesNames];
    ProgramFilesFolders(programFiles);
    CString folder = programFiles[0];
    for (const CString& each : programFiles) {
        if (folder.IsEmpty())
            folder = each;
    }
    for (const char* maker : kMakers) {
        CString candidate = JoinPath(JoinPath(folder, maker), kFolderPrefix);
        if (platform::KindOf(candidate) == platform::PathKind::kFolder)
            return candidate;
    }
    return folder;
}

} // namespace setup
