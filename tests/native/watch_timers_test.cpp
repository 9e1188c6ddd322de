// The watch after the launch: the counting caption of the countdown and of the poll for the Pro
// Tools main window, the hand-over that closes the launcher, and timers that are not its own.
#include "settings/settings_names.h"
#include "launcher/launcher_dlg.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

using Captions = std::vector<std::pair<platform::sim::Millis, std::string>>;
using TimerCalls =
    std::vector<std::tuple<platform::sim::Millis, TimerId, UINT>>; // interval 0: killed

constexpr platform::sim::Millis kLaunchAt = 10; // the start timer's first tick

class Watch : public LauncherRun {
protected:
    Captions CaptionsSeen() {
        Captions seen;
        for (const platform::sim::CaptionChange& change : Dialog().captions)
            seen.emplace_back(change.at, change.text);
        return seen;
    }

    TimerCalls TimerCallsMade() {
        TimerCalls calls;
        for (const platform::sim::TimerCall& call : Dialog().timerCalls)
            calls.emplace_back(call.at, call.id, call.interval);
        return calls;
    }

    // "Kelvara - n" once a second after the launch, for the given counts in order.
    static Captions Counting(std::vector<int> counts) {
        Captions expected;
        platform::sim::Millis at = kLaunchAt;
        for (int count : counts)
            expected.emplace_back(at += 1000, "Kelvara - " + std::to_string(count));
        return expected;
    }
};

TEST_F(Watch, CountdownOfThreeCountsDownToZeroAndClosesThreeSecondsLater) {
    m_desktop.SetDword(kSection, "Program Delay", 3);
    InstallProTools(kProTools, 0); // the countdown runs its course even when Pro Tools is up
    RunProgram();

    EXPECT_EQ(CaptionsSeen(), Counting({3, 2, 1, 0}));
    EXPECT_EQ(Dialog().redraws, 0);
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_EQ(Dialog().endedAt, 7010);
    EXPECT_EQ(
        TimerCallsMade(),
        (TimerCalls{
            {0, 1, 10}, {10, 1, 0}, {10, 3, 1000}, {4010, 3, 0}, {4010, 4, 3000}, {7010, 4, 0}}));
    EXPECT_TRUE(Dialog().activeTimers.empty());
}

TEST_F(Watch, PollCountsUpUntilTheMainWindowShowsThenClosesThreeSecondsLater) {
    InstallProTools(kProTools, 4490); // shows at 4500: between the fourth and the fifth tick
    RunProgram();

    EXPECT_EQ(CaptionsSeen(), Counting({1, 2, 3, 4, 5}));
    EXPECT_EQ(Dialog().redraws, 5); // the whole dialog once per poll tick
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_EQ(Dialog().endedAt, 8010);
    EXPECT_EQ(
        TimerCallsMade(),
        (TimerCalls{
            {0, 1, 10}, {10, 1, 0}, {10, 2, 1000}, {5010, 2, 0}, {5010, 4, 3000}, {8010, 4, 0}}));
    EXPECT_TRUE(Dialog().activeTimers.empty());
}

// The hand-over's three seconds run from the tick that found the window or ended the countdown.
// That moment's launch-log line is written once they run, so however long the write takes, it
// never lengthens them.
struct SlowLogCase {
    const char* name;
    unsigned delay;    // 0: the poll
    const char* event; // the line written at the hand-over's start
};

class SlowLogWrite : public Watch, public ::testing::WithParamInterface<SlowLogCase> {};

