// The simulated file system: files and folders by path in any letter case, and what a test makes
// of them (locked, unreadable, read-only, folders where nothing new may be made).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::sim {

struct SimFile {
    bool folder = false;
    std::vector<std::uint8_t> bytes;
    bool readError = false; // opens, but every read fails
    bool locked = false;    // held by another process without sharing: cannot be opened
    bool readOnly = false;  // has the read-only attribute
};

class FileSystem {
public:
    void AddFile(const std::string& path, std::vector<std::uint8_t> bytes = {});
    void AddFolder(const std::string& path);
    SimFile* File(const std::string& path);
    bool RemoveFile(const std::string& path);
    std::vector<std::string> FilePaths() const; // lower case, in order

    int openFiles = 0;                   // files open right now
    std::set<std::string> deniedFolders; // lower case, no final backslash: no new files there
    std::string workingFolder = "C:\\Users\\Studio\\";
    // The user's local data folder as the system names it; empty: the system cannot say.
    std::string localAppData = "C:\\Users\\Studio\\AppData\\Local";
    // A folder of that name exists: an entry, a drive's root, or implied by a file inside it.
    bool FolderExists(const std::string& path);

private:
    std::map<std::string, SimFile> m_files; // by lower-case path
};

} // namespace platform::sim
