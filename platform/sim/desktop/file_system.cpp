#include "platform/sim/desktop/file_system.h"

#include "platform/sim/desktop/text.h"

namespace platform::sim {

void FileSystem::AddFile(const std::string& path, std::vector<std::uint8_t> bytes) {
    SimFile file;
    file.bytes = std::move(bytes);
    file.spelled = path;
    m_files[Lower(path)] = std::move(file);
}

void FileSystem::AddFolder(const std::string& path) {
    SimFile folder;
    folder.folder = true;
    folder.spelled = path;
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

std::vector<FolderEntry> FileSystem::Entries(const std::string& folder) const {
    std::string prefix = Lower(folder) + "\\";
    std::map<std::string, FolderEntry> found; // by lower-case name
    for (const auto& [lowerPath, file] : m_files) {
        if (lowerPath.compare(0, prefix.size(), prefix) != 0 || lowerPath.size() == prefix.size())
            continue;
        std::size_t end = lowerPath.find('\\', prefix.size());
        bool deeper = end != std::string::npos;
        if (!deeper)
            end = lowerPath.size();
        // Lower() keeps every byte's place, so the spelled path is cut where the lower one is.
        const std::string& spelled =
            file.spelled.size() == lowerPath.size() ? file.spelled : lowerPath;
        std::string name = spelled.substr(prefix.size(), end - prefix.size());
        FolderEntry& entry = found[lowerPath.substr(prefix.size(), end - prefix.size())];
        if (entry.name.empty() || !deeper)
            entry.name = name;
        entry.folder = entry.folder || deeper || file.folder;
    }
    std::vector<FolderEntry> entries;
    for (const auto& item : found)
        entries.push_back(item.second);
    return entries;
}

} // namespace platform::sim
