// The elevated capture step: the placements on its command line, the step that checks and writes
// them, and the waiting side's report of every way the step can end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/captured_desktop.h"
#include "model/placement_record.h"
#include "placement_step/placement_step.h"
#include "platform/sim/desktop.h"
#include "setup/placement_step_text.h"
#include "tests/native/known_paths.h"

namespace {

using placement_step::RecordCheck;
using placement_step::Result;
using testsupport::kPlacementFile;

template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

constexpr const char kSettingsProgram[] = "C:\\Program Files\\Kelvara\\KelvaraSettings.exe";

PlacementRecord Placement(std::uint32_t showCmd, int left = 120, int top = 100, int right = 900,
                          int bottom = 640) {
    PlacementRecord record{};
    record.length = 44;
    record.flags = 2;
    record.showCmd = showCmd;
    record.minX = record.minY = -1;
    record.maxX = -8;
    record.maxY = -9;
    record.left = left;
    record.top = top;
    record.right = right;
    record.bottom = bottom;
    return record;
}

// The simulated desktop's one monitor, as a capture records it.
CapturedDesktop OneMonitor() {
    CapturedDesktop desktop;
    desktop.count = 1;
    desktop.monitors[0].monitor = {0, 0, 1920, 1080};
    desktop.monitors[0].work = {0, 0, 1920, 1040};
    desktop.monitors[0].primary = true;
    desktop.holder = 0;
    return desktop;
}

// A studio's two monitors: the primary at 1920x1080 and a second to its left.
CapturedDesktop TwoMonitors() {
    CapturedDesktop desktop = OneMonitor();
    desktop.count = 2;
    desktop.monitors[1].monitor = {-1280, 56, 0, 1080};
    desktop.monitors[1].work = {-1280, 56, 0, 1080};
    return desktop;
}

CapturedPlacement On(const PlacementRecord& record, const CapturedDesktop& desktop) {
    CapturedPlacement placement;
    placement.record = record;
    placement.desktop = desktop;
    return placement;
}

PlacementSet SetOf(std::vector<CapturedPlacement> placements) {
    PlacementSet set;
    set.part = DesktopPart::kDesktops;
    set.placements = std::move(placements);
    set.latest = set.placements.front().record;
    return set;
}

PlacementSet SetOf(const PlacementRecord& record) {
    return SetOf({On(record, OneMonitor())});
}

// The placement file that holds the record, captured on the simulated desktop.
std::vector<std::uint8_t> Bytes(const PlacementRecord& record) {
    return WritePlacementSet(SetOf(record));
}

std::string Argument(const std::vector<std::uint8_t>& bytes) {
    return placement_step::EncodeSetArgument(bytes).GetString();
}

std::string Argument(const PlacementRecord& record) {
    return Argument(Bytes(record));
}

std::string Argument(const PlacementSet& set) {
    return Argument(WritePlacementSet(set));
}

class PlacementStep : public ::testing::Test {
protected:
    PlacementStep() {
        m_desktop.AddFile(kSettingsProgram, platform::sim::Bytes("MZ"));
        // Approved, the step runs here as the program would: what follows the switch and one
        // space goes to RunStep.
        m_desktop.elevatedProgram = [](const std::string& parameters) -> unsigned long {
            std::string expected = std::string(placement_step::kSwitch) + " ";
            if (parameters.compare(0, expected.size(), expected) != 0)
                return 99;
            return static_cast<unsigned long>(
                placement_step::RunStep(parameters.c_str() + expected.size()));
        };
    }

    std::vector<std::uint8_t> FileContent() {
        platform::sim::SimFile* file = m_desktop.File(kPlacementFile);
        return file ? file->bytes : std::vector<std::uint8_t>{};
    }

    // No temporary file of the write left beside the placement file, none open.
    void ExpectNoStrayFiles() {
        const std::string file = "c:\\protoolsscrn.grb";
        for (const std::string& path : m_desktop.FilePaths())
            EXPECT_FALSE(path != file && path.rfind(file, 0) == 0) << "left behind: " << path;
        EXPECT_EQ(m_desktop.openFiles, 0);
    }

    placement_step::Outcome Write(const PlacementRecord& record) {
        return placement_step::WriteElevated(kSettingsProgram, SetOf(record), &m_owner);
    }

