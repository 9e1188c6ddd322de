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
    bool readError = false;     // opens, but every read fails
    bool locked = false;        // held by another process without sharing: cannot be opened
    int writers = 0;            // held open for writing by another process, sharing it
    int readers = 0;            // CFile opens of it now
    int readersDenyingRead = 0; // of those, the ones that let nobody else read it
    bool readOnly = false;      // has the read-only attribute
    bool machineWide = false;   // made for administrators to change and every user to read
    // The bytes every read of it asked for, together: what a reader costs, whatever it got.
    unsigned long long bytesAskedFor = 0;
    // The file's size before each append of the launch log's writer: where each write began.
    std::vector<std::size_t> appendedAt;
    std::string spelled; // the path as the test added it; the map's key is lower case
    // The file version of its version block; empty when the file has none.
    std::vector<std::uint16_t> version;
};

// One entry of a folder, as a folder listing names it.
struct FolderEntry {
    std::string name; // as spelled when added
    bool folder = false;
};

class FileSystem {
public:
    void AddFile(const std::string& path, std::vector<std::uint8_t> bytes = {});
    void AddFolder(const std::string& path);
    SimFile* File(const std::string& path);
    // A drive's root, a folder added, or the folder of a file added; no final backslash.
    bool HasFolder(const std::string& folder);
    bool RemoveFile(const std::string& path);
    std::vector<std::string> FilePaths() const; // lower case, in order
    // What the folder (no final backslash) holds directly, files and folders, in lower-case
    // order: the folders added, and those that hold a file or folder added.
    std::vector<FolderEntry> Entries(const std::string& folder) const;

    int openFiles = 0;                   // files open right now
    std::size_t longestPathAsked = 0;    // the longest path the existence tests were asked about
    std::set<std::string> deniedFolders; // lower case, no final backslash: no new files there
    std::string workingFolder = "C:\\Users\\Studio\\";

private:
    std::map<std::string, SimFile> m_files; // by lower-case path
};

} // namespace platform::sim
