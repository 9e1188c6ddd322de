// A placement captured with its desktop, then Kelvara's hand-over on the desktop of another day:
// the same monitors, the capture's monitor switched off, two desktops each with a placement of
// its own. What lands where, and what the launch log and the events say.
#include <cstring>
#include <sstream>

#include "app/launcher_app.h"
#include "event_log/logged_events.h"
#include "launch_log/log_line.h"
#include "tests/native/config_fixture.h"
#include "tests/native/launcher_desktop.h"
#include "tests/native/test_monitor.h"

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

} // namespace