    platform::sim::Desktop m_desktop;
    CWnd m_owner;
    const std::vector<std::uint8_t> m_oldFile = Bytes(Placement(1, 1, 1, 2, 2));
};

// --- The placements on the command line ------------------------------------------------

TEST(SetArgument, IsTheFilesBytesInHexadecimalTheRecordFirst) {
    PlacementRecord record = Placement(3, -1920, -40, -1, 1040);
    PlacementSet set = SetOf({On(record, TwoMonitors()), On(Placement(1), OneMonitor())});
    std::vector<std::uint8_t> bytes = WritePlacementSet(set);
    std::string text = Argument(bytes);
    EXPECT_EQ(text.size(), 2 * bytes.size());
    EXPECT_EQ(text.substr(0, 88), "2C000000"
                                  "02000000"
                                  "03000000"
                                  "FFFFFFFF"
                                  "FFFFFFFF"
                                  "F8FFFFFF"
                                  "F7FFFFFF"
                                  "80F8FFFF"
                                  "D8FFFFFF"
                                  "FFFFFFFF"
                                  "10040000");
    // The signature after it, byte for byte: "KelvDesk".
    EXPECT_EQ(text.substr(88, 16), "4B656C764465736B");
    PlacementSet decoded;
    ASSERT_EQ(placement_step::DecodeSetArgument(text.c_str(), &decoded), RecordCheck::kGood);
    EXPECT_EQ(WritePlacementSet(decoded), bytes);
    // The largest file there is stays well within a command line's 32767 characters.
    EXPECT_LT(placement_step::kLongestArgument + std::string(placement_step::kSwitch).size() + 300,
              32767u);
}

struct ArgumentCase {
    const char* name;
    std::string text;
    RecordCheck expected;
};

std::string WithShowCommand(std::uint32_t showCmd) {
    return Argument(Placement(showCmd));
}

std::string WithLength(std::uint32_t length) {
    PlacementRecord record = Placement(1);
    record.length = length;
    return Argument(record);
}

std::string WithRectangle(int left, int top, int right, int bottom,
                          const CapturedDesktop& desktop = OneMonitor()) {
    return Argument(SetOf({On(Placement(1, left, top, right, bottom), desktop)}));
}

// The file's bytes for one good placement, changed at an offset.
std::string WithField(std::size_t offset, std::uint32_t value) {
    std::vector<std::uint8_t> bytes = Bytes(Placement(1));
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return Argument(bytes);
}

class SetArgumentCheck : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(SetArgumentCheck, JudgesTheText) {
    const ArgumentCase& c = GetParam();
    PlacementSet decoded = SetOf(Placement(5, 7, 7, 700, 700));
    const std::vector<std::uint8_t> before = WritePlacementSet(decoded);
    EXPECT_EQ(placement_step::DecodeSetArgument(c.text.c_str(), &decoded), c.expected);
    std::string digits;
    for (char ch : c.text) {
        if (ch != ' ' && ch != '\t')
            digits += static_cast<char>(ch >= 'a' && ch <= 'f' ? ch - 'a' + 'A' : ch);
    }
    if (c.expected == RecordCheck::kGood)
        EXPECT_EQ(Argument(decoded), digits) << "not the placements that were encoded";
    else
        EXPECT_EQ(WritePlacementSet(decoded), before) << "refused placements were handed out";
}

const std::string kGood = WithShowCommand(1);

// Offsets in the file of one placement on one monitor (see captured_desktop.h).
constexpr std::size_t kVersionAt = 44 + 8;
constexpr std::size_t kMonitorCountAt = 44 + 16 + 44;
constexpr std::size_t kFirstMonitor = kMonitorCountAt + 12;

INSTANTIATE_TEST_SUITE_P(
    Table, SetArgumentCheck,
    ::testing::Values(
        ArgumentCase{"Good", kGood, RecordCheck::kGood},
        ArgumentCase{"LowerCaseDigits", "2c000000" + kGood.substr(8), RecordCheck::kGood},
        ArgumentCase{"BlanksAround", " \t" + kGood + " ", RecordCheck::kGood},
        ArgumentCase{"Empty", "", RecordCheck::kWrongSize},
        ArgumentCase{"OneDigitShort", kGood.substr(1), RecordCheck::kWrongSize},
        ArgumentCase{"OneDigitLong", kGood + "0", RecordCheck::kWrongSize},
        ArgumentCase{"ShorterThanARecord", kGood.substr(0, 86), RecordCheck::kWrongSize},
        ArgumentCase{"LongerThanAnyFile",
                     kGood + std::string(placement_step::kLongestArgument, '0'),
                     RecordCheck::kWrongSize},
        ArgumentCase{"TwoSetsAsTwoWords", kGood + " " + kGood, RecordCheck::kWrongSize},
        ArgumentCase{"TwoSetsAsOne", kGood + kGood, RecordCheck::kNoDesktop},
        ArgumentCase{"BlankInside", kGood.substr(0, 40) + " " + kGood.substr(41),
                     RecordCheck::kNotHex},
        ArgumentCase{"LastDigitNotHex", kGood.substr(0, kGood.size() - 1) + "G",
                     RecordCheck::kNotHex},
        ArgumentCase{"SignInside", kGood.substr(0, 10) + "-1" + kGood.substr(12),
                     RecordCheck::kNotHex},
        ArgumentCase{"Garbage", std::string(kGood.size(), '?'), RecordCheck::kNotHex},
        ArgumentCase{"APath", "C:\\Windows\\System32\\drivers\\etc\\hosts" + std::string(51, 'A'),
                     RecordCheck::kNotHex},
        ArgumentCase{"LengthZero", WithLength(0), RecordCheck::kWrongLength},
        ArgumentCase{"LengthForty", WithLength(40), RecordCheck::kWrongLength},
        ArgumentCase{"Hidden", WithShowCommand(0), RecordCheck::kHidden},
        ArgumentCase{"ShowMinimized", WithShowCommand(2), RecordCheck::kMinimised},
        ArgumentCase{"Minimize", WithShowCommand(6), RecordCheck::kMinimised},
        ArgumentCase{"ShowMinNoActive", WithShowCommand(7), RecordCheck::kMinimised},
        ArgumentCase{"ForceMinimize", WithShowCommand(11), RecordCheck::kMinimised},
        ArgumentCase{"ShowCommandPastTheLast", WithShowCommand(12),
                     RecordCheck::kUnknownShowCommand},
        ArgumentCase{"ShowCommandHuge", WithShowCommand(0x80000001u),
                     RecordCheck::kUnknownShowCommand},
        ArgumentCase{"Maximized", WithShowCommand(3), RecordCheck::kGood},
        ArgumentCase{"ShowDefault", WithShowCommand(10), RecordCheck::kGood},
        // The desktop part: a record alone, or one whose desktop is not whole, is not written.
        ArgumentCase{"ARecordAlone", kGood.substr(0, 88), RecordCheck::kNoDesktop},
        ArgumentCase{"NewerVersion", WithField(kVersionAt, 2), RecordCheck::kNoDesktop},
        ArgumentCase{"NoMonitors", WithField(kMonitorCountAt, 0), RecordCheck::kNoDesktop},
        ArgumentCase{"MonitorsPastTheFile", WithField(kMonitorCountAt, 2), RecordCheck::kNoDesktop},
        ArgumentCase{"MonitorWithoutWidth", WithField(kFirstMonitor + 8, 0),
                     RecordCheck::kNoDesktop},
        ArgumentCase{"DesktopCut", kGood.substr(0, kGood.size() - 2), RecordCheck::kNoDesktop},
        // Rectangles no monitor of the desktop could show.
        ArgumentCase{"EveryCoordinate",
                     WithRectangle(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647),
                     RecordCheck::kOffDesktop},
        ArgumentCase{"OnePixelFarAway", WithRectangle(5000, 5000, 5001, 5001),
                     RecordCheck::kOffDesktop},
        ArgumentCase{"FarAwayAndLarge", WithRectangle(5000, 5000, 5800, 5600),
                     RecordCheck::kOffDesktop},
        ArgumentCase{"TinyOnTheMonitor", WithRectangle(100, 100, 110, 110),
                     RecordCheck::kOffDesktop},
        ArgumentCase{"ASliverAtTheRightEdge", WithRectangle(1900, 100, 2600, 700),
                     RecordCheck::kOffDesktop},
        // The work area ends at 1040, above the taskbar: 10 pixels of it are no caption.
        ArgumentCase{"ASliverOverTheTaskbar", WithRectangle(100, 1030, 800, 1600),
                     RecordCheck::kOffDesktop},
        ArgumentCase{"WiderThanTwiceTheDesktop", WithRectangle(0, 0, 3841, 900),
                     RecordCheck::kOffDesktop},
        ArgumentCase{"EnoughAtTheRightEdge", WithRectangle(1856, 100, 2600, 700),
                     RecordCheck::kGood},
        ArgumentCase{"TheLeastWindow", WithRectangle(10, 10, 74, 42), RecordCheck::kGood},
        // Judged against the desktop it was captured on, not this one: the second monitor.
        ArgumentCase{"OnTheOtherMonitorOfItsDesktop",
                     WithRectangle(-1200, 100, -200, 800, TwoMonitors()), RecordCheck::kGood},
        ArgumentCase{"OffItsDesktopAboveTheSecondMonitor",
                     WithRectangle(-1200, -700, -200, 0, TwoMonitors()), RecordCheck::kOffDesktop},
        // Every placement kept is checked, not only the newest.
        ArgumentCase{"AnOlderPlacementOffItsDesktop",
                     Argument(SetOf({On(Placement(1), TwoMonitors()),
                                     On(Placement(1, 5000, 5000, 5800, 5600), OneMonitor())})),
                     RecordCheck::kOffDesktop},
        ArgumentCase{
            "AnOlderPlacementMinimised",
            Argument(SetOf({On(Placement(1), TwoMonitors()), On(Placement(6), OneMonitor())})),
            RecordCheck::kMinimised}),
    RowName<ArgumentCase>);

// --- The step on the program's command line ---------------------------------------------

TEST(StepCommandLine, FindsTheSwitchOnlyAsTheFirstWord) {
    struct {
        std::vector<const char*> words; // after the program's path
        bool isStep;
        const char* argument; // null: none the step could take
    } const rows[] = {
        {{"--write-placement", "2C00"}, true, "2C00"},
        {{"--write-placement"}, true, nullptr},
        {{"--write-placement", "2C00", "2C00"}, true, nullptr},
        {{"--write-placement", ""}, true, ""},
        {{}, false, nullptr},
        {{"--app", "Studio", "--write-placement", "2C00"}, false, nullptr},
        {{"2C00", "--write-placement"}, false, nullptr},
        {{"--write-placements", "2C00"}, false, nullptr},
        {{"--WRITE-PLACEMENT", "2C00"}, false, nullptr},
        {{"-write-placement", "2C00"}, false, nullptr},
    };
    for (const auto& row : rows) {
        std::string shown;
        for (const char* word : row.words)
            shown += std::string("[") + word + "]";
        const char* argument = "untouched";
        bool isStep = placement_step::IsStepCommand(static_cast<int>(row.words.size()),
                                                    row.words.data(), &argument);
        EXPECT_EQ(isStep, row.isStep) << shown;
        // Null and null are equal here; null and "" are not.
        EXPECT_STREQ(argument, row.isStep ? row.argument : "untouched") << shown;
    }
}

// --- The elevated step -------------------------------------------------------------------

TEST_F(PlacementStep, WritesTheRecordToTheFixedPathOnly) {
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    // Maximised on the monitor left of the primary.
    PlacementSet set = SetOf({On(Placement(3, -1280, 0, -1, 1024), TwoMonitors())});
    EXPECT_EQ(placement_step::RunStep(Argument(set).c_str()), placement_step::kStepWritten);
    EXPECT_EQ(FileContent(), WritePlacementSet(set));
    // Only administrators may change it; at the root of C: every user could otherwise.
    EXPECT_TRUE(m_desktop.File(kPlacementFile)->machineWide);
    ExpectNoStrayFiles();
}

TEST_F(PlacementStep, ReadsNoSetting) {
    EXPECT_EQ(placement_step::RunStep(Argument(Placement(1)).c_str()), 0);
    for (platform::sim::Op op :
         {platform::sim::Op::kRegOpen, platform::sim::Op::kRegCreate, platform::sim::Op::kRegQuery})
        EXPECT_EQ(m_desktop.calls[op], 0) << "registry operation " << static_cast<int>(op);
}

TEST_F(PlacementStep, RefusesABadRecordAndWritesNothing) {
    const std::string refused[] = {"",
                                   kGood.substr(2),
                                   WithShowCommand(6),
                                   WithShowCommand(0),
                                   WithLength(12),
                                   "C:\\Users\\Public\\evil.grb " + kGood};
    for (const std::string& argument : refused) {
        for (bool fileThere : {false, true}) {
            m_desktop.RemoveFile(kPlacementFile);
            if (fileThere)
                m_desktop.AddFile(kPlacementFile, m_oldFile);
            EXPECT_EQ(placement_step::RunStep(argument.c_str()), placement_step::kStepBadRecord)
                << argument;
            EXPECT_EQ(m_desktop.File(kPlacementFile) != nullptr, fileThere) << argument;
            EXPECT_EQ(FileContent(), fileThere ? m_oldFile : std::vector<std::uint8_t>{});
            ExpectNoStrayFiles();
        }
    }
    EXPECT_EQ(placement_step::RunStep(nullptr), placement_step::kStepBadRecord);
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileCreate], 0);
}

