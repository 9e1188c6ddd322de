// `export` and `import`: the settings as a registry file, and only Kelvara's own section and
// values read back from one; any other content refuses the whole file.
#include "tests/native/config_fixture.h"

#include <fstream>
#include <iterator>

namespace {

using namespace testsupport;

const char kExported[] =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location]\r\n"
    "\"Program Folder\"=\"D:\\\\Avid\\\\Pro Tools\\\\\"\r\n"
    "\"Program Executable\"=\"ProToolsLE.exe\"\r\n"
    "\"Program Delay\"=dword:0000000c\r\n"
    "\"Maximize\"=dword:00000001\r\n"
    "\r\n";

class ConfigExchange : public ConfigRun {
protected:
    void StoreStudioSettings() {
        m_desktop.SetString(kSection, "Program Folder", "D:\\Avid\\Pro Tools\\");
        m_desktop.SetString(kSection, "Program Executable", "ProToolsLE.exe");
        m_desktop.SetDword(kSection, "Program Delay", 12);
        m_desktop.SetDword(kSection, "Maximize", 1);
    }

    void ExpectNothingStored() {
        EXPECT_FALSE(m_desktop.KeyExists(kVendorKey)) << "a refused file changed the registry";
        EXPECT_EQ(m_desktop.registryWrites, 0);
    }

    // Imports the text from a file; returns the exit status.
    int Import(const std::string& text) {
        m_desktop.AddFile("D:\\in.reg", sim::Bytes(text));
        return Run({"import", "D:\\in.reg"});
    }
};

TEST_F(ConfigExchange, ExportWritesTheStoredSettingsTypedAsKelvaraWritesThem) {
    StoreStudioSettings();
    ASSERT_EQ(Run({"export"}), 0) << Err();
    EXPECT_EQ(Out(), kExported);
    EXPECT_EQ(Err(), "");
}

TEST_F(ConfigExchange, ExportWritesWhatKelvaraWouldUseAndCreatesNoKey) {
    ASSERT_EQ(Run({"export", "--app", "Studio"}), 0);
    EXPECT_EQ(Out(), "Windows Registry Editor Version 5.00\r\n\r\n"
                     "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Studio\\Pro Tools "
                     "Location]\r\n"
                     "\"Program Folder\"=\"C:\\\\Program Files\\\\Digidesign\\\\Pro Tools\\\\\"\r\n"
                     "\"Program Executable\"=\"ProTools.exe\"\r\n"
                     "\"Program Delay\"=dword:00000000\r\n"
                     "\"Maximize\"=dword:00000000\r\n\r\n");
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey));

    // Out of range, unusable, any non-zero: as Kelvara counts them.
    m_desktop.SetDword(kSection, "Program Delay", 80);
    m_desktop.SetString(kSection, "Maximize", "1");
    Run({"export"});
    EXPECT_NE(Out().find("\"Program Delay\"=dword:00000032\r\n"), std::string::npos);
    EXPECT_NE(Out().find("\"Maximize\"=dword:00000000\r\n"), std::string::npos);
    m_desktop.SetDword(kSection, "Maximize", 9);
    Run({"export"});
    EXPECT_NE(Out().find("\"Maximize\"=dword:00000001\r\n"), std::string::npos);
}

TEST_F(ConfigExchange, ExportEscapesQuotesAndBackslashesButNotDoubleByteTrailBytes) {
    m_desktop.codePage = 932;
    // 0x95 0x5C is one character whose second byte looks like a backslash.
    m_desktop.SetString(kSection, "Program Folder", "D:\\\x95\x5C\\");
    Run({"export"});
    EXPECT_NE(Out().find("\"Program Folder\"=\"D:\\\\\x95\x5C\\\\\"\r\n"), std::string::npos)
        << Out();
    m_desktop.RemoveFile("D:\\in.reg");
    // And it reads back to the same bytes.
    std::string text = Out();
    m_desktop.SetString(kSection, "Program Folder", "X:\\");
    ASSERT_EQ(Import(text), 0) << Err();
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "D:\\\x95\x5C\\");
}

