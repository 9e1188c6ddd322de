// platform/file_info.h: what a path names, and the absolute form of a path from a command line.
#include <string>

#include "platform/file_info.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

using platform::PathKind;

// A folder is a folder with or without its final backslash (the settings keep it with one), and a
// file's name matches in any letter case.
void KindOfFilesAndFolders(Stage& stage, Check& check) {
    std::string folder = stage.Folder(); // ends in a backslash
    stage.WriteFile(folder + "Present.exe", "MZ");
    struct {
        std::string path;
        PathKind kind;
    } const rows[] = {
        {folder, PathKind::kFolder},
        {folder.substr(0, folder.size() - 1), PathKind::kFolder},
        {folder + "Present.exe", PathKind::kFile},
        {folder + "PRESENT.EXE", PathKind::kFile},
        {folder + "missing.exe", PathKind::kNone},
        {folder + "no-such-folder\\missing.exe", PathKind::kNone},
        {folder + "no-such-folder\\", PathKind::kNone},
    };
    for (const auto& row : rows)
        check.Equal(("kind of '" + row.path + "'").c_str(),
                    static_cast<int>(platform::KindOf(row.path.c_str())),
                    static_cast<int>(row.kind));
}

// KelvaraConfig's "set exe" stores what FullPath makes of its operand: "." and ".." resolved and
// forward slashes turned to backslashes, whether or not the path exists; a final backslash stays.
void FullPathResolvesDots(Stage& stage, Check& check) {
    std::string folder = stage.Folder();
    std::string inner = folder.substr(0, folder.size() - 1);
    std::string parent = inner.substr(0, inner.find_last_of('\\') + 1);
    struct {
        std::string given;
        std::string full;
    } const rows[] = {
        {folder + "ProTools.exe", folder + "ProTools.exe"},
        {folder + ".\\ProTools.exe", folder + "ProTools.exe"},
        {folder + "sub\\..\\ProTools.exe", folder + "ProTools.exe"},
        {folder + "..\\ProTools.exe", parent + "ProTools.exe"},
        {folder + "sub/Deeper/../ProTools.exe", folder + "sub\\ProTools.exe"},
        {folder + "sub\\", folder + "sub\\"},
    };
    for (const auto& row : rows)
        check.Equal(("full path of '" + row.given + "'").c_str(),
                    std::string(platform::FullPath(row.given.c_str()).GetString()), row.full);
    check.True("an empty path has none", platform::FullPath("").IsEmpty());
}

} // namespace

const std::vector<Case>& FileInfoCases() {
    static const std::vector<Case> kCases = {
        {"file_info.h", "KindOfFilesAndFolders", nullptr, KindOfFilesAndFolders},
        {"file_info.h", "FullPathResolvesDots", nullptr, FullPathResolvesDots},
    };
    return kCases;
}

} // namespace contract