struct WriteFailureCase {
    const char* name;
    void (*arrange)(platform::sim::Desktop& desktop);
    platform::FileStatus status;
};

class StepWriteFailure : public PlacementStep,
                         public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(StepWriteFailure, ExitsWithTheReasonAndKeepsTheOldFile) {
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    GetParam().arrange(m_desktop);
    EXPECT_EQ(placement_step::RunStep(kGood.c_str()),
              placement_step::kStepWriteFailed + static_cast<int>(GetParam().status));
    EXPECT_EQ(FileContent(), m_oldFile);
    ExpectNoStrayFiles();
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepWriteFailure,
    ::testing::Values(
        WriteFailureCase{"RootDenied",
                         [](platform::sim::Desktop& d) { d.deniedFolders.insert("c:"); },
                         platform::FileStatus::kDenied},
        WriteFailureCase{"ReadOnly",
                         [](platform::sim::Desktop& d) { d.File(kPlacementFile)->readOnly = true; },
                         platform::FileStatus::kReadOnly},
        WriteFailureCase{
            "MoveRefused",
            [](platform::sim::Desktop& d) { d.failOnCall[platform::sim::Op::kFileMove] = 1; },
            platform::FileStatus::kFailed}),
    RowName<WriteFailureCase>);

// What a standard user can prepare at the root of C: (folders of any name they guess) must not
// stop the step: its temporary name is the system generator's, created new beside the file.
struct PreparedCase {
    const char* name;
    void (*prepare)(platform::sim::Desktop& desktop);
};

