// The desktop picture in words, as a screen reader speaks it: the monitors, the stored placement
// and where Pro Tools is, and each monitor in the description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/desktop_picture.h"
#include "platform/sim/desktop.h"
#include "settings_window/picture_words.h"
#include "tests/native/case_name.h"

namespace {

const MonitorArea kPrimary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true};
const MonitorArea kRight{{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, false};
// A secondary monitor listed first, to the left of the primary one.
const MonitorArea kLeft{{-1280, 0, 0, 1024}, {-1280, 0, 0, 984}, false};

constexpr CRect kNoRect{0, 0, 0, 0};

struct WordsCase {
    const char* name;
    std::vector<MonitorArea> monitors;
    PlacementFileState file;
    CRect stored;
    bool seen;
    bool minimised;
    CRect current;
    const char* expectedName;
    const char* expectedDescription;
};

class PictureWordsTable : public ::testing::TestWithParam<WordsCase> {
protected:
    // The words are the program's string table's, as the simulated desktop reads it.
    platform::sim::Desktop m_desktop;
};

TEST_P(PictureWordsTable, SaysWhatThePictureShows) {
    const WordsCase& c = GetParam();
    PictureScene scene;
    scene.monitors = c.monitors.data();
    scene.count = static_cast<int>(c.monitors.size());
    scene.file = c.file;
    scene.stored = c.stored;
    scene.proToolsSeen = c.seen;
    scene.proToolsMinimised = c.minimised;
    scene.current = c.current;
    settings_window::PictureWords words = settings_window::DescribePicture(scene);
    EXPECT_EQ(std::string(words.name), c.expectedName);
    EXPECT_EQ(std::string(words.description), c.expectedDescription);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureWordsTable,
    ::testing::Values(
        WordsCase{"one monitor, stored and running",
                  {kPrimary},
                  PlacementFileState::kApplies,
                  {120, 100, 900, 640},
                  true,
                  false,
                  {40, 60, 560, 440},
                  "One monitor. Stored placement 120,100 to 900,640 on the primary monitor. Pro "
                  "Tools is now at 40,60 to 560,440 on the primary monitor.",
                  "The primary monitor: 0,0 to 1920,1080, work area 0,0 to 1920,1040."},
        WordsCase{"two monitors, Pro Tools where the placement puts it",
                  {kPrimary, kRight},
                  PlacementFileState::kApplies,
                  {2000, 100, 2900, 700},
                  true,
                  false,
                  {2000, 100, 2900, 700},
                  "Two monitors. Stored placement 2000,100 to 2900,700 on monitor 2. Pro Tools "
                  "is now at 2000,100 to 2900,700 on monitor 2, where the stored placement puts "
                  "it.",
                  "The primary monitor: 0,0 to 1920,1080, work area 0,0 to 1920,1040. Monitor 2: "
                  "1920,0 to 3200,1024, work area 1920,0 to 3200,1024."},
        WordsCase{"a stored rectangle on no monitor",
                  {kLeft, kPrimary},
                  PlacementFileState::kApplies,
                  {5000, 100, 5800, 640},
                  true,
                  false,
                  {-1000, 50, -200, 500},
                  "Two monitors. Stored placement 5000,100 to 5800,640 on no monitor: Windows "
                  "would move it onto one. Pro Tools is now at -1000,50 to -200,500 on monitor 1.",
                  "Monitor 1: -1280,0 to 0,1024, work area -1280,0 to 0,984. The primary "
                  "monitor: 0,0 to 1920,1080, work area 0,0 to 1920,1040."},
        WordsCase{"no file, Pro Tools minimised",
                  {kPrimary},
                  PlacementFileState::kMissing,
                  kNoRect,
                  true,
                  true,
                  {100, 80, 900, 600},
                  "One monitor. No placement is stored. Pro Tools is minimised; its window's "
                  "normal place is 100,80 to 900,600 on the primary monitor.",
                  "The primary monitor: 0,0 to 1920,1080, work area 0,0 to 1920,1040."},
        WordsCase{"a file too short, Pro Tools not running",
                  {kPrimary},
                  PlacementFileState::kTooShort,
                  kNoRect,
                  false,
                  false,
                  kNoRect,
                  "One monitor. The placement file cannot be used, so no stored placement is "
                  "drawn. Pro Tools is not running.",
                  "The primary monitor: 0,0 to 1920,1080, work area 0,0 to 1920,1040."},
        WordsCase{"no monitor reported, nothing stored, not running",
                  {},
                  PlacementFileState::kMissing,
                  kNoRect,
                  false,
                  false,
                  kNoRect,
                  "No monitor. No placement is stored. Pro Tools is not running.",
                  "Windows reported no monitor."}),
    [](const ::testing::TestParamInfo<WordsCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

} // namespace
