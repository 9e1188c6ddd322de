// The program a sign-in start's command line starts, read as Windows reads a command line: a
// quoted path, or an unquoted one tried word by word with ".exe" added to a name without an
// extension; and what that program is against the launcher beside the tools.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "platform/path_kind.h"
#include "platform/sim/desktop.h"
#include "settings/autostart.h"

namespace {

using settings::RunStart;

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// What this machine holds, letter case ignored as Windows ignores it: files, and one folder.
platform::PathKind KindOf(const char* path) {
    static const std::set<std::string> kFiles = {"c:\\program files\\kelvara\\kelvara.exe",
                                                 "c:\\tools\\k.exe", "c:\\program files\\k\\k.exe",
                                                 "c:\\dot.d\\prog.exe"};
    if (Lower(path) == "c:\\folder.exe")
        return platform::PathKind::kFolder;
    return kFiles.count(Lower(path)) ? platform::PathKind::kFile : platform::PathKind::kNone;
}

// The code page that the path's letters are read in is the simulated desktop's; the file system
// asked is the table above.
class RunCommand : public ::testing::Test {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_F(RunCommand, TheProgramIsReadAsWindowsReadsTheCommandLine) {
    const struct {
        const char* command;
        const char* program;
    } cases[] = {
        {"\"C:\\A B\\K.exe\" /min", "C:\\A B\\K.exe"},
        {" \t\"C:\\Tools\\k.exe\"", "C:\\Tools\\k.exe"}, // blanks before the quote
        {"\"C:\\A B\\K", "C:\\A B\\K.exe"},              // no closing quote
        {"\"\"", ""},                                    // an empty quoted name
        {"   ", ""},                                     // nothing but blanks
        {"", ""},                                        // nothing at all
        {"C:\\Program Files\\K\\K.exe -a", "C:\\Program Files\\K\\K.exe"},       // the file there
        {"C:\\Program Files\\Gone\\K.exe -a", "C:\\Program Files\\Gone\\K.exe"}, // the first .exe
        {"C:\\Tools\\run me", "C:\\Tools\\run me.exe"}, // none: the whole line
        {"C:\\Tools\\k.exe\t/min", "C:\\Tools\\k.exe"}, // a tab ends the name too
        {"C:\\Tools\\k /min", "C:\\Tools\\k.exe"},      // ".exe" added, then there
        {"C:\\Dot.d\\prog", "C:\\Dot.d\\prog.exe"},     // a dot in a folder is no extension
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(settings::RunCommandProgram(c.command, KindOf).GetString()),
                  c.program)
            << c.command;
    }
}

TEST_F(RunCommand, WhatTheProgramIsAgainstTheLauncherBesideTheTools) {
    const char* launcher = "C:\\Program Files\\Kelvara\\Kelvara.exe";
    const struct {
        const char* command;
        RunStart start;
    } cases[] = {
        {"\"C:\\Program Files\\Kelvara\\Kelvara.exe\"", RunStart::kLauncher},
        {"\"c:\\program files\\kelvara\\KELVARA.EXE\" /min", RunStart::kLauncher}, // letter case
        {"\"C:\\Tools\\k.exe\"", RunStart::kOther},
        {"kelvara.exe", RunStart::kOther}, // a bare name: Windows looks for it on the search path
        {"\"C:\\Folder.exe\"", RunStart::kMissing}, // a folder starts nothing
        {"\"D:\\Gone\\Kelvara.exe\"", RunStart::kMissing},
        {"  ", RunStart::kEmpty},
    };
    for (const auto& c : cases) {
        settings::RunValue value = settings::TellRunValue(c.command, launcher, KindOf);
        EXPECT_TRUE(value.present) << c.command;
        EXPECT_EQ(value.start, c.start) << c.command;
        EXPECT_EQ(value.StartsNothing(),
                  c.start == RunStart::kMissing || c.start == RunStart::kEmpty)
            << c.command;
    }
}

} // namespace