TEST_F(ConfigExchange, ExportToAFileThenImportElsewhereGivesTheSameSettings) {
    StoreStudioSettings();
    m_desktop.AddFolder("D:\\Share");
    ASSERT_EQ(Run({"export", "D:\\Share\\studio.reg"}), 0);
    EXPECT_EQ(Out(), "Wrote the settings of Kelvara to D:\\Share\\studio.reg.\n");
    EXPECT_EQ(FileContent("D:\\Share\\studio.reg"), sim::Bytes(kExported));

    m_desktop.Root().subkeys["software"].subkeys.clear(); // another machine
    ASSERT_EQ(Run({"import", "D:\\Share\\studio.reg"}), 0) << Err();
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "D:\\Avid\\Pro Tools\\");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProToolsLE.exe");
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 12u);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 1u);
    EXPECT_EQ(Out(), "Imported D:\\Share\\studio.reg into HKEY_CURRENT_USER\\Software\\Quorvane "
                     "Software\\Kelvara\\Pro Tools Location:\n"
                     "  Program Folder:     D:\\Avid\\Pro Tools\\\n"
                     "  Program Executable: ProToolsLE.exe\n"
                     "  Program Delay:      12\n"
                     "  Maximize:           on\n");
}

TEST_F(ConfigExchange, ExportToAFileThatCannotBeWrittenFails) {
    m_desktop.AddFolder("D:\\Share");
    m_desktop.deniedFolders.insert("d:\\share");
    EXPECT_EQ(Run({"export", "D:\\Share\\studio.reg"}), 1);
    EXPECT_EQ(ErrLine(),
              "KelvaraConfig: export: cannot write D:\\Share\\studio.reg: access is denied");
}

TEST_F(ConfigExchange, ImportAcceptsCommentsBlankLinesAndLetterCase) {
    std::string text = kExported;
    text.insert(text.find("\"Program Folder\""), "; made on studio 3\r\n\r\n");
    text.replace(text.find("Quorvane Software\\Kelvara"), 25, "QUORVANE SOFTWARE\\kelvara");
    text.replace(text.find("dword:0000000c"), 14, "DWORD:0000000C");
    ASSERT_EQ(Import(text), 0) << Err();
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 12u);
}

struct Refusal {
    const char* what;
    const char* from; // replaced in the exported file by `to`
    const char* to;
    int line;
    const char* reason;
};

TEST_F(ConfigExchange, AnyForeignOrMistypedContentRefusesTheWholeFile) {
    const Refusal cases[] = {
        {"another key",
         "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
         "Location]",
         "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]", 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"another launcher's key", "Software\\Kelvara\\", "Software\\Studio\\", 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"a second key", "\"Maximize\"=dword:00000001\r\n",
         "\"Maximize\"=dword:00000001\r\n[HKEY_LOCAL_MACHINE\\Software\\Quorvane Software]\r\n", 8,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"a key deleted", "\r\n\r\n[", "\r\n\r\n[-HKEY_CURRENT_USER\\Software]\r\n[", 3,
         "the file deletes a key; only Kelvara's values are imported"},
        {"another value", "\"Maximize\"", "\"Debugger\"", 7, "Kelvara has no value of this name"},
        {"a default value", "\"Maximize\"=dword:00000001", "@=\"x\"", 7,
         "the file sets a key's default value; Kelvara has none"},
        {"a value deleted", "\"Maximize\"=dword:00000001", "\"Maximize\"=-", 7,
         "the file deletes a value; only values are set"},
        {"a value twice", "\"Maximize\"=dword:00000001", "\"Program Delay\"=dword:00000001", 7,
         "the value is set a second time"},
        {"delay as a string", "dword:0000000c", "\"12\"", 6,
         "wrong type: \"Program Delay\" is a number (REG_DWORD) written as dword:hhhhhhhh"},
        {"folder as a number", "\"D:\\\\Avid\\\\Pro Tools\\\\\"", "dword:00000001", 4,
         "wrong type: \"Program Folder\" is a string (REG_SZ) written in quotes"},
        {"maximize as binary", "dword:00000001", "hex:01,00,00,00", 7,
         "wrong type: \"Maximize\" is a number (REG_DWORD) written as dword:hhhhhhhh"},
        {"expandable string", "\"ProToolsLE.exe\"", "hex(2):41,00", 5,
         "wrong type: \"Program Executable\" is a string (REG_SZ) written in quotes"},
        {"delay out of range", "dword:0000000c", "dword:00000033", 6,
         "the delay must be 0 to 50 seconds"},
        {"maximize not 0 or 1", "dword:00000001", "dword:00000002", 7,
         "Maximize must be 0 (off) or 1 (on)"},
        {"another program", "\"ProToolsLE.exe\"", "\"cmd.exe\"", 5,
         "the executable must be ProTools.exe or ProToolsLE.exe"},
        {"a relative folder", "\"D:\\\\Avid\\\\Pro Tools\\\\\"", "\"Avid\\\\\"", 4,
         "the folder must be a full path (a drive such as C:\\ or a \\\\server\\share)"},
        {"a folder stepping up", "\"D:\\\\Avid\\\\Pro Tools\\\\\"", "\"D:\\\\Avid\\\\..\\\\\"", 4,
         "the folder must not step through \".\" or \"..\""},
        {"a folder without its backslash", "\"D:\\\\Avid\\\\Pro Tools\\\\\"", "\"D:\\\\Avid\"", 4,
         "the folder must end with a backslash, as Kelvara stores it"},
        {"a value before the key", "\r\n\r\n[", "\r\n\"Maximize\"=dword:00000001\r\n[", 2,
         "the value comes before the key [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"another header", "Windows Registry Editor Version 5.00", "REGEDIT4", 1,
         "the first line must be \"Windows Registry Editor Version 5.00\""},
        {"stray text", "\"Maximize\"", "Maximize", 7, "not a line the registry editor writes"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = kExported;
        std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
        EXPECT_EQ(Import(text), 1);
        std::string err = ErrLine();
        std::string expectedStart =
            "KelvaraConfig: import: refused D:\\in.reg, line " + std::to_string(c.line) + " \"";
        EXPECT_EQ(err.rfind(expectedStart, 0), 0u) << err;
        std::string expectedEnd = std::string("\": ") + c.reason + "; nothing was applied";
        EXPECT_TRUE(err.size() >= expectedEnd.size() &&
                    err.compare(err.size() - expectedEnd.size(), std::string::npos, expectedEnd) ==
                        0)
            << err;
        ExpectNothingStored();
        EXPECT_EQ(Out(), "");
    }
}

TEST_F(ConfigExchange, EveryTruncationThatLosesContentIsRefused) {
    std::string whole = kExported;
    // Up to the last value's line end: only the closing blank line may go.
    std::size_t content = whole.size() - 2;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        if (length == content)
            continue;
        SCOPED_TRACE(length);
        EXPECT_EQ(Import(whole.substr(0, length)), 1);
        EXPECT_NE(Err().find("; nothing was applied"), std::string::npos) << Err();
        ExpectNothingStored();
    }
    EXPECT_EQ(Import(whole.substr(0, content)), 0) << Err();
    EXPECT_EQ(Import(whole), 0) << Err();
}

