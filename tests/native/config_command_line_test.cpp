// KelvaraConfig's command line: help, usage errors (status 2 with the usage), --app anywhere.
#include "tests/native/config_fixture.h"

namespace {

using namespace testsupport;

class ConfigCommandLine : public ConfigRun {};

TEST_F(ConfigCommandLine, HelpInBothSpellingsPrintsTheUsageOnStandardOutput) {
    // Both spellings must give status 0 and leave standard error empty, unlike the usage errors
    // below, which print the same usage there with status 2.
    for (const char* word : {"help", "--help"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(Run({word}), 0);
        // Searching backwards from position 0 can match at the very start only, so this is a test
        // for a prefix.
        EXPECT_EQ(Out().rfind("Usage: KelvaraConfig <command> [--app NAME]\n", 0), 0u) << Out();
        // A command is looked for with two spaces before it and one after it, so it has to stand
        // as an indented entry of its own and not as part of a longer word.
        for (const char* command :
             {"show", "set delay N", "set maximize on|off", "set exe PATH", "capture [--to FILE]",
              "placement show [FILE]", "placement check [FILE]", "export [FILE]", "import FILE"})
            EXPECT_NE(Out().find(std::string("  ") + command + " "), std::string::npos) << command;
        EXPECT_EQ(Err(), "");
    }
}

struct UsageCase {
    // A vector, since the cases differ in length and the first has no words at all.
    std::vector<const char*> words;
    const char* complaint;
};

TEST_F(ConfigCommandLine, UsageErrorsExitWithTwoOneComplaintAndTheUsage) {
    // The delays probe the edges of 0 to 50: 51 is one too many and -1 one too few. 4294967301 is
    // 2^32 + 5, which would wrap to an acceptable 5 if it were cut to 32 bits. "5s" starts with a
    // good number, and the empty string has no digit at all. "ON" shows that the words on and off
    // are matched with their letter case.
    const UsageCase cases[] = {
        {{}, "no command given"},
        {{"start"}, "unknown command \"start\""},
        {{"show", "--verbose"}, "unknown option --verbose"},
        {{"show", "--app"}, "--app needs a value"},
        {{"--app", "A", "--app", "B", "show"}, "--app is given twice"},
        {{"show", "now"}, "show takes no more than that: \"now\" is one word too many"},
        {{"set"}, "set what? (delay, maximize or exe)"},
        {{"set", "colour", "red"}, "set what? (delay, maximize or exe)"},
        {{"placement"}, "placement what? (show or check)"},
        {{"set", "delay"}, "set delay needs a number of seconds, 0 to 50"},
        {{"set", "maximize"}, "set maximize needs on or off"},
        {{"set", "exe"}, "set exe needs the path of ProTools.exe"},
        {{"import"}, "import needs a file"},
        {{"export", "a.reg", "b.reg"},
         "export takes no more than that: \"b.reg\" is one word too many"},
        {{"show", "--to", "x.grb"}, "--to belongs to capture, not to show"},
        {{"capture", "--to"}, "--to needs a value"},
        {{"set", "delay", "51"},
         "set delay: \"51\" is not a delay: give a whole number of seconds from 0 to 50"},
        {{"set", "delay", "-1"},
         "set delay: \"-1\" is not a delay: give a whole number of seconds from 0 to 50"},
        {{"set", "delay", "4294967301"},
         "set delay: \"4294967301\" is not a delay: give a whole number of seconds from 0 to 50"},
        {{"set", "delay", "5s"},
         "set delay: \"5s\" is not a delay: give a whole number of seconds from 0 to 50"},
        {{"set", "delay", ""},
         "set delay: \"\" is not a delay: give a whole number of seconds from 0 to 50"},
        {{"set", "maximize", "yes"}, "set maximize: \"yes\" is neither on nor off"},
        {{"set", "maximize", "ON"}, "set maximize: \"ON\" is neither on nor off"},
    };
    for (const UsageCase& c : cases) {
        std::string joined;
        for (const char* w : c.words)
            joined += std::string(w) + " ";
        SCOPED_TRACE(joined);
        // The case is const, so its own data() would point to const elements; the copy yields a
        // plain const char** for the constructor.
        std::vector<const char*> words = c.words;
        // This loop builds the application itself instead of calling Run, so it must empty both
        // streams, or the text of the previous case would be read as this one's.
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 2);
        EXPECT_EQ(ErrLine(), std::string("KelvaraConfig: ") + c.complaint);
        // ErrLine covers the complaint alone; this checks that a blank line and the usage follow
        // it.
        EXPECT_NE(Err().find("\n\nUsage: KelvaraConfig"), std::string::npos);
        EXPECT_EQ(Out(), "");
    }
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey)) << "a refused command touched the registry";
}

TEST_F(ConfigCommandLine, LauncherNamesThatAreNoFileNameAreRefused) {
    // The name becomes one level of the registry path, so "Sub\Key" would silently make two. The
    // others hold characters Windows forbids in file names, are empty or dots alone, or end in a
    // dot or a space.
    for (const char* name : {"", "Sub\\Key", "..", ".", "a/b", "C:x", "what?", "trail.", "trail ",
                             "tab\there", "quote\"d"}) {
        SCOPED_TRACE(name);
        // The command itself is a good one, so status 2 and the untouched registry can come from
        // the name alone.
        EXPECT_EQ(Run({"set", "delay", "3", "--app", name}), 2);
        EXPECT_EQ(ErrLine().rfind(std::string("KelvaraConfig: --app ") + name + ": ", 0), 0u)
            << ErrLine();
    }
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey));
}

TEST_F(ConfigCommandLine, AppMayComeBeforeOrAfterTheCommand) {
    EXPECT_EQ(Run({"--app", "Studio A", "set", "delay", "7"}), 0);
    EXPECT_EQ(Run({"set", "maximize", "on", "--app", "Studio A"}), 0);
    const char* studio = "Software\\Quorvane Software\\Studio A\\Pro Tools Location";
    EXPECT_EQ(m_desktop.Dword(studio, "Program Delay"), 7u);
    EXPECT_EQ(m_desktop.Dword(studio, "Maximize"), 1u);
    // Both runs named Studio A, so a default key here would mean that --app was ignored in one of
    // the two positions.
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software\\Kelvara"));
}

} // namespace
