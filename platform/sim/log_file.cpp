// The launch log's file on the simulated desktop: the log lives in the simulated file system,
// each of its operations can be made to fail (platform::sim::Op::kLogLocate to kLogWrite), and a
// write takes the clock's logWriteCost.
#include "platform/log_file.h"
#include "platform/sim/desktop.h"

namespace platform {
namespace {

using platform::sim::Op;

std::string FolderOf(const std::string& path) {
    std::size_t cut = path.find_last_of('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

struct OpenLog {
    std::string path;
};

} // namespace

bool EnsureFolder(const char* path) {
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    if (platform::sim::TheFaults().Fails(Op::kLogFolder))
        return false;
    if (files.HasFolder(path))
        return true;
    if (files.File(path) || files.deniedFolders.count(platform::sim::Lower(path)) ||
        !files.HasFolder(FolderOf(path)))
        return false; // a file of that name, a folder where nothing new may be made, no parent
    files.AddFolder(path);
    return true;
}

bool LogFile::Open(const char* path, const char* rotatedPath, std::uint64_t rotateAbove) {
    Close();
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    platform::sim::Faults& faults = platform::sim::TheFaults();
    if (faults.Fails(Op::kLogSize))
        return false;
    if (platform::sim::SimFile* old = files.File(path)) {
        if (old->folder)
            return false;
        if (old->bytes.size() > rotateAbove) {
            platform::sim::SimFile* previous = files.File(rotatedPath);
            if (faults.Fails(Op::kLogRotate) || old->locked ||
                (previous && (previous->folder || previous->locked)))
                return false;
            std::vector<std::uint8_t> bytes = old->bytes;
            files.RemoveFile(path);
            files.AddFile(rotatedPath, std::move(bytes));
        }
    }
    if (faults.Fails(Op::kLogOpen) || !files.HasFolder(FolderOf(path)))
        return false;
    if (platform::sim::SimFile* existing = files.File(path)) {
        if (existing->folder || existing->locked)
            return false;
    } else {
        files.AddFile(path);
    }
    m_handle = new OpenLog{path};
    ++files.openFiles;
    return true;
}

bool LogFile::Append(const char* bytes, std::size_t size) {
    if (!m_handle)
        return false;
    platform::sim::SimFile* file =
        platform::sim::TheFileSystem().File(static_cast<OpenLog*>(m_handle)->path);
    if (platform::sim::TheFaults().Fails(Op::kLogWrite) || !file) {
        Close(); // a full disk: nothing of the line, and no further line
        return false;
    }
    file->appendedAt.push_back(file->bytes.size());
    file->bytes.insert(file->bytes.end(), bytes, bytes + size);
    platform::sim::Clock& clock = platform::sim::TheClock();
    clock.AdvanceTo(clock.Now() + clock.logWriteCost);
    return true;
}

void LogFile::Close() {
    if (!m_handle)
        return;
    delete static_cast<OpenLog*>(m_handle);
    m_handle = nullptr;
    --platform::sim::TheFileSystem().openFiles;
}

} // namespace platform