class StepPrepared : public PlacementStep, public ::testing::WithParamInterface<PreparedCase> {};

TEST_P(StepPrepared, StillWritesTheRecordAndLeavesWhatWasThere) {
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    GetParam().prepare(m_desktop);
    std::vector<std::string> before = m_desktop.FilePaths();
    PlacementRecord record = Placement(1, 10, 20, 810, 620);
    EXPECT_EQ(placement_step::RunStep(Argument(record).c_str()), placement_step::kStepWritten);
    EXPECT_EQ(FileContent(), Bytes(record));
    EXPECT_EQ(m_desktop.FilePaths(), before) << "something prepared was touched, or left beside";
    EXPECT_EQ(m_desktop.openFiles, 0);
}

// The name the sim's generator gives first when its first 16 bytes are these.
std::string TemporaryNameOf(std::uint8_t fill) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < 16; ++i)
        hex += std::string{kDigits[fill >> 4], kDigits[fill & 0xF]};
    return std::string(kPlacementFile) + "." + hex + ".tmp";
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepPrepared,
    ::testing::Values(
        PreparedCase{"SixteenNumberedFolders",
                     [](platform::sim::Desktop& d) {
                         for (int i = 1; i <= 16; ++i)
                             d.AddFolder(std::string(kPlacementFile) + "." + std::to_string(i) +
                                         ".tmp");
                     }},
        PreparedCase{"NumberedFiles",
                     [](platform::sim::Desktop& d) {
                         for (int i = 1; i <= 16; ++i)
                             d.AddFile(std::string(kPlacementFile) + "." + std::to_string(i) +
                                           ".tmp",
                                       platform::sim::Bytes("prepared"));
                     }},
        // Even the very name the generator gives first (as if guessed): a fresh one is taken.
        PreparedCase{"TheGeneratorsFirstNameAsAFolder",
                     [](platform::sim::Desktop& d) {
                         d.randomBytes.assign(16, 0xA5);
                         d.AddFolder(TemporaryNameOf(0xA5));
                     }},
        PreparedCase{"TheGeneratorsFirstNameAsAFile",
                     [](platform::sim::Desktop& d) {
                         d.randomBytes.assign(16, 0x3C);
                         d.AddFile(TemporaryNameOf(0x3C), platform::sim::Bytes("prepared"));
                     }}),
    RowName<PreparedCase>);

