// Kelvara's runs with every entry of its string table marked: each text it shows (message boxes,
// the captions and control texts it sets, the file dialog's filter, the menu item) and each
// phrase it puts into its events must be made of marked entries and the values they take in
// (paths, numbers, names), so that no sentence is left in the code.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "event_log/event_ids.h"
#include "tests/native/case_name.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

// The text with every span between "[[" and "]]" taken out. A span may hold another (an entry
// inserted into an entry), and an entry may end in "]" of its own: of a run of closing brackets,
// the last ones close the spans still open, two each.
std::string Unmarked(const std::string& text) {
    std::string outside;
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "[[") == 0) {
            ++depth;
            i += 2;
        } else if (depth > 0 && text[i] == ']') {
            std::size_t run = text.find_first_not_of(']', i);
            run = (run == std::string::npos ? text.size() : run) - i;
            depth -= static_cast<int>(std::min<std::size_t>(run / 2, depth));
            i += run;
        } else {
            if (depth == 0)
                outside += text[i];
            ++i;
        }
    }
    return depth == 0 ? outside : outside + "<a span left open>";
}

TEST(Unmarked, TakesOutTheMarkedSpansOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"[[Pro Tools is already running ]]", ""},
        {"[[ [Undefined]]]", ""},
        {"[[[[Program Folder, Program Executable]], Program Delay]]", ""},
        {"C:\\PT\\ProTools.exe", "C:\\PT\\ProTools.exe"},
        {"Kelvara - [[Waiting to maximize]]", "Kelvara - "},
        {"[[An error 31 occured.]] and more", " and more"},
        {"[[never closed", "<a span left open>"},
        {"a ]] b", "a ]] b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Unmarked(c.first), c.second) << c.first;
}

// What a text holds besides the table's entries and the values it may show: the names and paths
// listed, and numbers (a code, a count, seconds in tenths). Empty for a text made of entries and
// inserts only.
std::string Stray(const std::string& text, std::vector<std::string> values) {
    std::string rest = Unmarked(text);
    std::sort(values.begin(), values.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& value : values) {
        for (std::size_t at = rest.find(value); !value.empty() && at != std::string::npos;
             at = rest.find(value, at))
            rest.erase(at, value.size());
    }
    std::string left;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        auto digit = [&](std::size_t k) {
            return k < rest.size() && std::isdigit(static_cast<unsigned char>(rest[k]));
        };
        if (digit(i) || (rest[i] == '-' && digit(i + 1))) {
            ++i;
            while (digit(i) || (rest[i] == '.' && digit(i + 1)))
                ++i;
            --i;
        } else if (!std::isspace(static_cast<unsigned char>(rest[i]))) {
            left += rest[i];
        }
    }
    return left;
}

