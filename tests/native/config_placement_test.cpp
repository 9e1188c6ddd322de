// `placement show` and `placement check`: decoding a file and Kelvara's verdict on it.
#include "tests/native/config_fixture.h"

namespace {

using namespace testsupport;

class ConfigPlacement : public ConfigRun {};

TEST_F(ConfigPlacement, ShowDecodesEveryField) {
    PlacementRecord record = Placement(120, 100, 900, 640, 3);
    record.length = 7;
    record.flags = 2;
    record.minX = -32000;
    record.minY = -32000;
    record.maxX = -8;
    record.maxY = -9;
    m_desktop.AddFile(kPlacementFile, FileBytes(record));
    ASSERT_EQ(Run({"placement", "show"}), 0);
    EXPECT_EQ(Out(), "File:       C:\\ProToolsScrn.grb, 44 bytes\n"
                     "Show:       SW_SHOWMAXIMIZED (3)\n"
                     "Normal:     (120,100)-(900,640), 780 x 540\n"
                     "Minimized:  (-32000,-32000)\n"
                     "Maximized:  (-8,-9)\n"
                     "Flags:      2\n"
                     "Length:     7 (Kelvara sets it to 44 as it applies the record)\n"
                     "Kelvara:    applies it\n");
    EXPECT_EQ(Err(), "");
    EXPECT_EQ(m_desktop.openFiles, 0);
}

TEST_F(ConfigPlacement, ShowTellsALongFileAShortFileAndAMinimisingOne) {
    std::vector<std::uint8_t> longer = FileBytes(Placement(1, 2, 3, 4, 6));
    longer.resize(5000, 0xEE);
    m_desktop.AddFile("D:\\long.grb", longer);
    ASSERT_EQ(Run({"placement", "show", "D:\\long.grb"}), 0);
    EXPECT_NE(Out().find("File:       D:\\long.grb, 5000 bytes\n"), std::string::npos) << Out();
    EXPECT_NE(Out().find("Show:       SW_MINIMIZE (6)\n"), std::string::npos);
    EXPECT_NE(Out().find("Kelvara:    applies it (its first 44 bytes) as normal rectangle "
                         "(1,2)-(3,4), SW_SHOWNORMAL (1): its stored SW_MINIMIZE (6) would "
                         "minimise Pro Tools\n"),
              std::string::npos)
        << Out();

    m_desktop.AddFile("D:\\short.grb", std::vector<std::uint8_t>(43, 0));
    ASSERT_EQ(Run({"placement", "show", "D:\\short.grb"}), 0);
    EXPECT_EQ(Out(), "File:       D:\\short.grb, 43 bytes\n"
                     "Kelvara:    does not apply it: a placement takes 44 bytes\n");
}

TEST_F(ConfigPlacement, CheckSucceedsExactlyWhenKelvaraWouldApplyTheFile) {
    const std::pair<std::size_t, int> sizes[] = {{0, 1},  {1, 1},  {3, 1},   {43, 1},
                                                 {44, 0}, {45, 0}, {4096, 0}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.first);
        std::vector<std::uint8_t> bytes = FileBytes(Placement(10, 20, 30, 40));
        bytes.resize(size.first, 0);
        m_desktop.AddFile(kPlacementFile, bytes);
        EXPECT_EQ(Run({"placement", "check"}), size.second);
        if (size.second == 0) {
            EXPECT_EQ(Out(), "C:\\ProToolsScrn.grb: Kelvara applies it: normal rectangle "
                             "(10,20)-(30,40), SW_SHOWNORMAL (1)\n");
            EXPECT_EQ(Err(), "");
        } else {
            EXPECT_EQ(ErrLine(), "KelvaraConfig: placement check: C:\\ProToolsScrn.grb: " +
                                     std::to_string(size.first) +
                                     (size.first == 1 ? " byte" : " bytes") +
                                     ", too short for a placement (44 bytes): Kelvara does not "
                                     "apply it");
            EXPECT_EQ(Out(), "");
        }
    }
}