TEST_F(PlacementStep, AGeneratorThatFailsWritesNothing) {
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    m_desktop.randomFails = true;
    EXPECT_EQ(placement_step::RunStep(kGood.c_str()),
              placement_step::kStepWriteFailed + static_cast<int>(platform::FileStatus::kFailed));
    EXPECT_EQ(FileContent(), m_oldFile);
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileCreate], 0);
    ExpectNoStrayFiles();
}

// A folder where the file belongs: the step never removes it, and the waiting side says what is
// there and who may remove it, without asking for an approval that could not help.
TEST_F(PlacementStep, AFolderAtTheFixedPathIsReportedAndLeftAlone) {
    m_desktop.AddFolder(kPlacementFile);
    EXPECT_EQ(placement_step::RunStep(kGood.c_str()),
              placement_step::kStepWriteFailed + static_cast<int>(platform::FileStatus::kIsFolder));
    ASSERT_NE(m_desktop.File(kPlacementFile), nullptr);
    EXPECT_TRUE(m_desktop.File(kPlacementFile)->folder);

    const char kMessage[] =
        "Not captured: C:\\ProToolsScrn.grb is a folder, not a placement file. Any user may "
        "make a folder at the root of C:, and Kelvara never removes one: an administrator (or the "
        "user who made it) must remove it (rd C:\\ProToolsScrn.grb), then capture again. "
        "C:\\ProToolsScrn.grb is unchanged.";
    placement_step::Outcome outcome = Write(Placement(1));
    EXPECT_EQ(outcome.result, Result::kFailed);
    EXPECT_STREQ(setup::PlacementStepText(outcome), kMessage);
    EXPECT_EQ(m_desktop.elevatedCalls.size(), 0u) << "approval asked for a write that must fail";

    // Made between the look and the step's write: the step's own answer says the same.
    m_desktop.RemoveFile(kPlacementFile);
    m_desktop.elevatedProgram = [](const std::string&) -> unsigned long {
        platform::sim::TheFileSystem().AddFolder(kPlacementFile);
        return static_cast<unsigned long>(placement_step::RunStep(kGood.c_str()));
    };
    outcome = Write(Placement(1));
    EXPECT_EQ(outcome.error, 22u);
    EXPECT_STREQ(setup::PlacementStepText(outcome), kMessage);
    ExpectNoStrayFiles();
}