TEST(Stray, IsWhatIsNeitherAnEntryNorAValue) {
    const std::vector<std::string> values = {"Kelvara", "C:\\PT\\ProTools.exe"};
    const std::pair<const char*, const char*> cases[] = {
        {"[[Kelvara - 3]]", ""},
        {"C:\\PT\\ProTools.exe", ""},
        {"Kelvara", ""},
        {"Kelvara - 3", "-"},
        {"[[An error ]]-1[[ occured.]]", ""},
        {"Pro Tools is already running ", "ProToolsisalreadyrunning"},
        {"[[Path: ]]C:\\PT\\ProTools.exe, 3.0 s", ",s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Stray(c.first, values), c.second) << c.first;
}

// One text the run showed, and where.
struct Shown {
    std::string where;
    std::string text;
};

// The names every run may show as they are: the program's own, its caption in the dialog
// template, and the editions' names in the list.
const std::vector<std::string> kNames = {"Kelvara", "Pro Tools LE", "Pro Tools"};

const char* const kKey =
    "HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
const char* const kOtherFolder = "D:\\PT\\";
const char* const kOtherProTools = "D:\\PT\\ProTools.exe";
const char* const kNotProTools = "D:\\PT\\Notes.exe";

struct MarkedCase {
    const char* name;
    std::function<void(platform::sim::Desktop&)> arrange;
    // Where the run must show a text that holds an entry; none: the run shows nothing at all.
    std::vector<std::string> places;
    // Paths and names it may show besides the entries (numbers always may).
    std::vector<std::string> values;
};

void PrintTo(const MarkedCase& c, std::ostream* out) {
    *out << c.name;
}

void Installed(platform::sim::Desktop& d, const std::string& path, platform::sim::Millis after) {
    d.AddFile(path, platform::sim::Bytes("MZ"));
    d.programs[platform::sim::Lower(path)] = {{"DigiAppWndClass", after}};
}

std::vector<std::uint8_t> PlacementBytes() {
    PlacementRecord record{44, 0, 1, 0, 0, 0, 0, 120, 100, 900, 640};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return std::vector<std::uint8_t>(bytes, bytes + sizeof record);
}

std::vector<MarkedCase> Runs() {
    std::vector<MarkedCase> runs = {
        {"start, poll until the window shows",
         [](platform::sim::Desktop& d) { Installed(d, kProTools, 2500); },
         {"message", "caption", "system menu"},
         {kProTools}},
        {"countdown, then waiting to maximize while Pro Tools shows a dialog",
         [](platform::sim::Desktop& d) {
             d.SetDword(kSection, "Program Delay", 2);
             d.SetDword(kSection, "Maximize", 1);
             d.AddFile(kPlacementFile, PlacementBytes());
             Installed(d, kProTools, 500);
             d.AddWindow("DigiDialogClass", 0, 9000);
         },
         {"message", "caption"},
         {kProTools}},
        {"setup prompt, a refused choice, then Pro Tools",
         [](platform::sim::Desktop& d) {
             d.AddFile(kNotProTools, platform::sim::Bytes("MZ"));
             Installed(d, kOtherProTools, 500);
             d.fileDialogAnswers = {{IDOK, kNotProTools}, {IDOK, kOtherProTools}};
             d.Click(1000, IDC_BROWSE);
             d.Click(2000, IDC_BROWSE);
         },
         {"message", "path", "file dialog's filter", "caption"},
         {kOtherProTools, kNotProTools, kOtherFolder, kProTools, kProToolsLe, "ProTools.exe"}},
        {"setup prompt left with Escape",
         [](platform::sim::Desktop& d) { d.PressKey(2000, platform::sim::kVkEscape); },
         {"message", "path"},
         {kProTools, kProToolsLe}},
        {"Pro Tools already running",
         [](platform::sim::Desktop& d) { d.AddWindow("DigiAppWndClass"); },
         {"message box"},
         {}},
        {"another launcher running",
         [](platform::sim::Desktop& d) { d.heldLocks.insert("Local\\Kelvara.Launcher"); },
         {},
         {}},
        {"the start timer cannot be started",
         [](platform::sim::Desktop& d) {
             d.failingTimers.insert(TIMER_START);
             d.PressKey(2000, platform::sim::kVkEscape);
         },
         {"message box"},
         {kProTools, kProToolsLe}},
        {"Pro Tools ends before its window shows",
         [](platform::sim::Desktop& d) {
             d.AddFile(kProTools, platform::sim::Bytes("MZ"));
             d.programEnds[platform::sim::Lower(kProTools)] = {1500, 3221225477u};
             d.PressKey(4500, platform::sim::kVkEscape);
         },
         {"message", "caption"},
         {kProTools}},
        {"the placement file cannot be read",
         [](platform::sim::Desktop& d) {
             d.SetDword(kSection, "Maximize", 1);
             d.AddFile(kPlacementFile, PlacementBytes());
             d.File(kPlacementFile)->readError = true;
             Installed(d, kProTools, 500);
             d.PressKey(9000, platform::sim::kVkEscape);
         },
         {"message box", "message", "caption"},
         {kProTools, kPlacementFile}},
    };
    // The shell's refusal, for each cause it names and for others, negative ones included.
    for (int code : {0, 2, 3, 5, 8, 11, 26, 27, 1, 31, 32, -1}) {
        runs.push_back({"the shell refuses",
                        [code](platform::sim::Desktop& d) {
                            Installed(d, kProTools, 500);
                            d.shellResults[platform::sim::Lower(kProTools)] = code;
                        },
                        {"message box", "message"},
                        {kProTools}});
    }
    return runs;
}

class MarkedLauncherRun : public LauncherRun, public ::testing::WithParamInterface<MarkedCase> {
protected:
    MarkedLauncherRun() {
        m_desktop.deadline = 60 * 1000;
        m_desktop.markTexts = true;
    }

    std::vector<Shown> ShownTexts() {
        std::vector<Shown> shown;
        for (const platform::sim::MessageBoxShown& box : m_desktop.messageBoxes) {
            shown.push_back({"message box", box.text});
            shown.push_back({"message box's caption", box.caption});
        }
        for (const platform::sim::DialogRecord& dialog : m_desktop.Dialogs()) {
            for (const platform::sim::CaptionChange& change : dialog.captions)
                shown.push_back({"caption", change.text});
            for (const auto& item : dialog.systemMenu) {
                if (!item.second.empty())
                    shown.push_back({"system menu", item.second});
            }
            for (const platform::sim::Control& control : dialog.controls) {
                const char* where = control.id == IDC_MESSAGE ? "message"
                                    : control.id == IDC_PATH  ? "path"
                                                              : "control";
                for (const std::string& text : control.textsSet)
                    shown.push_back({where, text});
                for (const std::string& row : control.items)
                    shown.push_back({"list row", row});
            }
        }
        for (const platform::sim::FileDialogShown& dialog : m_desktop.fileDialogs) {
            std::string filter = dialog.filter;
            std::replace(filter.begin(), filter.end(), '\0', '|');
            shown.push_back({"file dialog's filter", filter});
            shown.push_back({"file dialog's file name", dialog.fileName});
            shown.push_back({"file dialog's title", dialog.title});
        }
        return shown;
    }
};

TEST_P(MarkedLauncherRun, ShowsOnlyTheTablesEntriesAndTheirInserts) {
    const MarkedCase& c = GetParam();
    c.arrange(m_desktop);
    RunProgram();

    std::vector<std::string> values = c.values;
    values.insert(values.end(), kNames.begin(), kNames.end());
    const std::vector<Shown> shown = ShownTexts();
    for (const Shown& text : shown)
        EXPECT_EQ(Stray(text.text, values), "")
            << "the " << text.where << " shows a text not from the string table: \"" << text.text
            << "\"";
    if (c.places.empty()) {
        EXPECT_TRUE(shown.empty())
            << "shown: " << shown.front().where << " \"" << shown.front().text << "\"";
    }
    for (const std::string& place : c.places) {
        bool marked = std::any_of(shown.begin(), shown.end(), [&](const Shown& text) {
            return text.where == place && text.text.find("[[") != std::string::npos;
        });
        EXPECT_TRUE(marked) << "no entry of the string table shown in the " << place;
    }

    // The events' insertions: values, or phrases of the table.
    values.insert(values.end(), {kKey, kPlacementFile, "ProTools.exe"});
    for (const platform::sim::LoggedEvent& event : m_desktop.events) {
        for (const std::string& inserted : event.strings)
            EXPECT_EQ(Stray(inserted, values), "")
                << "event " << event.id << " inserts a text not from the string table: \""
                << inserted << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MarkedLauncherRun, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<MarkedCase>& info) {
                             return CaseName(info.index, info.param.name);
                         });

// The events whose insertions are phrases of Kelvara's: each phrase comes from the table, marked,
// with only values outside its entries.
struct EventPhraseCase {
    const char* name;
    std::function<void(platform::sim::Desktop&)> arrange;
    std::uint32_t event;
    std::size_t phrase; // which insertion string is Kelvara's phrase
};

void PrintTo(const EventPhraseCase& c, std::ostream* out) {
    *out << c.name;
}

void PlacedAfterHalfASecond(platform::sim::Desktop& d) {
    d.SetDword(kSection, "Maximize", 1);
    Installed(d, kProTools, 500);
}

const EventPhraseCase kEventPhrases[] = {
    {"placement applied",
     [](platform::sim::Desktop& d) {
         PlacedAfterHalfASecond(d);
         d.AddFile(kPlacementFile, PlacementBytes());
     },
     3001, 2},
    {"placement applied as a normal window",
     [](platform::sim::Desktop& d) {
         PlacedAfterHalfASecond(d);
         std::vector<std::uint8_t> bytes = PlacementBytes();
         bytes[8] = 0; // SW_HIDE
         d.AddFile(kPlacementFile, bytes);
     },
     3001, 2},
    {"placement not asked for", [](platform::sim::Desktop& d) { Installed(d, kProTools, 500); },
     3001, 2},
    {"countdown, placement not asked for",
     [](platform::sim::Desktop& d) {
         d.SetDword(kSection, "Program Delay", 1);
         Installed(d, kProTools, 500);
     },
     3002, 2},
    {"no placement file, the outcome", PlacedAfterHalfASecond, 3001, 2},
    {"no placement file, the warning", PlacedAfterHalfASecond, 2001, 0},
    {"placement file too short",
     [](platform::sim::Desktop& d) {
         PlacedAfterHalfASecond(d);
         std::vector<std::uint8_t> bytes = PlacementBytes();
         bytes.resize(43);
         d.AddFile(kPlacementFile, bytes);
     },
     2001, 0},
    {"placement file unreadable",
     [](platform::sim::Desktop& d) {
         PlacedAfterHalfASecond(d);
         d.AddFile(kPlacementFile, PlacementBytes());
         d.File(kPlacementFile)->readError = true;
         d.PressKey(9000, platform::sim::kVkEscape);
     },
     2001, 0},
    {"a folder in the placement file's place",
     [](platform::sim::Desktop& d) {
         PlacedAfterHalfASecond(d);
         d.AddFolder(kPlacementFile);
     },
     2001, 0},
    {"no window to place",
     [](platform::sim::Desktop& d) {
         d.SetDword(kSection, "Maximize", 1);
         d.AddFile(kPlacementFile, PlacementBytes());
         d.AddFile(kProTools, platform::sim::Bytes("MZ"));
         d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500, 2000}};
     },
     2001, 0},
    {"placement refused by the system",
     [](platform::sim::Desktop& d) {
         PlacedAfterHalfASecond(d);
         d.AddFile(kPlacementFile, PlacementBytes());
         d.failOnCall[platform::sim::Op::kSetPlacement] = 1;
     },
     2001, 0},
    {"every setting unreadable, listed",
     [](platform::sim::Desktop& d) {
         d.softwareUnreachable = true;
         Installed(d, kProTools, 500);
     },
     1003, 1},
    {"the shell's refusal",
     [](platform::sim::Desktop& d) {
         Installed(d, kProTools, 500);
         d.shellResults[platform::sim::Lower(kProTools)] = 26;
     },
     1001, 2},
};

