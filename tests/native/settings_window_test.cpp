// KelvaraSettings on the simulated desktop: each control's effect on the store, OK, Cancel and
// Apply, refused delays, the shared Browse rule, capture through the elevated step, the placement
// file's states, the picture, export and import, the start at sign-in, the administrator's
// policy, the last start's line, the program's command line (taken from UTF-16 exactly), and
// that every text it shows comes from its string table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/captured_desktop.h"
#include "model/placement_record.h"
#include "placement_step/placement_step.h"
#include "platform/sim/desktop.h"
#include "platform/string_table.h"
#include "settings_app/settings_app.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"
#include "model/captured_desktop.h"
#include "tests/native/case_name.h"
#include "tests/native/known_paths.h"
#include "tests/native/launch_log_text.h"
#include "tests/native/pro_tools_machine.h"
#include "tests/native/run_values.h"

namespace {

using platform::sim::ControlKind;
using platform::sim::Desktop;
using testsupport::kPlacementFile;
using testsupport::kProTools;
using testsupport::kProToolsLe;
using testsupport::kSection;

constexpr const char kProgram[] = "C:\\Program Files\\Kelvara\\KelvaraSettings.exe";
constexpr const char kLauncher[] = "C:\\Program Files\\Kelvara\\Kelvara.exe";
constexpr const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char kPolicyKey[] =
    "Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegQword = 11;
constexpr platform::sim::Millis kSecond = 1000;
// The words beside the delay, as the window shows them.
constexpr const char kDelayMeaning[] =
    "Seconds Kelvara counts down before it hands over to Pro Tools and closes, from 0 to 50. 0: "
    "Kelvara waits for the Pro Tools window instead.";

class SettingsWindow : public ::testing::Test {
protected:
    SettingsWindow() {
        m_desktop.modulePath = kProgram;
        m_desktop.AddFile(kProgram, platform::sim::Bytes("MZ")); // the running program is there
        // The template's controls in tab order, as the resource script declares them.
        m_desktop.templates[IDD_SETTINGS] = platform::sim::DialogTemplate{
            "Kelvara Settings",
            {{IDC_PROGRAM_PATH, ControlKind::kEdit, "", true},
             {IDC_BROWSE, ControlKind::kButton, "&Browse...", true},
             {IDC_PROGRAM_STATE, ControlKind::kStatic, "", false},
             {IDC_EDITION, ControlKind::kStatic, "", false},
             {IDC_FOUND_LABEL, ControlKind::kStatic, "&Found:", false},
             // 176 dialog units wide, as in the template: 40 average characters at 100%.
             {IDC_FOUND, ControlKind::kComboBox, "", true, CRect{81, 70, 345, 90}},
             {IDC_USE_FOUND, ControlKind::kButton, "&Use this", true},
             {IDC_DELAY, ControlKind::kEdit, "", true},
             {IDC_DELAY_SPIN, ControlKind::kSpin, "", false},
             {IDC_DELAY_MEANING, ControlKind::kStatic, "", false},
             {IDC_MAXIMIZE, ControlKind::kCheckBox, "&Maximize", true},
             {IDC_PICTURE, ControlKind::kPicture, "", true, CRect{21, 232, 429, 401}},
             {IDC_PLACEMENT_STATE, ControlKind::kStatic, "", false},
             {IDC_CAPTURE, ControlKind::kButton, "&Capture", true},
             {IDC_PLACEMENTS_LABEL, ControlKind::kStatic, "Des&ktops", false},
             {IDC_PLACEMENTS, ControlKind::kComboBox, "", true},
             {IDC_REMOVE_PLACEMENT, ControlKind::kButton, "&Remove", true},
             {IDC_NOTES, ControlKind::kStatic, "", false},
             {IDC_AUTOSTART, ControlKind::kCheckBox, "&Start Kelvara when I sign in", true},
             {IDC_AUTOSTART_NOTE, ControlKind::kStatic, "", false},
             {IDC_POLICY, ControlKind::kStatic, "", false},
             {IDC_LAST_START, ControlKind::kStatic, "", false},
             {IDC_EXPORT, ControlKind::kButton, "&Export...", true},
             {IDC_IMPORT, ControlKind::kButton, "&Import...", true},
             {IDOK, ControlKind::kButton, "OK", true},
             {IDCANCEL, ControlKind::kButton, "Cancel", true},
             {IDC_APPLY, ControlKind::kButton, "&Apply", true}}};
        m_desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
    }

    // Words of plain ASCII, as most command lines are.
    void Run(const std::vector<std::string>& words = {}) {
        std::vector<std::u16string> wide;
        for (const std::string& word : words)
            wide.emplace_back(word.begin(), word.end());
        RunWide(std::move(wide));
    }
    void RunWide(std::vector<std::u16string> words) {
        m_desktop.commandWords = std::move(words);
        CSettingsApp app;
        m_exitCode = app.Run();
    }

    // The first window opened; a test with several runs picks the later ones from Dialogs() by
    // index or with back(). If there is none, the test is marked as failed and an empty record
    // returned, as a function with a result cannot use ASSERT and the caller still needs something
    // to refer to.
    platform::sim::DialogRecord& Dialog() {
        EXPECT_FALSE(m_desktop.Dialogs().empty()) << "the settings window never opened";
        static platform::sim::DialogRecord none;
        return m_desktop.Dialogs().empty() ? none : m_desktop.Dialogs().front();
    }
    platform::sim::Control& Control(int id) {
        static platform::sim::Control none{};
        // A missing control fails the test but does not crash it: the caller gets a blank one
        // instead of a null pointer.
        platform::sim::Control* control = Dialog().Find(id);
        EXPECT_NE(control, nullptr) << "no control " << id;
        return control ? *control : none;
    }
    std::string Text(int id) { return Control(id).text; }
    // The texts of the message boxes in the order they were shown. Tests also stream
    // Boxes().front() into their failure messages, which is evaluated only when a check for no
    // boxes has failed and there is thus a first one.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : m_desktop.messageBoxes)
            texts.push_back(box.text);
        return texts;
    }

    // Pro Tools' main window, placed at a normal rectangle and shown as showCmd.
    HWND ShowProTools(std::uint32_t showCmd, CRect rect = {100, 80, 900, 600}) {
        HWND window = m_desktop.AddWindow("DigiAppWndClass");
        // The window's current placement is set directly, in the form a placement file holds it.
        // The rectangle is the normal one even when showCmd says minimised or maximised.
        m_desktop.Window(window)->current = PlacementRecord{
            44, 0, showCmd, -1, -1, -1, -1, rect.left, rect.top, rect.right, rect.bottom};
        return window;
    }

    void StorePlacementFile(CRect rect) {
        std::uint8_t bytes[kPlacementRecordSize];
        // Written with the program's own encoder, so the file has the form a capture gives it.
        EncodePlacement(
            PlacementRecord{44, 0, 1, -1, -1, -1, -1, rect.left, rect.top, rect.right, rect.bottom},
            bytes);
        m_desktop.AddFile(kPlacementFile, std::vector<std::uint8_t>(bytes, bytes + sizeof bytes));
    }

    // The approved step runs in this process, as the elevated copy of the program would.
    void ElevatedStepRuns() {
        // The parameters must be the switch, one space and the record. The first two are cut off
        // and the record goes to the same function the elevated program runs, whose result becomes
        // the exit code.
        m_desktop.elevatedProgram = [](const std::string& parameters) {
            std::string prefix = std::string(placement_step::kSwitch) + " ";
            // Any other command line ends with 99, so a wrong one shows up as a failed capture and
            // not as a success.
            if (parameters.compare(0, prefix.size(), prefix) != 0)
                return 99ul;
            return static_cast<unsigned long>(
                placement_step::RunStep(parameters.substr(prefix.size()).c_str()));
        };
    }

    Desktop m_desktop;
    // No run has finished yet. The value differs from the 0 and the 2 that tests expect, so a test
    // without a run cannot pass on it.
    int m_exitCode = -1;
};

// --- each control's effect on the store, through OK ----------------------------------------------

struct ControlCase {
    const char* name;
    std::function<void(Desktop&)> act; // before OK (Enter) at 5 s
    std::uint32_t expectedDelay;       // 0xFFFFFFFF: not stored
    std::uint32_t expectedMaximize;    // 0xFFFFFFFF: not stored
    // The name alone. A stored program always comes with its folder, and in this table that is the
    // default folder.
    const char* expectedExe;           // null: not stored
};

// Stands in for a value that is not in the registry, so that one comparison covers both stored and
// missing. It lies far outside the accepted delays, so no case can mean it as a number.
constexpr std::uint32_t kAbsent = 0xFFFFFFFF;

class ControlEffect : public SettingsWindow, public ::testing::WithParamInterface<ControlCase> {};

// The keyboard starts in the delay box, so Enter means OK unless a case has moved the focus to
// another button. Delay, Maximize and location are checked in each case, so a control that also
// writes a neighbour's value is caught.
TEST_P(ControlEffect, OkStoresWhatTheControlChangedAndNothingElse) {
    const ControlCase& c = GetParam();
    m_desktop.AddFile(kProToolsLe, platform::sim::Bytes("MZ"));
    c.act(m_desktop);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkReturn);
    Run();
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().result, IDOK);
    // No case here may bring up a message, since each change is valid.
    EXPECT_TRUE(m_desktop.messageBoxes.empty()) << Boxes().front();
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay").value_or(kAbsent), c.expectedDelay);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize").value_or(kAbsent), c.expectedMaximize);
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable").value_or("<absent>"),
              c.expectedExe ? c.expectedExe : "<absent>");
    // Folder and executable are stored together or not at all. A location with one half missing
    // would leave the launcher to combine the other with a default.
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder").value_or("<absent>"),
              c.expectedExe ? testsupport::kDefaultFolder : "<absent>");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlEffect,
    ::testing::Values(
        ControlCase{"nothing changed", [](Desktop&) {}, kAbsent, kAbsent, nullptr},
        ControlCase{"typed delay", [](Desktop& d) { d.Type(1 * kSecond, IDC_DELAY, "7"); }, 7,
                    kAbsent, nullptr},
        ControlCase{"delay 50, the top of the range",
                    [](Desktop& d) { d.Type(1 * kSecond, IDC_DELAY, "50"); }, 50, kAbsent, nullptr},
        ControlCase{"up-down twice from the shown 0",
                    [](Desktop& d) {
                        // Nothing is stored, so the box shows 0. Two steps of one lead to 2, and
                        // the result is stored like a typed number.
                        d.Spin(1 * kSecond, IDC_DELAY_SPIN, 1);
                        d.Spin(2 * kSecond, IDC_DELAY_SPIN, 1);
                    },
                    2, kAbsent, nullptr},
        ControlCase{"up-down stops at 50",
                    [](Desktop& d) {
                        // 49 goes to 50 with the first step, and the second has no effect. It
                        // neither wraps round to 0 nor goes on to 51, which OK would refuse.
                        d.Type(1 * kSecond, IDC_DELAY, "49");
                        d.Spin(2 * kSecond, IDC_DELAY_SPIN, 1);
                        d.Spin(3 * kSecond, IDC_DELAY_SPIN, 1);
                    },
                    50, kAbsent, nullptr},
        ControlCase{"maximize on", [](Desktop& d) { d.Click(1 * kSecond, IDC_MAXIMIZE); }, kAbsent,
                    1, nullptr},
        ControlCase{"maximize on and off again: unchanged",
                    [](Desktop& d) {
                        // The second click brings back the state the window opened with. What
                        // counts is the difference from that state and not whether the box was
                        // touched, so nothing is stored.
                        d.Click(1 * kSecond, IDC_MAXIMIZE);
                        d.Click(2 * kSecond, IDC_MAXIMIZE);
                    },
                    kAbsent, kAbsent, nullptr},
        ControlCase{"browse to Pro Tools LE",
                    [](Desktop& d) {
                        // The answer must be waiting before the click, because the file dialog
                        // takes it as soon as it opens.
                        d.fileDialogAnswers.push_back({IDOK, kProToolsLe});
                        d.Click(1 * kSecond, IDC_BROWSE);
                        // Enter on the focused Browse button would press it again.
                        d.Focus(2 * kSecond, IDC_MAXIMIZE);
                    },
                    kAbsent, kAbsent, "ProToolsLE.exe"}),
    [](const ::testing::TestParamInfo<ControlCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// --- Cancel and Apply
// ------------------------------------------------------------------------------

class CancelWay : public SettingsWindow, public ::testing::WithParamInterface<bool> {};

// The parameter chooses the way out: true for the Cancel button, false for Escape. Delay, Maximize
// and the program are all touched first, so there is something that could wrongly be written.
TEST_P(CancelWay, WritesNothingNotEvenTheKey) {
    m_desktop.Type(1 * kSecond, IDC_DELAY, "9");
    m_desktop.Click(2 * kSecond, IDC_MAXIMIZE);
    m_desktop.fileDialogAnswers.push_back({IDOK, kProTools});
    m_desktop.Click(3 * kSecond, IDC_BROWSE);
    if (GetParam())
        m_desktop.Click(4 * kSecond, IDCANCEL);
    else
        m_desktop.PressKey(4 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(Dialog().result, IDCANCEL);
    // Looks at the company's key, well above the section: opening the window must not create the
    // layout either, unlike a read by the launcher.
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software"));
}

INSTANTIATE_TEST_SUITE_P(ByButtonAndByEscape, CancelWay, ::testing::Bool());

TEST_F(SettingsWindow, ApplyWritesOnlyTheChangedFieldAndKeepsTheWindowOpen) {
    // 100 would be refused if it were typed. It was not, so Apply must leave it alone and not
    // complain about it.
    m_desktop.SetDword(kSection, "Program Delay", 100); // above the range, but not typed here
    m_desktop.SetDword(kSection, "Maximize", 2);        // on, in a form Kelvara accepts
    // The stored 2 shows as ticked, so this click clears the box and Apply writes 0.
    m_desktop.Click(1 * kSecond, IDC_MAXIMIZE);         // off
    m_desktop.Click(2 * kSecond, IDC_APPLY);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    // The window was still open for the Escape at 5 s. Cancelling then does not take back what
    // Apply has already stored.
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 0u);
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 100u);
    EXPECT_EQ(Text(IDC_DELAY), "100");
    EXPECT_FALSE(m_desktop.Value(kSection, "Program Folder").has_value());
}

TEST_F(SettingsWindow, AWrongTypedValueIsShownAsSuchAndKeptUntilItsFieldChanges) {
    m_desktop.SetValue(kSection, "Program Delay", kRegQword, std::vector<std::uint8_t>(8, 1));
    m_desktop.SetValue(kSection, "Maximize", kRegSz, platform::sim::Bytes("on"));
    m_desktop.Click(1 * kSecond, IDC_MAXIMIZE); // on; the delay field is left alone
    m_desktop.Click(2 * kSecond, IDC_APPLY);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 1u);
    ASSERT_TRUE(m_desktop.Value(kSection, "Program Delay").has_value());
    EXPECT_EQ(m_desktop.Value(kSection, "Program Delay")->type, kRegQword);
    // The field shows the delay Kelvara counts, and the note stands beside it, not below.
    EXPECT_EQ(Text(IDC_DELAY), "0");
    EXPECT_EQ(Text(IDC_DELAY_MEANING),
              "Stored with a type Kelvara cannot use, so it uses the default shown: 0, it waits "
              "for the Pro Tools window. Kept until you change it.");
    // After Apply nothing else is unusable, so the notes below have nothing to say.
    EXPECT_EQ(Text(IDC_NOTES), "");
}

TEST_F(SettingsWindow, ADelayTypedOverAWrongTypedOneIsStoredAndItsMeaningComesBack) {
    m_desktop.SetValue(kSection, "Program Delay", kRegSz, platform::sim::Bytes("7"));
    m_desktop.Type(1 * kSecond, IDC_DELAY, "7");
    m_desktop.Click(2 * kSecond, IDC_APPLY);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 7u);
    EXPECT_EQ(Text(IDC_DELAY), "7");
    EXPECT_EQ(Text(IDC_DELAY_MEANING), kDelayMeaning);
}

// Each value Kelvara cannot use shows in its field what Kelvara uses instead, with the note beside
// the field; applying another change keeps the stored value as it is.
struct WrongTypeCase {
    const char* name;   // the value stored with a type Kelvara cannot use
    std::uint32_t type; // that type
    int field;          // the field that shows it
    const char* shown;  // what the field shows
    int noteId;         // where the note stands
    const char* note;
};

class WrongTypeBeside : public SettingsWindow,
                        public ::testing::WithParamInterface<WrongTypeCase> {};

TEST_P(WrongTypeBeside, ShowsWhatKelvaraUsesWithTheNoteBesideAndKeepsTheValue) {
    const WrongTypeCase& c = GetParam();
    m_desktop.SetValue(kSection, c.name, c.type, std::vector<std::uint8_t>(8, 1));
    m_desktop.Type(1 * kSecond, IDC_DELAY, "3"); // another field changed and applied
    m_desktop.Click(2 * kSecond, IDC_APPLY);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 3u);
    ASSERT_TRUE(m_desktop.Value(kSection, c.name).has_value());
    EXPECT_EQ(m_desktop.Value(kSection, c.name)->type, c.type);
    EXPECT_EQ(Text(c.field), c.shown);
    EXPECT_FALSE(Control(IDC_MAXIMIZE).checked);
    EXPECT_EQ(Text(c.noteId), c.note);
    EXPECT_EQ(Text(IDC_NOTES), ""); // nothing left below Hand-over
}

constexpr char kWrongTypeProgram[] =
    "Stored with a type Kelvara cannot use: Kelvara starts the one shown.";

