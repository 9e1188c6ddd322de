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

// The share flags against another program writing the file (as Kelvara writes its launch log
// while KelvaraConfig reads it): only an open that lets others write may read it meanwhile.
void SharesWithAWriterAsItsFlagsSay(Stage& stage, Check& check) {
    struct Row {
        const char* flags;
        UINT value;
        int cause; // 0: opens
    };
    const Row rows[] = {
        {"shareDenyNone", CFile::modeRead | CFile::shareDenyNone, 0},
        {"shareDenyRead", CFile::modeRead | CFile::shareDenyRead, 0},
        {"shareDenyWrite", CFile::modeRead | CFile::shareDenyWrite, 32},
        {"shareExclusive", CFile::modeRead | CFile::shareExclusive, 32},
        {"no share flag", CFile::modeRead, 32},
    };
    std::string path = stage.Folder() + "written.bin";
    stage.WriteFile(path, "abc");
    stage.HoldForWriting(path);
    for (const Row& row : rows) {
        CFile file;
        CFileException error;
        bool opened = file.Open(path.c_str(), row.value, &error) != FALSE;
        check.Equal(row.flags, opened ? 0 : error.m_cause, row.cause);
        char buffer[8] = {};
        UINT got = 0;
        if (opened)
            check.True(row.flags, file.Read(buffer, sizeof buffer, &got) && got == 3);
    }
}

// Two opens of ours: the second, which lets others do anything, opens only when the first lets
// it read; once the first is closed it always opens. Both ways round: the sharing of the second
// must allow the first's reading too.
void SharesWithItselfAsItsFlagsSay(Stage& stage, Check& check) {
    struct Row {
        const char* flags;
        UINT first;
        UINT second;
        int cause; // of the second; 0: opens
    };
    const Row rows[] = {
        {"denyNone, then denyNone", CFile::shareDenyNone, CFile::shareDenyNone, 0},
        {"denyWrite, then denyNone", CFile::shareDenyWrite, CFile::shareDenyNone, 0},
        {"denyRead, then denyNone", CFile::shareDenyRead, CFile::shareDenyNone, 32},
        {"exclusive, then denyNone", CFile::shareExclusive, CFile::shareDenyNone, 32},
        {"denyNone, then denyRead", CFile::shareDenyNone, CFile::shareDenyRead, 32},
        {"denyNone, then exclusive", CFile::shareDenyNone, CFile::shareExclusive, 32},
        {"denyWrite, then denyWrite", CFile::shareDenyWrite, CFile::shareDenyWrite, 0},
    };
    std::string path = stage.Folder() + "twice.bin";
    stage.WriteFile(path, "abc");
    for (const Row& row : rows) {
        CFile first;
        check.True(row.flags, first.Open(path.c_str(), CFile::modeRead | row.first, nullptr));
        CFile second;
        CFileException error;
        bool opened = second.Open(path.c_str(), CFile::modeRead | row.second, &error) != FALSE;
        check.Equal(row.flags, opened ? 0 : error.m_cause, row.cause);
        second.Close();
        first.Close();
        check.True(row.flags, second.Open(path.c_str(), CFile::modeRead | row.second, nullptr));
    }
}

// Flags that are not reading with one share flag: refused before the file is looked at.
void RefusesFlagsItDoesNotKnow(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "flags.bin";
    stage.WriteFile(path, "abc");
    const UINT unknown[] = {CFile::shareDenyNone | 0x0001, 0x0050, 0x0070};
    for (UINT flags : unknown) {
        CFile file;
        CFileException error;
        check.True("refused", !file.Open(path.c_str(), flags, &error));
        check.Equal("cause (invalid parameter)", error.m_cause, 87);
    }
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
        {"file.h", "SharesWithAWriterAsItsFlagsSay", nullptr, SharesWithAWriterAsItsFlagsSay},
        {"file.h", "SharesWithItselfAsItsFlagsSay", nullptr, SharesWithItselfAsItsFlagsSay},
        {"file.h", "RefusesFlagsItDoesNotKnow", nullptr, RefusesFlagsItDoesNotKnow},
        {"file.h", "MissingFile", nullptr, MissingFile},
        {"file_write.h", "FileThatExistsOnCreate", nullptr, FileThatExistsOnCreate},
        {"file_write.h", "CreateInMissingFolder", nullptr, CreateInMissingFolder},
        {"local_app_data.h", "LocalAppDataFolderIsAbsolute", nullptr, LocalAppDataFolderIsAbsolute},
    };
    return kCases;
}

} // namespace contract
