// What a path names, on the simulated desktop.
#include "platform/file_info.h"
#include "platform/sim/desktop.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

// The path without its final backslash, except at a drive's root ("C:\").
std::string WithoutFinalBackslash(const std::string& path) {
    if (path.size() > 3 && path.back() == '\\')
        return path.substr(0, path.size() - 1);
    return path;
}

// As GetFullPathName does: forward slashes become backslashes, "." steps are dropped and ".."
// steps take back the step before, never above the drive's root; a final backslash stays.
std::string Resolved(const std::string& absolute) {
    std::string path = absolute;
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    // A share starts with two backslashes, a drive path with "C:" and one.
    std::size_t rootEnd = path.rfind("\\\\", 0) == 0 ? 2 : 3;
    std::string root = path.substr(0, rootEnd);
    std::vector<std::string> steps;
    std::size_t start = rootEnd;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        std::string step = path.substr(start, end - start);
        if (step == "..") {
            if (!steps.empty())
                steps.pop_back();
        } else if (step != "." && !(step.empty() && end < path.size())) {
            steps.push_back(step);
        }
        start = end + 1;
    }
    std::string full = root;
    for (std::size_t i = 0; i < steps.size(); ++i)
        full += (i ? "\\" : "") + steps[i];
    return full;
}

} // namespace

// A folder named with its final backslash is the folder; a folder that holds files is one even
// when the test never added it by itself.
PathKind KindOf(const char* path) {
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    files.longestPathAsked = std::max(files.longestPathAsked, std::strlen(path));
    std::string named = WithoutFinalBackslash(path);
    if (platform::sim::SimFile* file = files.File(named))
        return file->folder ? PathKind::kFolder : PathKind::kFile;
    if (named.size() >= 2 && files.HasFolder(named))
        return PathKind::kFolder;
    return PathKind::kNone;
}

bool IsReadOnlyFile(const char* path) {
    platform::sim::SimFile* file = platform::sim::TheFileSystem().File(path);
    return file && !file->folder && file->readOnly;
}

CString FullPath(const char* path) {
    std::string given = path;
    if (given.empty())
        return CString(); // the system names no full path for nothing
    bool absolute =
        (given.size() >= 3 && given[1] == ':' && given[2] == '\\') || given.rfind("\\\\", 0) == 0;
    std::string full = absolute ? given : platform::sim::TheFileSystem().workingFolder + given;
    return Resolved(full).c_str();
}

} // namespace platform
