// KelvaraConfig's command line: help, wrong command lines (status 2, what is wrong and the way
// out), near misses, --app anywhere.
#include "tests/native/config_fixture.h"

#include "config/near_miss.h"

namespace {

using namespace testsupport;

// Adds nothing to ConfigRun except a suite name. GoogleTest builds a new fixture for each test,
// but the rows of a table inside one test share it.
class ConfigCommandLine : public ConfigRun {};

TEST_F(ConfigCommandLine, HelpInEverySpellingPrintsTheUsageOnStandardOutput) {
    for (const char* word : {"help", "--help", "/?"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(Run({word}), 0);
        // rfind from position 0 can match only at the very start, so the usage must be the first
        // thing printed.
        EXPECT_EQ(Out().rfind("Usage: KelvaraConfig <command> [--app NAME]\n", 0), 0u) << Out();
        // Each command is looked for with two spaces before it and one after. "placement show"
        // therefore does not satisfy the search for "  show ", as it has a single space there.
        for (const char* command :
             {"show", "set delay N", "set maximize on|off", "set exe PATH", "capture [--to FILE]",
              "placement show [FILE]", "placement check [FILE]", "export [FILE]", "import FILE"})
            EXPECT_NE(Out().find(std::string("  ") + command + " "), std::string::npos) << command;
        EXPECT_EQ(Err(), "");
    }
}

// A command line that makes no command: status 2, the complaint, the way out when there is one,
// and where the help is: never the whole usage, which would scroll the complaint off a console.
struct FaultCase {
    // The words after the program's name, which is not among them: the first is the command or an
    // option. A vector, so that a row can be empty.
    std::vector<const char*> words;
    const char* complaint;
    const char* suggestion; // null: none
};

TEST_F(ConfigCommandLine, AWrongCommandLineSaysWhatAndPointsToTheHelp) {
    // Some rows hold a command that would do if the line stopped earlier: "set delay 7 8" has a
    // good value before the word too many. Such a line is refused whole, and no part of it is
    // carried out.
    const FaultCase cases[] = {
        {{}, "no command given", nullptr},
        {{"start"}, "unknown command \"start\"", nullptr},
        {{"show", "--verbose"}, "unknown option --verbose", nullptr},
        {{"show", "--app"}, "--app needs a value", nullptr},
        {{"--app", "A", "--app", "B", "show"}, "--app is given twice", nullptr},
        {{"show", "now"}, "show takes nothing more: \"now\" is one word too many", nullptr},
        {{"set"}, "set needs a second word: delay, maximize, exe or autostart", nullptr},
        {{"set", "colour", "red"},
         "set takes delay, maximize, exe or autostart, not \"colour\"",
         nullptr},
        {{"placement"}, "placement needs a second word: show, check or remove", nullptr},
        {{"set", "delay"}, "set delay needs a number of seconds, 0 to 50", nullptr},
        {{"set", "maximize"}, "set maximize needs on or off", nullptr},
        {{"set", "exe"}, "set exe needs the path of ProTools.exe", nullptr},
        {{"import"}, "import needs a file", nullptr},
        {{"export", "a.reg", "b.reg"},
         "export takes a file, and nothing more: \"b.reg\" is one word too many",
         nullptr},
        {{"set", "delay", "7", "8"},
         "set delay takes a number of seconds, 0 to 50, and nothing more: \"8\" is one word "
         "too many",
         nullptr},
        {{"show", "--to", "x.grb"}, "--to belongs to capture, not to show", nullptr},
        {{"capture", "--to"}, "--to needs a value", nullptr},
    };
    for (const FaultCase& c : cases) {
        std::string joined;
        for (const char* w : c.words)
            joined += std::string(w) + " ";
        SCOPED_TRACE(joined);
        std::vector<const char*> words = c.words;
        // The app is built here directly, not through Run, and m_desktop serves all rows. Text
        // left by the row before would break the comparison of the whole error text below, so both
        // streams are emptied first.
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        // For the row without words the count is 0 and data() may be null, so the count has to be
        // checked before a first word is read.
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 2);
        // The whole text is compared, so anything extra fails the row. For {"start"} it is the
        // complaint's line and then kHelpPointer, with nothing between them.
        EXPECT_EQ(Err(), std::string("KelvaraConfig: ") + c.complaint + "\n" +
                             (c.suggestion ? std::string(c.suggestion) + "\n" : "") + kHelpPointer);
        EXPECT_EQ(Out(), "");
    }
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey)) << "a refused command touched the registry";
}

