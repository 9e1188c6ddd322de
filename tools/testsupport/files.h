// Files and paths for the test programs (Win32, no C runtime streams).
#pragma once

#include <string>

namespace testsupport {

// The file's bytes, read while others may keep it open for reading and writing; empty when it
// cannot be opened.
std::string ReadFileText(const std::string& path);
// Creates or replaces the file with these bytes; false when that fails.
bool WriteFileBytes(const std::string& path, const void* data, size_t size);
// Creates or replaces the file with piece repeated up to at least size bytes, then end: a large
// file written a megabyte at a time. False when that fails.
bool WriteRepeatedFile(const std::string& path, const std::string& piece, unsigned long long size,
                       const std::string& end);
bool FileExists(const std::string& path);
// Creates a folder and every missing folder above it.
void MakeFolders(const std::string& path);
// Deletes a file or a folder with everything in it; quiet when absent.
void RemovePath(const std::string& path);
// Folder part with its trailing backslash, and file part, of a path.
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);
// Backslashes for slashes: CMake hands over paths such as Z:/work/build/Kelvara.exe.
std::string WindowsPath(std::string path);

} // namespace testsupport
