// The launcher's system menu with its About command, its drawing while minimised, and the icon it
// gives for dragging.
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

// The dialog is open and the start timer has not fired yet: actions at 5 ms meet a quiet dialog.
// Escape at 6 ms closes the About box where one opened, else the launcher; at 7 ms, the launcher.
class AboutAndIcon : public LauncherRun {
protected:
    void RunWith(platform::sim::Action action, int arg = 0) {
        m_desktop.At(5, action, 0, arg);
        m_desktop.PressKey(6, platform::sim::kVkEscape);
        m_desktop.PressKey(7, platform::sim::kVkEscape);
        RunProgram();
    }
};

TEST_F(AboutAndIcon, SystemMenuGetsASeparatorAndTheAboutItem) {
    RunWith(platform::sim::Action::kPaint);
    using Items = std::vector<std::pair<UINT, std::string>>;
    ASSERT_EQ(Dialog().systemMenu.size(), 2u);
    EXPECT_EQ(Dialog().systemMenu[0].first, 0x800u);
    EXPECT_EQ(Dialog().systemMenu[1], (Items::value_type{0u, "&About Kelvara..."}));
}

struct MenuCase {
    const char* name;
    bool hasSystemMenu;
    bool hasText;
};

class NoAboutItem : public AboutAndIcon, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(NoAboutItem, NothingIsAppended) {
    m_desktop.hasSystemMenu = GetParam().hasSystemMenu;
    // An empty entry reads as one the table lacks: LoadString returns nothing for either.
    if (!GetParam().hasText)
        m_desktop.stringTable[101] = "";
    RunWith(platform::sim::Action::kPaint);
    EXPECT_TRUE(Dialog().systemMenu.empty());
    EXPECT_TRUE(Dialog().ended); // the dialog works on without the item
}

INSTANTIATE_TEST_SUITE_P(Table, NoAboutItem,
                         ::testing::Values(MenuCase{"NoSystemMenu", false, true},
                                           MenuCase{"NoText", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// System commands: the About command in any of its low four bits opens the About box; every
// other command is left to the default processing.
struct CommandCase {
    const char* name;
    int command;
    bool about;
};

class SystemCommand : public AboutAndIcon, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(SystemCommand, OpensTheAboutBoxOnlyForTheAboutCommand) {
    RunWith(platform::sim::Action::kSysCommand, GetParam().command);

    auto& dialogs = m_desktop.Dialogs();
    if (GetParam().about) {
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[1].templateId, 100u);
        EXPECT_EQ(dialogs[1].owner, Dialog().handle);
        EXPECT_EQ(dialogs[1].endedAt, 6);
        EXPECT_EQ(Dialog().defaultProcessed, 0);
    } else {
        EXPECT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(Dialog().defaultProcessed, 1);
    }
    // The launcher itself goes on until the user quits.
    EXPECT_EQ(Dialog().endedAt, GetParam().about ? 7 : 6);
    EXPECT_EQ(Dialog().result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SystemCommand,
    ::testing::Values(CommandCase{"About", 0x10, true}, CommandCase{"AboutLowBits", 0x13, true},
                      CommandCase{"AboutAllLowBits", 0x1F, true}, CommandCase{"Zero", 0x00, false},
                      CommandCase{"JustBelow", 0x0F, false}, CommandCase{"JustAbove", 0x20, false},
                      CommandCase{"HigherBitsSet", 0x110, false},
                      CommandCase{"Close", 0xF060, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Painting while minimised: the icon centred in the client area, over an erased background.
struct PaintCase {
    const char* name;
    int clientWidth, clientHeight;
    int iconWidth, iconHeight;
    int x, y;
};

class MinimisedPaint : public AboutAndIcon, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(MinimisedPaint, DrawsTheIconCentred) {
    const PaintCase& c = GetParam();
    m_desktop.iconic = true;
    m_desktop.clientRect = CRect{0, 0, c.clientWidth, c.clientHeight};
    m_desktop.iconWidth = c.iconWidth;
    m_desktop.iconHeight = c.iconHeight;
    RunWith(platform::sim::Action::kPaint);

    EXPECT_EQ(m_desktop.drawnIcons, (std::vector<std::pair<int, int>>{{c.x, c.y}}));
    EXPECT_EQ(m_desktop.iconBackgroundErases, 1);
    EXPECT_EQ(Dialog().defaultProcessed, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MinimisedPaint,
                         ::testing::Values(PaintCase{"Even", 36, 36, 32, 32, 2, 2},
                                           PaintCase{"OddRoundsUp", 37, 37, 32, 32, 3, 3},
                                           PaintCase{"Exact", 32, 32, 32, 32, 0, 0},
                                           PaintCase{"ClientSmallerThanIcon", 10, 10, 32, 32, -10,
                                                     -10},
                                           PaintCase{"WideAndFlat", 100, 21, 16, 16, 42, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutAndIcon, PaintWhenNotMinimisedIsLeftToTheDefault) {
    RunWith(platform::sim::Action::kPaint);
    EXPECT_TRUE(m_desktop.drawnIcons.empty());
    EXPECT_EQ(m_desktop.iconBackgroundErases, 0);
    EXPECT_EQ(Dialog().defaultProcessed, 1);
}

TEST_F(AboutAndIcon, DragIconIsTheWindowsIcon) {
    RunWith(platform::sim::Action::kQueryDragIcon);
    ASSERT_EQ(m_desktop.dragIcons.size(), 1u);
    EXPECT_NE(m_desktop.dragIcons[0], nullptr);
    EXPECT_EQ(m_desktop.dragIcons[0], Dialog().bigIcon);
}

} // namespace

namespace {

using namespace testsupport;

// The About box runs its own message loop: behind it the launcher goes on counting and hands
// over, and it ends as soon as the box is closed. Pro Tools is never touched.
TEST_F(LauncherRun, AboutBoxOpenThroughTheWatchAndTheHandOver) {
    m_desktop.SetDword(kSection, "Maximize", 1);
    m_desktop.AddFile(kPlacementFile, std::vector<std::uint8_t>(44, 0));
    InstallProTools(kProTools, 2500); // found by the poll at 3010, handed over at 6010
    m_desktop.At(1500, platform::sim::Action::kSysCommand, 0, IDM_ABOUTBOX);
    m_desktop.PressKey(9000, platform::sim::kVkEscape); // closes the About box
    RunProgram();

    auto& dialogs = m_desktop.Dialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    const platform::sim::DialogRecord& about = dialogs[1];
    EXPECT_EQ(about.templateId, unsigned{IDD_ABOUTBOX});
    EXPECT_EQ(about.endedAt, 9000);
    std::vector<std::string> behindTheBox;
    for (const platform::sim::CaptionChange& change : Dialog().captions) {
        if (change.at > 1500 && change.at < 9000)
            behindTheBox.push_back(change.text);
    }
    EXPECT_EQ(behindTheBox, (std::vector<std::string>{"Kelvara - 2", "Kelvara - 3",
                                                      "Kelvara - Waiting to maximize"}));
    EXPECT_EQ(m_desktop.Windows().front().placements.size(), 1u); // placed behind the box
    EXPECT_EQ(Dialog().endedAt, 6010);                            // asked to close at the hand-over
    EXPECT_EQ(Dialog().destroyedAt, 9000);                        // gone with the box
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_EQ(m_desktop.shellCalls.size(), 1u);
}

} // namespace