// A path that the spaces in it split into words: the same command line with the path in quotes,
// the other words (an --app among them) kept; words that are no path parts get no quotes.
TEST_F(ConfigCommandLine, APathSplitAtItsSpacesIsShownInQuotes) {
    // In the first row one path arrives as C:\Program, Files\Digidesign\Pro and
    // Tools\ProTools.exe; joined with single spaces they give the path in quotes. Studio A came as
    // one word with a space in it, so the suggestion must quote it again, while Studio stays bare.
    // --app keeps its place before or after the command. The export row gets the plain complaint
    // and no suggestion.
    const FaultCase cases[] = {
        {{"set", "exe", "C:\\Program", "Files\\Digidesign\\Pro", "Tools\\ProTools.exe"},
         "set exe takes one path, not 3 words",
         "A path with spaces goes in quotes: KelvaraConfig set exe \"C:\\Program "
         "Files\\Digidesign\\Pro Tools\\ProTools.exe\""},
        {{"set", "exe", "D:\\Pro", "Tools\\ProTools.exe", "--app", "Studio A"},
         "set exe takes one path, not 2 words",
         "A path with spaces goes in quotes: KelvaraConfig set exe \"D:\\Pro "
         "Tools\\ProTools.exe\" --app \"Studio A\""},
        {{"--app", "Studio", "import", "My", "Settings\\room.reg"},
         "import takes one path, not 2 words",
         "A path with spaces goes in quotes: KelvaraConfig --app Studio import \"My "
         "Settings\\room.reg\""},
        {{"placement", "check", "D:\\Saved", "Placements\\a.grb"},
         "placement check takes one path, not 2 words",
         "A path with spaces goes in quotes: KelvaraConfig placement check \"D:\\Saved "
         "Placements\\a.grb\""},
        {{"export", "room", "7.reg"},
         "export takes a file, and nothing more: \"7.reg\" is one word too many",
         nullptr},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.complaint);
        std::vector<const char*> words = c.words;
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 2);
        EXPECT_EQ(Err(), std::string("KelvaraConfig: ") + c.complaint + "\n" +
                             (c.suggestion ? std::string(c.suggestion) + "\n" : "") + kHelpPointer);
    }
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey));
}

// A mistyped command, setting or option: the command line meant, when one word is near enough.
TEST_F(ConfigCommandLine, ANearMissIsNamedWithTheCommandLineMeant) {
    // The suggestion is the typed line with one word put right and the rest kept. Case is ignored
    // in measuring nearness but not in accepting a word, so SHOW is refused and yet answered with
    // show. For a stray number the option goes in before it: "log 3 --app Studio" becomes "log
    // --runs 3 --app Studio", while "log all" has no number and gets no guess.
    const FaultCase cases[] = {
        {{"set", "dealy", "7"},
         "set takes delay, maximize, exe or autostart, not \"dealy\"",
         "Did you mean: KelvaraConfig set delay 7"},
        {{"set", "maximise", "on"},
         "set takes delay, maximize, exe or autostart, not \"maximise\"",
         "Did you mean: KelvaraConfig set maximize on"},
        {{"set", "autostrat", "off", "--app", "Studio A"},
         "set takes delay, maximize, exe or autostart, not \"autostrat\"",
         "Did you mean: KelvaraConfig set autostart off --app \"Studio A\""},
        {{"set", "EXE", "D:\\ProTools.exe"},
         "set takes delay, maximize, exe or autostart, not \"EXE\"",
         "Did you mean: KelvaraConfig set exe D:\\ProTools.exe"},
        {{"shwo"}, "unknown command \"shwo\"", "Did you mean: KelvaraConfig show"},
        {{"SHOW"}, "unknown command \"SHOW\"", "Did you mean: KelvaraConfig show"},
        {{"st", "delay", "7"}, "unknown command \"st\"", "Did you mean: KelvaraConfig set delay 7"},
        {{"exprot", "D:\\room.reg"},
         "unknown command \"exprot\"",
         "Did you mean: KelvaraConfig export D:\\room.reg"},
        {{"placement", "chekc"},
         "placement takes show, check or remove, not \"chekc\"",
         "Did you mean: KelvaraConfig placement check"},
        {{"--hlep"}, "unknown option --hlep", "Did you mean: KelvaraConfig --help"},
        {{"set", "delay", "7", "--ap", "Studio A"},
         "unknown option --ap",
         "Did you mean: KelvaraConfig set delay 7 --app \"Studio A\""},
        // Too far from any word, or as near two: no guess.
        {{"launch"}, "unknown command \"launch\"", nullptr},
        {{"set", "path", "D:\\ProTools.exe"},
         "set takes delay, maximize, exe or autostart, not \"path\"",
         nullptr},
        {{"show", "--verbose"}, "unknown option --verbose", nullptr},
        // A number where the command takes it through its option.
        {{"find", "2"},
         "find takes nothing more: \"2\" is one word too many",
         "Did you mean: KelvaraConfig find --use 2"},
        {{"log", "3", "--app", "Studio"},
         "log takes nothing more: \"3\" is one word too many",
         "Did you mean: KelvaraConfig log --runs 3 --app Studio"},
        {{"log", "all"}, "log takes nothing more: \"all\" is one word too many", nullptr},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.complaint);
        std::vector<const char*> words = c.words;
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 2);
        EXPECT_EQ(Err(), std::string("KelvaraConfig: ") + c.complaint + "\n" +
                             (c.suggestion ? std::string(c.suggestion) + "\n" : "") + kHelpPointer);
    }
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey));
}

