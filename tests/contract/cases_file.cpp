// platform/file.h and platform/file_write.h: reading a file others may hold, making a new one.
#include "platform/file.h"
#include "platform/file_write.h"
#include "platform/local_app_data.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

using platform::FileStatus;

void ReadsAFileAndItsEnd(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "read.bin";
    stage.WriteFile(path, "abc");
    CFile file;
    check.True("opens", file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, nullptr));
    char buffer[8] = {};
    UINT got = 0;
    check.True("reads", file.Read(buffer, sizeof buffer, &got));
    check.Equal("bytes", got, 3u);
    check.True("reads at the end", file.Read(buffer, sizeof buffer, &got));
    check.Equal("bytes at the end", got, 0u);
}

// The launch log's reader reads a large log from its end: the size first, then pieces by offset.
void SeeksAndTellsItsLength(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "seek.bin";
    stage.WriteFile(path, "abcdef");
    CFile file;
    check.True("opens", file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, nullptr));
    unsigned long long length = 0;
    check.True("tells its length", file.GetLength(&length));
    check.Equal("length", length, 6ull);
    char buffer[8] = {};
    UINT got = 0;
    check.True("seeks into it", file.Seek(4));
    check.True("reads from there", file.Read(buffer, sizeof buffer, &got));
    check.Equal("the bytes from there", std::string(buffer, got), std::string("ef"));
    check.True("seeks past the end", file.Seek(10));
    check.True("reads past the end", file.Read(buffer, sizeof buffer, &got));
    check.Equal("bytes past the end", got, 0u);
    check.True("seeks back to the start", file.Seek(0));
    check.True("reads from the start", file.Read(buffer, 3, &got));
    check.Equal("the first bytes", std::string(buffer, got), std::string("abc"));
}

void FileLockedWithoutSharing(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "locked.bin";
    stage.WriteFile(path, "abc");
    stage.HoldWithoutSharing(path);
    CFile file;
    CFileException error;
    check.True("refused", !file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &error));
    check.Equal("cause (sharing violation)", error.m_cause, 32);
}

void MissingFile(Stage& stage, Check& check) {
    CFile file;
    CFileException error;
    std::string path = stage.Folder() + "missing.bin";
    check.True("refused", !file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &error));
    check.Equal("cause (file not found)", error.m_cause, 2);
    check.True("does not exist", !platform::PathExists(path.c_str()));
}

void FileThatExistsOnCreate(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "exists.bin";
    stage.WriteFile(path, "old");
    platform::NewFile file;
    check.Equal("status", static_cast<int>(file.Create(path.c_str())),
                static_cast<int>(FileStatus::kExists));
    check.True("not open", !file.IsOpen());
    CFile reader;
    char buffer[8] = {};
    UINT got = 0;
    check.True("old file opens", reader.Open(path.c_str(), CFile::shareDenyNone, nullptr));
    check.True("old file reads", reader.Read(buffer, sizeof buffer, &got));
    check.Equal("old file left alone", std::string(buffer, got), std::string("old"));
}

void CreateInMissingFolder(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "no-such-folder\\new.bin";
    platform::NewFile file;
    check.Equal("status", static_cast<int>(file.Create(path.c_str())),
                static_cast<int>(FileStatus::kNotFound));
}

} // namespace

// The launcher's log lives below it, and KelvaraConfig reads it from there.
void LocalAppDataFolderIsAbsolute(Stage&, Check& check) {
    std::string folder = platform::LocalAppDataFolder().GetString();
    check.True("named", folder.size() > 3);
    check.True("absolute, on a drive", folder.size() > 3 && folder[1] == ':' && folder[2] == '\\');
    check.True("no final backslash", !folder.empty() && folder.back() != '\\');
}

const std::vector<Case>& FileCases() {
    static const std::vector<Case> kCases = {
        {"file.h", "ReadsAFileAndItsEnd", nullptr, ReadsAFileAndItsEnd},
        {"file.h", "SeeksAndTellsItsLength", nullptr, SeeksAndTellsItsLength},
        {"file.h", "FileLockedWithoutSharing", nullptr, FileLockedWithoutSharing},
        {"file.h", "MissingFile", nullptr, MissingFile},
        {"file_write.h", "FileThatExistsOnCreate", nullptr, FileThatExistsOnCreate},
        {"file_write.h", "CreateInMissingFolder", nullptr, CreateInMissingFolder},
        {"local_app_data.h", "LocalAppDataFolderIsAbsolute", nullptr, LocalAppDataFolderIsAbsolute},
    };
    return kCases;
}

} // namespace contract
