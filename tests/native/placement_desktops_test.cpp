// A placement captured with its desktop, then Kelvara's hand-over on the desktop of another day:
// the same monitors, the capture's monitor switched off, two desktops each with a placement of
// its own. What lands where, and what the launch log and the events say.
#include <cstring>
#include <functional>
#include <sstream>

#include "app/launcher_app.h"
#include "event_log/logged_events.h"
#include "launch_log/log_line.h"
#include "tests/native/config_fixture.h"
#include "tests/native/launcher_desktop.h"
#include "tests/native/test_monitor.h"
#include "tools/testsupport/marked_text.h"

namespace {

using namespace testsupport;

constexpr const char kLaunchLog[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log";

// The tests' monitor, under the short name this file's tables use.
MonitorArea Monitor(CRect rect, bool primary, const char* identity, unsigned dpi = 96) {
    return testsupport::TestMonitor(rect, primary, identity, dpi);
}

const MonitorArea kMain = Monitor({0, 0, 1920, 1080}, true, "\\\\?\\DISPLAY#GSM5B08#1");
const MonitorArea kSide = Monitor({1920, 0, 3200, 1024}, false, "\\\\?\\DISPLAY#DEL4071#2");

class PlacementDesktops : public ConfigRun {
protected:
    PlacementDesktops() {
        InstallProTools(kProTools);
        m_desktop.programs[platform::sim::Lower(kProTools)].push_back(
            platform::sim::ProgramWindow{"DigiAppWndClass", 0});
        m_desktop.SetDword(kSection, "Maximize", 1);
    }

    // Pro Tools arranged here, on this desktop, then captured with KelvaraConfig.
    void CaptureOn(std::vector<MonitorArea> monitors, const PlacementRecord& placement) {
        m_desktop.monitors = std::move(monitors);
        m_desktop.Windows().clear();
        HWND arranged = m_desktop.AddWindow("DigiAppWndClass");
        m_desktop.Window(arranged)->current = placement;
        ASSERT_EQ(Run({"capture"}), 0) << Err();
        m_desktop.Windows().clear();
    }

    // Kelvara from its start to its exit on this desktop; where Pro Tools' window is then.
    PlacementRecord RunKelvaraOn(std::vector<MonitorArea> monitors) {
        m_desktop.monitors = std::move(monitors);
        m_desktop.Windows().clear();
        m_desktop.events.clear();
        m_desktop.RemoveFile(kLaunchLog);
        PrepareLauncherDesktop(m_desktop);
        CLauncherApp app;
        app.Run();
        for (platform::sim::ForeignWindow& window : m_desktop.Windows()) {
            if (window.className == "DigiAppWndClass")
                return window.current;
        }
        ADD_FAILURE() << "Kelvara never started Pro Tools";
        return PlacementRecord{};
    }

    std::string LogText() {
        std::vector<std::uint8_t> bytes = FileContent(kLaunchLog);
        return std::string(bytes.begin(), bytes.end());
    }

    std::string PlacementLine() {
        std::string text = LogText();
        std::size_t at = text.find("] placement: ");
        if (at == std::string::npos)
            return "<no placement line>";
        at += std::strlen("] placement: ");
        return text.substr(at, text.find("\r\n", at) - at);
    }

    // The events reported, "id|string|string|...".
    std::vector<std::string> Events() {
        std::vector<std::string> shown;
        for (const platform::sim::LoggedEvent& event : m_desktop.events) {
            std::string text = std::to_string(event.id);
            for (const std::string& s : event.strings)
                text += "|" + s;
            shown.push_back(text);
        }
        return shown;
    }

    // The numbers KelvaraConfig's "log" names for the run, from its launch log.
    std::string NumbersFromTheLog() {
        LoggedRunEvents logged;
        std::istringstream lines(LogText());
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            LogLine parsed;
            if (ParseLogLine(line.data(), line.size(), &parsed))
                logged.Take(parsed);
        }
        return logged.Numbers().GetString();
    }

    static void ExpectRectangle(const PlacementRecord& r, CRect expected) {
        EXPECT_EQ(r.left, expected.left);
        EXPECT_EQ(r.top, expected.top);
        EXPECT_EQ(r.right, expected.right);
        EXPECT_EQ(r.bottom, expected.bottom);
        EXPECT_EQ(r.showCmd, 1u) << "a normal window";
    }
};

const std::string kPath = kProTools;

TEST_F(PlacementDesktops, OnTheSecondMonitorWhileItIsThereAndOnThePrimaryWhenItIsNot) {
    CaptureOn({kMain, kSide}, Placement(2000, 100, 3000, 800));

    ExpectRectangle(RunKelvaraOn({kMain, kSide}), {2000, 100, 3000, 800});
    EXPECT_EQ(PlacementLine(),
              "applied 2000,100-3000,800; placement 1 of 1, captured on this desktop");
    EXPECT_EQ(Events(), (std::vector<std::string>{"3001|" + kPath +
                                                  "|1.0|applied, 2000,100 to 3000,800, placement 1 "
                                                  "of 1, captured on this desktop"}));

    // The next morning the second monitor is still off: Pro Tools goes onto the primary, inside
    // its work area, and a warning says what it was captured for and where it went.
    ExpectRectangle(RunKelvaraOn({kMain}), {920, 100, 1920, 800});
    EXPECT_EQ(PlacementLine(),
              "applied 920,100-1920,800; placement 1 of 1; adapted: captured on 2 monitors, "
              "1920x1080 and 1280x1024, Pro Tools on monitor 2; found 1 monitor, 1920x1080; placed "
              "on monitor 1 (1920x1080, primary), since the monitor it was captured on is not "
              "there");
    EXPECT_EQ(Events(),
              (std::vector<std::string>{
                  "2004|2 monitors, 1920x1080 and 1280x1024, Pro Tools on monitor 2|1 monitor, "
                  "1920x1080|on monitor 1 (1920x1080, primary), since the monitor it was captured "
                  "on is not there",
                  "3001|" + kPath +
                      "|1.0|applied, 920,100 to 1920,800, placement 1 of 1, captured on 2 "
                      "monitors, 1920x1080 and 1280x1024, Pro Tools on monitor 2"}));
    EXPECT_EQ(NumbersFromTheLog(), "2004 3001") << "KelvaraConfig log names the warning";
}

TEST_F(PlacementDesktops, TwoDesktopsEachGetsItsOwnPlacement) {
    CaptureOn({kMain}, Placement(100, 100, 1000, 700));
    CaptureOn({kMain, kSide}, Placement(2000, 100, 3000, 800));

    ExpectRectangle(RunKelvaraOn({kMain}), {100, 100, 1000, 700});
    EXPECT_EQ(PlacementLine(),
              "applied 100,100-1000,700; placement 2 of 2, captured on this desktop");
    EXPECT_EQ(NumbersFromTheLog(), "3001") << "nothing adapted, nothing to warn of";

    ExpectRectangle(RunKelvaraOn({kSide, kMain}), {2000, 100, 3000, 800});
    EXPECT_EQ(PlacementLine(),
              "applied 2000,100-3000,800; placement 1 of 2, captured on this desktop");
}

// The text with the marks of the string table's entries taken out: the words as a user reads them.
std::string WithoutMarks(std::string text) {
    for (const char* mark : {"[[", "]]"}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.erase(at, 2);
    }
    return text;
}

struct MarkedPlacementCase {
    const char* name;
    std::function<void()> arrange; // the placement file, before the run
    std::vector<MonitorArea> today;
    const char* line;                // the launch log's placement line, never marked
    std::vector<std::string> events; // "id|string|...", as a user reads them
    // Words as the events must hold them marked: each entry of theirs nested in the one it is
    // put into, so that no part of them is worded in the code.
    std::vector<std::string> marked;
};

// With every entry of the table marked, the placement's words in the events are the table's
// entries and their inserts only, and say what they say unmarked; the launch log's placement line
// is a file format, the same words from the code whatever the table holds.
TEST_F(PlacementDesktops, EventsWordThePlacementFromTheTableAndTheLogFromTheCode) {
    const std::vector<MarkedPlacementCase> cases = {
        {"captured on two monitors, the second one off",
         [this] {
             CaptureOn({kMain, kSide}, Placement(2000, 100, 3000, 800));
         },
         {kMain},
         "applied 920,100-1920,800; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 "
         "and 1280x1024, Pro Tools on monitor 2; found 1 monitor, 1920x1080; placed on monitor 1 "
         "(1920x1080, primary), since the monitor it was captured on is not there",
         {"2004|2 monitors, 1920x1080 and 1280x1024, Pro Tools on monitor 2|1 monitor, "
          "1920x1080|on monitor 1 (1920x1080, primary), since the monitor it was captured on is "
          "not there",
          "3001|" + kPath +
              "|1.0|applied, 920,100 to 1920,800, placement 1 of 1, captured on 2 monitors, "
              "1920x1080 and 1280x1024, Pro Tools on monitor 2"},
         {"[[[[2 monitors, [[[[1920x1080]] and [[1280x1024]]]]]], Pro Tools on monitor 2]]",
          "[[1 monitor, [[1920x1080]]]]",
          "[[on [[monitor 1 ([[1920x1080]], primary)]], since the monitor it was captured on is "
          "not "
          "there]]",
          "[[[[placement 1 of 1]], captured on [[[[2 monitors, [[[[1920x1080]] and "
          "[[1280x1024]]]]]], Pro Tools on monitor 2]]]]"}},
        {"captured on this desktop",
         [this] {
             CaptureOn({kMain, kSide}, Placement(2000, 100, 3000, 800));
         },
         {kSide, kMain},
         "applied 2000,100-3000,800; placement 1 of 1, captured on this desktop",
         {"3001|" + kPath +
          "|1.0|applied, 2000,100 to 3000,800, placement 1 of 1, captured on this desktop"},
         {"[[[[placement 1 of 1]], captured on this desktop]]"}},
        {"another tool's record, off the screen",
         [this] {
             m_desktop.AddFile(kPlacementFilePath, FileBytes(Placement(3000, 3000, 3640, 3480)));
         },
         {kMain},
         "applied 1280,560-1920,1040; adapted: captured on a desktop not kept with the record; "
         "found 1 monitor, 1920x1080; placed on monitor 1 (1920x1080, primary), since it was off "
         "screen at 3000,3000-3640,3480",
         {"2004|a desktop not kept with the record|1 monitor, 1920x1080|on monitor 1 (1920x1080, "
          "primary), since it was off screen at 3000,3000-3640,3480",
          "3001|" + kPath +
              "|1.0|applied, 1280,560 to 1920,1040, the file's record, with no desktop kept"},
         {"[[a desktop not kept with the record]]",
          "[[on [[monitor 1 ([[1920x1080]], primary)]], since it was off screen at "
          "[[3000,3000-3640,3480]]]]",
          "[[the file's record, with no desktop kept]]"}},
        {"a record followed by bytes not Kelvara's",
         [this] {
             std::vector<std::uint8_t> bytes = FileBytes(Placement(100, 100, 1000, 700));
             bytes.resize(bytes.size() + 12, 0x5A);
             m_desktop.AddFile(kPlacementFilePath, bytes);
         },
         {kMain, kSide},
         "applied 100,100-1000,700",
         {"3001|" + kPath +
          "|1.0|applied, 100,100 to 1000,700, the file's record, captured on a desktop not kept "
          "with the record (what follows it is not Kelvara's)"},
         {"[[the file's record, captured on [[a desktop not kept with the record (what "
          "follows it is not Kelvara's)]]]]"}},
    };
    for (const MarkedPlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_desktop.markTexts = false;
        m_desktop.RemoveFile(kPlacementFilePath);
        c.arrange();
        m_desktop.markTexts = true;
        RunKelvaraOn(c.today);
        EXPECT_EQ(PlacementLine(), c.line);
        std::vector<std::string> read;
        for (const platform::sim::LoggedEvent& event : m_desktop.events) {
            std::string text = std::to_string(event.id);
            for (const std::string& inserted : event.strings) {
                EXPECT_EQ(testsupport::UnmarkedLines(inserted, {kPath, "1.0"}),
                          std::vector<std::string>{})
                    << "event " << event.id << " inserts words not from the table: " << inserted;
                text += "|" + WithoutMarks(inserted);
            }
            read.push_back(text);
        }
        EXPECT_EQ(read, c.events);
        for (const std::string& words : c.marked) {
            bool found = false;
            for (const platform::sim::LoggedEvent& event : m_desktop.events) {
                for (const std::string& inserted : event.strings)
                    found = found || inserted.find(words) != std::string::npos;
            }
            EXPECT_TRUE(found) << "no event holds " << words;
        }
    }
}

} // namespace