// A value a command cannot take: that one line, then the usage of that command alone.
TEST_F(ConfigCommandLine, ABadValueIsFollowedByTheUsageOfItsCommandOnly) {
    // Each row needs at least two words, as the loop builds the usage line from the first two. 51
    // is the first value above the limit. 4294967301 is 2^32 + 5: a parser that kept only 32 bits
    // would read 5 and accept it. "5s" starts with a good number, so the whole word has to be one,
    // and "ON" shows that case counts.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        std::vector<const char*> words = c.first;
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 2);
        EXPECT_EQ(ErrLine(), std::string("KelvaraConfig: ") + c.second);
        const std::string usage =
            std::string("\n\nUsage: KelvaraConfig ") + words[0] + " " + words[1];
        EXPECT_NE(Err().find(usage), std::string::npos) << Err();
        EXPECT_EQ(Err().find("Commands:"), std::string::npos) << "the whole usage: " << Err();
        EXPECT_EQ(Out(), "");
    }
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey)) << "a refused command touched the registry";
}

TEST(ConfigNearMiss, EditDistanceCountsOneEditForEachLetterAddedRemovedChangedOrSwapped) {
    // A swap of two neighbours is one edit: "ab" to "ba" is 1, where changing both letters would
    // make 2. "kitten" to "sitting" takes 3: k to s, e to i, and a g added. Against an empty word
    // the distance is the other word's length, and DeLaY shows that case costs nothing.
    const struct {
        const char* a;
        const char* b;
        int distance;
    } rows[] = {
        {"delay", "delay", 0},       {"DeLaY", "delay", 0}, {"dealy", "delay", 1},
        {"shwo", "show", 1},         {"sho", "show", 1},    {"showw", "show", 1},
        {"maximise", "maximize", 1}, {"", "log", 3},        {"log", "", 3},
        {"kitten", "sitting", 3},    {"ab", "ba", 1},       {"abcd", "badc", 2},
        {"export", "import", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " / " + row.b);
        EXPECT_EQ(config::EditDistance(row.a, row.b), row.distance);
        // A letter added one way is a letter removed the other, so the order of the arguments may
        // not matter.
        EXPECT_EQ(config::EditDistance(row.b, row.a), row.distance);
    }
    // A word longer than any command is near none.
    EXPECT_GT(config::EditDistance(std::string(33, 'a').c_str(), std::string(33, 'a').c_str()), 2);
}

TEST(ConfigNearMiss, OnlyTheOneNearestWordWithinReachIsMeant) {
    const char* const words[] = {"show", "shoe", "set", "set", "export", "import", "log"};
    // The reach depends on length: "lagg" is two edits from "log" (a to o, one g removed) and is
    // refused, while "ezpxrt" is two from "export" (z to x, x to o) and is accepted. A tie between
    // different words gives no answer. The rows do not fix the length at which the reach grows.
    const struct {
        const char* typed;
        const char* meant; // null: none
    } rows[] = {
        {"shox", nullptr},                          // as near show as shoe
        {"shw", "show"},                            // one edit from show, two from shoe
        {"sat", "set"},                             // listed twice, still one word
        {"exprt", "export"},                        // one edit from export, two from import
        {"mport", "import"},  {"xeport", "export"}, // a swap and nothing else
        {"lo", "log"},        {"lgo", "log"},
        {"lagg", nullptr},    // two edits: beyond a short word's reach
        {"ezpxrt", "export"}, // two edits: within a longer word's reach
        {"xxxxrt", nullptr},  // three
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const char* meant = config::NearMiss(row.typed, words, sizeof words / sizeof *words);
        EXPECT_STREQ(meant ? meant : "(none)", row.meant ? row.meant : "(none)");
    }
}

// The name becomes one level of the registry path, as the key in the next test shows, so a
// backslash would point to a key further down. Windows drops a trailing dot or space from a file
// name, so "trail." and "trail" would be the same file. The rest of the command line is good,
// which leaves only the name to refuse.
TEST_F(ConfigCommandLine, LauncherNamesThatAreNoFileNameAreRefused) {
    for (const char* name : {"", "Sub\\Key", "..", ".", "a/b", "C:x", "what?", "trail.", "trail ",
                             "tab\there", "quote\"d"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run({"set", "delay", "3", "--app", name}), 2);
        // Only the start is fixed: the name as typed, then a colon; the reason after it is left
        // open. For the empty name the start reads "--app : ".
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
    // The settings go to the named key instead of Kelvara's, not to both.
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software\\Kelvara"));
}

} // namespace