INSTANTIATE_TEST_SUITE_P(
    Table, WrongTypeBeside,
    ::testing::Values(
        WrongTypeCase{"Program Folder", 4, IDC_PROGRAM_PATH, kProTools, IDC_PROGRAM_STATE,
                      kWrongTypeProgram},
        WrongTypeCase{"Program Executable", kRegQword, IDC_PROGRAM_PATH, kProTools,
                      IDC_PROGRAM_STATE, kWrongTypeProgram},
        WrongTypeCase{"Maximize", kRegSz, IDC_MAXIMIZE,
                      "&Maximize: stored with a type Kelvara cannot use, so it uses the default "
                      "shown: off. Kept until you change it.",
                      IDC_MAXIMIZE,
                      "&Maximize: stored with a type Kelvara cannot use, so it uses the default "
                      "shown: off. Kept until you change it."}),
    [](const ::testing::TestParamInfo<WrongTypeCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// A registry that refuses every read: each field shows what Kelvara uses, with its note beside it.
TEST_F(SettingsWindow, UnreadableValuesHaveTheirNotesBesideTheirFields) {
    m_desktop.softwareUnreachable = true;
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(Text(IDC_PROGRAM_PATH), kProTools);
    EXPECT_EQ(Text(IDC_PROGRAM_STATE),
              "The registry refused to read it: Kelvara starts the one shown.");
    EXPECT_EQ(Text(IDC_DELAY), "0");
    EXPECT_EQ(Text(IDC_DELAY_MEANING),
              "The registry refused to read it, so Kelvara uses the default shown: 0, it waits "
              "for the Pro Tools window. Kept until you change it.");
    EXPECT_FALSE(Control(IDC_MAXIMIZE).checked);
    EXPECT_EQ(Text(IDC_MAXIMIZE), "&Maximize: the registry refused to read it, so Kelvara uses "
                                  "the default shown: off. Kept until you change it.");
    EXPECT_EQ(Text(IDC_NOTES), "");
}

// --- refused delays
// -------------------------------------------------------------------------------

class RefusedDelay : public SettingsWindow, public ::testing::WithParamInterface<const char*> {};

// The bad delay is tried twice, with Apply and then with OK. Both must refuse it with the same
// facts and leave the window open.
TEST_P(RefusedDelay, IsRefusedWithTheRangeNamedAndNothingStored) {
    m_desktop.Type(1 * kSecond, IDC_DELAY, GetParam());
    m_desktop.Click(2 * kSecond, IDC_MAXIMIZE); // a valid change that must not be stored either
    m_desktop.Click(3 * kSecond, IDC_APPLY);
    // Enter on a focused button presses that button. From the check box it goes to OK, which is
    // the second way under test.
    m_desktop.Focus(4 * kSecond, IDC_MAXIMIZE);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkReturn); // OK refuses it again
    m_desktop.PressKey(6 * kSecond, platform::sim::kVkEscape);
    Run();
    // One box for Apply and one for OK.
    ASSERT_EQ(m_desktop.messageBoxes.size(), 2u);
    for (const std::string& text : Boxes()) {
        EXPECT_NE(text.find("from 0 to 50"), std::string::npos) << text;
        EXPECT_NE(text.find("nothing was stored"), std::string::npos) << text;
    }
    EXPECT_EQ(Dialog().result, IDCANCEL); // OK did not close it
    // The script moved the focus to Maximize at 4 s, so finding it in the delay box shows that the
    // refusal brought it back to the field to be corrected.
    EXPECT_EQ(Dialog().focusedId, IDC_DELAY);
    EXPECT_FALSE(m_desktop.KeyExists(kSection));
}

// 51 is the first number above the range, and 4294967296 would be 0 if it were cut to 32 bits. A
// space on either side is refused and not trimmed, "1e1" is not read as 1 or 10, and an empty box
// that the user cleared is refused as well.
INSTANTIATE_TEST_SUITE_P(Table, RefusedDelay,
                         ::testing::Values("51", "-1", "abc", "", " 5", "5 ", "4294967296", "1e1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return testsupport::CaseName(info.index, info.param);
                         });

// --- a write the registry refuses
// ------------------------------------------------------------------------------

// The sections are stored in the window's order (the delay, Maximize, the start at sign-in), and
// the first write the registry refuses stops the rest: what came before it stays stored, the
// message names the refused value, and the window stays open with the changes in it.
struct RefusedWriteCase {
    const char* name;
    int refusedSet;         // the registry write that fails, counted from 1
    const char* message;    // in the one message
    std::uint32_t delay;    // kAbsent: not stored
    std::uint32_t maximize; // kAbsent: not stored
    bool signInStored;
};

class RefusedWrite : public SettingsWindow,
                     public ::testing::WithParamInterface<RefusedWriteCase> {};

TEST_P(RefusedWrite, StopsTheLaterSectionsAndNamesTheValue) {
    const RefusedWriteCase& c = GetParam();
    m_desktop.AddFile(kLauncher, platform::sim::Bytes("MZ"));
    m_desktop.failOnCall = {{platform::sim::Op::kRegSet, c.refusedSet}};
    m_desktop.Type(1 * kSecond, IDC_DELAY, "7");
    m_desktop.Click(2 * kSecond, IDC_MAXIMIZE);
    m_desktop.Click(3 * kSecond, IDC_AUTOSTART);
    m_desktop.Click(4 * kSecond, IDC_APPLY);
    m_desktop.PressKey(6 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(m_desktop.faultsFired, 1);
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_NE(Boxes()[0].find(c.message), std::string::npos) << Boxes()[0];
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay").value_or(kAbsent), c.delay);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize").value_or(kAbsent), c.maximize);
    EXPECT_EQ(m_desktop.String(kRunKey, "Kelvara").has_value(), c.signInStored);
    // Nothing was loaded again: the fields still hold the changes.
    EXPECT_EQ(Text(IDC_DELAY), "7");
    EXPECT_TRUE(Control(IDC_MAXIMIZE).checked);
    EXPECT_TRUE(Control(IDC_AUTOSTART).checked);
    EXPECT_EQ(Dialog().result, IDCANCEL); // Apply kept it open; Escape closed it
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedWrite,
    ::testing::Values(
        RefusedWriteCase{"delay", 1,
                         "The registry refused to store \"Program Delay\" under "
                         "HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                         "Location: ",
                         kAbsent, kAbsent, false},
        RefusedWriteCase{"maximize", 2, "The registry refused to store \"Maximize\" under ", 7,
                         kAbsent, false},
        RefusedWriteCase{"sign_in", 3,
                         "The registry refused to write the value \"Kelvara\" under "
                         "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run: ",
                         7, 1, false}),
    [](const ::testing::TestParamInfo<RefusedWriteCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// --- Browse: Kelvara's own rule
// ---------------------------------------------------------------------

struct BrowseCase {
    // The path the file dialog returns, which is also what the path box must show, letter for
    // letter, if it is accepted.
    const char* chosen;
    bool accepted;
    const char* reason; // in the refusal
};

class BrowseRule : public SettingsWindow, public ::testing::WithParamInterface<BrowseCase> {};

// OK is clicked at the end in each case. After a refusal nothing has changed, so it closes the
// window without storing, and even the section is not created.
TEST_P(BrowseRule, AcceptsWhatKelvarasBrowseAccepts) {
    // In capitals, to show that the name is compared without regard to case.
    m_desktop.AddFile("D:\\PT\\PROTOOLS.EXE", platform::sim::Bytes("MZ"));
    m_desktop.AddFile("D:\\PT\\notepad.exe", platform::sim::Bytes("MZ"));
    // A folder with exactly the right name, so that only a check of what stands at the path can
    // refuse it.
    m_desktop.AddFolder("D:\\Odd\\ProTools.exe");
    m_desktop.fileDialogAnswers.push_back({IDOK, GetParam().chosen});
    m_desktop.Click(1 * kSecond, IDC_BROWSE);
    m_desktop.Click(2 * kSecond, IDOK);
    Run();
    ASSERT_EQ(m_desktop.fileDialogs.size(), 1u);
    EXPECT_TRUE(m_desktop.fileDialogs[0].open);
    if (GetParam().accepted) {
        EXPECT_TRUE(m_desktop.messageBoxes.empty());
        EXPECT_EQ(Text(IDC_PROGRAM_PATH), GetParam().chosen);
        // The folder is stored with its closing backslash, apart from the executable's name.
        EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "D:\\PT\\");
    } else {
        ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
        EXPECT_NE(Boxes()[0].find(GetParam().reason), std::string::npos) << Boxes()[0];
        // A refused choice leaves the path box at the program it showed before.
        EXPECT_EQ(Text(IDC_PROGRAM_PATH), kProTools);
        EXPECT_FALSE(m_desktop.KeyExists(kSection));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrowseRule,
    ::testing::Values(BrowseCase{"D:\\PT\\PROTOOLS.EXE", true, ""},
                      BrowseCase{"D:\\PT\\notepad.exe", false, "is not Pro Tools"},
                      BrowseCase{"D:\\Odd\\ProTools.exe", false, "is a folder"},
                      BrowseCase{"D:\\PT\\ProToolsLE.exe", false, "does not exist"},
                      BrowseCase{"D:\\PT\\..\\PT\\PROTOOLS.EXE", false,
                                 "cannot be Kelvara's program: the folder steps through"},
                      BrowseCase{"PROTOOLS.EXE", false,
                                 "cannot be Kelvara's program: the folder is not a full path"}),
    [](const ::testing::TestParamInfo<BrowseCase>& info) {
        return testsupport::CaseName(info.index, info.param.chosen);
    });

// --- Browse, Import and Export: a path the ANSI code page cannot hold
// ---------------------------------------------------------------------

// A settings file that a look-alike path would name; importing it would store a delay.
const char kLookAlikeFile[] =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location]\r\n"
    "\"Program Delay\"=dword:00000009\r\n\r\n";

struct UnholdableCase {
    const char* name;
    int codePage;
    std::u16string step; // the folder's last step: "Studio " and one character
    const char* named;
    bool lone;
};

class UnholdablePath : public SettingsWindow, public ::testing::WithParamInterface<UnholdableCase> {
protected:
    UnholdablePath() {
        m_desktop.codePage = GetParam().codePage;
        // Marked sentences: the refusal must come from the string table, filled in.
        m_desktop.stringTable[IDS_PATH_NOT_IN_CODE_PAGE] = "<not in the code page: %1, %2>";
        m_desktop.stringTable[IDS_PATH_LONE_SURROGATE] = "<lone: %1>";
        // What a look-alike of the path would name: Windows' best fit, or the default character.
        for (const char* folder : {"D:\\Studio O\\", "D:\\Studio e\\", "D:\\Studio ?\\"}) {
            m_desktop.AddFile(std::string(folder) + "ProTools.exe", platform::sim::Bytes("MZ"));
            m_desktop.AddFile(std::string(folder) + "k.reg", platform::sim::Bytes(kLookAlikeFile));
        }
    }

    void Choose(const char16_t* file) {
        platform::sim::FileDialogAnswer answer{IDOK, ""};
        answer.widePath = u"D:\\" + GetParam().step + u"\\" + file;
        m_desktop.fileDialogAnswers.push_back(answer);
    }

    std::string Refusal() const {
        const UnholdableCase& c = GetParam();
        return c.lone ? std::string("<lone: ") + c.named + ">"
                      : std::string("<not in the code page: ") + c.named + ", " +
                            std::to_string(c.codePage) + ">";
    }
};

TEST_P(UnholdablePath, BrowseRefusesItNamingTheCharacter) {
    Choose(u"ProTools.exe");
    m_desktop.Click(1 * kSecond, IDC_BROWSE);
    m_desktop.Click(2 * kSecond, IDOK);
    Run();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], Refusal());
    EXPECT_EQ(Text(IDC_PROGRAM_PATH), kProTools);
    EXPECT_FALSE(m_desktop.KeyExists(kSection));
}

TEST_P(UnholdablePath, ImportAndExportRefuseItBeforeTouchingAFile) {
    Choose(u"k.reg");
    Choose(u"k.reg");
    m_desktop.Click(1 * kSecond, IDC_IMPORT);
    m_desktop.Click(2 * kSecond, IDC_EXPORT);
    m_desktop.Click(3 * kSecond, IDCANCEL);
    Run();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], Refusal());
    EXPECT_EQ(Boxes()[1], Refusal());
    EXPECT_FALSE(m_desktop.KeyExists(kSection)) << "a look-alike file was imported";
    for (const char* folder : {"D:\\Studio O\\", "D:\\Studio e\\", "D:\\Studio ?\\"})
        EXPECT_EQ(m_desktop.File(std::string(folder) + "k.reg")->bytes,
                  platform::sim::Bytes(kLookAlikeFile))
            << "a look-alike file was written";
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnholdablePath,
    ::testing::Values(UnholdableCase{"OmegaOn1252", 1252, u"Studio \u03A9", "U+03A9", false},
                      UnholdableCase{"AcuteEOn932", 932, u"Studio \u00E9", "U+00E9", false},
                      UnholdableCase{"LoneSurrogate", 1252,
                                     u"Studio " + std::u16string(1, char16_t{0xD83C}), "U+D83C",
                                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the Pro Tools section
// --------------------------------------------------------------------------

TEST_F(SettingsWindow, ShowsTheStoredProgramItsEditionAndWindow) {
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(Text(IDC_PROGRAM_PATH), kProTools);
    EXPECT_NE(Text(IDC_PROGRAM_STATE).find("There: Kelvara starts"), std::string::npos);
    // The edition line names the window class the launcher waits for with this program.
    EXPECT_NE(Text(IDC_EDITION).find("DigiAppWndClass"), std::string::npos) << Text(IDC_EDITION);
    // The keyboard starts in the delay box, so the window's keys work from the first one.
    EXPECT_EQ(Dialog().focusedId, IDC_DELAY);
}

TEST_F(SettingsWindow, ShowsProToolsLeWhenOnlyItStandsBesideTheStoredName) {
    // Removing the one and adding the other in the same folder leaves only LE beside the expected
    // name. The window shows LE as the program to be started but also says what is missing.
    m_desktop.RemoveFile(kProTools);
    m_desktop.AddFile(kProToolsLe, platform::sim::Bytes("MZ"));
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(Text(IDC_PROGRAM_PATH), kProToolsLe);
    EXPECT_NE(Text(IDC_PROGRAM_STATE).find("ProTools.exe is missing"), std::string::npos);
    EXPECT_NE(Text(IDC_EDITION).find("Pro Tools LE"), std::string::npos) << Text(IDC_EDITION);
}

TEST_F(SettingsWindow, SaysKelvaraWillAskWhenNeitherEditionIsThere) {
    m_desktop.RemoveFile(kProTools);
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(Text(IDC_PROGRAM_PATH), kProTools);
    EXPECT_NE(Text(IDC_PROGRAM_STATE).find("Kelvara will ask"), std::string::npos);
    // No Pro Tools anywhere on this machine: where the list would be, the line says so.
    EXPECT_TRUE(Control(IDC_EDITION).visible);
    EXPECT_FALSE(Control(IDC_FOUND).visible);
    EXPECT_EQ(Text(IDC_EDITION), "No Pro Tools program found on this machine: install Pro Tools, "
                                 "or Browse... to its ProTools.exe or ProToolsLE.exe.");
}

// --- the programs found on this machine, offered while the program is not there

constexpr const char kAvid[] = "C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe";
// Unlike the other program, this one gets no App Paths entry in the fixture and no uninstall entry
// either, so the Program Files folder is the only record that leads to it.
constexpr const char kAvidLe[] = "C:\\Program Files\\Avid\\Pro Tools LE\\ProToolsLE.exe";

// A machine on which the stored program is missing but two others are installed. Tests in this
// class add either a use of the list or a reason not to show it.
class FoundOnThisMachine : public SettingsWindow {
protected:
    FoundOnThisMachine() : m_machine(m_desktop) {
        // The base fixture put this file there. The list is offered only while the program is
        // missing, so without this line none of it would appear.
        m_desktop.RemoveFile(kProTools); // the stored (default) program is not there
        m_machine.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)");
        m_machine.Install(kAvid, {24, 3, 0, 1});
        m_machine.AppPath(testsupport::View::k64Bit, "ProTools.exe", kAvid);
        m_machine.Install(kAvidLe, {8, 0, 0, 0});
    }
    bool Shown(int id) { return Control(id).visible; }

    testsupport::ProToolsMachine m_machine;
};

TEST_F(FoundOnThisMachine, AreListedWithEditionAndVersionInTheEditionLinesPlace) {
    m_desktop.clientRect = CRect{0, 0, 600, 800};
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_NE(Text(IDC_PROGRAM_STATE).find("Found on this machine"), std::string::npos)
        << Text(IDC_PROGRAM_STATE);
    EXPECT_TRUE(Shown(IDC_FOUND_LABEL));
    EXPECT_TRUE(Shown(IDC_FOUND));
    EXPECT_TRUE(Shown(IDC_USE_FOUND));
    EXPECT_FALSE(Shown(IDC_EDITION));
    // Each row fits the box's 40 characters by its path's middle; the chosen one is whole on
    // hover.
    EXPECT_EQ(Control(IDC_FOUND).items,
              (std::vector<std::string>{"Pro Tools 24.3.0.1: C:\\...\\ProTools.exe",
                                        "Pro Tools LE 8.0.0.0: ...\\ProToolsLE.exe"}));
    EXPECT_EQ(Control(IDC_FOUND).selection, 0);
    EXPECT_EQ(Control(IDC_FOUND).hoverText, std::string("Pro Tools 24.3.0.1: ") + kAvid);
    // The open list is widened for the paths, but stays inside the window.
    EXPECT_GT(Control(IDC_FOUND).droppedWidth, 0);
    EXPECT_LT(Control(IDC_FOUND).droppedWidth, m_desktop.clientRect.Width());
    EXPECT_FALSE(m_desktop.KeyExists(kSection)) << "listing stores nothing";
}

TEST_F(FoundOnThisMachine, UseThisTakesTheChosenRowAsBrowseWouldAndOkStoresIt) {
    // By keys alone: the list, its second row, then the button.
    m_desktop.Focus(1 * kSecond, IDC_FOUND);
    m_desktop.SelectRow(2 * kSecond, IDC_FOUND, 1);
    m_desktop.Focus(3 * kSecond, IDC_USE_FOUND);
    m_desktop.PressKey(4 * kSecond, platform::sim::kVkReturn);
    m_desktop.PressKey(6 * kSecond, platform::sim::kVkReturn); // OK
    Run();
    EXPECT_TRUE(m_desktop.messageBoxes.empty()) << Boxes().front();
    EXPECT_EQ(Dialog().result, IDOK);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"),
              "C:\\Program Files\\Avid\\Pro Tools LE\\");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProToolsLE.exe");
    // The row chosen by keys is the one shown whole on hover.
    EXPECT_EQ(Control(IDC_FOUND).hoverText, std::string("Pro Tools LE 8.0.0.0: ") + kAvidLe);
}

TEST_F(FoundOnThisMachine, AnEntryTheCodePageCannotHoldIsNotOfferedNorItsLookAlike) {
    // An installer recorded a folder with omega (in UTF-16); its best-fit look-alike holds a
    // Pro Tools too, which no entry names.
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{PT}";
    m_desktop.SetMachineString(key, "DisplayName", "Pro Tools");
    m_desktop.SetMachineWideString(key, "InstallLocation", u"D:\\Studio \u03A9\\");
    m_machine.Install("D:\\Studio O\\ProTools.exe", {24, 3, 0, 1});
    m_desktop.Click(1 * kSecond, IDC_USE_FOUND);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkReturn); // OK
    Run();
    // The two of the fixture only: the look-alike read from the entry would be a third.
    EXPECT_EQ(Control(IDC_FOUND).items.size(), 2u);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "C:\\Program Files\\Avid\\Pro Tools\\");
}

TEST_F(FoundOnThisMachine, OnceUsedTheListGivesWayToTheProgramAndTheFocusToItsPath) {
    // No row is chosen first, so this takes the preselected one, kAvid.
    m_desktop.Click(1 * kSecond, IDC_USE_FOUND);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(Text(IDC_PROGRAM_PATH), kAvid);
    EXPECT_NE(Text(IDC_PROGRAM_STATE).find("There: Kelvara starts"), std::string::npos);
    EXPECT_FALSE(Shown(IDC_FOUND));
    EXPECT_FALSE(Shown(IDC_USE_FOUND));
    EXPECT_TRUE(Shown(IDC_EDITION));
    // The button just pressed is hidden now and could not keep the focus, which has to go to a
    // control that still takes keys.
    EXPECT_EQ(Dialog().focusedId, IDC_PROGRAM_PATH);
    EXPECT_FALSE(m_desktop.KeyExists(kSection)) << "Cancel stores nothing";
}

TEST_F(FoundOnThisMachine, AProgramGoneSinceTheSearchIsRefusedAsBrowseRefusesIt) {
    // A refused delay brings up a box; while it shows, the program found is removed.
    m_desktop.Type(1 * kSecond, IDC_DELAY, "99");
    m_desktop.Click(2 * kSecond, IDC_APPLY);
    // The list was filled as the window opened and still has the row after its file is gone. Only
    // a check at the moment of use can notice that.
    m_desktop.whileMessageBoxShows = [this] { m_desktop.RemoveFile(kAvid); };
    m_desktop.Click(3 * kSecond, IDC_USE_FOUND);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.messageBoxes.size(), 2u);
    // The first box is the refused delay; this is the second. The whole sentence is compared,
    // including that nothing was changed.
    EXPECT_EQ(Boxes()[1], std::string(kAvid) + " does not exist. Nothing was changed.");
    EXPECT_EQ(Text(IDC_PROGRAM_PATH), kProTools);
    EXPECT_FALSE(m_desktop.KeyExists(kSection));
}