// What `check` says Kelvara does with each show command: the hiding and minimising ones, and
// those Windows does not know, are applied as a normal window, and said to be.
TEST_F(ConfigPlacement, CheckSaysWhichShowCommandsKelvaraReplaces) {
    const std::pair<std::uint32_t, const char*> rows[] = {
        {0, "SW_SHOWNORMAL (1): its stored SW_HIDE (0) would hide Pro Tools"},
        {1, "SW_SHOWNORMAL (1)"},
        {2, "SW_SHOWNORMAL (1): its stored SW_SHOWMINIMIZED (2) would minimise Pro Tools"},
        {3, "SW_SHOWMAXIMIZED (3)"},
        {4, "SW_SHOWNOACTIVATE (4)"},
        {5, "SW_SHOW (5)"},
        {6, "SW_SHOWNORMAL (1): its stored SW_MINIMIZE (6) would minimise Pro Tools"},
        {7, "SW_SHOWNORMAL (1): its stored SW_SHOWMINNOACTIVE (7) would minimise Pro Tools"},
        {8, "SW_SHOWNA (8)"},
        {9, "SW_RESTORE (9)"},
        {10, "SW_SHOWDEFAULT (10)"},
        {11, "SW_SHOWNORMAL (1): its stored SW_FORCEMINIMIZE (11) would minimise Pro Tools"},
        {12, "SW_SHOWNORMAL (1): its stored unknown (12) is none Windows knows"},
        {0xFFFFFFFF, "SW_SHOWNORMAL (1): its stored unknown (4294967295) is none Windows knows"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        m_desktop.AddFile(kPlacementFile, FileBytes(Placement(10, 20, 30, 40, row.first)));
        EXPECT_EQ(Run({"placement", "check"}), 0);
        EXPECT_EQ(Out(), std::string("C:\\ProToolsScrn.grb: Kelvara applies it: normal rectangle "
                                     "(10,20)-(30,40), ") +
                             row.second + "\n");
    }
}

TEST_F(ConfigPlacement, AFolderAtThePlacementFilesPathSaysWhoMayRemoveIt) {
    m_desktop.AddFolder(kPlacementFile);
    for (const char* verb : {"show", "check"}) {
        SCOPED_TRACE(verb);
        EXPECT_EQ(Run({"placement", verb}), 1);
        EXPECT_EQ(ErrLine(), std::string("KelvaraConfig: placement ") + verb +
                                 ": C:\\ProToolsScrn.grb is a folder, not a placement file. Any "
                                 "user may make a folder at the root of C:, and Kelvara never "
                                 "removes one: an administrator (or the user who made it) must "
                                 "remove it (rd C:\\ProToolsScrn.grb), then capture again");
    }
}

TEST_F(ConfigPlacement, FilesThatCannotBeReadFailBothCommands) {
    m_desktop.AddFile("D:\\locked.grb", FileBytes(Placement(1, 2, 3, 4)));
    m_desktop.File("D:\\locked.grb")->locked = true;
    m_desktop.AddFile("D:\\broken.grb", FileBytes(Placement(1, 2, 3, 4)));
    m_desktop.File("D:\\broken.grb")->readError = true;
    m_desktop.AddFolder("D:\\folder.grb");
    const std::pair<const char*, const char*> cases[] = {
        {"D:\\missing.grb", "D:\\missing.grb: no such file"},
        {"D:\\folder.grb", "D:\\folder.grb: a folder, not a placement file"},
        {"D:\\locked.grb",
         "D:\\locked.grb: cannot be opened (another program holds it, or access is denied)"},
        {"D:\\broken.grb", "D:\\broken.grb: cannot be read"},
    };
    for (const auto& c : cases) {
        for (const char* verb : {"show", "check"}) {
            SCOPED_TRACE(std::string(verb) + " " + c.first);
            EXPECT_EQ(Run({"placement", verb, c.first}), 1);
            EXPECT_EQ(ErrLine(), std::string("KelvaraConfig: placement ") + verb + ": " + c.second);
            EXPECT_EQ(Out(), "");
        }
    }
    EXPECT_EQ(m_desktop.openFiles, 0);
}

std::vector<std::uint8_t> TextBytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// What regedit and KelvaraConfig export write: ANSI text, or UTF-16LE after a byte-order mark.
const char kRegText[] = "Windows Registry Editor Version 5.00\r\n\r\n"
                        "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                        "Location]\r\n\"Program Delay\"=dword:00000003\r\n";