class MarkedEventPhrase : public LauncherRun,
                          public ::testing::WithParamInterface<EventPhraseCase> {
protected:
    MarkedEventPhrase() {
        m_desktop.deadline = 60 * 1000;
        m_desktop.markTexts = true;
    }
};

TEST_P(MarkedEventPhrase, ComesFromTheStringTable) {
    const EventPhraseCase& c = GetParam();
    c.arrange(m_desktop);
    RunProgram();
    const std::vector<std::string> values = {kProTools, kPlacementFile, kKey};
    const platform::sim::LoggedEvent* found = nullptr;
    for (const platform::sim::LoggedEvent& event : m_desktop.events) {
        if (event.id == c.event)
            found = &event;
    }
    ASSERT_NE(found, nullptr) << "no event " << c.event;
    ASSERT_GT(found->strings.size(), c.phrase);
    const std::string& phrase = found->strings[c.phrase];
    EXPECT_NE(phrase.find("[["), std::string::npos) << "not from the string table: " << phrase;
    for (const std::string& inserted : found->strings)
        EXPECT_EQ(Stray(inserted, values), "") << "event " << c.event << ": \"" << inserted << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, MarkedEventPhrase, ::testing::ValuesIn(kEventPhrases),
                         [](const ::testing::TestParamInfo<EventPhraseCase>& info) {
                             return CaseName(info.index, info.param.name);
                         });