// --- the program stored as one: the registry refusing its second write --------------------------

// Each way the window sets the program Kelvara starts. The registry refuses the second write, the
// executable after the folder: the program stored before stands whole, and the box says so.
struct ProgramRefusalCase {
    const char* name;
    std::function<void(Desktop&)> act; // from 1 s; Escape closes the window at 9 s
    const char* told;                  // in the box
};

class ProgramRefused : public FoundOnThisMachine,
                       public ::testing::WithParamInterface<ProgramRefusalCase> {};

TEST_P(ProgramRefused, LeavesTheProgramStoredBeforeAndSaysSo) {
    m_desktop.SetString(kSection, "Program Folder", "X:\\Before\\");
    m_desktop.SetString(kSection, "Program Executable", "ProTools.exe");
    m_desktop.SetDword(kSection, "Program Delay", 4);
    m_desktop.AddFolder("C:\\Users\\studio");
    m_desktop.AddFile(
        "C:\\Users\\studio\\le.reg",
        platform::sim::Bytes("Windows Registry Editor Version 5.00\r\n\r\n"
                             "[HKEY_CURRENT_USER\\Software\\Quorvane "
                             "Software\\Kelvara\\Pro Tools Location]\r\n"
                             "\"Program Folder\"=\"C:\\\\Program Files\\\\Avid\\\\Pro "
                             "Tools LE\\\\\"\r\n"
                             "\"Program Executable\"=\"ProToolsLE.exe\"\r\n"
                             "\"Program Delay\"=dword:00000009\r\n"
                             "\"Maximize\"=dword:00000001\r\n\r\n"));
    m_desktop.failOnCall = {{platform::sim::Op::kRegSet, 2}};
    GetParam().act(m_desktop);
    m_desktop.PressKey(9 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(m_desktop.faultsFired, 1);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "X:\\Before\\");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 4u);
    EXPECT_FALSE(m_desktop.Value(kSection, "Maximize").has_value());
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    const std::string box = Boxes()[0];
    EXPECT_NE(box.find("\"Program Executable\""), std::string::npos) << box;
    EXPECT_NE(box.find("Access is denied."), std::string::npos) << box;
    EXPECT_NE(box.find(GetParam().told), std::string::npos) << box;
    EXPECT_EQ(box.find("were stored"), std::string::npos) << box;
}

// When putting the folder back is refused too, the box says the program must be checked.
TEST_F(FoundOnThisMachine, AProgramThatCannotBePutBackIsToldToBeChecked) {
    m_desktop.SetString(kSection, "Program Folder", "X:\\Before\\");
    m_desktop.SetString(kSection, "Program Executable", "ProTools.exe");
    m_desktop.refuseWrite.insert("program executable");
    m_desktop.failOnCall = {{platform::sim::Op::kRegSet, 3}}; // the folder's put-back
    m_desktop.Click(1 * kSecond, IDC_USE_FOUND);
    m_desktop.Click(2 * kSecond, IDC_APPLY);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(Boxes()[0], "The registry refused to store \"Program Executable\" under "
                          "HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                          "Location: Access is denied. Putting back the program stored before "
                          "failed too: check it with KelvaraConfig show and choose the program "
                          "again.");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
}

void ChooseByBrowse(Desktop& d) {
    d.fileDialogAnswers.push_back({IDOK, kAvidLe});
    d.Click(1 * kSecond, IDC_BROWSE);
}

void ChooseFound(Desktop& d) {
    d.SelectRow(1 * kSecond, IDC_FOUND, 1);
    d.Click(2 * kSecond, IDC_USE_FOUND);
}

constexpr const char kProgramKept[] =
    "Nothing was stored: Kelvara still starts the program it started before.";

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramRefused,
    ::testing::Values(ProgramRefusalCase{"BrowseThenOk",
                                         [](Desktop& d) {
                                             ChooseByBrowse(d);
                                             d.Click(3 * kSecond, IDOK);
                                         },
                                         kProgramKept},
                      ProgramRefusalCase{"BrowseThenApply",
                                         [](Desktop& d) {
                                             ChooseByBrowse(d);
                                             d.Click(3 * kSecond, IDC_APPLY);
                                         },
                                         kProgramKept},
                      ProgramRefusalCase{"UseThisThenOk",
                                         [](Desktop& d) {
                                             ChooseFound(d);
                                             d.Click(3 * kSecond, IDOK);
                                         },
                                         kProgramKept},
                      ProgramRefusalCase{"UseThisThenApply",
                                         [](Desktop& d) {
                                             ChooseFound(d);
                                             d.Click(3 * kSecond, IDC_APPLY);
                                         },
                                         kProgramKept},
                      ProgramRefusalCase{
                          "Import",
                          [](Desktop& d) {
                              d.fileDialogAnswers.push_back({IDOK, "C:\\Users\\studio\\le.reg"});
                              d.Click(1 * kSecond, IDC_IMPORT);
                          },
                          "Nothing was changed (the values stored before it were put back)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoundOnThisMachine, AreNotOfferedWhileTheProgramIsThereOrThePolicyFixesIt) {
    // Two reasons to hide the list, tested one after the other on the same desktop: first the
    // program is there, then it is missing but the policy fixes its name.
    for (bool policy : {false, true}) {
        SCOPED_TRACE(policy ? "policy" : "program there");
        platform::sim::Desktop& d = m_desktop;
        // Dialog() returns the first record, so the last round's window has to go or it would be
        // checked again.
        d.Dialogs().clear();
        if (policy)
            d.SetMachineString(kPolicyKey, "Program Executable", "ProTools.exe");
        else
            d.AddFile(kProTools, platform::sim::Bytes("MZ"));
        // Counted from the present time, because the simulated clock does not start again with the
        // second run.
        d.PressKey(d.Now() + kSecond, platform::sim::kVkEscape);
        Run();
        EXPECT_FALSE(Shown(IDC_FOUND));
        EXPECT_FALSE(Shown(IDC_USE_FOUND));
        EXPECT_TRUE(Shown(IDC_EDITION));
        // Takes the program away before the policy's round. If it stayed, its presence would be
        // enough to hide the list and the policy would prove nothing.
        d.RemoveFile(kProTools);
    }
}

// The Pro Tools section moves as one: wherever the window's arrangement puts it, at each scale
// and on a short screen, each of its controls (the Found row among them) stays where the
// template put it in the section, at its size.
TEST_F(FoundOnThisMachine, TheSectionsControlsMoveTogetherWhereverTheSectionGoes) {
    struct Place {
        int id;
        int x, y, width, height; // dialog units, as in the resource script
    };
    const Place kTemplate[] = {
        {IDC_GROUP_PRO_TOOLS, 7, 4, 286, 63},    {IDC_PROGRAM_LABEL, 14, 18, 30, 8},
        {IDC_PROGRAM_PATH, 46, 16, 186, 12},     {IDC_BROWSE, 236, 15, 50, 14},
        {IDC_PROGRAM_STATE, 46, 32, 240, 8},     {IDC_EDITION, 46, 43, 240, 18},
        {IDC_FOUND_LABEL, 14, 45, 30, 8},        {IDC_FOUND, 46, 43, 186, 12},
        {IDC_USE_FOUND, 236, 42, 50, 14},        {IDC_GROUP_START, 7, 70, 286, 37},
        {IDC_GROUP_HAND_OVER, 7, 110, 286, 170}, {IDC_PICTURE, 14, 143, 272, 104},
        {IDC_LAST_START, 7, 368, 286, 16},       {IDOK, 133, 388, 50, 14},
    };
    const struct {
        const char* what;
        int scale;
        int workHeight;
    } rows[] = {{"one column at 100%", 100, 1040},
                {"one column at 150%", 150, 1040},
                {"a work area 300 pixels tall, at 100%", 100, 300}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        m_desktop.Dialogs().clear();
        m_desktop.scalePercent = row.scale;
        m_desktop.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, row.workHeight}, true}};
        auto pixels = [&row](const Place& p) {
            auto x = [&row](int v) { return v * 3 * row.scale / 200; };
            auto y = [&row](int v) { return v * 13 * row.scale / 800; };
            return CRect{x(p.x), y(p.y), x(p.x + p.width), y(p.y + p.height)};
        };
        std::map<int, CRect> before;
        for (const Place& place : kTemplate)
            before[place.id] = pixels(place);
        for (platform::sim::ControlTemplate& control : m_desktop.templates[IDD_SETTINGS].controls) {
            if (before.count(control.id))
                control.rect = before[control.id];
        }
        // The group boxes and the label, which the fixture's template leaves out.
        std::vector<platform::sim::ControlTemplate>& controls =
            m_desktop.templates[IDD_SETTINGS].controls;
        for (int id :
             {IDC_GROUP_PRO_TOOLS, IDC_PROGRAM_LABEL, IDC_GROUP_START, IDC_GROUP_HAND_OVER}) {
            auto same = [id](const platform::sim::ControlTemplate& c) { return c.id == id; };
            if (std::none_of(controls.begin(), controls.end(), same))
                controls.push_back({id, ControlKind::kStatic, "", false, before[id]});
        }
        m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
        Run();
        ASSERT_TRUE(Shown(IDC_FOUND)) << "the Found row is offered";
        const CRect& group = Control(IDC_GROUP_PRO_TOOLS).rect;
        const CRect& templateGroup = before[IDC_GROUP_PRO_TOOLS];
        for (int i = 0; i < 9; ++i) {
            const int id = kTemplate[i].id;
            SCOPED_TRACE(id);
            const CRect& shown = Control(id).rect;
            const CRect& was = before[id];
            EXPECT_EQ(shown.left - group.left, was.left - templateGroup.left);
            EXPECT_EQ(shown.top - group.top, was.top - templateGroup.top);
            EXPECT_EQ(shown.Width(), was.Width());
            EXPECT_EQ(shown.Height(), was.Height());
        }
    }
}

// --- capture
// -----------------------------------------------------------------------------------------

struct CaptureCase {
    const char* name;
    int proTools; // 0: not running; else its show command
    platform::sim::Elevation elevation;
    long step; // kRealStep, or the exit code of a step that fails
    bool enabled;
    const char* message; // "" when Capture cannot be pressed
    bool written;
    const char* why = ""; // what the line beside Capture says while it is greyed
};

// Negative, so it cannot be confused with the exit codes the table gives.
constexpr long kRealStep = -1;