std::vector<std::uint8_t> Utf16Bytes(const std::string& text) {
    std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
    for (char c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}

// Which files are placements at all: a window rectangle, positions within Windows' coordinates,
// and the length or the show command of a capture. Any other file is no placement of Kelvara's,
// told by its size, its bytes never shown as a window.
TEST_F(ConfigPlacement, AFileThatIsNoPlacementIsToldByItsSize) {
    auto withPoints = [](PlacementRecord r, int x, int y) {
        r.minX = r.maxX = x;
        r.minY = r.maxY = y;
        return r;
    };
    auto withFields = [](PlacementRecord r, std::uint32_t length, std::uint32_t showCmd) {
        r.length = length;
        r.showCmd = showCmd;
        return r;
    };
    const char* const noRectangle = "a normal rectangle no window can have";
    const char* const farPoint = "a minimised or maximised position beyond any screen";
    const char* const foreign =
        "neither a placement's length (44) nor a show command Windows knows";
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason; // null: a placement
    } rows[] = {
        {"an ANSI .reg file", TextBytes(kRegText), noRectangle},
        {"a UTF-16LE .reg file", Utf16Bytes(kRegText), noRectangle},
        {"44 zero bytes", std::vector<std::uint8_t>(44, 0), noRectangle},
        {"no width", FileBytes(Placement(100, 100, 100, 400)), noRectangle},
        {"no height", FileBytes(Placement(100, 400, 300, 400)), noRectangle},
        {"right before left", FileBytes(Placement(300, 100, 100, 400)), noRectangle},
        {"bottom above top", FileBytes(Placement(100, 400, 300, 100)), noRectangle},
        {"right beyond 32767", FileBytes(Placement(0, 0, 32768, 400)), noRectangle},
        {"left beyond -32768", FileBytes(Placement(-32769, 0, 400, 400)), noRectangle},
        {"the widest rectangle", FileBytes(Placement(-32768, -32768, 32767, 32767)), nullptr},
        {"a point beyond 32767", FileBytes(withPoints(Placement(1, 2, 3, 4), 32768, 0)), farPoint},
        {"a point beyond -32768", FileBytes(withPoints(Placement(1, 2, 3, 4), 0, -32769)),
         farPoint},
        {"a minimised window's point", FileBytes(withPoints(Placement(1, 2, 3, 4), -32000, -32000)),
         nullptr},
        {"length and show command foreign", FileBytes(withFields(Placement(1, 2, 3, 4), 7, 12)),
         foreign},
        {"length foreign, show command known", FileBytes(withFields(Placement(1, 2, 3, 4), 7, 3)),
         nullptr},
        {"length 44, show command unknown", FileBytes(withFields(Placement(1, 2, 3, 4), 44, 12)),
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        m_desktop.AddFile("D:\\file.grb", row.bytes);
        const std::string size = std::to_string(row.bytes.size()) + " bytes";
        const std::string first = row.bytes.size() == 44 ? "its 44 bytes" : "its first 44 bytes";
        EXPECT_EQ(Run({"placement", "check", "D:\\file.grb"}), row.reason ? 1 : 0);
        ASSERT_EQ(Run({"placement", "show", "D:\\file.grb"}), 0);
        if (!row.reason) {
            EXPECT_NE(Out().find("\nNormal:     "), std::string::npos) << Out();
            continue;
        }
        EXPECT_EQ(Out(), "File:       D:\\file.grb, " + size +
                             "\nKelvara:    no placement of Kelvara's: read as one, " + first +
                             " give " + row.reason + "\n");
        Run({"placement", "check", "D:\\file.grb"});
        EXPECT_EQ(ErrLine(), "KelvaraConfig: placement check: D:\\file.grb: " + size +
                                 ", no placement of Kelvara's: read as one, " + first + " give " +
                                 row.reason);
        EXPECT_EQ(Out(), "");
    }
}

// At the place Kelvara reads, such a file is still handed to Windows by a start: said, in check
// and in show, with the way to replace it.
TEST_F(ConfigPlacement, ARegFileInKelvarasPlaceIsToldWhatAStartDoesWithIt) {
    const std::string reg = kRegText;
    m_desktop.AddFile(kPlacementFile, TextBytes(reg));
    const std::string told = std::to_string(reg.size()) +
                             " bytes, no placement of Kelvara's: read as one, its first 44 bytes "
                             "give a normal rectangle no window can have; with Maximize on, a "
                             "start still hands them to Windows: capture the Pro Tools window to "
                             "replace the file";
    EXPECT_EQ(Run({"placement", "check"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: placement check: C:\\ProToolsScrn.grb: " + told);
    ASSERT_EQ(Run({"show"}), 0);
    EXPECT_NE(Out().find("\nPlacement:  C:\\ProToolsScrn.grb: " + told + "\n"), std::string::npos)
        << Out();
}

} // namespace
