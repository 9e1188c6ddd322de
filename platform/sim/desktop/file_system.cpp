#include "platform/sim/desktop/file_system.h"

#include "platform/sim/desktop/text.h"

namespace platform::sim {

void FileSystem::AddFile(const std::string& path, std::vector<std::uint8_t> bytes) {
    SimFile file;
    file.bytes = std::move(bytes);
    m_files[Lower(path)] = std::move(file);
}

void FileSystem::AddFolder(const std::string& path) {
    SimFile folder;
    folder.folder = true;
    m_files[Lower(path)] = folder;
}

SimFile* FileSystem::File(const std::string& path) {
    auto found = m_files.find(Lower(path));
    return found == m_files.end() ? nullptr : &found->second;
}

bool FileSystem::RemoveFile(const std::string& path) {
    return m_files.erase(Lower(path)) > 0;
}

bool FileSystem::HasFolder(const std::string& path) {
    if (path.size() == 2 && path[1] == ':')
        return true;
    if (SimFile* entry = File(path))
        return entry->folder;
    std::string prefix = Lower(path) + "\\";
    for (const auto& entry : m_files) {
        if (entry.first.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

std::vector<std::string> FileSystem::FilePaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : m_files)
        paths.push_back(entry.first);
    return paths;
}

} // namespace platform::sim