class Capture : public SettingsWindow, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(Capture, RunsTheElevatedStepOnlyForAVisibleProToolsWindowAndReports) {
    const CaptureCase& c = GetParam();
    StorePlacementFile({1, 2, 3, 4});
    if (c.proTools)
        ShowProTools(static_cast<std::uint32_t>(c.proTools), {120, 100, 900, 640});
    m_desktop.elevation = c.elevation;
    m_desktop.elevationError = 1223; // ERROR_CANCELLED for a refusal, any code for a failure
    if (c.step == kRealStep)
        ElevatedStepRuns();
    else
        m_desktop.elevatedProgram = [&c](const std::string&) {
            return static_cast<unsigned long>(c.step);
        };
    m_desktop.Click(2 * kSecond, IDC_CAPTURE);
    m_desktop.PressKey(3 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_TRUE(Control(IDC_CAPTURE).shield);
    EXPECT_EQ(Control(IDC_CAPTURE).enabled, c.enabled);
    EXPECT_EQ(m_desktop.elevatedCalls.size(), c.enabled ? 1u : 0u);
    if (*c.message) {
        ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
        EXPECT_NE(Boxes()[0].find(c.message), std::string::npos) << Boxes()[0];
    } else {
        EXPECT_TRUE(m_desktop.messageBoxes.empty());
    }
    const auto* file = m_desktop.File(kPlacementFile);
    ASSERT_NE(file, nullptr);
    PlacementRecord stored{};
    ASSERT_TRUE(DecodePlacement(file->bytes.data(), file->bytes.size(), &stored));
    EXPECT_EQ(stored.left, c.written ? 120 : 1);
    EXPECT_EQ(stored.bottom, c.written ? 640 : 4);
    // The line under the picture tells the file as it is now.
    EXPECT_NE(Text(IDC_PLACEMENT_STATE).find(c.written ? "(120,100)-(900,640)" : "(1,2)-(3,4)"),
              std::string::npos)
        << Text(IDC_PLACEMENT_STATE);
    // Greyed, Capture has its reason beside it; offered, the line tells only the file.
    const std::string line = Text(IDC_PLACEMENT_STATE);
    const std::string why = std::string(". ") + c.why;
    if (*c.why)
        EXPECT_TRUE(line.size() > why.size() &&
                    line.compare(line.size() - why.size(), why.size(), why) == 0)
            << line;
    else
        EXPECT_EQ(line.find("to capture"), std::string::npos) << line;
    EXPECT_FALSE(m_desktop.KeyExists(kSection));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Capture,
    ::testing::Values(CaptureCase{"no Pro Tools", 0, platform::sim::Elevation::kAccept, kRealStep,
                                  false, "", false, "Start Pro Tools to capture its window."},
                      CaptureCase{"minimised", 2, platform::sim::Elevation::kAccept, kRealStep,
                                  false, "", false, "Restore the Pro Tools window to capture it."},
                      CaptureCase{"success", 1, platform::sim::Elevation::kAccept, kRealStep, true,
                                  "Wrote", true},
                      CaptureCase{"maximised: success", 3, platform::sim::Elevation::kAccept,
                                  kRealStep, true, "Wrote", true},
                      CaptureCase{"approval cancelled", 1, platform::sim::Elevation::kCancel,
                                  kRealStep, true, "cancelled", false},
                      CaptureCase{"elevation fails", 1, platform::sim::Elevation::kFail, kRealStep,
                                  true, "Cannot start", false},
                      CaptureCase{"the step cannot write", 1, platform::sim::Elevation::kAccept,
                                  16 + 2, true, "Not captured: cannot write it", false},
                      CaptureCase{"the step refuses the record", 1,
                                  platform::sim::Elevation::kAccept, 2, true,
                                  "refused the placement", false}),
    [](const ::testing::TestParamInfo<CaptureCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

TEST_F(SettingsWindow, CaptureFollowsTheProToolsWindowAndTheFocusNeverDiesWithIt) {
    // Up at the start, gone at 3 s while Capture has the focus.
    HWND window = ShowProTools(1);
    m_desktop.Focus(1 * kSecond, IDC_CAPTURE);
    m_desktop.Window(window)->destroyed = 3 * kSecond;
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    // The watch disabled Capture once the window was gone, and passed the focus to OK, so the
    // Escape typed afterwards still closed the window.
    EXPECT_FALSE(Control(IDC_CAPTURE).enabled);
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_EQ(m_desktop.keysLost, 0);
    // Up at the start, the line beside Capture gave no reason; once the window was gone, it did.
    EXPECT_EQ(Text(IDC_PLACEMENT_STATE), "C:\\ProToolsScrn.grb: missing. Start Pro Tools to "
                                         "capture its window.");
}

// Timeline: Capture at 2 s, a paint at 3 s, a click on OK at 4 s, the step's end at 6 s and Escape
// at 9 s. Painting must go on during the step, while the buttons wait for its end.
TEST_F(SettingsWindow, WhileTheStepRunsTheWindowPaintsAndItsButtonsWaitForIt) {
    ShowProTools(1, {120, 100, 900, 640});
    ElevatedStepRuns();
    const int buttons[] = {IDC_BROWSE, IDC_CAPTURE, IDC_EXPORT, IDC_IMPORT,
                           IDC_APPLY,  IDOK,        IDCANCEL};
    // The approval and the step take four seconds, from 2 s on.
    m_desktop.elevatedRunTime = 4 * kSecond;
    std::vector<int> enabledWhileRunning;
    // Keeps the real step so that the wrapper below can call it after its checks. The wrapper
    // notes the state of the buttons from inside the step, the one moment at which they should all
    // be disabled.
    auto step = m_desktop.elevatedProgram;
    m_desktop.elevatedProgram = [&](const std::string& parameters) {
        for (int id : buttons) {
            if (Control(id).enabled)
                enabledWhileRunning.push_back(id);
        }
        return step(parameters);
    };
    std::size_t drawnWhenTold = 0;
    // The message comes after the step, so anything drawn by then was painted while it ran or
    // before. A paint held back until after the message would leave the count at 0.
    m_desktop.whileMessageBoxShows = [&] { drawnWhenTold = m_desktop.drawing.size(); };
    m_desktop.Click(2 * kSecond, IDC_CAPTURE);
    // Meanwhile the desktop asks for a paint, and the user clicks OK, which must do nothing.
    m_desktop.At(3 * kSecond, platform::sim::Action::kPaint);
    // OK is disabled at this moment. If it took the click, the window would end with IDOK instead
    // of the Cancel checked below.
    m_desktop.Click(4 * kSecond, IDOK);
    m_desktop.PressKey(9 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_TRUE(enabledWhileRunning.empty()) << "first enabled: " << enabledWhileRunning.front();
    EXPECT_GT(drawnWhenTold, 0u) << "the paint waited for the step";
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_NE(Boxes()[0].find("Wrote"), std::string::npos) << Boxes()[0];
    for (int id : buttons)
        EXPECT_TRUE(Control(id).enabled) << "control " << id;
    // OK was held during the step; the Escape typed after it still reached the window.
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_EQ(m_desktop.keysLost, 0);
}

// The buttons come back from the step as the policy leaves them: Browse stays greyed while the
// administrator fixes the program, the path's field with it; the others are given back.
TEST_F(SettingsWindow, AfterTheStepBrowseStaysGreyedWhileThePolicyFixesTheProgram) {
    m_desktop.SetMachineString(kPolicyKey, "Program Executable", "ProTools.exe");
    ShowProTools(1, {120, 100, 900, 640});
    ElevatedStepRuns();
    m_desktop.Click(2 * kSecond, IDC_CAPTURE);
    m_desktop.PressKey(6 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_NE(Boxes()[0].find("Wrote"), std::string::npos) << Boxes()[0];
    EXPECT_FALSE(Control(IDC_BROWSE).enabled);
    EXPECT_FALSE(Control(IDC_PROGRAM_PATH).enabled);
    for (int id : {IDC_CAPTURE, IDC_EXPORT, IDC_IMPORT, IDC_APPLY, IDOK, IDCANCEL})
        EXPECT_TRUE(Control(id).enabled) << "control " << id;
    EXPECT_EQ(Dialog().focusedId, IDC_CAPTURE); // Pro Tools is still up
}

// --- the placement file and the picture
// -----------------------------------------------------------

struct FileCase {
    const char* name;
    std::vector<std::uint8_t> bytes; // empty: no file
    // A part of the line that tells this state from the others; the rest of the wording is free to
    // change.
    const char* expected;
};

class PlacementLine : public SettingsWindow, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PlacementLine, TellsTheFilesState) {
    if (!GetParam().bytes.empty())
        m_desktop.AddFile(kPlacementFile, GetParam().bytes);
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_NE(Text(IDC_PLACEMENT_STATE).find(GetParam().expected), std::string::npos)
        << Text(IDC_PLACEMENT_STATE);
}

std::vector<std::uint8_t> Record(CRect rect, std::uint32_t showCmd = 1) {
    std::uint8_t bytes[kPlacementRecordSize];
    EncodePlacement(PlacementRecord{44, 0, showCmd, -1, -1, -1, -1, rect.left, rect.top, rect.right,
                                    rect.bottom},
                    bytes);
    return std::vector<std::uint8_t>(bytes, bytes + sizeof bytes);
}

// A placement captured with Pro Tools on a second monitor, which this desktop lacks.
std::vector<std::uint8_t> CapturedOnTwoMonitors() {
    PlacementSet set;
    set.part = DesktopPart::kDesktops;
    set.latest = PlacementRecord{44, 0, 1, -1, -1, -1, -1, 2000, 100, 3000, 800};
    CapturedPlacement placement;
    placement.record = set.latest;
    placement.desktop.count = 2;
    placement.desktop.holder = 1;
    placement.desktop.monitors[0] =
        MonitorArea{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true, 96, "A"};
    placement.desktop.monitors[1] =
        MonitorArea{{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, false, 96, "B"};
    set.placements.push_back(placement);
    return WritePlacementSet(set);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlacementLine,
    ::testing::Values(FileCase{"missing", {}, "missing"},
                      FileCase{"too short", std::vector<std::uint8_t>(10, 0), "too short"},
                      FileCase{"applies", Record({120, 100, 900, 640}), "applies"},
                      FileCase{"on no monitor", Record({3000, 100, 3800, 640}),
                               "Off the screens; next start: monitor 1, 1120,100-1920,640."},
                      FileCase{"made for another desktop", CapturedOnTwoMonitors(),
                               "Made for other monitors; next start: monitor 1, "
                               "920,100-1920,800."},
                      FileCase{"hiding", Record({120, 100, 900, 640}, 0),
                               "applies: normal rectangle (120,100)-(900,640), SW_SHOWNORMAL "
                               "(1): its stored SW_HIDE (0) would hide Pro Tools"},
                      FileCase{"minimising", Record({120, 100, 900, 640}, 11),
                               "SW_SHOWNORMAL (1): its stored SW_FORCEMINIMIZE (11) would "
                               "minimise Pro Tools"}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// A placement made for a desktop that is not today's: the picture draws that desktop with the
// placement as captured beside this one with where the next start puts Pro Tools, and its name
// tells a screen reader the whole of it.
TEST_F(SettingsWindow, APlacementForAnotherDesktopIsDrawnBesideThisOne) {
    m_desktop.AddFile(kPlacementFile, CapturedOnTwoMonitors());
    m_desktop.At(1 * kSecond, platform::sim::Action::kPaint);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    const CRect area = Control(IDC_PICTURE).rect;
    const int middle = area.left + (area.right - area.left) / 2;
    std::vector<std::string> texts;
    int framesLeft = 0;
    int framesRight = 0;
    for (const platform::sim::Drawn& drawn : m_desktop.drawing) {
        if (drawn.kind == platform::sim::Drawn::kText)
            texts.push_back(drawn.text);
        if (drawn.kind == platform::sim::Drawn::kFrame)
            ++(drawn.rect.right <= middle ? framesLeft : framesRight);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Primary", "Captured", "Primary", "Next start"}));
    EXPECT_EQ(framesLeft, 3) << "the two monitors captured on, and the placement as captured";
    EXPECT_EQ(framesRight, 2) << "this desktop's monitor, and where the next start puts Pro Tools";
    EXPECT_NE(
        Control(IDC_PICTURE)
            .accName.find(
                "Captured on another desktop (2 monitors, 1920x1080 and 1280x1024, Pro Tools on "
                "monitor 2). Next start on this desktop: Pro Tools goes on monitor 1 (1920x1080, "
                "primary), since the monitor it was captured on is not there, at "
                "920,100-1920,800."),
        std::string::npos)
        << Control(IDC_PICTURE).accName;
}

// With every entry of the table marked, the words that tell a screen reader where the next start
// puts a placement made for other monitors are the window's entries, each nested in the one it is
// put into, and their numbers only.
struct NextStartWordsCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> marked; // the words as the picture's name must hold them
};

void PrintTo(const NextStartWordsCase& c, std::ostream* out) {
    *out << c.name;
}

class NextStartWords : public SettingsWindow,
                       public ::testing::WithParamInterface<NextStartWordsCase> {};

TEST_P(NextStartWords, ComeFromTheWindowsTable) {
    m_desktop.markTexts = true;
    m_desktop.AddFile(kPlacementFile, GetParam().bytes);
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    const std::string& name = Control(IDC_PICTURE).accName;
    for (const std::string& words : GetParam().marked)
        EXPECT_NE(name.find(words), std::string::npos) << words << "\nnot in: " << name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextStartWords,
    ::testing::Values(
        NextStartWordsCase{"made for another desktop",
                           CapturedOnTwoMonitors(),
                           {"[[[[2 monitors, [[[[1920x1080]] and [[1280x1024]]]]]], Pro Tools on "
                            "monitor 2]]",
                            "[[on [[monitor 1 ([[1920x1080]], primary)]], since the monitor it was "
                            "captured on is not there]]"}},
        NextStartWordsCase{"on no monitor",
                           Record({3000, 100, 3800, 640}),
                           {"[[on [[monitor 1 ([[1920x1080]], primary)]], since it was off screen "
                            "at [[3000,100-3800,640]]]]"}}),
    [](const ::testing::TestParamInfo<NextStartWordsCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// A folder where the file belongs, as any user may make at the root of C:: the line says so, and
// Capture says who may remove it without asking for an approval that could not help.
TEST_F(SettingsWindow, AFolderInThePlacementFilesPlaceIsToldAndCaptureSaysWhoMayRemoveIt) {
    m_desktop.AddFolder(kPlacementFile);
    ShowProTools(1, {120, 100, 900, 640});
    ElevatedStepRuns();
    m_desktop.Click(2 * kSecond, IDC_CAPTURE);
    m_desktop.PressKey(3 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(Text(IDC_PLACEMENT_STATE),
              "C:\\ProToolsScrn.grb: a folder, not a placement file: nothing is placed until an "
              "administrator removes it");
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_NE(Boxes()[0].find("Not captured: C:\\ProToolsScrn.grb is a folder, not a placement "
                              "file. Any user may make a folder at the root of C:, and Kelvara "
                              "never removes one: an administrator (or the user who made it) must "
                              "remove it (rd C:\\ProToolsScrn.grb), then capture again."),
              std::string::npos)
        << Boxes()[0];
    EXPECT_TRUE(m_desktop.elevatedCalls.empty());
    EXPECT_TRUE(m_desktop.File(kPlacementFile)->folder);
}

// The picture is checked as a list of drawing steps. The tests look at where each lies, which
// labels appear in which order, and how the frames are drawn, but not at exact positions.
TEST_F(SettingsWindow, PictureDrawsMonitorsTheStoredRectangleAndProToolsInThePictureArea) {
    // Two monitors side by side. The work area of the primary one ends 40 pixels above its lower
    // edge; that of the second fills it.
    m_desktop.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
                          {{1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}, false}};
    StorePlacementFile({5000, 100, 5800, 640}); // beyond both monitors
    ShowProTools(1, {100, 80, 900, 600});
    m_desktop.At(1 * kSecond, platform::sim::Action::kPaint);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    const CRect area = Control(IDC_PICTURE).rect;
    std::vector<std::string> texts;
    int frames = 0;
    // However far out the stored rectangle is, here from 5000 with the monitors ending at 3840,
    // the scale must take it in, so nothing may be drawn outside the picture.
    for (const platform::sim::Drawn& drawn : m_desktop.drawing) {
        EXPECT_GE(drawn.rect.left, area.left);
        EXPECT_GE(drawn.rect.top, area.top);
        EXPECT_LE(drawn.rect.right, area.right);
        EXPECT_LE(drawn.rect.bottom, area.bottom);
        if (drawn.kind == platform::sim::Drawn::kText)
            texts.push_back(drawn.text);
        if (drawn.kind == platform::sim::Drawn::kFrame)
            ++frames;
    }
    // In drawing order. The second monitor gets no label of its own.
    EXPECT_EQ(texts, (std::vector<std::string>{"Primary", "Pro Tools now", "Off-screen"}));
    EXPECT_EQ(frames, 4); // two monitors, the window and the stored rectangle
    // Told apart by their lines too: the window's thick and solid, the stored one's dotted, as
    // it lies on no monitor.
    auto frameAround = [this](const char* label) {
        // Remembers the latest frame and returns it when the label turns up. This holds as long as
        // each label is drawn after its own frame and before the next one.
        const platform::sim::Drawn* frame = nullptr;
        for (const platform::sim::Drawn& drawn : m_desktop.drawing) {
            if (drawn.kind == platform::sim::Drawn::kFrame)
                frame = &drawn;
            if (drawn.kind == platform::sim::Drawn::kText && drawn.text == label)
                return frame;
        }
        // The cast gives both returns of the lambda the same type, which its deduced result needs.
        // The result is null if the label was not drawn.
        return static_cast<const platform::sim::Drawn*>(nullptr);
    };
    const platform::sim::Drawn* current = frameAround("Pro Tools now");
    const platform::sim::Drawn* stored = frameAround("Off-screen");
    // Stops the test before the null pointers would be read.
    ASSERT_TRUE(current && stored);
    EXPECT_EQ(current->width, 3);
    EXPECT_EQ(current->style, PenStyle::kSolid);
    EXPECT_EQ(stored->style, PenStyle::kDot);
}

TEST_F(SettingsWindow, PictureTellsAScreenReaderWhatItShowsAndFollowsACapture) {
    ShowProTools(1, {100, 80, 900, 600});
    ElevatedStepRuns();
    std::string nameWhenTold;
    // Reads the name while the message about the capture is still up. At that point the picture
    // describes the state before the capture; it is brought up to date after the box closes, so
    // the two names differ.
    m_desktop.whileMessageBoxShows = [&] { nameWhenTold = Control(IDC_PICTURE).accName; };
    m_desktop.Click(1 * kSecond, IDC_CAPTURE);
    m_desktop.PressKey(3 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(nameWhenTold, "One monitor. No placement is stored. Pro Tools is now at 100,80 to "
                            "900,600 on the primary monitor.");
    // The window has not moved since the capture, so the stored and the present rectangle are the
    // same, and the sentence says that too.
    EXPECT_EQ(Control(IDC_PICTURE).accName,
              "One monitor. Stored placement 100,80 to 900,600 on the primary monitor. Pro Tools "
              "is now at 100,80 to 900,600 on the primary monitor, where the stored placement "
              "puts it.");
    EXPECT_EQ(Control(IDC_PICTURE).accDescription,
              "The primary monitor: 0,0 to 1920,1080, work area 0,0 to 1920,1040.");
}

TEST_F(SettingsWindow, PictureIsAFieldInTheTabOrderAndShowsItsFocus) {
    m_desktop.Focus(1 * kSecond, IDC_PICTURE);
    // Asks for a paint after the focus has arrived, since only that one can contain the focus
    // mark.
    m_desktop.At(2 * kSecond, platform::sim::Action::kPaint);
    m_desktop.PressKey(3 * kSecond, platform::sim::kVkEscape);
    Run();
    const CRect area = Control(IDC_PICTURE).rect;
    bool focusShown = std::any_of(m_desktop.drawing.begin(), m_desktop.drawing.end(),
                                  [&](const platform::sim::Drawn& d) {
                                      // The mark has to lie inside the picture, clear of its left
                                      // and right edges.
                                      return d.kind == platform::sim::Drawn::kFocus &&
                                             d.rect.left > area.left && d.rect.right < area.right;
                                  });
    EXPECT_TRUE(focusShown);
    EXPECT_EQ(Dialog().result, IDCANCEL);
}

// The picture's labels as painted at 100%, 150% and 200%, and on the picture's least height
// (a small screen): each rectangle is at least as large as its text as the dialog font draws it
// (6 by 13 pixels a character at 100%), so nothing is cut, lies in the picture, and meets no
// other label. The window and the stored rectangle nearly cover each other, as after a move.
struct LabelScene {
    const char* name;
    int scale;
    CRect picture; // the picture's place in the window at that scale
    bool everyLabel;
};

class PictureLabels : public SettingsWindow, public ::testing::WithParamInterface<LabelScene> {};

TEST_P(PictureLabels, AreWholeInsideThePictureAndApart) {
    const LabelScene& c = GetParam();
    m_desktop.scalePercent = c.scale;
    for (platform::sim::ControlTemplate& control : m_desktop.templates[IDD_SETTINGS].controls) {
        if (control.id == IDC_PICTURE)
            control.rect = c.picture;
    }
    StorePlacementFile({120, 100, 900, 640});
    ShowProTools(1, {100, 80, 900, 600});
    m_desktop.At(1 * kSecond, platform::sim::Action::kPaint);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    const CRect area = Control(IDC_PICTURE).rect;
    ASSERT_EQ(area.Height(), c.picture.Height()) << "the picture was not drawn at its full size";
    std::vector<platform::sim::Drawn> texts;
    for (const platform::sim::Drawn& drawn : m_desktop.drawing) {
        if (drawn.kind == platform::sim::Drawn::kText)
            texts.push_back(drawn);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const platform::sim::Drawn& t = texts[i];
        SCOPED_TRACE(t.text);
        EXPECT_GE(t.rect.Width(), static_cast<int>(t.text.size()) * 6 * c.scale / 100);
        EXPECT_GE(t.rect.Height(), 13 * c.scale / 100);
        EXPECT_TRUE(t.rect.left >= area.left && t.rect.top >= area.top &&
                    t.rect.right <= area.right && t.rect.bottom <= area.bottom);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const CRect& a = t.rect;
            const CRect& b = texts[j].rect;
            EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top ||
                        b.bottom <= a.top)
                << "meets " << texts[j].text;
        }
    }
    if (c.everyLabel)
        EXPECT_EQ(texts.size(), 3u);
    else
        EXPECT_FALSE(texts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Scales, PictureLabels,
    ::testing::Values(LabelScene{"at 100%", 100, {21, 232, 429, 401}, true},
                      LabelScene{"at 150%", 150, {31, 348, 643, 601}, true},
                      LabelScene{"at 200%", 200, {42, 464, 858, 802}, true},
                      LabelScene{"least height at 100%", 100, {21, 232, 429, 297}, false},
                      LabelScene{"least height at 200%", 200, {42, 464, 858, 594}, false}),
    [](const ::testing::TestParamInfo<LabelScene>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// The delay's arrows grow with the scale where the system left them at their width of 100%
// (as Wine does): 11 dialog units wide, taken from the delay box, whose right edge with the
// arrows' stays where it was.
TEST_F(SettingsWindow, TheDelaysArrowsAreAsWideAsTheScaleMakesThem) {
    const struct {
        int scale;
        int arrows; // 11 dialog units at that scale
    } rows[] = {{100, 16}, {150, 24}, {200, 33}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scale);
        m_desktop.Dialogs().clear();
        m_desktop.scalePercent = row.scale;
        const int unit = row.scale * 3 / 2; // pixels for 100 dialog units, across
        const int height = 12 * 13 * row.scale / 800;
        // Where the system puts them beside their buddy: 16 pixels wide at every scale.
        const CRect buddy{66 * unit / 100, 83 * 13 * row.scale / 800, 100 * unit / 100 - 14,
                          83 * 13 * row.scale / 800 + height};
        const CRect spin{buddy.right - 2, buddy.top, buddy.right + 14, buddy.bottom};
        for (platform::sim::ControlTemplate& control : m_desktop.templates[IDD_SETTINGS].controls) {
            if (control.id == IDC_DELAY)
                control.rect = buddy;
            if (control.id == IDC_DELAY_SPIN)
                control.rect = spin;
        }
        m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
        Run();
        const CRect& box = Control(IDC_DELAY).rect;
        const CRect& arrows = Control(IDC_DELAY_SPIN).rect;
        EXPECT_EQ(arrows.Width(), row.arrows);
        EXPECT_EQ(arrows.Height(), spin.Height());
        EXPECT_EQ(arrows.left - box.right, spin.left - buddy.right); // still beside it
        EXPECT_EQ(arrows.right - box.left, spin.right - buddy.left); // in the same span
        EXPECT_EQ(arrows.Height(), box.Height());
    }
}

// The placement line is as tall as its text, and the Hand-over box ends the template's space
// below it or Capture, whichever is lower: no empty band under Capture when the line is short.
// The template's places at 100%, in pixels.
TEST_F(SettingsWindow, NoEmptyBandStandsUnderCapture) {
    const CRect group{10, 178, 439, 455};
    const CRect line{21, 406, 339, 448};
    const CRect capture{345, 409, 429, 432};
    const struct {
        const char* what;
        bool offMonitor; // a long line: the placement lies on no monitor
    } rows[] = {{"no placement file", false}, {"a placement on no monitor", true}};
    m_desktop.templates[IDD_SETTINGS].controls.push_back(
        {IDC_GROUP_HAND_OVER, ControlKind::kStatic, "Hand-over", false, group});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        m_desktop.Dialogs().clear();
        for (platform::sim::ControlTemplate& control : m_desktop.templates[IDD_SETTINGS].controls) {
            if (control.id == IDC_GROUP_HAND_OVER)
                control.rect = group;
            if (control.id == IDC_PLACEMENT_STATE)
                control.rect = line;
            if (control.id == IDC_CAPTURE)
                control.rect = capture;
        }
        if (row.offMonitor)
            StorePlacementFile({5000, 100, 5800, 640});
        m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
        Run();
        const std::string text = Text(IDC_PLACEMENT_STATE);
        const int lines = (static_cast<int>(text.size()) * 6 + line.Width() - 1) / line.Width();
        const CRect& shownLine = Control(IDC_PLACEMENT_STATE).rect;
        const CRect& shownGroup = Control(IDC_GROUP_HAND_OVER).rect;
        const CRect& shownCapture = Control(IDC_CAPTURE).rect;
        const int textHeight = std::min(line.Height(), lines * 13);
        EXPECT_GE(shownLine.Height(), textHeight) << text;
        int lowest = std::max(shownLine.top + textHeight, shownCapture.bottom);
        EXPECT_EQ(shownGroup.bottom - lowest, group.bottom - line.bottom) << text;
    }
}

// The labels' letters, five by seven pixels in a cell of six by thirteen: the simulated dialog
// font's size at 100%. A character without a glyph is drawn as a block.
const char* Glyph(char letter) {
    static const struct {
        char c;
        const char* rows; // seven rows of five, '#' set
    } kGlyphs[] = {
        {'P', "####.#...##...#####.#....#....#...."}, {'r', "..........#.##.##..##....#....#...."},
        {'i', "..#........##....#....#....#...###."}, {'m', "..........##.#.#.#.##.#.##.#.##.#.#"},
        {'a', "...........###.....#.#####...#.####"}, {'y', "..........#...##...#.####....#.###."},
        {'o', "...........###.#...##...##...#.###."}, {'T', "#####..#....#....#....#....#....#.."},
        {'l', ".##....#....#....#....#....#...###."}, {'s', "...........#####.....###.....#####."},
        {'n', "..........#.##.##..##...##...##...#"}, {'w', "..........#...##...##.#.##.#.#.#.#."},
        {'S', ".#####....#.....###.....#....#####."}, {'t', "..#....#..#####..#....#....#.....##"},
        {'e', "...........###.#...#######.....###."}, {'d', "....#....#.#####...##...##...#.####"},
        {'O', ".###.#...##...##...##...##...#.###."}, {'f', "..##..#...####..#....#....#....#..."},
        {'-', "...............#####..............."}, {'c', "...........###.#....#....#...#.###."},
        {' ', "..................................."},
    };
    for (const auto& glyph : kGlyphs) {
        if (glyph.c == letter)
            return glyph.rows;
    }
    return "###################################";
}

// The picture as painted, in pixels: fills and frames (their dashes and dots included), and with
// labels its texts, centred in their rectangles as TextInRect draws them and cut at their
// edges. Wine cannot switch a high-contrast theme on, so this is how the high-contrast picture is
// seen: scripts/settings_shots.sh has it written where KELVARA_PICTURE_PPM says.
std::vector<std::uint32_t> Rasterize(const std::vector<platform::sim::Drawn>& drawing,
                                     const CRect& area, bool labels = true) {
    const int width = area.Width();
    const int height = area.Height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0x00FF00FF);
    auto put = [&](int x, int y, std::uint32_t color) {
        x -= area.left;
        y -= area.top;
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<std::size_t>(y) * width + x] = color;
    };
    for (const platform::sim::Drawn& d : drawing) {
        if (d.kind == platform::sim::Drawn::kFill) {
            for (int y = d.rect.top; y < d.rect.bottom; ++y)
                for (int x = d.rect.left; x < d.rect.right; ++x)
                    put(x, y, d.color);
        } else if (d.kind == platform::sim::Drawn::kFrame) {
            for (int i = 0; i < d.width; ++i) {
                CRect r{d.rect.left + i, d.rect.top + i, d.rect.right - i - 1,
                        d.rect.bottom - i - 1};
                // A dash: 6 on, 3 off; a dot: 1 on, 1 off.
                auto on = [&d](int step) {
                    return d.style == PenStyle::kSolid  ? true
                           : d.style == PenStyle::kDash ? step % 9 < 6
                                                        : step % 2 == 0;
                };
                for (int x = r.left; x <= r.right; ++x) {
                    if (on(x - r.left)) {
                        put(x, r.top, d.color);
                        put(x, r.bottom, d.color);
                    }
                }
                for (int y = r.top; y <= r.bottom; ++y) {
                    if (on(y - r.top)) {
                        put(r.left, y, d.color);
                        put(r.right, y, d.color);
                    }
                }
            }
        } else if (d.kind == platform::sim::Drawn::kText && labels) {
            const int width = static_cast<int>(d.text.size()) * 6;
            const int left = d.rect.left + (d.rect.Width() - width) / 2;
            const int top = d.rect.top + (d.rect.Height() - 13) / 2 + 3;
            for (std::size_t i = 0; i < d.text.size(); ++i) {
                const char* rows = Glyph(d.text[i]);
                for (int y = 0; y < 7; ++y) {
                    for (int x = 0; x < 5; ++x) {
                        int px = left + static_cast<int>(i) * 6 + x;
                        int py = top + y;
                        bool inside = px >= d.rect.left && px < d.rect.right && py >= d.rect.top &&
                                      py < d.rect.bottom;
                        if (rows[y * 5 + x] == '#' && inside)
                            put(px, py, d.color);
                    }
                }
            }
        }
    }
    return pixels;
}

TEST_F(SettingsWindow, InHighContrastThePictureTakesOnlyTheThemesColours) {
    m_desktop.highContrast = true;
    // A theme's colours, each one of its own.
    m_desktop.systemColors = {{5, 0x00000001}, {8, 0x00000002}, {13, 0x00000003}, {17, 0x00000004}};
    StorePlacementFile({120, 100, 900, 640});
    ShowProTools(1, {100, 80, 900, 600});
    m_desktop.At(1 * kSecond, platform::sim::Action::kPaint);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_FALSE(m_desktop.drawing.empty());
    for (const platform::sim::Drawn& drawn : m_desktop.drawing) {
        if (drawn.kind == platform::sim::Drawn::kFocus)
            continue;
        EXPECT_TRUE(drawn.color >= 1 && drawn.color <= 4)
            << drawn.kind << " " << drawn.text << " in " << drawn.color;
    }
    // Every pixel of the picture is painted, and in one of the theme's colours.
    const CRect area = Control(IDC_PICTURE).rect;
    std::vector<std::uint32_t> pixels = Rasterize(m_desktop.drawing, area);
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(),
                            [](std::uint32_t c) { return c >= 1 && c <= 4; }));
    // With its labels, each of which reads: its letters are drawn, and in another colour than
    // what most of the picture beneath them has.
    std::vector<std::uint32_t> bare = Rasterize(m_desktop.drawing, area, false);
    std::vector<std::string> labels;
    for (const platform::sim::Drawn& drawn : m_desktop.drawing) {
        if (drawn.kind != platform::sim::Drawn::kText)
            continue;
        SCOPED_TRACE(drawn.text);
        labels.push_back(drawn.text);
        int letters = 0;
        std::map<std::uint32_t, int> beneath;
        for (int y = drawn.rect.top; y < drawn.rect.bottom; ++y) {
            for (int x = drawn.rect.left; x < drawn.rect.right; ++x) {
                std::size_t at = static_cast<std::size_t>(y - area.top) * area.Width() +
                                 static_cast<std::size_t>(x - area.left);
                ++beneath[bare[at]];
                letters += pixels[at] != bare[at] ? 1 : 0;
            }
        }
        EXPECT_GT(letters, 10 * static_cast<int>(drawn.text.size()) / 2);
        auto most =
            std::max_element(beneath.begin(), beneath.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        ASSERT_NE(most, beneath.end());
        EXPECT_NE(most->first, drawn.color);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Primary", "Pro Tools now", "Stored"}));
    if (const char* out = std::getenv("KELVARA_PICTURE_PPM")) {
        // The theme's colours as the black high-contrast theme has them.
        const std::uint32_t shown[] = {0, 0x000000, 0xFFFFFF, 0xFFEB1A, 0x3FF23F}; // 0x00BBGGRR
        std::FILE* file = std::fopen(out, "wb");
        ASSERT_NE(file, nullptr) << out;
        std::fprintf(file, "P6\n%d %d\n255\n", area.Width(), area.Height());
        for (std::uint32_t c : pixels) {
            std::uint32_t rgb = c >= 1 && c <= 4 ? shown[c] : 0xFF00FF;
            unsigned char bytes[3] = {static_cast<unsigned char>(rgb & 0xFF),
                                      static_cast<unsigned char>((rgb >> 8) & 0xFF),
                                      static_cast<unsigned char>((rgb >> 16) & 0xFF)};
            std::fwrite(bytes, 1, 3, file);
        }
        std::fclose(file);
    }
}

// --- export and import
// ------------------------------------------------------------------------------

TEST_F(SettingsWindow, ExportAndImportGoThroughFileDialogsAndReportInAMessage) {
    const char* file = "C:\\Users\\studio\\kelvara.reg";
    m_desktop.SetDword(kSection, "Program Delay", 12);
    // The folder has to exist before a file can be saved in it.
    m_desktop.AddFolder("C:\\Users\\studio");
    m_desktop.fileDialogAnswers.push_back({IDOK, file});
    m_desktop.Click(1 * kSecond, IDC_EXPORT);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.fileDialogs.size(), 1u);
    // The export uses the dialog for saving, while Browse uses the one for opening.
    EXPECT_FALSE(m_desktop.fileDialogs[0].open);
    ASSERT_NE(m_desktop.File(file), nullptr);
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_NE(Boxes()[0].find("Wrote the settings of Kelvara"), std::string::npos) << Boxes()[0];

    // Back in after the delay changed: the window then shows the imported delay. A file that is
    // no registry file is refused first, with nothing applied.
    m_desktop.SetDword(kSection, "Program Delay", 3);
    m_desktop.AddFile("C:\\Users\\studio\\broken.reg", platform::sim::Bytes("not a registry file"));
    // The answers are used in the order given: the broken file goes to the first click on Import
    // and the exported one to the second.
    m_desktop.fileDialogAnswers.push_back({IDOK, "C:\\Users\\studio\\broken.reg"});
    m_desktop.fileDialogAnswers.push_back({IDOK, file});
    m_desktop.Click(3 * kSecond, IDC_IMPORT);
    m_desktop.Click(4 * kSecond, IDC_IMPORT);
    m_desktop.PressKey(5 * kSecond, platform::sim::kVkEscape);
    Run();
    // The list goes on from the first run: one box for the export, one for the refusal and one for
    // the import.
    ASSERT_EQ(m_desktop.messageBoxes.size(), 3u);
    EXPECT_NE(Boxes()[1].find("Not imported: refused"), std::string::npos) << Boxes()[1];
    EXPECT_NE(Boxes()[2].find("Imported"), std::string::npos) << Boxes()[2];
    // The stored 3 was set after the export, so a 12 can only come from the imported file.
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 12u);
    ASSERT_EQ(m_desktop.Dialogs().size(), 2u);
    // The second window is the one that did the import. Its delay box must show the new value
    // without being opened again.
    EXPECT_EQ(m_desktop.Dialogs()[1].Find(IDC_DELAY)->text, "12");
}

// The message boxes' font is proportional: the report gives each value its own "Name: value"
// line, and a refused line is quoted once, as the file has it, with the names a file may hold.
TEST_F(SettingsWindow, TheImportsBoxesGiveOneValueALineAndTheRefusedLineAsWritten) {
    const std::string head = "Windows Registry Editor Version 5.00\r\n\r\n"
                             "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro "
                             "Tools Location]\r\n"
                             "\"Program Folder\"=\"D:\\\\Avid\\\\Pro Tools\\\\\"\r\n"
                             "\"Program Executable\"=\"ProTools.exe\"\r\n"
                             "\"Program Delay\"=dword:0000000c\r\n";
    m_desktop.AddFolder("C:\\Users\\studio");
    m_desktop.AddFile("C:\\Users\\studio\\wrong.reg",
                      platform::sim::Bytes(head + "\"Maximise\"=dword:00000001\r\n"));
    m_desktop.AddFile("C:\\Users\\studio\\good.reg",
                      platform::sim::Bytes(head + "\"Maximize\"=dword:00000001\r\n"));
    m_desktop.fileDialogAnswers.push_back({IDOK, "C:\\Users\\studio\\wrong.reg"});
    m_desktop.fileDialogAnswers.push_back({IDOK, "C:\\Users\\studio\\good.reg"});
    m_desktop.Click(1 * kSecond, IDC_IMPORT);
    m_desktop.Click(2 * kSecond, IDC_IMPORT);
    m_desktop.PressKey(3 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.messageBoxes.size(), 2u);
    EXPECT_EQ(Boxes()[0],
              "Not imported: refused C:\\Users\\studio\\wrong.reg, line 7, "
              "\"Maximise\"=dword:00000001: Kelvara has no value of this name; it takes \"Program "
              "Folder\", \"Program Executable\", \"Program Delay\" and \"Maximize\"; nothing was "
              "applied");
    EXPECT_EQ(Boxes()[1], "Imported C:\\Users\\studio\\good.reg into "
                          "HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                          "Location:\n"
                          "Program Folder: D:\\Avid\\Pro Tools\\\n"
                          "Program Executable: ProTools.exe\n"
                          "Program Delay: 12\n"
                          "Maximize: on");
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 12u);
}

// Import keeps the program rule as Browse does: a hostile file is refused before anything is
// written, and the message quotes its value within bounds (a 60,000-character name once went
// whole into the box).
TEST_F(SettingsWindow, AnImportThatBreaksTheProgramRuleIsRefusedBeforeAnythingIsWritten) {
    const std::string longName(60000, 'a');
    const struct {
        const char* what;
        std::string exe;
        std::string folder;
        const char* reason;
    } rows[] = {
        {"another program", "notepad.exe", "D:\\\\Avid\\\\",
         "Kelvara starts only ProTools.exe or ProToolsLE.exe"},
        {"60,000 characters", longName, "D:\\\\Avid\\\\",
         "Kelvara starts only ProTools.exe or ProToolsLE.exe"},
        {"a path as the name", "..\\\\..\\\\..\\\\windows\\\\notepad.exe", "D:\\\\Avid\\\\",
         "the executable name holds a path"},
        {"an empty name", "", "D:\\\\Avid\\\\", "the executable name is empty"},
        {"a relative folder", "ProTools.exe", "Avid\\\\", "the folder is not a full path"},
    };
    m_desktop.AddFolder("C:\\Users\\studio");
    int at = 1;
    for (const auto& row : rows) {
        std::string file = std::string("C:\\Users\\studio\\") + std::to_string(at) + ".reg";
        m_desktop.AddFile(
            file, platform::sim::Bytes(
                      "Windows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                      "Location]\r\n\"Program Folder\"=\"" +
                      row.folder + "\"\r\n\"Program Executable\"=\"" + row.exe +
                      "\"\r\n\"Program Delay\"=dword:00000003\r\n\"Maximize\"=dword:00000001\r\n"));
        m_desktop.fileDialogAnswers.push_back({IDOK, file});
        m_desktop.Click(at * kSecond, IDC_IMPORT);
        ++at;
    }
    m_desktop.PressKey(at * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.messageBoxes.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        EXPECT_EQ(Boxes()[i].rfind("Not imported: refused C:\\Users\\studio\\", 0), 0u)
            << Boxes()[i];
        EXPECT_NE(Boxes()[i].find(rows[i].reason), std::string::npos) << Boxes()[i];
        EXPECT_NE(Boxes()[i].find("nothing was applied"), std::string::npos) << Boxes()[i];
        EXPECT_LT(Boxes()[i].size(), 600u);
    }
    EXPECT_EQ(m_desktop.registryWrites, 0);
    EXPECT_FALSE(m_desktop.KeyExists(kSection));
}

TEST_F(SettingsWindow, AppNamesTheLauncherInTheCaptionAndTheKey) {
    m_desktop.Type(1 * kSecond, IDC_DELAY, "4");
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkReturn);
    // The name takes the place of Kelvara in the caption and in the key, so a renamed launcher has
    // settings of its own. The check at the end makes sure that Kelvara's were not touched.
    Run({"--app", "Studio"});
    EXPECT_EQ(Dialog().caption, "Studio Settings");
    EXPECT_EQ(
        m_desktop.Dword("Software\\Quorvane Software\\Studio\\Pro Tools Location", "Program Delay"),
        4u);
    EXPECT_FALSE(m_desktop.KeyExists(kSection));
}

// --- the file dialogs: where they open, what they propose, what they say they choose ----------

// Export and Import open in the user's Documents, then in the folder of the file last exported
// or imported in the run; Export proposes a name of the user's own, never the shipped example's.
struct ExchangeDialogCase {
    const char* name;
    std::vector<std::string> words;
    const char* computer;
    const char* fileName; // what Export proposes
    const char* exportTitle;
    const char* importTitle;
};

class ExchangeDialogs : public SettingsWindow,
                        public ::testing::WithParamInterface<ExchangeDialogCase> {};

TEST_P(ExchangeDialogs, OpenInDocumentsThenInTheLastFoldersAndSayWhatIsChosen) {
    const char* documents = "C:\\Users\\Studio\\Documents";
    m_desktop.documents = documents;
    m_desktop.computerName = GetParam().computer;
    m_desktop.AddFolder(documents);
    m_desktop.AddFolder("D:\\Rooms\\Room 7");
    m_desktop.fileDialogAnswers = {
        {IDOK, "D:\\Rooms\\Room 7\\a.reg"}, {IDCANCEL, ""}, {IDCANCEL, ""}};
    m_desktop.Click(1 * kSecond, IDC_EXPORT);
    m_desktop.Click(2 * kSecond, IDC_IMPORT);
    m_desktop.Click(3 * kSecond, IDC_EXPORT);
    m_desktop.PressKey(4 * kSecond, platform::sim::kVkEscape);
    Run(GetParam().words);
    // A new run starts in Documents again.
    m_desktop.Click(m_desktop.Now() + kSecond, IDC_IMPORT);
    m_desktop.PressKey(m_desktop.Now() + 2 * kSecond, platform::sim::kVkEscape);
    Run(GetParam().words);

    const struct {
        bool open;
        const char* folder;
        const char* fileName;
        const char* title;
    } expected[] = {{false, documents, GetParam().fileName, GetParam().exportTitle},
                    {true, "D:\\Rooms\\Room 7", "", GetParam().importTitle},
                    {false, "D:\\Rooms\\Room 7", GetParam().fileName, GetParam().exportTitle},
                    {true, documents, "", GetParam().importTitle}};
    ASSERT_EQ(m_desktop.fileDialogs.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("dialog " + std::to_string(i));
        const platform::sim::FileDialogShown& shown = m_desktop.fileDialogs[i];
        EXPECT_EQ(shown.open, expected[i].open);
        EXPECT_EQ(shown.initialFolder, expected[i].folder);
        EXPECT_EQ(shown.fileName, expected[i].fileName);
        EXPECT_EQ(shown.title, expected[i].title);
        EXPECT_EQ(shown.defaultExt, "reg");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeDialogs,
    ::testing::Values(ExchangeDialogCase{"ThisComputersNameAndTheDate",
                                         {},
                                         "STUDIO-07",
                                         "Kelvara settings STUDIO-07 2026-12-15.reg",
                                         "Export Kelvara's settings",
                                         "Import Kelvara's settings"},
                      ExchangeDialogCase{"NoComputerName",
                                         {},
                                         "",
                                         "Kelvara settings 2026-12-15.reg",
                                         "Export Kelvara's settings",
                                         "Import Kelvara's settings"},
                      ExchangeDialogCase{"RenamedLauncher",
                                         {"--app", "Studio"},
                                         "ROOM12",
                                         "Studio settings ROOM12 2026-12-15.reg",
                                         "Export Studio's settings",
                                         "Import Studio's settings"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder last used that is gone since (a stick pulled out) is no place to open in.
TEST_F(SettingsWindow, ExportOpensInDocumentsWhenTheLastFolderIsGone) {
    m_desktop.AddFolder("C:\\Users\\Studio\\Documents");
    m_desktop.fileDialogAnswers = {{IDOK, "E:\\Stick\\a.reg"}, {IDCANCEL, ""}};
    m_desktop.Click(1 * kSecond, IDC_EXPORT);
    m_desktop.Click(3 * kSecond, IDC_EXPORT);
    m_desktop.PressKey(4 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.fileDialogs.size(), 2u);
    EXPECT_EQ(m_desktop.fileDialogs[1].initialFolder, "C:\\Users\\Studio\\Documents");
}

// Browse opens in the stored program's folder while it is there, else where Pro Tools installs.
struct BrowseFolderCase {
    const char* name;
    const char* storedFolder; // nullptr: none stored (the default folder)
    std::vector<const char*> folders;
    bool defaultProgramThere;
    const char* expected;
};

class BrowseFolder : public SettingsWindow,
                     public ::testing::WithParamInterface<BrowseFolderCase> {};

TEST_P(BrowseFolder, IsTheProgramsOwnElseProToolsInstallFolder) {
    if (!GetParam().defaultProgramThere)
        m_desktop.RemoveFile(kProTools);
    for (const char* folder : GetParam().folders)
        m_desktop.AddFolder(folder);
    if (GetParam().storedFolder)
        m_desktop.SetString(kSection, "Program Folder", GetParam().storedFolder);
    m_desktop.Click(1 * kSecond, IDC_BROWSE);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.fileDialogs.size(), 1u);
    const platform::sim::FileDialogShown& shown = m_desktop.fileDialogs[0];
    EXPECT_TRUE(shown.open);
    EXPECT_EQ(shown.initialFolder, GetParam().expected);
    EXPECT_EQ(shown.title, "Choose the Pro Tools program");
    EXPECT_EQ(shown.fileName, "ProTools.exe");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrowseFolder,
    ::testing::Values(
        BrowseFolderCase{
            "TheDefaultFolder", nullptr, {}, true, "C:\\Program Files\\Digidesign\\Pro Tools"},
        BrowseFolderCase{"AStoredFolder",
                         "D:\\Audio\\Pro Tools\\",
                         {"D:\\Audio\\Pro Tools"},
                         true,
                         "D:\\Audio\\Pro Tools"},
        BrowseFolderCase{"AStoredFolderGoneAvidThere",
                         "D:\\Gone\\",
                         {"C:\\Program Files\\Avid\\Pro Tools"},
                         true,
                         "C:\\Program Files\\Avid\\Pro Tools"},
        BrowseFolderCase{"AStoredFolderGoneDigidesignThere",
                         "D:\\Gone\\",
                         {},
                         true,
                         "C:\\Program Files\\Digidesign\\Pro Tools"},
        BrowseFolderCase{
            "NothingThere", "D:\\Gone\\", {"C:\\Program Files"}, false, "C:\\Program Files"},
        BrowseFolderCase{
            "ARelativeStoredFolder", "Pro Tools\\", {"Pro Tools"}, false, "C:\\Program Files"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- one window per launcher's settings ------------------------------------------------------

constexpr const char kSettingsLock[] = "Local\\Kelvara.Settings.kelvara";
constexpr const char kSettingsMark[] = "Kelvara.Settings.kelvara";

class OneWindow : public SettingsWindow {
protected:
    // Kelvara Settings runs already in the session, its window minimised.
    HWND OpenWindowElsewhere() {
        m_desktop.heldLocks.insert(kSettingsLock);
        HWND window = m_desktop.AddWindow("#32770", 0, platform::sim::kNever, "Kelvara Settings");
        m_desktop.Window(window)->mark = kSettingsMark;
        m_desktop.Window(window)->current.showCmd = 2; // SW_SHOWMINIMIZED
        return window;
    }
};

struct SecondStartCase {
    const char* name;
    std::vector<std::string> words;
};

class SecondSettingsStart : public OneWindow,
                            public ::testing::WithParamInterface<SecondStartCase> {};

TEST_P(SecondSettingsStart, BringsTheOpenWindowBackAndEnds) {
    HWND first = OpenWindowElsewhere();
    Run(GetParam().words);
    EXPECT_EQ(m_exitCode, 0);
    EXPECT_EQ(m_desktop.broughtToFront, std::vector<HWND>{first});
    EXPECT_EQ(m_desktop.Window(first)->current.showCmd, 9u) << "restored";
    EXPECT_TRUE(m_desktop.Dialogs().empty()) << "a second window opened";
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    EXPECT_EQ(m_desktop.registryWrites, 0);
    EXPECT_EQ(m_desktop.heldLocks, std::set<std::string>{kSettingsLock}) << "the first keeps it";
}

INSTANTIATE_TEST_SUITE_P(Starts, SecondSettingsStart,
                         ::testing::Values(SecondStartCase{"Plain", {}},
                                           SecondStartCase{"SameLauncherOtherCase",
                                                           {"--app", "KELVARA"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the window is open it carries its mark and holds its lock; both go as it closes.
TEST_F(OneWindow, TheWindowIsMarkedAndHoldsTheLockWhileItIsOpen) {
    std::string markWhileOpen;
    std::set<std::string> locksWhileOpen;
    m_desktop.Elsewhere(1 * kSecond, [&] {
        markWhileOpen = Dialog().mark;
        locksWhileOpen = m_desktop.heldLocks;
    });
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(markWhileOpen, kSettingsMark);
    EXPECT_EQ(locksWhileOpen, std::set<std::string>{kSettingsLock});
    EXPECT_EQ(Dialog().mark, "");
    EXPECT_TRUE(m_desktop.heldLocks.empty());
}

// Another launcher's settings are another window; the elevated step, which the open window
// starts, is never stopped by its lock.
TEST_F(OneWindow, AnotherLaunchersSettingsAndThePlacementStepAreNotHeldBack) {
    OpenWindowElsewhere();
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run({"--app", "Studio"});
    EXPECT_EQ(Dialog().caption, "Studio Settings");
    EXPECT_TRUE(m_desktop.broughtToFront.empty());
    EXPECT_EQ(m_desktop.lockRequests, std::vector<std::string>{"Local\\Kelvara.Settings.studio"});

    PlacementSet set;
    set.part = DesktopPart::kDesktops;
    set.placements.resize(1);
    set.placements[0].record = {44, 0, 1, -1, -1, -1, -1, 120, 100, 900, 640};
    set.placements[0].desktop.count = 1;
    set.placements[0].desktop.monitors[0] = m_desktop.monitors[0];
    set.latest = set.placements[0].record;
    Run({placement_step::kSwitch,
         placement_step::EncodeSetArgument(WritePlacementSet(set)).GetString()});
    EXPECT_EQ(m_exitCode, 0);
    EXPECT_NE(m_desktop.File(kPlacementFile), nullptr) << "the step did not write";
    EXPECT_TRUE(m_desktop.broughtToFront.empty());
}

// --- message box titles --------------------------------------------------------------------

// Titled as the window is, with the space, and with the renamed launcher's name where the
// window has it; a wrong command line, before any window, by the program's own name.
TEST_F(SettingsWindow, MessageBoxesAreTitledAsTheWindowIs) {
    m_desktop.AddFolder("C:\\Users\\Studio\\Documents");
    m_desktop.fileDialogAnswers = {{IDOK, "C:\\Users\\Studio\\Documents\\a.reg"},
                                   {IDOK, "C:\\Users\\Studio\\Documents\\b.reg"}};
    m_desktop.Click(1 * kSecond, IDC_EXPORT);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    m_desktop.Click(m_desktop.Now() + kSecond, IDC_EXPORT);
    m_desktop.PressKey(m_desktop.Now() + 2 * kSecond, platform::sim::kVkEscape);
    Run({"--app", "Studio"});
    Run({"show"});
    ASSERT_EQ(m_desktop.messageBoxes.size(), 3u);
    EXPECT_EQ(m_desktop.messageBoxes[0].caption, "Kelvara Settings");
    EXPECT_EQ(m_desktop.messageBoxes[0].caption, m_desktop.Dialogs()[0].caption);
    EXPECT_EQ(m_desktop.messageBoxes[1].caption, "Studio Settings");
    EXPECT_EQ(m_desktop.messageBoxes[2].caption, "Kelvara Settings");
}

// --- the start at sign-in
// ------------------------------------------------------------------------------

enum class Close { kOk, kApplyThenEscape, kCancel };

struct AutostartCase {
    const char* name;
    const char* app;       // --app, or null
    const char* runBefore; // this user's Run value before, or null
    // 0 leaves the box alone, 1 changes it, and 2 changes it and puts it back, which must count as
    // no change.
    int clicks;            // on the box
    Close close;
    const char* runAfter; // null: no value (and, with runBefore null, no Run key at all)
    bool checkedAtStart;  // the box as the window opened
    const char* boxText;  // as the window shows it
};

class Autostart : public SettingsWindow, public ::testing::WithParamInterface<AutostartCase> {};

TEST_P(Autostart, TheBoxWritesOrRemovesTheRunValueOnlyWhenChanged) {
    const AutostartCase& c = GetParam();
    const std::string app = c.app ? c.app : "Kelvara";
    m_desktop.AddFile("C:\\Program Files\\Kelvara\\" + app + ".exe", platform::sim::Bytes("MZ"));
    if (c.runBefore)
        m_desktop.SetString(kRunKey, app, c.runBefore);
    for (int i = 0; i < c.clicks; ++i)
        m_desktop.Click((1 + i) * kSecond, IDC_AUTOSTART);
    if (c.close == Close::kOk) {
        m_desktop.Click(5 * kSecond, IDOK);
    } else if (c.close == Close::kApplyThenEscape) {
        m_desktop.Click(5 * kSecond, IDC_APPLY);
        m_desktop.PressKey(6 * kSecond, platform::sim::kVkEscape);
    } else {
        m_desktop.Click(5 * kSecond, IDCANCEL);
    }
    if (c.app)
        Run({"--app", c.app});
    else
        Run();
    // Each click turned the box over; what it showed at the start follows from its end.
    EXPECT_EQ(Control(IDC_AUTOSTART).checked != (c.clicks % 2 == 1), c.checkedAtStart);
    EXPECT_EQ(Text(IDC_AUTOSTART), c.boxText);
    EXPECT_TRUE(m_desktop.messageBoxes.empty()) << Boxes().front();
    EXPECT_EQ(m_desktop.String(kRunKey, app).value_or("<absent>"),
              c.runAfter ? c.runAfter : "<absent>");
    if (!c.runAfter && !c.runBefore) {
        EXPECT_FALSE(m_desktop.KeyExists(kRunKey));
    }
    // No word of the machine, which starts nothing here.
    EXPECT_EQ(Text(IDC_AUTOSTART_NOTE).find("machine"), std::string::npos);
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software")); // no other value written
}

// In another folder than the launcher under test. The box still opens ticked, so it goes by the
// presence of the value, and an unchanged box must not correct the path.
constexpr const char kOldRun[] = "\"C:\\Old\\Kelvara.exe\"";

// The value written is the full path in quotes, which it needs because of the space in "Program
// Files". A start that was on is turned off by removing the value, not by emptying it.
INSTANTIATE_TEST_SUITE_P(
    Table, Autostart,
    ::testing::Values(AutostartCase{"off, ticked, OK", nullptr, nullptr, 1, Close::kOk,
                                    "\"C:\\Program Files\\Kelvara\\Kelvara.exe\"", false,
                                    "&Start Kelvara when I sign in"},
                      AutostartCase{"off, ticked, Apply", nullptr, nullptr, 1,
                                    Close::kApplyThenEscape,
                                    "\"C:\\Program Files\\Kelvara\\Kelvara.exe\"", false,
                                    "&Start Kelvara when I sign in"},
                      AutostartCase{"renamed launcher", "Studio", nullptr, 1, Close::kOk,
                                    "\"C:\\Program Files\\Kelvara\\Studio.exe\"", false,
                                    "&Start Studio when I sign in"},
                      AutostartCase{"on, unticked, OK", nullptr, kOldRun, 1, Close::kOk, nullptr,
                                    true, "&Start Kelvara when I sign in"},
                      AutostartCase{"on, unchanged: the old value stays as it was", nullptr,
                                    kOldRun, 0, Close::kOk, kOldRun, true,
                                    "&Start Kelvara when I sign in"},
                      AutostartCase{"off, ticked and unticked: no key made", nullptr, nullptr, 2,
                                    Close::kOk, nullptr, false, "&Start Kelvara when I sign in"},
                      AutostartCase{"off, ticked, Cancel", nullptr, nullptr, 1, Close::kCancel,
                                    nullptr, false, "&Start Kelvara when I sign in"},
                      AutostartCase{"on, unticked, Cancel", nullptr, kOldRun, 1, Close::kCancel,
                                    kOldRun, true, "&Start Kelvara when I sign in"}),
    [](const ::testing::TestParamInfo<AutostartCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

TEST_F(SettingsWindow, AutostartSaysWhenTheMachineStartsTheLauncherForEveryUser) {
    m_desktop.AddFile(kLauncher, platform::sim::Bytes("MZ"));
    m_desktop.SetMachineString(kRunKey, "Kelvara", "\"C:\\Program Files\\Kelvara\\Kelvara.exe\"");
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_FALSE(Control(IDC_AUTOSTART).checked); // this user's own value is not there
    EXPECT_EQ(Text(IDC_AUTOSTART_NOTE),
              "This machine also starts Kelvara for every user (HKEY_LOCAL_MACHINE Run key); only "
              "an administrator can change that.");
}

// Each Run value as the window shows it. This user's value keeps the box ticked, with a line
// that says what it names when that is not the launcher beside; unticking it and OK removes it
// and nothing else. The machine's value is only told of, with who can remove it.
class AutostartRunValue : public SettingsWindow,
                          public ::testing::WithParamInterface<testsupport::RunValueRow> {};

TEST_P(AutostartRunValue, TheWindowTellsWhatItStartsAndUntickingRemovesThisUsersValue) {
    using testsupport::RunHive;
    const testsupport::RunValueRow& row = GetParam();
    for (const std::string& file : row.files)
        m_desktop.AddFile(file, platform::sim::Bytes("MZ"));
    const char* key =
        row.hive == RunHive::kMachine32 ? testsupport::kRunValuesKey32 : testsupport::kRunValuesKey;
    if (row.hive == RunHive::kUser && row.value)
        m_desktop.SetString(key, "Kelvara", *row.value);
    else if (row.hive == RunHive::kUser)
        m_desktop.SetDword(key, "Kelvara", 1);
    else
        m_desktop.SetMachineString(key, "Kelvara", *row.value);
    // As the window opens, closed with nothing changed.
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_EQ(Control(IDC_AUTOSTART).checked, row.ticked);
    const std::string note = row.windowNote + row.windowMachine; // one of them at most
    EXPECT_EQ(Text(IDC_AUTOSTART_NOTE), note);
    // An empty line is left out of the window, a line with something to say is shown.
    EXPECT_EQ(Control(IDC_AUTOSTART_NOTE).visible, !note.empty());

    // Unticked where it is ticked, then OK: the window reads the registry again as it applies.
    if (row.ticked)
        m_desktop.Click(2 * kSecond, IDC_AUTOSTART);
    m_desktop.Click(3 * kSecond, IDOK);
    Run();
    ASSERT_EQ(m_desktop.Dialogs().size(), 2u);
    const platform::sim::DialogRecord& after = m_desktop.Dialogs()[1];
    EXPECT_TRUE(m_desktop.messageBoxes.empty()) << Boxes().front();
    EXPECT_EQ(after.result, IDOK);
    EXPECT_FALSE(after.Find(IDC_AUTOSTART)->checked);
    EXPECT_EQ(after.Find(IDC_AUTOSTART_NOTE)->text, row.windowMachine); // never removed here
    EXPECT_EQ(m_desktop.Value(kRunKey, "Kelvara"), std::nullopt);
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software")); // no other value written
}

INSTANTIATE_TEST_SUITE_P(Table, AutostartRunValue, ::testing::ValuesIn(testsupport::RunValueRows()),
                         [](const ::testing::TestParamInfo<testsupport::RunValueRow>& info) {
                             return testsupport::CaseName(info.index, info.param.name);
                         });

TEST_F(SettingsWindow, AutostartTellsThisUsersValueThenTheMachinesInOneLine) {
    const std::string launcher = std::string("\"") + kLauncher + "\"";
    const std::string gone = "This user's sign-in start names " + std::string(kLauncher) +
                             ", which is not there; untick to remove it.";
    const struct {
        const char* name;
        bool launcherThere;
        std::string user;
        std::string machine;
        std::string note;
    } cases[] = {
        {"the user's gone, the machine's there", true, "\"D:\\Gone\\Kelvara.exe\"", launcher,
         "This user's sign-in start names D:\\Gone\\Kelvara.exe, which is not there; untick to "
         "remove it. This machine also starts Kelvara for every user (HKEY_LOCAL_MACHINE Run "
         "key); only an administrator can change that."},
        // As an uninstall by another user leaves them: the same program, named once.
        {"both gone, the same program", false, launcher, launcher,
         gone + " The machine's sign-in start for every user names it too; only an "
                "administrator can remove it (uninstall, or reg delete)."},
        {"both gone, two programs", false, launcher, "\"D:\\Gone\\Kelvara.exe\"",
         gone + " The machine's sign-in start for every user names D:\\Gone\\Kelvara.exe, "
                "which is not there; only an administrator can remove it (uninstall, or reg "
                "delete)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_desktop.Root().subkeys["software"].subkeys.clear();
        m_desktop.MachineRoot().subkeys["software"].subkeys.clear();
        if (c.launcherThere)
            m_desktop.AddFile(kLauncher, platform::sim::Bytes("MZ"));
        else
            m_desktop.RemoveFile(kLauncher);
        m_desktop.SetString(kRunKey, "Kelvara", c.user);
        m_desktop.SetMachineString(kRunKey, "Kelvara", c.machine);
        m_desktop.PressKey(m_desktop.Now() + kSecond, platform::sim::kVkEscape);
        Run();
        const platform::sim::DialogRecord& shown = m_desktop.Dialogs().back();
        EXPECT_TRUE(shown.Find(IDC_AUTOSTART)->checked);
        EXPECT_EQ(shown.Find(IDC_AUTOSTART_NOTE)->text, c.note);
    }
}

TEST_F(SettingsWindow, AutostartIsRefusedWithNothingStoredWhenNoLauncherStandsBesideIt) {
    m_desktop.Type(1 * kSecond, IDC_DELAY, "5");
    m_desktop.Click(2 * kSecond, IDC_AUTOSTART);
    // The launcher is missing here, so OK refuses the tick and the window stays open. It takes the
    // Escape at 4 s to close it.
    m_desktop.Click(3 * kSecond, IDOK);
    m_desktop.PressKey(4 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_NE(Boxes()[0].find(std::string(kLauncher) + " does not exist"), std::string::npos)
        << Boxes()[0];
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_FALSE(m_desktop.KeyExists(kRunKey));
    // The delay of 5 is valid on its own. It is held back because the change is stored as a whole
    // or not at all.
    EXPECT_FALSE(m_desktop.KeyExists(kSection)); // the delay waits for the whole change
}

// --- the administrator's policy
// --------------------------------------------------------------------------

struct PolicyCase {
    const char* name;
    const char* value; // the policy's value name
    // Chooses between the next two fields: true stores the number, false the text.
    bool number;
    std::uint32_t dword;
    const char* text;
    // The folder and the executable each lock both the path and Browse, since one without the
    // other cannot be chosen there. The delay locks its box and its up-down.
    std::vector<int> disabled; // every other field control stays enabled
    int shownIn;               // the control that shows the policy's value
    const char* shown;
};

class Policy : public SettingsWindow, public ::testing::WithParamInterface<PolicyCase> {};

// One policy value is set, and the user then tries to change everything. The locked field must
// keep both its shown value and what the user has stored, while the others take the change.
TEST_P(Policy, AFieldThePolicySetsShowsItsValueDisabledAndIsNeverWritten) {
    const PolicyCase& c = GetParam();
    // LE alone stands in this folder. The case with the folder set by policy therefore shows the
    // path to LE, though the user's stored name is ProTools.exe.
    m_desktop.AddFile("D:\\PT\\ProToolsLE.exe", platform::sim::Bytes("MZ"));
    if (c.number)
        m_desktop.SetMachineDword(kPolicyKey, c.value, c.dword);
    else
        m_desktop.SetMachineString(kPolicyKey, c.value, c.text);
    // The user's own values, which the policy stands above.
    m_desktop.SetString(kSection, "Program Folder", testsupport::kDefaultFolder);
    // Stored values that differ from what the script enters, so a write in the wrong place is seen
    // as well as a missing one.
    m_desktop.SetString(kSection, "Program Executable", "ProTools.exe");
    m_desktop.SetDword(kSection, "Program Delay", 0);
    m_desktop.SetDword(kSection, "Maximize", 0);
    // Whatever a user can still reach: the delay, Maximize, a Browse.
    m_desktop.Type(1 * kSecond, IDC_DELAY, "9");
    m_desktop.Click(2 * kSecond, IDC_MAXIMIZE);
    // If Browse is disabled, the click at 3 s opens no dialog and this answer is left unused.
    m_desktop.fileDialogAnswers.push_back({IDOK, kProToolsLe});
    m_desktop.AddFile(kProToolsLe, platform::sim::Bytes("MZ"));
    m_desktop.Click(3 * kSecond, IDC_BROWSE);
    m_desktop.Click(4 * kSecond, IDOK);
    Run();
    EXPECT_EQ(Dialog().result, IDOK);
    EXPECT_TRUE(m_desktop.messageBoxes.empty()) << Boxes().front();
    for (int id : {IDC_PROGRAM_PATH, IDC_BROWSE, IDC_DELAY, IDC_DELAY_SPIN, IDC_MAXIMIZE}) {
        // Controls that are not on the case's list must be enabled, so a policy that locks too
        // much fails too.
        bool disabled = std::find(c.disabled.begin(), c.disabled.end(), id) != c.disabled.end();
        EXPECT_EQ(Control(id).enabled, !disabled) << "control " << id;
    }
    // A check box shows its state by its tick; its text is always the label.
    if (c.shownIn == IDC_MAXIMIZE)
        EXPECT_TRUE(Control(IDC_MAXIMIZE).checked);
    else
        EXPECT_EQ(Text(c.shownIn), c.shown);
    EXPECT_EQ(Text(IDC_POLICY),
              std::string("Set by your administrator for every user of this machine, so they "
                          "cannot be changed here: ") +
                  c.value +
                  " (HKEY_LOCAL_MACHINE\\Software\\Policies\\Quorvane Software\\Kelvara\\Pro "
                  "Tools Location).");
    // The user's value under the policy is as it was; the others took what the user did.
    const std::string name = c.value;
    // Either of the two values fixes the whole location, so with either of them the user's stored
    // program stays as it was.
    const bool location = name == "Program Folder" || name == "Program Executable";
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), name == "Program Delay" ? 0u : 9u);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), name == "Maximize" ? 0u : 1u);
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"),
              location ? "ProTools.exe" : "ProToolsLE.exe");
    EXPECT_FALSE(
        m_desktop.KeyExists("Software\\Policies")); // the user's hive gets no policy key either
}

// With the executable set by policy, the folder is still the user's default one, so the path shown
// joins the two: that folder and ProToolsLE.exe.
INSTANTIATE_TEST_SUITE_P(
    Table, Policy,
    ::testing::Values(
        PolicyCase{"Program Folder",
                   "Program Folder",
                   false,
                   0,
                   "D:\\PT\\",
                   {IDC_PROGRAM_PATH, IDC_BROWSE},
                   IDC_PROGRAM_PATH,
                   "D:\\PT\\ProToolsLE.exe"},
        PolicyCase{"Program Executable",
                   "Program Executable",
                   false,
                   0,
                   "ProToolsLE.exe",
                   {IDC_PROGRAM_PATH, IDC_BROWSE},
                   IDC_PROGRAM_PATH,
                   "C:\\Program Files\\Digidesign\\Pro Tools\\ProToolsLE.exe"},
        PolicyCase{"Program Delay",
                   "Program Delay",
                   true,
                   7,
                   nullptr,
                   {IDC_DELAY, IDC_DELAY_SPIN},
                   IDC_DELAY,
                   "7"},
        PolicyCase{"Maximize", "Maximize", true, 1, nullptr, {IDC_MAXIMIZE}, IDC_MAXIMIZE, ""}),
    [](const ::testing::TestParamInfo<PolicyCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

TEST_F(SettingsWindow, WithTheDelaySetByPolicyTheFocusStartsInTheFirstFieldTheUserMayChange) {
    // The keyboard normally starts in the delay box, which this disables. A focus left there would
    // lose the first key, and Escape is exactly that key here.
    m_desktop.SetMachineDword(kPolicyKey, "Program Delay", 7);
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    Run();
    EXPECT_FALSE(Control(IDC_DELAY).enabled);
    EXPECT_EQ(Dialog().focusedId, IDC_AUTOSTART);
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_EQ(m_desktop.keysLost, 0);
}

// The text "7" in place of a number sets nothing: the box stays enabled, no policy line appears,
// and the user's own 4 is stored.
TEST_F(SettingsWindow, APolicyValueOfTheWrongTypeIsNoPolicy) {
    m_desktop.SetMachineString(kPolicyKey, "Program Delay", "7");
    m_desktop.Type(1 * kSecond, IDC_DELAY, "4");
    m_desktop.Click(2 * kSecond, IDOK);
    Run();
    EXPECT_TRUE(Control(IDC_DELAY).enabled);
    EXPECT_EQ(Text(IDC_POLICY), "");
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 4u);
}

// --- the last start
// -------------------------------------------------------------------------------

TEST_F(SettingsWindow, TheLastStartLineSummarisesTheLogsLastRunOrSaysThereIsNone) {
    const char* logPath = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log";
    // One complete run as the launcher logs it. The line expected from it takes the 41 s from the
    // window entry and 3.0 s from the difference between the total of 44.0 and those 41.0.
    const std::string run =
        testsupport::LogEntry("09:14:03.120", 4242, testsupport::kStartEntry) +
        testsupport::LogEntry("09:14:03.200", 4242, testsupport::kStartedEntry) +
        testsupport::LogEntry("09:14:44.120", 4242, "window: found after 41.0 s") +
        testsupport::LogEntry("09:14:47.100", 4242, "placement: applied 120,100-900,640") +
        testsupport::LogEntry("09:14:47.120", 4242, "exit: handed over; total 44.0 s");
    const struct {
        const char* name;
        // An empty text makes an empty file, a different case from no file. Both must give the
        // same sentence.
        const char* log; // null: no file
        const char* line;
    } cases[] = {
        {"no log", nullptr,
         "No start of Kelvara is recorded yet: each start is written to "
         "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log."},
        {"an empty log", "",
         "No start of Kelvara is recorded yet: each start is written to "
         "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log."},
        {"a handed-over run", run.c_str(),
         "Last start: 2026-12-15 09:14:03: Pro Tools up after 41 s, placed at "
         "120,100-900,640, Kelvara ended 3.0 s later"},
    };
    for (const auto& c : cases) {
        // Clears away what the case before left, so the first case really has no file.
        m_desktop.RemoveFile(logPath);
        if (c.log)
            m_desktop.AddFile(logPath, platform::sim::Bytes(c.log));
        m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
        Run();
        // The runs add up, so the newest window is the last one in the list.
        EXPECT_EQ(m_desktop.Dialogs().back().Find(IDC_LAST_START)->text, c.line) << c.name;
    }
    // The log has been closed after each reading; an open one could get in the way of the launcher
    // writing to it.
    EXPECT_EQ(m_desktop.openFiles, 0);
}

// --- the placements kept, one for each desktop
// ---------------------------------------------------------------------------

class SettingsPlacements : public SettingsWindow {
protected:
    SettingsPlacements() { ElevatedStepRuns(); }

    // Pro Tools placed at rect on a desktop of these monitors, and Capture pressed.
    void CaptureOn(std::vector<MonitorArea> monitors, CRect rect) {
        m_desktop.monitors = std::move(monitors);
        if (!m_proTools)
            m_proTools = ShowProTools(1, rect); // then moved, as a user moves it
        platform::sim::ForeignWindow* window = m_desktop.Window(m_proTools);
        window->current =
            PlacementRecord{44, 0, 1, -1, -1, -1, -1, rect.left, rect.top, rect.right, rect.bottom};
        m_desktop.Click(m_desktop.Now() + kSecond, IDC_CAPTURE);
        m_desktop.PressKey(m_desktop.Now() + 2 * kSecond, platform::sim::kVkEscape);
        m_desktop.messageBoxes.clear();
        Run();
    }

    PlacementSet Stored() {
        PlacementSet set;
        const auto* file = m_desktop.File(kPlacementFile);
        EXPECT_NE(file, nullptr);
        if (file) {
            EXPECT_TRUE(ReadPlacementSet(file->bytes.data(), file->bytes.size(), &set));
        }
        return set;
    }

    // The window of the last run.
    platform::sim::DialogRecord& LastDialog() { return m_desktop.Dialogs().back(); }
    const platform::sim::Control& LastControl(int id) { return *LastDialog().Find(id); }

    HWND m_proTools = nullptr;
    const std::vector<MonitorArea> m_one{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
    const std::vector<MonitorArea> m_two{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
                                         {{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, false}};
};

TEST_F(SettingsPlacements, CaptureOnTwoDesktopsKeepsTwoAndListsThem) {
    CaptureOn(m_two, {2000, 100, 3000, 900});
    CaptureOn(m_one, {100, 80, 900, 600});
    ASSERT_EQ(Stored().placements.size(), 2u);
    EXPECT_NE(Boxes()[0].find("Wrote C:\\ProToolsScrn.grb ("), std::string::npos) << Boxes()[0];
    // Open again on the two monitors: that placement's row is chosen and marked.
    m_desktop.monitors = m_two;
    m_desktop.PressKey(m_desktop.Now() + kSecond, platform::sim::kVkEscape);
    Run();
    const platform::sim::Control& list = LastControl(IDC_PLACEMENTS);
    EXPECT_EQ(list.items, (std::vector<std::string>{"1: 1 monitor, 1920x1080",
                                                    "2: 2 monitors, 1920x1080 and 1280x1024 "
                                                    "(this desktop)"}));
    EXPECT_EQ(list.selection, 1);
    EXPECT_TRUE(list.visible);
    EXPECT_TRUE(LastControl(IDC_REMOVE_PLACEMENT).visible);
    EXPECT_TRUE(LastControl(IDC_REMOVE_PLACEMENT).enabled);
    // Captured again on the same two monitors: it replaces its own placement and says so.
    CaptureOn(m_two, {2100, 100, 3100, 900});
    ASSERT_EQ(Stored().placements.size(), 2u);
    EXPECT_EQ(Stored().latest.left, 2100);
    ASSERT_FALSE(m_desktop.messageBoxes.empty());
    EXPECT_NE(Boxes()[0].find("It replaces the placement captured on this desktop before."),
              std::string::npos)
        << Boxes()[0];
}

TEST_F(SettingsPlacements, RemoveTakesTheChosenOneOutThroughTheStep) {
    CaptureOn(m_two, {2000, 100, 3000, 900});
    CaptureOn(m_one, {100, 80, 900, 600});
    const std::size_t stepsBefore = m_desktop.elevatedCalls.size();
    // The older one, captured on the two monitors, chosen and removed.
    m_desktop.SelectRow(m_desktop.Now() + kSecond, IDC_PLACEMENTS, 1);
    m_desktop.Click(m_desktop.Now() + 2 * kSecond, IDC_REMOVE_PLACEMENT);
    m_desktop.PressKey(m_desktop.Now() + 3 * kSecond, platform::sim::kVkEscape);
    m_desktop.messageBoxes.clear();
    Run();
    EXPECT_EQ(m_desktop.elevatedCalls.size(), stepsBefore + 1) << "not through the step";
    PlacementSet set = Stored();
    ASSERT_EQ(set.placements.size(), 1u);
    EXPECT_EQ(set.placements[0].desktop.count, 1);
    EXPECT_EQ(set.latest.left, 100);
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(Boxes()[0].rfind("Removed placement 2, captured on 2 monitors, 1920x1080 and "
                               "1280x1024, on the second: normal rectangle (2000,100)-(3000,900)",
                               0),
              0u)
        << Boxes()[0];
    // The one left cannot be removed (a file keeps one), and the row is taken out.
    EXPECT_EQ(LastControl(IDC_PLACEMENTS).items,
              std::vector<std::string>{"1: 1 monitor, 1920x1080 (this desktop)"});
    EXPECT_FALSE(LastControl(IDC_REMOVE_PLACEMENT).enabled);
    for (int id : {IDC_PLACEMENTS_LABEL, IDC_PLACEMENTS, IDC_REMOVE_PLACEMENT})
        EXPECT_FALSE(LastControl(id).visible) << id;
}

// The row under the placement line takes its space only while it is shown: the Hand-over box
// ends the template's space below the row, or, without it, below the line or Capture. The
// template's places at 100%, in pixels.
TEST_F(SettingsPlacements, TheRowTakesItsSpaceOnlyWhileShown) {
    const CRect group{10, 178, 439, 484};
    const CRect line{21, 406, 339, 448};
    const CRect capture{345, 409, 429, 432};
    const CRect label{21, 458, 66, 471};
    const CRect list{69, 455, 339, 475};
    const CRect remove{345, 453, 429, 476};
    m_desktop.templates[IDD_SETTINGS].controls.push_back(
        {IDC_GROUP_HAND_OVER, ControlKind::kStatic, "Hand-over", false, group});
    const std::pair<int, CRect> places[] = {{IDC_PLACEMENT_STATE, line},
                                            {IDC_CAPTURE, capture},
                                            {IDC_PLACEMENTS_LABEL, label},
                                            {IDC_PLACEMENTS, list},
                                            {IDC_REMOVE_PLACEMENT, remove}};
    for (platform::sim::ControlTemplate& control : m_desktop.templates[IDD_SETTINGS].controls) {
        for (const auto& place : places) {
            if (control.id == place.first)
                control.rect = place.second;
        }
    }
    CaptureOn(m_two, {2000, 100, 3000, 900});
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "two placements" : "one placement");
        if (shown)
            CaptureOn(m_one, {100, 80, 900, 600});
        m_desktop.PressKey(m_desktop.Now() + kSecond, platform::sim::kVkEscape);
        Run();
        const std::string text = LastControl(IDC_PLACEMENT_STATE).text;
        const int lines = (static_cast<int>(text.size()) * 6 + line.Width() - 1) / line.Width();
        const int textBottom =
            LastControl(IDC_PLACEMENT_STATE).rect.top + std::min(line.Height(), lines * 13);
        const int content = std::max(textBottom, LastControl(IDC_CAPTURE).rect.bottom);
        const CRect shownGroup = LastControl(IDC_GROUP_HAND_OVER).rect;
        EXPECT_EQ(LastControl(IDC_PLACEMENTS).visible, shown);
        if (shown) {
            // Below the line as in the template, and the box's edge below it as there.
            EXPECT_EQ(LastControl(IDC_PLACEMENTS).rect.top - content, list.top - line.bottom)
                << text;
            EXPECT_EQ(shownGroup.bottom - LastControl(IDC_REMOVE_PLACEMENT).rect.bottom,
                      group.bottom - remove.bottom);
        } else {
            EXPECT_EQ(shownGroup.bottom - content, group.bottom - remove.bottom) << text;
        }
    }
}

TEST_F(SettingsPlacements, WithoutTwoPlacementsTheRowIsTakenOutAndRemovesNothing) {
    const struct {
        const char* what;
        std::function<void()> arrange;
    } rows[] = {
        {"no file", [] {}},
        {"a record alone",
         [this] {
             StorePlacementFile({100, 80, 900, 600});
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        m_desktop.RemoveFile(kPlacementFile);
        row.arrange();
        m_desktop.Click(m_desktop.Now() + kSecond, IDC_REMOVE_PLACEMENT);
        m_desktop.PressKey(m_desktop.Now() + 2 * kSecond, platform::sim::kVkEscape);
        Run();
        EXPECT_TRUE(LastControl(IDC_PLACEMENTS).items.empty());
        EXPECT_FALSE(LastControl(IDC_REMOVE_PLACEMENT).enabled);
        for (int id : {IDC_PLACEMENTS_LABEL, IDC_PLACEMENTS, IDC_REMOVE_PLACEMENT})
            EXPECT_FALSE(LastControl(id).visible) << id;
        EXPECT_TRUE(m_desktop.elevatedCalls.empty());
    }
}

// --- the command line
// --------------------------------------------------------------------------------

TEST_F(SettingsWindow, TheStepSwitchWritesThePlacementWithoutAWindowOrASetting) {
    // The record as the waiting side passes it, taken from a capture.
    ElevatedStepRuns();
    // The first run is there to obtain a genuine command line: the simulated desktop records what
    // the waiting program passes to its elevated copy.
    ShowProTools(1, {120, 100, 900, 640});
    m_desktop.Click(1 * kSecond, IDC_CAPTURE);
    m_desktop.PressKey(2 * kSecond, platform::sim::kVkEscape);
    Run();
    ASSERT_EQ(m_desktop.elevatedCalls.size(), 1u);
    EXPECT_EQ(m_desktop.elevatedCalls[0].program, kProgram);
    std::string parameters = m_desktop.elevatedCalls[0].parameters;
    // Cuts off the switch and the one space after it, leaving the record in its text form.
    std::string argument = parameters.substr(std::string(placement_step::kSwitch).size() + 1);
    ASSERT_NE(m_desktop.File(kPlacementFile), nullptr);
    // A copy of the bytes, because the file is removed on the next line so that only the second
    // run can bring it back.
    std::vector<std::uint8_t> captured = m_desktop.File(kPlacementFile)->bytes;
    m_desktop.RemoveFile(kPlacementFile);

    // The same program, now started as the elevated copy. It must write the same bytes and end
    // with 0 without opening a window, and it leaves the settings key uncreated.
    Run({placement_step::kSwitch, argument});
    EXPECT_EQ(m_exitCode, 0);
    EXPECT_EQ(m_desktop.Dialogs().size(), 1u); // only the first run's window
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software"));
    ASSERT_NE(m_desktop.File(kPlacementFile), nullptr);
    EXPECT_EQ(m_desktop.File(kPlacementFile)->bytes, captured);

    m_desktop.RemoveFile(kPlacementFile);
    // Something that is no record must be refused by the step itself: the exit code is not 0, and
    // no file appears, not even an empty one.
    Run({placement_step::kSwitch, "not-a-record"});
    EXPECT_NE(m_exitCode, 0);
    EXPECT_EQ(m_desktop.File(kPlacementFile), nullptr);
}

class WrongCommandLine : public SettingsWindow,
                         public ::testing::WithParamInterface<std::vector<std::string>> {};

// The command line is checked before anything else happens. The user gets one message with the
// usage, and the exit code is 2.
TEST_P(WrongCommandLine, IsToldWithTheUsageAndOpensNoWindow) {
    Run(GetParam());
    EXPECT_EQ(m_exitCode, 2);
    EXPECT_TRUE(m_desktop.Dialogs().empty());
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_NE(Boxes()[0].find("Usage: KelvaraSettings [--app NAME]"), std::string::npos);
}

// The three ways to be wrong: the switch without its name, a name with a backslash, which would
// divide the key and the path it becomes part of, and a word that is no switch.
INSTANTIATE_TEST_SUITE_P(Table, WrongCommandLine,
                         ::testing::Values(std::vector<std::string>{"--app"},
                                           std::vector<std::string>{"--app", "a\\b"},
                                           std::vector<std::string>{"show"}));

// The command line comes in UTF-16 and meets the code page the settings are read in exactly: a
// launcher's name it cannot hold is refused with the character named, never taken as its
// look-alike (Windows' best fit makes "Studio O" of "Studio \u03A9", another launcher's settings).
struct WideWordCase {
    const char* name;
    int codePage;
    std::vector<std::u16string> words;
    const char* refusal; // the whole message; null: the window opens
    const char* caption; // the window's caption when it opens
};

void PrintTo(const WideWordCase& c, std::ostream* os) {
    *os << c.name;
}

class WideCommandLine : public SettingsWindow,
                        public ::testing::WithParamInterface<WideWordCase> {};

TEST_P(WideCommandLine, IsTakenExactlyOrRefusedNamingTheCharacter) {
    const WideWordCase& c = GetParam();
    m_desktop.codePage = c.codePage;
    // What a look-alike would open: the settings of a launcher named so, which exist.
    m_desktop.SetDword("Software\\Quorvane Software\\Studio O\\Pro Tools Location", "Maximize", 1);
    m_desktop.PressKey(1 * kSecond, platform::sim::kVkEscape);
    RunWide(c.words);
    if (c.refusal) {
        EXPECT_EQ(m_exitCode, 2);
        EXPECT_TRUE(m_desktop.Dialogs().empty());
        EXPECT_TRUE(m_desktop.lockRequests.empty());
        ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(Boxes()[0], c.refusal);
        EXPECT_EQ(m_desktop.messageBoxes[0].caption, "Kelvara Settings");
        return;
    }
    EXPECT_EQ(m_exitCode, 0);
    EXPECT_TRUE(m_desktop.messageBoxes.empty()) << Boxes().front();
    EXPECT_EQ(Dialog().caption, c.caption);
}

constexpr const char kSettingsUsage[] =
    "\n\nUsage: KelvaraSettings [--app NAME]\nNAME is the launcher's file name without .exe when "
    "Kelvara.exe was renamed.";

const std::string kOmegaRefused =
    std::string("The word \"Studio ?\" holds U+03A9, which the ANSI code page (1252) that Kelvara "
                "reads its settings in cannot hold exactly; Windows would put a look-alike in its "
                "place, which can name another launcher.") +
    kSettingsUsage;
const std::string kAcuteRefused =
    std::string("The word \"Studio ?\" holds U+00E9, which the ANSI code page (932) that Kelvara "
                "reads its settings in cannot hold exactly; Windows would put a look-alike in its "
                "place, which can name another launcher.") +
    kSettingsUsage;
const std::string kLoneRefused =
    std::string("The word \"Studio ?\" holds U+D83C, half of a UTF-16 pair without its other "
                "half, which is no character at all.") +
    kSettingsUsage;
const std::string kUnknownOmega =
    std::string("The word \"\xCE?\" holds U+03A9, which the ANSI code page (1252) that Kelvara "
                "reads its settings in cannot hold exactly; Windows would put a look-alike in its "
                "place, which can name another launcher.") +
    kSettingsUsage;

INSTANTIATE_TEST_SUITE_P(
    Table, WideCommandLine,
    ::testing::Values(
        WideWordCase{
            "OmegaOn1252", 1252, {u"--app", u"Studio \u03A9"}, kOmegaRefused.c_str(), nullptr},
        WideWordCase{
            "AcuteEOn932", 932, {u"--app", u"Studio \u00E9"}, kAcuteRefused.c_str(), nullptr},
        WideWordCase{"LoneSurrogate",
                     1252,
                     {u"--app", u"Studio " + std::u16string(1, char16_t{0xD83C})},
                     kLoneRefused.c_str(),
                     nullptr},
        WideWordCase{"AcuteEHeldOn1252",
                     1252,
                     {u"--app", u"Studio \u00E9"},
                     nullptr,
                     "Studio \xE9 Settings"},
        WideWordCase{
            "UnknownWordWithOmega", 1252, {u"\u00CE\u03A9"}, kUnknownOmega.c_str(), nullptr},
        WideWordCase{"PlainName", 1252, {u"--app", u"Studio"}, nullptr, "Studio Settings"}),
    [](const auto& info) { return std::string(info.param.name); });

// A placement word the code page cannot hold is no placement: the elevated step refuses it as it
// refuses any other, without a window or a box, and writes nothing.
TEST_F(SettingsWindow, TheStepRefusesAPlacementWordTheCodePageCannotHold) {
    const std::string step = placement_step::kSwitch;
    RunWide({std::u16string(step.begin(), step.end()), u"2C00\u03A9"});
    EXPECT_NE(m_exitCode, 0);
    EXPECT_TRUE(m_desktop.Dialogs().empty());
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    EXPECT_EQ(m_desktop.File(kPlacementFile), nullptr);
}

// --- every text the window shows comes from its resources ----------------------------------------

namespace marked {

// Every entry of the window's table is replaced by itself with each insert between "{{" and "}}",
// named by the entry's id and its number ("{{4315.2:%2}}"); marked, the whole entry then comes
// between "[[" and "]]". A text shown is then read as it was made: the words outside every entry
// are the program's own, and what an insert holds is either other entries or a value.
std::string WithInsertsShown(const std::string& entry, unsigned id) {
    std::string shown;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char next = i + 1 < entry.size() ? entry[i + 1] : '\0';
        if (entry[i] == '%' && next >= '1' && next <= '9') {
            shown += "{{" + std::to_string(id) + "." + next + ":%" + next + "}}";
            ++i;
        } else if (entry[i] == '%' && next == '%') {
            shown += "%%";
            ++i;
        } else {
            shown += entry[i];
        }
    }
    return shown;
}

// The inserts that hold another layer's phrase or sentence (setup's, the launch log's, the
// placement step's) or Windows' own message: those layers answer for their words themselves.
const std::set<std::string> kPhraseInserts = {"4014.2", "4022.3", "4105.2", "4135.3", "4136.3",
                                              "4137.3", "4315.2", "4320.1", "4321.1", "4321.2",
                                              "4322.2", "4323.2", "4324.2", "4325.2", "4512.3",
                                              "4513.3", "4600.1", "4615.1", "4616.1", "4617.1"};

// What an insert may hold besides entries: a path or a key, a number or coordinates, a character
// named by its code, or one of the names and words the cases put in.
bool IsValue(const std::string& text) {
    static const std::set<std::string> kNames = {"Kelvara",
                                                 "Studio \xE9",
                                                 "Program Delay",
                                                 "Maximize",
                                                 "Program Folder",
                                                 "Program Executable",
                                                 "Pro Tools",
                                                 "Pro Tools LE",
                                                 "DigiAppWndClass",
                                                 "ProTools.exe",
                                                 "abc",
                                                 "show",
                                                 "Studio ?",
                                                 "\xCE?",
                                                 "STUDIO-07"};
    if (text.find('\\') != std::string::npos || text.rfind("U+", 0) == 0 || kNames.count(text))
        return true;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == ' ';
    });
}

// Reads text from at up to close (or its end when close is null): the words of this level, with
// every entry ("[[...]]") read for its inserts and every insert ("{{id.n:...}}") checked.
std::string Read(const std::string& text, std::size_t* at, const char* close,
                 std::vector<std::string>* faults) {
    std::string words;
    while (*at < text.size()) {
        if (close && text.compare(*at, 2, close) == 0) {
            *at += 2;
            return words;
        }
        if (text.compare(*at, 2, "[[") == 0) {
            *at += 2;
            Read(text, at, "]]", faults); // an entry's own words
            continue;
        }
        if (text.compare(*at, 2, "{{") == 0) {
            const std::size_t colon = text.find(':', *at);
            const std::string insert =
                colon == std::string::npos ? "" : text.substr(*at + 2, colon - *at - 2);
            *at = colon == std::string::npos ? text.size() : colon + 1;
            const std::string held = Read(text, at, "}}", faults);
            if (!kPhraseInserts.count(insert) && !IsValue(held))
                faults->push_back("insert " + insert + " holds \"" + held + "\"");
            continue;
        }
        words += text[(*at)++];
    }
    if (close)
        faults->push_back(std::string("no \"") + close + "\" closes a mark");
    return words;
}

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\0';
    });
}

// What is wrong with a text shown: words outside every entry, an insert holding words that are
// no entry and no value, a mark left open.
std::vector<std::string> Faults(const std::string& text) {
    std::vector<std::string> faults;
    std::size_t at = 0;
    const std::string words = Read(text, &at, nullptr, &faults);
    if (!Blank(words))
        faults.push_back("outside any entry: \"" + words + "\"");
    return faults;
}

HWND ProToolsAt(Desktop& desktop, std::uint32_t showCmd, CRect rect,
                platform::sim::Millis gone = platform::sim::kNever) {
    HWND window = desktop.AddWindow("DigiAppWndClass", 0, gone);
    desktop.Window(window)->current = PlacementRecord{
        44, 0, showCmd, -1, -1, -1, -1, rect.left, rect.top, rect.right, rect.bottom};
    return window;
}

// Two placements, for one monitor and for two, so that the window lists them.
std::vector<std::uint8_t> TwoPlacements() {
    PlacementSet set;
    set.part = DesktopPart::kDesktops;
    set.latest = PlacementRecord{44, 0, 1, -1, -1, -1, -1, 2000, 100, 3000, 800};
    CapturedPlacement two;
    two.record = set.latest;
    two.desktop.count = 2;
    two.desktop.holder = 1;
    two.desktop.monitors[0] = MonitorArea{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true, 96, "A"};
    two.desktop.monitors[1] =
        MonitorArea{{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, false, 96, "B"};
    CapturedPlacement one;
    one.record = PlacementRecord{44, 0, 1, -1, -1, -1, -1, 100, 80, 900, 600};
    one.desktop.count = 1;
    one.desktop.monitors[0] = two.desktop.monitors[0];
    set.placements = {two, one};
    return WritePlacementSet(set);
}

} // namespace marked

struct MarkedCase {
    const char* name;
    std::function<void(Desktop&)> act; // the set-up and the user's steps, then Escape at 20 s
    std::vector<std::u16string> words; // the command line
    std::size_t boxes;                 // the message boxes the steps must bring up
    std::vector<int> told;             // controls whose text the steps must set
};

void PrintTo(const MarkedCase& c, std::ostream* os) {
    *os << c.name;
}

class MarkedTexts : public SettingsWindow, public ::testing::WithParamInterface<MarkedCase> {
protected:
    MarkedTexts() {
        for (unsigned id = 4000; id < 5000; ++id) {
            const std::string entry = platform::LoadText(id).GetString();
            if (!entry.empty())
                m_desktop.stringTable[id] = marked::WithInsertsShown(entry, id);
        }
        m_desktop.markTexts = true;
        // The template's own texts are resources too: they come marked, as its entries do (the
        // template's own id for their inserts: 0).
        platform::sim::DialogTemplate& dialog = m_desktop.templates[IDD_SETTINGS];
        dialog.caption = "[[" + dialog.caption + "]]";
        for (platform::sim::ControlTemplate& control : dialog.controls) {
            if (!control.text.empty())
                control.text = "[[" + marked::WithInsertsShown(control.text, 0) + "]]";
        }
    }

    // Every text the run showed that holds more than entries and their inserts, with where.
    std::vector<std::string> Unmarked() {
        std::vector<std::string> found;
        auto check = [&found](const std::string& where, const std::string& text) {
            for (const std::string& fault : marked::Faults(text))
                found.push_back(where + ": " + fault + " in " + text);
        };
        for (const platform::sim::DialogRecord& dialog : m_desktop.Dialogs()) {
            check("caption", dialog.caption);
            for (const platform::sim::CaptionChange& change : dialog.captions)
                check("caption", change.text);
            for (const platform::sim::Control& control : dialog.controls) {
                const std::string where = "control " + std::to_string(control.id);
                // The program's path and the delay are values, typed or stored.
                if (control.id != IDC_PROGRAM_PATH && control.id != IDC_DELAY)
                    check(where, control.text);
                for (const std::string& item : control.items)
                    check(where + " row", item);
                check(where + " hover", control.hoverText);
                check(where + " name", control.accName);
                check(where + " description", control.accDescription);
            }
        }
        for (const platform::sim::MessageBoxShown& box : m_desktop.messageBoxes) {
            check("message box", box.text);
            check("message box title", box.caption);
        }
        for (const platform::sim::FileDialogShown& shown : m_desktop.fileDialogs) {
            check("file dialog title", shown.title);
            check("file dialog types", shown.filter);
            // Browse proposes the stored file name, a value; Export proposes a name of its own.
            if (shown.defaultExt != "exe")
                check("file dialog name", shown.fileName);
        }
        for (const platform::sim::Drawn& drawn : m_desktop.drawing) {
            if (drawn.kind == platform::sim::Drawn::kText)
                check("drawn", drawn.text);
        }
        return found;
    }
};

TEST_P(MarkedTexts, EveryTextShownIsMadeOfEntriesAndTheirInserts) {
    const MarkedCase& c = GetParam();
    c.act(m_desktop);
    m_desktop.PressKey(20 * kSecond, platform::sim::kVkEscape);
    RunWide(c.words);
    // The steps showed what they were meant to, so that there is something to look at.
    EXPECT_EQ(m_desktop.messageBoxes.size(), c.boxes) << (Boxes().empty() ? "" : Boxes()[0]);
    for (int id : c.told)
        EXPECT_NE(Text(id), "") << "control " << id << " was never told anything";
    if (!m_desktop.Dialogs().empty()) {
        EXPECT_NE(Control(IDC_PICTURE).accName, "");
        EXPECT_NE(Control(IDC_PICTURE).accDescription, "");
    }
    for (const std::string& text : Unmarked())
        ADD_FAILURE() << "not from the string table: " << text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MarkedTexts,
    ::testing::Values(
        MarkedCase{"the window opened",
                   [](Desktop&) {},
                   {},
                   0,
                   {IDC_PROGRAM_STATE, IDC_EDITION, IDC_DELAY_MEANING, IDC_PLACEMENT_STATE,
                    IDC_LAST_START, IDC_AUTOSTART}},
        MarkedCase{
            "values Kelvara cannot use, both sign-in starts and a last start",
            [](Desktop& d) {
                d.SetValue(kSection, "Program Delay", kRegQword, std::vector<std::uint8_t>(8, 1));
                d.SetValue(kSection, "Maximize", kRegSz, platform::sim::Bytes("on"));
                d.SetValue(kSection, "Program Folder", kRegQword, std::vector<std::uint8_t>(8, 1));
                d.SetString(kRunKey, "Kelvara", "\"D:\\Gone\\Kelvara.exe\"");
                d.SetMachineString(kRunKey, "Kelvara", "\"D:\\Other\\Kelvara.exe\"");
                d.AddFile("D:\\Other\\Kelvara.exe", platform::sim::Bytes("MZ"));
                d.AddFile(
                    "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log",
                    platform::sim::Bytes(
                        testsupport::LogEntry("09:14:03.120", 4242, testsupport::kStartEntry) +
                        testsupport::LogEntry("09:14:03.200", 4242, testsupport::kStartedEntry) +
                        testsupport::LogEntry("09:14:47.120", 4242,
                                              "exit: handed over; total 44.0 s")));
            },
            {},
            0,
            {IDC_PROGRAM_STATE, IDC_DELAY_MEANING, IDC_MAXIMIZE, IDC_AUTOSTART_NOTE,
             IDC_LAST_START}},
        MarkedCase{"a registry that refuses every read",
                   [](Desktop& d) { d.softwareUnreachable = true; },
                   {},
                   0,
                   {IDC_PROGRAM_STATE, IDC_DELAY_MEANING, IDC_MAXIMIZE}},
        MarkedCase{"the administrator's policy, two placements and Pro Tools running",
                   [](Desktop& d) {
                       d.SetMachineDword(kPolicyKey, "Program Delay", 5);
                       d.SetMachineDword(kPolicyKey, "Maximize", 1);
                       d.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
                                     {{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, false}};
                       d.AddFile(kPlacementFile, marked::TwoPlacements());
                       marked::ProToolsAt(d, 1, {2000, 100, 3000, 800});
                   },
                   {},
                   0,
                   {IDC_POLICY, IDC_PLACEMENT_STATE}},
        MarkedCase{"a placement for another desktop, Pro Tools minimised",
                   [](Desktop& d) {
                       d.AddFile(kPlacementFile, CapturedOnTwoMonitors());
                       marked::ProToolsAt(d, 2, {100, 80, 900, 600});
                   },
                   {},
                   0,
                   {IDC_PLACEMENT_STATE}},
        MarkedCase{"the program not there, Pro Tools found elsewhere",
                   [](Desktop& d) {
                       d.RemoveFile(kProTools);
                       testsupport::ProToolsMachine machine(d);
                       machine.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)");
                       machine.Install(kAvid, {24, 3, 0, 1});
                       machine.AppPath(testsupport::View::k64Bit, "ProTools.exe", kAvid);
                       machine.Install(kAvidLe, {});
                   },
                   {},
                   0,
                   {IDC_PROGRAM_STATE}},
        MarkedCase{"nothing found on this machine",
                   [](Desktop& d) { d.RemoveFile(kProTools); },
                   {},
                   0,
                   {IDC_PROGRAM_STATE, IDC_EDITION}},
        MarkedCase{"Apply refuses a delay",
                   [](Desktop& d) {
                       d.Type(1 * kSecond, IDC_DELAY, "abc");
                       d.Click(2 * kSecond, IDC_APPLY);
                   },
                   {},
                   1,
                   {}},
        MarkedCase{"Browse refuses a file and a path the code page cannot hold",
                   [](Desktop& d) {
                       d.AddFile("D:\\Tools\\notepad.exe", platform::sim::Bytes("MZ"));
                       d.fileDialogAnswers.push_back({IDOK, "D:\\Tools\\notepad.exe"});
                       platform::sim::FileDialogAnswer omega{IDOK, ""};
                       omega.widePath = u"D:\\Studio \u03A9\\ProTools.exe";
                       d.fileDialogAnswers.push_back(omega);
                       d.Click(1 * kSecond, IDC_BROWSE);
                       d.Click(2 * kSecond, IDC_BROWSE);
                   },
                   {},
                   2,
                   {}},
        MarkedCase{
            "Import refused, then Export",
            [](Desktop& d) {
                d.AddFile("C:\\Users\\Studio\\Documents\\notes.reg",
                          platform::sim::Bytes("not a registry file"));
                d.fileDialogAnswers.push_back({IDOK, "C:\\Users\\Studio\\Documents\\notes.reg"});
                d.fileDialogAnswers.push_back({IDOK, "C:\\Users\\Studio\\Documents\\out.reg"});
                d.Click(1 * kSecond, IDC_IMPORT);
                d.Click(2 * kSecond, IDC_EXPORT);
            },
            {},
            2,
            {}},
        MarkedCase{"Capture refused: the Pro Tools window went",
                   [](Desktop& d) {
                       marked::ProToolsAt(d, 1, {120, 100, 900, 640}, 2500);
                       d.Click(2600, IDC_CAPTURE);
                   },
                   {},
                   1,
                   {IDC_PLACEMENT_STATE}},
        MarkedCase{"the sign-in start refused: no launcher beside this program",
                   [](Desktop& d) {
                       d.Click(1 * kSecond, IDC_AUTOSTART);
                       d.Click(2 * kSecond, IDC_APPLY);
                   },
                   {},
                   1,
                   {}},
        MarkedCase{"an unknown word on the command line", [](Desktop&) {}, {u"show"}, 1, {}},
        MarkedCase{"--app without a name", [](Desktop&) {}, {u"--app"}, 1, {}},
        MarkedCase{"--app with a path", [](Desktop&) {}, {u"--app", u"a\\b"}, 1, {}},
        MarkedCase{"a word the code page cannot hold",
                   [](Desktop&) {},
                   {u"--app", u"Studio \u03A9"},
                   1,
                   {}}),
    [](const ::testing::TestParamInfo<MarkedCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// The check itself: a sentence the program glued around an entry shows, and so does one it put
// into an entry as an insert; entries within entries and values in inserts do not; a mark left
// open is not taken for an entry.
TEST(MarkedSpans, LeaveOnlyEntriesAndValues) {
    const struct {
        const char* text;
        std::vector<std::string> faults;
    } rows[] = {
        {"[[Not imported: {{4617.1:the file is empty}}]]", {}},
        {"[[Last start: {{4600.1:[[2026-12-15]]}}]]", {}},
        {"[[a]] and [[b]]", {"outside any entry: \" and \""}},
        {"[[{{4021.1:[[{{4021.1:Program Delay}}, {{4021.2:Maximize}}]]}} ({{4020.2:HKLM\\x}})]]",
         {}},
        {"[[{{4433.1:[[One monitor]]}}. {{4433.2:No placement is stored.}}]]",
         {"insert 4433.2 holds \"No placement is stored.\""}},
        {"[[{{4421.1:120}},{{4421.2:-8}} to {{4421.3:U+03A9}}]]", {}},
        {"[[open", {"no \"]]\" closes a mark"}},
        {"closed]]", {"outside any entry: \"closed]]\""}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(marked::Faults(row.text), row.faults) << row.text;
}

} // namespace
