// Writing files on the simulated desktop: each step can be made to fail (sim::Op::kFileCreate,
// kFileWrite, kFileFlush, kFileMove, kFileDelete); a failed write leaves half its bytes behind,
// as a full disk would.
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

bool FolderExists(const std::string& folder) {
    sim::Desktop& desktop = sim::Desktop::Current();
    if (folder.size() == 2 && folder[1] == ':')
        return true; // a drive's root
    if (sim::SimFile* entry = desktop.File(folder))
        return entry->folder;
    std::string prefix = sim::Lower(folder) + "\\";
    for (const std::string& path : desktop.FilePaths()) {
        if (path.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

} // namespace

FileStatus NewFile::Create(const char* path) {
    Close();
    sim::Desktop& desktop = sim::Desktop::Current();
    std::string folder = FolderOf(path);
    if (desktop.Fails(sim::Op::kFileCreate))
        return FileStatus::kFailed;
    if (desktop.File(path))
        return FileStatus::kExists;
    if (desktop.deniedFolders.count(sim::Lower(folder)))
        return FileStatus::kDenied;
    if (!FolderExists(folder))
        return FileStatus::kNotFound;
    desktop.AddFile(path);
    m_handle = new OpenWrite{path};
    ++desktop.openFiles;
    return FileStatus::kOk;
}

FileStatus NewFile::Write(const void* bytes, std::size_t size) {
    sim::Desktop& desktop = sim::Desktop::Current();
    sim::SimFile* file = desktop.File(static_cast<OpenWrite*>(m_handle)->path);
    if (!file)
        return FileStatus::kFailed;
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (desktop.Fails(sim::Op::kFileWrite)) {
        file->bytes.insert(file->bytes.end(), data, data + size / 2);
        return FileStatus::kDiskFull;
    }
    file->bytes.insert(file->bytes.end(), data, data + size);
    return FileStatus::kOk;
}

FileStatus NewFile::Flush() {
    return sim::Desktop::Current().Fails(sim::Op::kFileFlush) ? FileStatus::kFailed
                                                              : FileStatus::kOk;
}

bool NewFile::Close() {
    if (!m_handle)
        return true;
    delete static_cast<OpenWrite*>(m_handle);
    m_handle = nullptr;
    --sim::Desktop::Current().openFiles;
    return true;
}

FileStatus MoveOver(const char* from, const char* to) {
    sim::Desktop& desktop = sim::Desktop::Current();
    if (desktop.Fails(sim::Op::kFileMove))
        return FileStatus::kFailed;
    sim::SimFile* source = desktop.File(from);
    if (!source)
        return FileStatus::kNotFound;
    if (sim::SimFile* target = desktop.File(to)) {
        if (target->folder)
            return FileStatus::kIsFolder;
        if (target->readOnly)
            return FileStatus::kReadOnly;
        if (target->locked)
            return FileStatus::kInUse;
    }
    std::vector<std::uint8_t> bytes = source->bytes;
    desktop.RemoveFile(from);
    desktop.AddFile(to, std::move(bytes));
    return FileStatus::kOk;
}

bool RemoveFile(const char* path) {
    sim::Desktop& desktop = sim::Desktop::Current();
    if (desktop.Fails(sim::Op::kFileDelete))
        return false;
    return desktop.RemoveFile(path);
}

} // namespace platform