// --- The waiting side ----------------------------------------------------------------------

TEST_F(PlacementStep, ApprovedTheStepWritesWhatWasCaptured) {
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    m_owner.m_hWnd = reinterpret_cast<HWND>(0x5150);
    PlacementRecord captured = Placement(1, 200, 150, 700, 550);
    captured.length = 0; // the system's record says nothing of its length; the file says 44
    placement_step::Outcome outcome = Write(captured);

    EXPECT_EQ(outcome.result, Result::kWritten);
    EXPECT_EQ(outcome.error, 0u);
    // The record, the desktop part's head, one placement's head and its monitor.
    EXPECT_STREQ(setup::PlacementStepText(outcome), "Wrote C:\\ProToolsScrn.grb (220 bytes).");
    EXPECT_EQ(FileContent(), Bytes(Placement(1, 200, 150, 700, 550)));
    ASSERT_EQ(m_desktop.elevatedCalls.size(), 1u);
    EXPECT_EQ(m_desktop.elevatedCalls[0].owner, m_owner.m_hWnd);
    EXPECT_EQ(m_desktop.elevatedCalls[0].program, kSettingsProgram);
    EXPECT_EQ(m_desktop.elevatedCalls[0].parameters,
              "--write-placement " + Argument(Placement(1, 200, 150, 700, 550)));
    ExpectNoStrayFiles();
}

struct OutcomeCase {
    const char* name;
    void (*arrange)(platform::sim::Desktop& desktop);
    Result result;
    unsigned long error;
    const char* message;
};

