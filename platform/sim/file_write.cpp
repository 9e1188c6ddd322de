// Writing files on the simulated desktop: each step can be made to fail
// (platform::sim::Op::kFileCreate, kFileWrite, kFileFlush, kFileMove, kFileDelete); a failed write
// leaves half its bytes behind, as a full disk would.
#include "platform/file_write.h"
#include "platform/sim/desktop.h"

namespace platform {
namespace {

struct OpenWrite {
    std::string path;
};

std::string FolderOf(const std::string& path) {
    std::size_t cut = path.find_last_of('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

} // namespace

FileStatus NewFile::Create(const char* path, NewFileAccess access) {
    Close();
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    std::string folder = FolderOf(path);
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFileCreate))
        return FileStatus::kFailed;
    if (files.File(path))
        return FileStatus::kExists;
    if (files.deniedFolders.count(platform::sim::Lower(folder)))
        return FileStatus::kDenied;
    if (!files.HasFolder(folder))
        return FileStatus::kNotFound;
    files.AddFile(path);
    files.File(path)->machineWide = access == NewFileAccess::kMachineWide;
    m_handle = new OpenWrite{path};
    ++files.openFiles;
    return FileStatus::kOk;
}

FileStatus NewFile::Write(const void* bytes, std::size_t size) {
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    platform::sim::SimFile* file = files.File(static_cast<OpenWrite*>(m_handle)->path);
    if (!file)
        return FileStatus::kFailed;
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFileWrite)) {
        file->bytes.insert(file->bytes.end(), data, data + size / 2);
        return FileStatus::kDiskFull;
    }
    file->bytes.insert(file->bytes.end(), data, data + size);
    return FileStatus::kOk;
}

FileStatus NewFile::Flush() {
    return platform::sim::TheFaults().Fails(platform::sim::Op::kFileFlush) ? FileStatus::kFailed
                                                                           : FileStatus::kOk;
}

bool NewFile::Close() {
    if (!m_handle)
        return true;
    delete static_cast<OpenWrite*>(m_handle);
    m_handle = nullptr;
    --platform::sim::TheFileSystem().openFiles;
    return true;
}

FileStatus MoveOver(const char* from, const char* to) {
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFileMove))
        return FileStatus::kFailed;
    platform::sim::SimFile* source = files.File(from);
    if (!source)
        return FileStatus::kNotFound;
    if (platform::sim::SimFile* target = files.File(to)) {
        if (target->folder)
            return FileStatus::kIsFolder;
        if (target->readOnly)
            return FileStatus::kReadOnly;
        if (target->locked)
            return FileStatus::kInUse;
    }
    std::vector<std::uint8_t> bytes = source->bytes;
    bool machineWide = source->machineWide; // the access goes with the file
    files.RemoveFile(from);
    files.AddFile(to, std::move(bytes));
    files.File(to)->machineWide = machineWide;
    return FileStatus::kOk;
}

bool RemoveFile(const char* path) {
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFileDelete))
        return false;
    return files.RemoveFile(path);
}

} // namespace platform