TEST_F(ConfigExchange, ThePackagedSettingsTemplateImports) {
    std::ifstream file(KELVARA_SOURCE_DIR "/packaging/kelvara-settings.reg", std::ios::binary);
    ASSERT_TRUE(file) << "packaging/kelvara-settings.reg is missing";
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(Import(text), 0) << Err();
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 0u);
}

TEST_F(ConfigExchange, FilesThatAreNoExportedTextAreRefused) {
    const std::pair<std::string, const char*> cases[] = {
        {std::string("\xFF\xFEW\0i\0", 6), "the file starts with a byte-order mark"},
        {"\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n", "byte-order mark"},
        {std::string(kExported).insert(60, 1, '\0'), "the file holds a zero byte"},
        {std::string(kExported).substr(0, 110), "the last line has no line end"},
        {"Windows Registry Editor Version 5.00\r\n\r\n", "the file has no \"Program Folder\""},
        {std::string(kExported).replace(std::string(kExported).find("\"Maximize\""), 27, ""),
         "the file has no \"Maximize\" value: it is incomplete or cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        EXPECT_EQ(Import(c.first), 1);
        EXPECT_NE(ErrLine().find(c.second), std::string::npos) << ErrLine();
        ExpectNothingStored();
    }
    m_desktop.AddFile("D:\\big.reg", std::vector<std::uint8_t>(64 * 1024 + 1, 'x'));
    EXPECT_EQ(Run({"import", "D:\\big.reg"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: import: D:\\big.reg: larger than 64 KiB, so not a file "
                         "made by export; nothing was applied");
    EXPECT_EQ(Run({"import", "D:\\none.reg"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: import: D:\\none.reg: no such file");
    ExpectNothingStored();
}

TEST_F(ConfigExchange, ARegistryThatRefusesAValueIsReported) {
    m_desktop.refuseWrite.insert("program delay");
    EXPECT_EQ(Import(kExported), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: import: the registry refused to store \"Program "
                         "Delay\" under HKEY_CURRENT_USER\\Software\\Quorvane "
                         "Software\\Kelvara\\Pro Tools Location; the values before it in the "
                         "file were stored");
}

} // namespace
