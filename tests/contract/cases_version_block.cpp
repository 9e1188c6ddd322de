// platform/version_block.h: the file version of a program's version block.
#include <string>

#include "platform/version_block.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

std::string VersionOf(const std::string& path) {
    std::uint16_t version[4] = {9, 9, 9, 9};
    if (!platform::ReadFileVersion(path.c_str(), version))
        return "none";
    return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
           std::to_string(version[2]) + "." + std::to_string(version[3]);
}

// A program with a block gives its file version, most significant number first; a file without
// one, a folder and a missing file give none.
void FileVersionOfAProgram(Stage& stage, Check& check) {
    std::string folder = stage.Folder();
    stage.WriteFile(folder + "Plain.exe", "MZ");
    check.Equal("a program with a version block", VersionOf(stage.ProgramWithVersion()),
                std::string(Stage::kProgramVersion));
    check.Equal("a file without one", VersionOf(folder + "Plain.exe"), std::string("none"));
    check.Equal("a folder", VersionOf(folder), std::string("none"));
    check.Equal("a missing file", VersionOf(folder + "Missing.exe"), std::string("none"));
}

} // namespace

const std::vector<Case>& VersionBlockCases() {
    static const std::vector<Case> kCases = {
        {"version_block.h", "FileVersionOfAProgram", nullptr, FileVersionOfAProgram},
    };
    return kCases;
}

} // namespace contract
