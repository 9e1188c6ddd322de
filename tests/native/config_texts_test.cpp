// Every sentence KelvaraConfig prints comes from its string table. Each command is run twice:
// with the table's entries marked, where every word outside a marked entry must be a value the
// command names (a path, a name, a number); and with each entry replaced by its inserts alone,
// marked, where every word that is left must be such a value too, so that a sentence built in
// code shows even when it is handed to an entry as an insert.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "event_log/event_ids.h"
#include "model/editions.h"
#include "model/placement_record.h"
#include "platform/sim/compiled_texts.h"
#include "settings/autostart.h"
#include "settings/settings_names.h"
#include "setup/app_settings.h"
#include "setup/capture.h"
#include "setup/exchange.h"
#include "tests/native/config_fixture.h"
#include "tests/native/launch_log_text.h"
#include "tests/native/pro_tools_machine.h"

namespace {

using namespace testsupport;

// Runs each row of kCases through two parameterised tests and reports every word of the output
// that neither the string table nor the row accounts for. A row prepares the simulated desktop,
// gives the command line and expected exit status, and lists the values the output may name.
// RunMarked produces the output, WithoutValues strikes out the listed values and Words collects
// the letters that remain, which must be none. The second test replaces the table's entries before
// the run, and the shared words are asked for after it, so that they come from the table in the
// same state as the output.
constexpr const char kApp[] = "Kelvara";
constexpr const char kDefaultProgram[] = "C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe";
constexpr const char kDefaultFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";
constexpr const char kAvid[] = "C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe";
constexpr const char kLauncher[] = "C:\\Program Files\\Kelvara\\Kelvara.exe";
constexpr const char kLogPath[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log";
constexpr const char kUserKey[] =
    "HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
// Written without the hive because the set-up calls for machine values take the key alone.
// kPolicyWhere is the same key with its hive in front, as the output may name it.
constexpr const char kPolicyKey[] =
    "Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";
constexpr const char kPolicyWhere[] = "HKEY_LOCAL_MACHINE\\Software\\Policies\\Quorvane "
                                      "Software\\Kelvara\\Pro Tools Location";
// What stands between an entry's inserts when the entry is replaced by them alone.
constexpr char kBetween = '\x1f';

// Declared ahead to break a cycle: TextsCase holds a function that takes a ConfigTexts, and
// ConfigTexts has TextsCase as its test parameter.
class ConfigTexts;
struct TextsCase;
void PrintTo(const TextsCase& c, std::ostream* out);

struct TextsCase {
    const char* name;
    // Run before the command, with the marks already on; null when the command needs nothing on
    // the desktop.
    std::function<void(ConfigTexts&)> prepare;
    // The arguments alone, without a program name in front: the first word is already the command
    // or an option.
    std::vector<const char*> words;
    int status;
    // The values the output may name, beyond numbers. Words the shared set-up layer gives the
    // command (a refusal of Import, a placement in words) are values here too: they are that
    // layer's to take from its table, and are asked of it after the run.
    std::vector<std::string> values;
    // Null when the command borrows no words. It has to stay a function: called while the table is
    // built, it would give texts from before the entries were marked or replaced, and they would
    // not match the output.
    std::function<std::vector<std::string>()> sharedWords;
};

// GoogleTest finds this by the argument's type and shows the name in a failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const TextsCase& c, std::ostream* out) {
    *out << c.name;
}

class ConfigTexts : public ConfigRun, public ::testing::WithParamInterface<TextsCase> {
public:
    void PlaceLog(const std::string& text) {
        m_desktop.AddFile(kLogPath, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Lets the prepare functions, which are not members, set up the desktop the command will run
    // on.
    platform::sim::Desktop& Desktop() { return m_desktop; }

protected:
    // Every compiled entry replaced by its inserts alone: "%1<kBetween>%2...", or kBetween alone
    // for an entry without inserts (an empty entry would stand for a missing one).
    void ReplaceEntriesByTheirInserts() {
        for (const auto& [id, text] : platform::sim::CompiledTexts()) {
            // Starting at '0' leaves the loop over the inserts with nothing to do for an entry
            // that has none, so that entry becomes the single separator.
            char highest = '0';
            // Comparing i + 1 with the size, rather than i with the size less one, keeps an empty
            // text from wrapping round to a huge bound.
            for (std::size_t i = 0; i + 1 < text.size(); ++i) {
                if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9')
                    highest = std::max(highest, static_cast<char>(text[i + 1]));
            }
            // The inserts come out in number order, whatever their order in the sentence: "%2 of
            // %1" has the highest insert '2' and becomes separator, %1, separator, %2, separator.
            // The separators keep neighbouring inserts from running together into one word, and
            // show the second test that a replaced entry was printed.
            std::string inserts(1, kBetween);
            for (char n = '1'; n <= highest; ++n)
                inserts += std::string("%") + n + kBetween;
            m_desktop.stringTable[id] = inserts;
        }
    }

    // The output with every marked entry taken out, nested ones with it.
    static std::string OutsideEntries(const std::string& text) {
        // Marks nest when an entry is handed to another as an insert, so a depth is counted rather
        // than a flag flipped. "a [[b [[c]] d]] e" goes to depth 2 at c, is still at depth 1 for
        // d, and gives "a  e".
        std::string outside;
        int depth = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "[[") == 0) {
                ++depth;
                // Steps over the second bracket of the pair; the loop's own increment takes the
                // first.
                ++i;
            } else if (depth > 0 && text.compare(i, 2, "]]") == 0) {
                --depth;
                ++i;
            } else if (depth == 0) {
                outside += text[i];
            }
        }
        return outside;
    }