class WriteElevatedOutcome : public PlacementStep,
                             public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WriteElevatedOutcome, IsReportedAndTheOldFileKept) {
    const OutcomeCase& c = GetParam();
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    c.arrange(m_desktop);
    placement_step::Outcome outcome = Write(Placement(1));
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_STREQ(setup::PlacementStepText(outcome), c.message);
    EXPECT_EQ(FileContent(), m_oldFile);
    EXPECT_EQ(m_desktop.elevatedCalls.size(), 1u);
    ExpectNoStrayFiles();
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteElevatedOutcome,
    ::testing::Values(
        OutcomeCase{
            "Cancelled",
            [](platform::sim::Desktop& d) { d.elevation = platform::sim::Elevation::kCancel; },
            Result::kCancelled, 1223,
            "The administrator's approval was cancelled: C:\\ProToolsScrn.grb is "
            "unchanged."},
        OutcomeCase{"StartRefused",
                    [](platform::sim::Desktop& d) {
                        d.elevation = platform::sim::Elevation::kFail;
                        d.elevationError = 5;
                    },
                    Result::kFailed, 5,
                    "Cannot start the step that writes C:\\ProToolsScrn.grb as administrator: "
                    "Access is denied. C:\\ProToolsScrn.grb is unchanged."},
        OutcomeCase{"ProgramMissing",
                    [](platform::sim::Desktop& d) {
                        d.RemoveFile("C:\\Program Files\\Kelvara\\KelvaraSettings.exe");
                        d.AddFolder("C:\\Program Files\\Kelvara");
                    },
                    Result::kFailed, 2,
                    "Cannot start the step that writes C:\\ProToolsScrn.grb as administrator: "
                    "The system cannot find the file specified. C:\\ProToolsScrn.grb is "
                    "unchanged."},
        OutcomeCase{"StepDenied", [](platform::sim::Desktop& d) { d.deniedFolders.insert("c:"); },
                    Result::kFailed,
                    placement_step::kStepWriteFailed +
                        static_cast<int>(platform::FileStatus::kDenied),
                    "Not captured: cannot write it: access is denied. C:\\ProToolsScrn.grb is "
                    "unchanged."},
        OutcomeCase{"StepFileInUse",
                    [](platform::sim::Desktop& d) {
                        d.elevatedProgram = [](const std::string&) -> unsigned long {
                            return placement_step::kStepWriteFailed +
                                   static_cast<int>(platform::FileStatus::kInUse);
                        };
                    },
                    Result::kFailed, 20,
                    "Not captured: cannot write it: another program has the file open; try "
                    "again when it is closed. C:\\ProToolsScrn.grb is unchanged."},
        OutcomeCase{"StepRefusedTheRecord",
                    [](platform::sim::Desktop& d) {
                        d.elevatedProgram = [](const std::string&) -> unsigned long {
                            return placement_step::kStepBadRecord;
                        };
                    },
                    Result::kFailed, 2,
                    "Not captured: the step refused the placement it was given. "
                    "C:\\ProToolsScrn.grb is unchanged."},
        OutcomeCase{"ProgramWithoutTheStep",
                    [](platform::sim::Desktop& d) {
                        d.elevatedProgram = [](const std::string&) -> unsigned long { return 1; };
                    },
                    Result::kFailed, 1,
                    "Not captured: the step ended with the unexpected code 1. "
                    "C:\\ProToolsScrn.grb is unchanged."},
        OutcomeCase{"StepCrashed",
                    [](platform::sim::Desktop& d) {
                        d.elevatedProgram = [](const std::string&) -> unsigned long {
                            return 0xC0000005ul;
                        };
                    },
                    Result::kFailed, 0xC0000005ul,
                    "Not captured: the step ended with the unexpected code 3221225477. "
                    "C:\\ProToolsScrn.grb is unchanged."}),
    RowName<OutcomeCase>);

TEST_F(PlacementStep, AMinimisedOrHiddenWindowIsRefusedBeforeAskingForApproval) {
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    struct {
        std::uint32_t showCmd;
        const char* message;
    } const cases[] = {
        {6, "Not captured: the Pro Tools window is minimised: restore it and put it where it "
            "belongs first. C:\\ProToolsScrn.grb is unchanged."},
        {2, "Not captured: the Pro Tools window is minimised: restore it and put it where it "
            "belongs first. C:\\ProToolsScrn.grb is unchanged."},
        {0, "Not captured: the Pro Tools window is hidden: show it and put it where it belongs "
            "first. C:\\ProToolsScrn.grb is unchanged."},
    };
    for (const auto& c : cases) {
        placement_step::Outcome outcome = Write(Placement(c.showCmd));
        EXPECT_EQ(outcome.result, Result::kFailed) << c.showCmd;
        EXPECT_STREQ(setup::PlacementStepText(outcome), c.message);
    }
    EXPECT_EQ(m_desktop.elevatedCalls.size(), 0u) << "approval asked for a record to refuse";
    EXPECT_EQ(FileContent(), m_oldFile);
}

} // namespace