// The events' names that KelvaraConfig's log command prints, each one entry of the table.
TEST(RunEventNames, AreTheTablesEntriesOnePerEvent) {
    const std::pair<std::uint32_t, const char*> kNamesByEvent[] = {
        {1001, "the shell refused the start"},
        {1002, "Pro Tools ended before its window"},
        {1003, "settings unreadable"},
        {1004, "Kelvara could not make its window"},
        {2001, "placement not applied"},
        {2002, "a setting was unusable"},
        {2003, "a policy value was ignored"},
        {2004, "placement adapted to this desktop"},
        {3001, "handed over"},
        {3002, "countdown ended"},
        {3003, "Pro Tools already running"},
        {3004, "closed by the user"},
        {3005, "prompt left unanswered"},
        {3006, "another Kelvara was running"},
    };
    ASSERT_EQ(kRunEventCount, sizeof kNamesByEvent / sizeof kNamesByEvent[0]);
    for (bool marked : {false, true}) {
        platform::sim::Desktop desktop;
        desktop.markTexts = marked;
        for (const auto& named : kNamesByEvent) {
            const RunEventInfo* info = FindRunEvent(named.first);
            ASSERT_NE(info, nullptr) << named.first;
            std::string expected = marked ? std::string("[[") + named.second + "]]" : named.second;
            EXPECT_EQ(std::string(RunEventName(*info).GetString()), expected) << named.first;
        }
    }
}

} // namespace