    // What is left of text once every value is taken out, longest first, and the marks.
    static std::string WithoutValues(std::string text, std::vector<std::string> values) {
        // A short value may be part of a longer one. Were "ProTools.exe" taken out before
        // kDefaultProgram, the whole path would no longer match, and its folder names would be
        // reported as words built in code.
        std::sort(values.begin(), values.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        for (const std::string& value : values) {
            // An empty string is found at every position, so the loop below would insert spaces
            // for ever. The log case can supply one when its event is not found.
            if (value.empty())
                continue;
            // The search is for substrings, not whole words: taking "set" out of "setting" leaves
            // "ting", which is still reported. The space put in its place keeps the text on either
            // side from joining up.
            for (std::size_t at = text.find(value); at != std::string::npos;
                 at = text.find(value, at))
                text.replace(at, value.size(), " ");
        }
        return text;
    }

    // The words (runs of letters) in text, for the failure message; empty when there are none.
    static std::string Words(const std::string& text) {
        // Digits and punctuation only separate words, so "7 ms, ok" gives "ms ok" and a bare
        // number passes. The marks and kBetween count for nothing here either.
        std::string words;
        for (std::size_t i = 0; i < text.size();) {
            // The cast is needed because isalpha is undefined for a negative char, which a byte
            // above 127 may be.
            if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
                ++end;
            words += (words.empty() ? "" : " ") + text.substr(i, end - i);
            i = end;
        }
        return words;
    }

    std::string RunMarked() {
        // Switched on before prepare and the command, so that every text fetched from here on is
        // marked, including those Values asks for later.
        m_desktop.markTexts = true;
        const TextsCase& c = GetParam();
        if (c.prepare)
            c.prepare(*this);
        std::vector<const char*> words = c.words;
        // Cleared after prepare, so that only what the command itself prints is judged.
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        // An EXPECT, because GoogleTest's fatal assertions can only be used in functions that
        // return void. A wrong status therefore still lets the words be checked.
        EXPECT_EQ(app.Run(), c.status);
        // Both streams are judged together, so a case need not say whether its text is a result or
        // an error.
        return Out() + Err();
    }

    // Call it after RunMarked: the shared words are fetched here, from the desktop and the table
    // as the run left them.
    std::vector<std::string> Values() const {
        const TextsCase& c = GetParam();
        std::vector<std::string> values = c.values;
        if (c.sharedWords) {
            for (const std::string& words : c.sharedWords())
                values.push_back(words);
        }
        return values;
    }
};

TEST_P(ConfigTexts, EveryWordOutsideTheTableIsAValue) {
    const std::string output = RunMarked();
    // Without a marked entry the test would prove nothing: a command that printed nothing at all
    // would pass the check below.
    ASSERT_NE(output.find("[["), std::string::npos) << output;
    EXPECT_EQ(Words(WithoutValues(OutsideEntries(output), Values())), "") << output;
}

TEST_P(ConfigTexts, EveryWordInsideAnEntryIsAValueToo) {
    // Must come before the run, which reads the table. The output is then checked whole, without
    // OutsideEntries, since what stands inside an entry is now the very thing under test.
    ReplaceEntriesByTheirInserts();
    const std::string output = RunMarked();
    ASSERT_NE(output.find(kBetween), std::string::npos) << output;
    EXPECT_EQ(Words(WithoutValues(output, Values())), "") << output;
}

// The names of the stored values, the editions and their window classes: values every show names.
std::vector<std::string> ShowValues() {
    std::vector<std::string> values = {
        kApp,           kUserKey,           kDefaultProgram,  kDefaultFolder,
        "ProTools.exe", kPlacementFilePath, settings::kRunKey};
    for (const settings::ValueRow& row : settings::kValues)
        values.push_back(row.name);
    for (int i = 0; i < kEditionCount; ++i) {
        values.push_back(kEditions[i].label);
        values.push_back(kEditions[i].wndClass);
        values.push_back(kEditions[i].exeName);
    }
    return values;
}

// Copies the characters, so the result may outlive a temporary CString passed in.
std::string S(const CString& text) {
    return std::string(text.GetString());
}

const PlacementRecord kRecord = Placement(120, 100, 900, 640, 3);

// Passed to the cases as a function, not called there, so the words are made after each run.
std::vector<std::string> RecordWords() {
    return {S(ShowCommandName(kRecord.showCmd)), S(setup::RectangleText(kRecord)),
            S(setup::PointText(kRecord.minX, kRecord.minY)),
            S(setup::AppliedPlacementText(kRecord))};
}

// The durations fit the time stamps: from the start at 09:14:03.120 to 09:14:44.120 is 41.0 s, and
// to 09:14:47.120 is 44.0 s. It must stay above kCases, whose log row reads it while the table is
// being initialised.
const std::string kHandedOverLog =
    LogEntry("09:14:03.120", 4242, kStartEntry) + LogEntry("09:14:03.200", 4242, kStartedEntry) +
    LogEntry("09:14:44.120", 4242, "window: found after 41.0 s") +
    LogEntry("09:14:47.100", 4242, "placement: applied 120,100-900,640") +
    LogEntry("09:14:47.120", 4242, "exit: handed over; total 44.0 s");

// The log's lines as written: file format, the same in every language.
std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each turn takes the text up to the next line feed; anything after the last one is not
    // returned. The carriage return is dropped below, so a line matches whichever line ending the
    // output uses.
    for (std::size_t end = kHandedOverLog.find('\n'); end != std::string::npos;
         start = end + 1, end = kHandedOverLog.find('\n', start)) {
        std::string line = kHandedOverLog.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// In these rows status 2 goes with a command line that is wrong in itself (an unknown name, a bad
// value, a repeated option) and 1 with a command that is understood but cannot be carried out on
// the desktop as prepared.
const TextsCase kCases[] = {
    {"usage", nullptr, {"--help"}, 0, {kPlacementFilePath}, nullptr},
    {"a mistyped command",
     nullptr,
     {"set", "dealy", "7"},
     2,
     {"set", "dealy", "delay", "maximize", "exe", "autostart", "KelvaraConfig set delay 7"},
     nullptr},
    {"an option given twice", nullptr, {"show", "--app", "A", "--app", "B"}, 2, {"--app"}, nullptr},
    {"show",
     [](ConfigTexts& t) {
         // Mixes the sources show has to tell apart: a program at the default path, a delay stored
         // by the user, a policy for the machine and a placement file.
         t.Desktop().AddFile(kDefaultProgram, platform::sim::Bytes("MZ"));
         t.Desktop().SetDword(kSection, "Program Delay", 3);
         t.Desktop().SetMachineDword(kPolicyKey, "Maximize", 1);
         t.Desktop().AddFile(kPlacementFilePath, FileBytes(kRecord));
     },
     {"show"},
     0,
     ShowValues(),
     [] {
         return std::vector<std::string>{
             S(setup::PolicyWhere(kApp)),
             S(setup::PlacementFileText(setup::ReadPlacementFile(kPlacementFilePath)))};
     }},
    {"set under the policy",
     [](ConfigTexts& t) { t.Desktop().SetMachineDword(kPolicyKey, "Program Delay", 3); },
     {"set", "delay", "5"},
     1,
     {"set delay", "Program Delay", kPolicyWhere},
     nullptr},
    {"set with a bad value",
     nullptr,
     {"set", "maximize", "maybe"},
     2,
     {"set maximize", "maybe"},
     nullptr},
    {"set exe",
     [](ConfigTexts& t) { t.Desktop().AddFile(kAvid, platform::sim::Bytes("MZ")); },
     {"set", "exe", kAvid},
     0,
     {kAvid, "C:\\Program Files\\Avid\\Pro Tools\\", "ProTools.exe"},
     nullptr},
    {"set exe of another program",
     [](ConfigTexts& t) {
         // Only the file name is listed as a value. A refusal that printed the full path outside
         // an entry would leave "C Tools" and fail.
         t.Desktop().AddFile("C:\\Tools\\Editor.exe", platform::sim::Bytes("MZ"));
     },
     {"set", "exe", "C:\\Tools\\Editor.exe"},
     1,
     {"set exe", "Editor.exe"},
     nullptr},
    {"find",
     [](ConfigTexts& t) {
         ProToolsMachine machine(t.Desktop());
         machine.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)");
         machine.Install(kAvid, {24, 3, 0, 1});
     },
     {"find"},
     0,
     {kAvid, "Pro Tools"},
     nullptr},
    {"find of nothing", nullptr, {"find"}, 0, {}, nullptr},
    {"find --use out of range", nullptr, {"find", "--use", "3"}, 2, {"find"}, nullptr},
    {"log",
     [](ConfigTexts& t) { t.PlaceLog(kHandedOverLog); },
     {"log"},
     0,
     [] {
         // Called on the spot, unlike the function that follows it: the log's lines do not depend
         // on the table, so they can be fixed while kCases is built.
         std::vector<std::string> values = LogLines();
         values.insert(values.end(), {kLogPath, kApp, "120,100-900,640"});
         return values;
     }(),
     [] {
         const RunEventInfo* handedOver = FindRunEvent(3001);
         return std::vector<std::string>{handedOver ? RunEventName(*handedOver).GetString() : ""};
     }},
    {"log without a log", nullptr, {"log"}, 1, {"log", kLogPath, kApp}, nullptr},
    {"placement show",
     [](ConfigTexts& t) { t.Desktop().AddFile(kPlacementFilePath, FileBytes(kRecord)); },
     {"placement", "show"},
     0,
     {kPlacementFilePath},
     RecordWords},
    {"placement check",
     [](ConfigTexts& t) { t.Desktop().AddFile(kPlacementFilePath, FileBytes(kRecord)); },
     {"placement", "check"},
     0,
     {kPlacementFilePath},
     RecordWords},
    {"placement check of a short file",
     [](ConfigTexts& t) { t.Desktop().AddFile("D:\\short.grb", platform::sim::Bytes("abc")); },
     {"placement", "check", "D:\\short.grb"},
     1,
     {"placement check", "D:\\short.grb"},
     nullptr},
    {"import refused",
     [](ConfigTexts& t) {
         t.Desktop().AddFile("D:\\in.reg", platform::sim::Bytes("Windows Registry Editor Version "
                                                                "5.00\r\n\r\n"));
     },
     {"import", "D:\\in.reg"},
     1,
     {"import"},
     [] {
         // Imports the same file once more to get a result to put into words, so the row relies on
         // the second attempt being refused as the first was.
         return std::vector<std::string>{S(setup::ImportFailureText(
             setup::ImportFromFile(kApp, "D:\\in.reg"), kApp, "D:\\in.reg"))};
     }},
    {"autostart on",
     [](ConfigTexts& t) { t.Desktop().AddFile(kLauncher, platform::sim::Bytes("MZ")); },
     {"set", "autostart", "on"},
     0,
     {kLauncher, settings::kRunKey, kApp},
     nullptr},
    {"autostart off beside the machine's",
     [](ConfigTexts& t) {
         // No file is placed at this path, so the machine's entry names a program that is not
         // there. The commands the output may suggest are listed whole; being longer, they are
         // taken out before kApp, which occurs inside them.
         t.Desktop().SetMachineString(settings::kRunKey, kApp, "D:\\Gone\\Kelvara.exe");
     },
     {"set", "autostart", "off"},
     0,
     {settings::kRunKey, kApp, "D:\\Gone\\Kelvara.exe", "KelvaraConfig set autostart off",
      "reg delete \"HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\" /v \"Kelvara\" /f"},
     nullptr},
    {"autostart without the launcher",
     nullptr,
     {"set", "autostart", "on"},
     1,
     {"set autostart", kLauncher},
     nullptr},
    {"capture with no Pro Tools",
     nullptr,
     {"capture"},
     1,
     {"capture", kEditions[0].wndClass, kEditions[1].wndClass, kDefaultProgram, kApp},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Commands, ConfigTexts, ::testing::ValuesIn(kCases), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in these names: "find --use out of
    // range" becomes "find___use_out_of_range". Two rows must not differ in punctuation alone,
    // since the resulting names have to be unique.
    std::string name = info.param.name;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
