// Files and paths for the test programs (Win32, no C runtime streams).
#pragma once

#include <string>

namespace testsupport {

// The file's bytes, read while others may keep it open for reading and writing; empty when it
// cannot be opened.
std::string readFileText(const std::string& path);
// Creates or replaces the file with these bytes; false when that fails.
bool writeFileBytes(const std::string& path, const void* data, size_t size);
bool fileExists(const std::string& path);
// Creates a folder and every missing folder above it.
void makeFolders(const std::string& path);
// Deletes a file or a folder with everything in it; quiet when absent.
void removePath(const std::string& path);
// Folder part with its trailing backslash, and file part, of a path.
std::string folderOf(const std::string& path);
std::string fileNameOf(const std::string& path);
// Backslashes for slashes: CMake hands over paths such as Z:/work/build/Kelvara.exe.
std::string windowsPath(std::string path);

} // namespace testsupport
