// The launch log's lines as text: the time stamp and process id in front, the wording of each
// event's details, and the numbers inside them. KelvaraConfig's reader depends on every byte.
#include <gtest/gtest.h>

#include <string>

#include "launch_log/log_text.h"
#include "platform/sim/desktop.h"
#include "tests/native/case_name.h"

namespace {

TEST(LaunchLogLine, StampsTimeAndProcessAndEndsWithCrLf) {
    platform::sim::Desktop desktop; // CString needs no more than a desktop's code page
    EXPECT_EQ(
        std::string(FormatLogLine({2026, 3, 5, 7, 8, 9, 45}, 1234, "window", "found after 3.0 s")),
        "2026-03-05 07:08:09.045 [1234] window: found after 3.0 s\r\n");
    EXPECT_EQ(std::string(FormatLogLine({2027, 12, 31, 23, 59, 59, 999}, 4294967295u, "exit", "x")),
              "2027-12-31 23:59:59.999 [4294967295] exit: x\r\n");
    // Nothing to say: the line ends right after the colon.
    EXPECT_EQ(std::string(FormatLogLine({2026, 1, 1, 0, 0, 0, 0}, 7, "start", "")),
              "2026-01-01 00:00:00.000 [7] start:\r\n");
}

struct DetailsCase {
    const char* name;
    CString (*make)();
    const char* expected;
};

class LaunchLogDetails : public ::testing::TestWithParam<DetailsCase> {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_P(LaunchLogDetails, ReadsAsAgreed) {
    EXPECT_EQ(std::string(GetParam().make()), GetParam().expected);
}

const CRect kRect{120, 100, 900, 640};

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchLogDetails,
    ::testing::Values(
        DetailsCase{"start",
                    [] {
                        const LoggedSetting settings[] = {
                            {"folder", true, "C:\\PT\\", "stored"},
                            {"executable", true, "ProTools.exe", "default"},
                            {"delay", false, "99", "unusable"},
                            {"maximize", false, "1", "unreadable"}};
                        return StartDetails("1.2.3.4", settings, 4);
                    },
                    "Kelvara 1.2.3.4; folder \"C:\\PT\\\" stored; executable \"ProTools.exe\" "
                    "default; delay 99 unusable; maximize 1 unreadable"},
        DetailsCase{"found", [] { return ResolvedDetails(ResolvedAs::kFound, "C:\\P\\a.exe"); },
                    "found \"C:\\P\\a.exe\""},
        DetailsCase{"other edition",
                    [] { return ResolvedDetails(ResolvedAs::kOtherEdition, "C:\\P\\LE.exe"); },
                    "other edition beside it \"C:\\P\\LE.exe\""},
        DetailsCase{"not found",
                    [] { return ResolvedDetails(ResolvedAs::kNotFound, "C:\\P\\a.exe"); },
                    "not found \"C:\\P\\a.exe\"; prompt shown"},
        DetailsCase{"browsed", [] { return BrowseDetails(BrowseOutcome::kAccepted, "C:\\b.exe"); },
                    "\"C:\\b.exe\""},
        DetailsCase{"browse cancelled",
                    [] { return BrowseDetails(BrowseOutcome::kCancelled, "C:\\b.exe"); },
                    "cancelled"},
        DetailsCase{"browse refused",
                    [] { return BrowseDetails(BrowseOutcome::kRefused, "C:\\b.txt"); },
                    "refused \"C:\\b.txt\""},
        DetailsCase{"shell started", [] { return ShellDetails("C:\\a.exe", 42, "ignored"); },
                    "\"C:\\a.exe\" result 42 started"},
        DetailsCase{"shell at 33", [] { return ShellDetails("C:\\a.exe", 33, ""); },
                    "\"C:\\a.exe\" result 33 started"},
        DetailsCase{
            "shell refused",
            [] { return ShellDetails("C:\\a.exe", 2, "The specified file was not found."); },
            "\"C:\\a.exe\" result 2 The specified file was not found."},
        DetailsCase{"shell at 32",
                    [] { return ShellDetails("C:\\a.exe", 32, "An error 32 occured."); },
                    "\"C:\\a.exe\" result 32 An error 32 occured."},
        DetailsCase{"shell negative", [] { return ShellDetails("C:\\a.exe", -1, "An error."); },
                    "\"C:\\a.exe\" result -1 An error."},
        DetailsCase{"process ended", [] { return ProcessEndedDetails(3221225477u); },
                    "Pro Tools ended before its window appeared, exit code 3221225477"},
        // Tenths are rounded: 41.04 s reads 41.0, 41.05 s reads 41.1, 0.04 s reads 0.0.
        DetailsCase{"window 41.0", [] { return WindowFoundDetails(41040); }, "found after 41.0 s"},
        DetailsCase{"window 41.1", [] { return WindowFoundDetails(41050); }, "found after 41.1 s"},
        DetailsCase{"window at once", [] { return WindowFoundDetails(40); }, "found after 0.0 s"},
        DetailsCase{"window 9.96", [] { return WindowFoundDetails(9960); }, "found after 10.0 s"},
        DetailsCase{"countdown", [] { return CountdownEndedDetails(3010); }, "ended after 3 s"},
        DetailsCase{"countdown rounds", [] { return CountdownEndedDetails(2500); },
                    "ended after 3 s"},
        DetailsCase{"dialog caption", [] { return QuotedDetails("Save \"Song\"?"); },
                    "\"Save \"Song\"?\""},
        DetailsCase{"exit", [] { return ExitDetails("handed over", 9010); },
                    "handed over; total 9.0 s"},
        DetailsCase{"placed", [] { return PlacementDetails(PlacementOutcome::kApplied, 0, kRect); },
                    "applied 120,100-900,640"},
        DetailsCase{"placed off screen",
                    [] {
                        return PlacementDetails(PlacementOutcome::kApplied, 0,
                                                CRect{-1920, -8, -100, 1000});
                    },
                    "applied -1920,-8--100,1000"},
        DetailsCase{"placed as a normal window",
                    [] { return PlacementDetails(PlacementOutcome::kAppliedAsNormal, 7, kRect); },
                    "applied 120,100-900,640 as a normal window: its show command "
                    "SW_SHOWMINNOACTIVE (7) would minimise Pro Tools"},
        DetailsCase{"a folder in the file's place",
                    [] { return PlacementDetails(PlacementOutcome::kFolder, 5, kRect); },
                    "not applied: a folder has its name, open error 5"},
        DetailsCase{"no file", [] { return PlacementDetails(PlacementOutcome::kNoFile, 2, kRect); },
                    "not applied: no file"},
        DetailsCase{"open error",
                    [] { return PlacementDetails(PlacementOutcome::kOpenError, 32, kRect); },
                    "not applied: open error 32"},
        DetailsCase{"too short",
                    [] { return PlacementDetails(PlacementOutcome::kTooShort, 0, kRect); },
                    "not applied: too short"},
        DetailsCase{"read error",
                    [] { return PlacementDetails(PlacementOutcome::kReadError, 30, kRect); },
                    "not applied: read error 30"},
        DetailsCase{"no window",
                    [] { return PlacementDetails(PlacementOutcome::kNoWindow, 0, kRect); },
                    "not applied: no window"},
        DetailsCase{"refused",
                    [] { return PlacementDetails(PlacementOutcome::kRefused, 0, kRect); },
                    "not applied: refused by the system"}),
    [](const ::testing::TestParamInfo<DetailsCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

} // namespace
