// platform/folder_entries.h: the entries of a folder whose names begin with a text.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/folder_entries.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

using platform::PathKind;

void Collect(void* context, const CString& name, PathKind kind) {
    static_cast<std::vector<std::string>*>(context)->push_back(
        std::string(name.GetString()) + (kind == PathKind::kFolder ? "\\" : ""));
}

// Every entry whose name begins with the text in any letter case, spelled as on disk, folders
// told from files; "." and ".." never; the order is the file system's, so the rows sort it.
void EntriesByTheirFirstWords(Stage& stage, Check& check) {
    std::string folder = stage.Folder();
    stage.MakeFolder(folder + "Pro Tools");
    stage.MakeFolder(folder + "pro tools LE");
    stage.MakeFolder(folder + "Other");
    stage.MakeFolder(folder + "ProTools");
    stage.WriteFile(folder + "Pro Tools.txt", "text");
    stage.WriteFile(folder + "Pro Tools\\ProTools.exe", "MZ");
    struct {
        std::string folder;
        const char* prefix;
        std::vector<std::string> entries;
    } const rows[] = {
        {folder, "Pro Tools", {"Pro Tools.txt", "Pro Tools\\", "pro tools LE\\"}},
        {folder.substr(0, folder.size() - 1),
         "PRO TOOLS",
         {"Pro Tools.txt", "Pro Tools\\", "pro tools LE\\"}},
        {folder + "Pro Tools\\", "", {"ProTools.exe"}},
        {folder + "Missing\\", "", {}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> found;
        platform::VisitFolderEntries(row.folder.c_str(), row.prefix, Collect, &found);
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = row.entries;
        std::sort(expected.begin(), expected.end());
        std::string seen;
        for (const std::string& entry : found)
            seen += entry + ";";
        std::string wanted;
        for (const std::string& entry : expected)
            wanted += entry + ";";
        check.Equal(("entries of '" + row.folder + "' beginning '" + row.prefix + "'").c_str(),
                    seen, wanted);
    }
}

} // namespace

const std::vector<Case>& FolderEntriesCases() {
    static const std::vector<Case> kCases = {
        {"folder_entries.h", "EntriesByTheirFirstWords", nullptr, EntriesByTheirFirstWords},
    };
    return kCases;
}

} // namespace contract