TEST_P(SlowLogWrite, NeverLengthensTheHandOver) {
    constexpr platform::sim::Millis kWriteCost = 400;
    m_desktop.logWriteCost = kWriteCost;
    m_desktop.SetDword(kSection, "Program Delay", GetParam().delay);
    InstallProTools(kProTools, 1500);
    RunProgram();

    Captions captions = CaptionsSeen();
    ASSERT_FALSE(captions.empty());
    // The lines written before the launch took their time: the cost is charged.
    EXPECT_GE(captions.front().first, kLaunchAt + 1000 + kWriteCost);
    platform::sim::Millis lastTick = captions.back().first;
    platform::sim::Millis handoverStart = -1;
    for (const auto& [at, id, interval] : TimerCallsMade()) {
        if (id == 4 && interval != 0)
            handoverStart = at;
    }
    EXPECT_EQ(handoverStart, lastTick) << "something ran between the tick and the hand-over";
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().endedAt, lastTick + 3000);
    platform::sim::SimFile* log = m_desktop.File(m_desktop.localAppData + "\\Kelvara\\launch.log");
    ASSERT_NE(log, nullptr);
    std::string text(log->bytes.begin(), log->bytes.end());
    EXPECT_NE(text.find(std::string("] ") + GetParam().event + ": "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, SlowLogWrite,
                         ::testing::Values(SlowLogCase{"WindowFound", 0, "window"},
                                           SlowLogCase{"CountdownEnded", 2, "countdown"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Watch, PollKeepsCountingWhileProToolsShowsNoMainWindow) {
    InstallProTools(kProTools, platform::sim::kNever / 2);
    m_desktop.deadline = 30 * 1000;
    RunProgram();

    std::vector<int> counts;
    for (int n = 1; n <= 29; ++n)
        counts.push_back(n);
    EXPECT_EQ(CaptionsSeen(), Counting(counts));
    EXPECT_FALSE(Dialog().ended);
    EXPECT_EQ(Dialog().activeTimers, (std::map<TimerId, UINT>{{2, 1000}}));
}

TEST_F(Watch, PollLooksForTheLaunchedEditionsClassOnly) {
    InstallProTools(kProToolsLe, 2490, "ProToolsMainWndClass"); // shows at 2500
    m_desktop.AddWindow("DigiAppWndClass", 1500);               // the other edition's class
    RunProgram();

    EXPECT_EQ(CaptionsSeen(), Counting({1, 2, 3}));
    EXPECT_EQ(Dialog().endedAt, 6010);
}

// The stored delay, confined to 0..50 seconds; outside it, or 0, the poll runs instead.
struct DelayCase {
    const char* name;
    std::uint32_t stored;
    int countdownFrom; // -1: polling
};

class WatchDelay : public Watch, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(WatchDelay, CountsFromTheConfinedDelayOrPolls) {
    const DelayCase& c = GetParam();
    m_desktop.SetDword(kSection, "Program Delay", c.stored);
    InstallProTools(kProTools, 0);
    RunProgram();

    std::vector<int> counts;
    if (c.countdownFrom < 0)
        counts = {1}; // the main window is up at the first poll tick
    for (int n = c.countdownFrom; n >= 0; --n)
        counts.push_back(n);
    EXPECT_EQ(CaptionsSeen(), Counting(counts));
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().endedAt,
              kLaunchAt + static_cast<platform::sim::Millis>(counts.size()) * 1000 + 3000);
}

INSTANTIATE_TEST_SUITE_P(Table, WatchDelay,
                         ::testing::Values(DelayCase{"One", 1, 1}, DelayCase{"Fifty", 50, 50},
                                           DelayCase{"FiftyOne", 51, 50},
                                           DelayCase{"Thousand", 1000, 50},
                                           DelayCase{"Zero", 0, -1},
                                           DelayCase{"MinusOne", 0xFFFFFFFFu, -1},
                                           DelayCase{"HighBitOnly", 0x80000000u, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Watch, HandOverWithMaximizeShowsTheWaitingCaptionBeforeClosing) {
    m_desktop.SetDword(kSection, "Maximize", 1);
    InstallProTools(kProTools, 0);
    RunProgram();

    Captions expected = Counting({1});
    expected.emplace_back(4010, "Kelvara - Waiting to maximize");
    EXPECT_EQ(CaptionsSeen(), expected);
    EXPECT_EQ(Dialog().redraws, 2); // the poll tick and the hand-over tick
    EXPECT_EQ(Dialog().endedAt, 4010);
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_TRUE(Dialog().activeTimers.empty());
}

// A launcher dialog whose paint message delivers a timer tick of an id it never started, as
// another component sharing the window might.
class ForeignTickDlg : public CLauncherDlg {
public:
    ForeignTickDlg(const SettingsReader& reader, const SettingsStore& store, LaunchLog& log,
                          RunEvents& events,
                   TimerId foreign)
        : CLauncherDlg(reader, store, log, events), m_foreign(foreign) {}
    void OnPaint() override { OnTimer(m_foreign); }

private:
    TimerId m_foreign;
};

class ForeignTimer : public Watch, public ::testing::WithParamInterface<TimerId> {
protected:
    void RunWith(ForeignTickDlg& dlg) { RunDialog(dlg); }
};

TEST_P(ForeignTimer, TickOfAnotherIdChangesNothing) {
    m_desktop.SetDword(kSection, "Maximize", 1);
    InstallProTools(kProTools, 2490); // shows at 2500
    m_desktop.AddFile(kPlacementFile, std::vector<std::uint8_t>(44, 1));
    m_desktop.At(1500, platform::sim::Action::kPaint); // polling, count at 2
    m_desktop.At(5000, platform::sim::Action::kPaint); // handing over
    ForeignTickDlg dlg(m_reader, m_settings, m_log, m_events, GetParam());
    RunWith(dlg);

    Captions expected = Counting({1, 2, 3});
    expected.emplace_back(6010, "Kelvara - Waiting to maximize");
    EXPECT_EQ(CaptionsSeen(), expected);
    EXPECT_EQ(Dialog().redraws, 4);
    EXPECT_EQ(Dialog().endedAt, 6010);
    EXPECT_EQ(
        TimerCallsMade(),
        (TimerCalls{
            {0, 1, 10}, {10, 1, 0}, {10, 2, 1000}, {3010, 2, 0}, {3010, 4, 3000}, {6010, 4, 0}}));
    EXPECT_EQ(m_desktop.shellCalls.size(), 1u);
    ASSERT_EQ(m_desktop.Windows().size(), 1u);
    EXPECT_EQ(m_desktop.Windows()[0].placements.size(), 1u); // once, by the hand-over alone
}

INSTANTIATE_TEST_SUITE_P(Ids, ForeignTimer, ::testing::Values(TimerId{0}, TimerId{5}, TimerId{99}),
                         [](const auto& info) { return "Id" + std::to_string(info.param); });

} // namespace
