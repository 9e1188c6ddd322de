// platform/log_file.h: the launch log's folder and file, appended to across runs, moved aside
// when it grows too large, and readable while a launcher writes it.
#include <string>

#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/log_file.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

// The whole file as another program reads it, or "(unreadable)".
std::string ReadAll(const std::string& path) {
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, nullptr))
        return "(unreadable)";
    std::string bytes;
    char buffer[64];
    UINT got = 0;
    while (file.Read(buffer, sizeof buffer, &got) && got > 0)
        bytes.append(buffer, got);
    return bytes;
}

// The log's folder is made on first use; an existing one is fine; one whose parent is missing is
// not made (the layer makes one level, as the log's place needs).
void EnsureFolderMakesOneLevel(Stage& stage, Check& check) {
    std::string made = stage.Folder() + "Logs";
    check.True("made", platform::EnsureFolder(made.c_str()));
    check.Equal("a folder now", static_cast<int>(platform::KindOf(made.c_str())),
                static_cast<int>(platform::PathKind::kFolder));
    check.True("existing: fine", platform::EnsureFolder(made.c_str()));
    std::string deep = stage.Folder() + "no-such-folder\\Logs";
    check.True("missing parent: refused", !platform::EnsureFolder(deep.c_str()));
    std::string file = stage.Folder() + "taken";
    stage.WriteFile(file, "x");
    check.True("a file of that name: refused", !platform::EnsureFolder(file.c_str()));
}

// Each run appends to what the earlier runs wrote, and a reader sees the lines while the log is
// still open.
void AppendsAcrossRuns(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "launch.log";
    std::string old = stage.Folder() + "launch.old.log";
    {
        platform::LogFile log;
        check.True("first run opens", log.Open(path.c_str(), old.c_str(), 1000));
        check.True("first line", log.Append("one\r\n", 5));
    }
    platform::LogFile log;
    check.True("second run opens", log.Open(path.c_str(), old.c_str(), 1000));
    check.True("second line", log.Append("two\r\n", 5));
    check.Equal("read while open", ReadAll(path), std::string("one\r\ntwo\r\n"));
    check.True("nothing moved aside", platform::KindOf(old.c_str()) == platform::PathKind::kNone);
}

// A log above the limit is moved aside, replacing an older one, and the run starts a new log; a
// log at the limit stays.
void RotatesAboveTheLimit(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "launch.log";
    std::string old = stage.Folder() + "launch.old.log";
    stage.WriteFile(path, "12345");
    stage.WriteFile(old, "older");
    {
        platform::LogFile log;
        check.True("at the limit: opens", log.Open(path.c_str(), old.c_str(), 5));
    }
    check.Equal("at the limit: kept", ReadAll(path), std::string("12345"));
    platform::LogFile log;
    check.True("above the limit: opens", log.Open(path.c_str(), old.c_str(), 4));
    check.True("appends", log.Append("new", 3));
    check.Equal("the new log", ReadAll(path), std::string("new"));
    check.Equal("the old one moved aside", ReadAll(old), std::string("12345"));
}

// A log that another program holds without sharing is given up at once, not waited on.
void LogHeldWithoutSharing(Stage& stage, Check& check) {
    std::string path = stage.Folder() + "launch.log";
    stage.WriteFile(path, "held");
    stage.HoldWithoutSharing(path);
    platform::LogFile log;
    check.True("refused",
               !log.Open(path.c_str(), (stage.Folder() + "launch.old.log").c_str(), 1000));
    check.True("closed", !log.IsOpen());
    check.True("appending does nothing", !log.Append("x", 1));
}

} // namespace

const std::vector<Case>& LogFileCases() {
    static const std::vector<Case> kCases = {
        {"log_file.h", "EnsureFolderMakesOneLevel", nullptr, EnsureFolderMakesOneLevel},
        {"log_file.h", "AppendsAcrossRuns", nullptr, AppendsAcrossRuns},
        {"log_file.h", "RotatesAboveTheLimit", nullptr, RotatesAboveTheLimit},
        {"log_file.h", "LogHeldWithoutSharing", nullptr, LogHeldWithoutSharing},
    };
    return kCases;
}

} // namespace contract
