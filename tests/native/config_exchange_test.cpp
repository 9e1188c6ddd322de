// `export` and `import`: the settings as a registry file, and only Kelvara's own section and
// values read back from one; any other content refuses the whole file.
#include "tests/native/config_fixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform::sim {

// EXPECT_EQ on vectors of optional RegistryValue needs this, and it must sit in platform::sim so
// that argument-dependent lookup finds it from inside the standard templates. Type counts as well
// as bytes: a number 1 and a string "1" are different values, which the round-trip and roll-back
// tests depend on.
bool operator==(const RegistryValue& a, const RegistryValue& b) {
    return a.type == b.type && a.data == b.data;
}

} // namespace platform::sim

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

// UTF-8 text as the registry editor saves it: UTF-16LE after a byte-order mark.
std::string Utf16(const std::string& utf8, bool mark = true) {
    // FF FE is U+FEFF with its low byte first, which is what marks the text as little-endian.
    std::string out = mark ? "\xFF\xFE" : "";
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // Number of continuation bytes after the lead byte. No validation is done: the input must
        // be well-formed UTF-8, since a stray continuation byte would be taken for the lead of a
        // two-byte sequence.
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte: 0x1F for two-byte, 0x0F for three-byte
        // and 0x07 for four-byte sequences. For ü, C3 BC, the lead gives 3, and the loop makes 3
        // << 6 | 0x3C = 0xFC.
        std::uint32_t point = extra == 0 ? lead : lead & (0x3Fu >> extra);
        // Reads ahead of i without a bounds check, so the text must not end in the middle of a
        // sequence.
        for (int k = 1; k <= extra; ++k)
            point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        i += static_cast<std::size_t>(extra) + 1;
        // Appends one 16-bit unit, low byte first: U+6771 goes out as 71 67. The argument must fit
        // in 16 bits, which the surrogate split below ensures.
        auto unit = [&out](std::uint32_t u) {
            out += static_cast<char>(u & 0xFF);
            out += static_cast<char>(u >> 8);
        };
        // Points past the 16-bit range become a surrogate pair: the offset from 0x10000 is split
        // into its upper and lower ten bits. U+1F600 has offset 0xF600, which gives D83D and DE00.
        if (point >= 0x10000) {
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            unit(point);
        }
    }
    return out;
}

// Tests run the command through Run and then look at both sides of it: the text in Out and Err,
// and the simulated registry in m_desktop. Refusal tests rely on starting without a vendor key,
// because ExpectNothingStored takes the presence of that key as proof of a write.
class ConfigExchange : public ConfigRun {
protected:
    // The same four values that kExported spells out, so the two must change together. Backslashes
    // are single here and doubled in the file, and 12 appears there as 0000000c.
    void StoreStudioSettings() {
        m_desktop.SetString(kSection, "Program Folder", "D:\\Avid\\Pro Tools\\");
        m_desktop.SetString(kSection, "Program Executable", "ProToolsLE.exe");
        m_desktop.SetDword(kSection, "Program Delay", 12);
        m_desktop.SetDword(kSection, "Maximize", 1);
    }

    // The four values as the registry holds them (type and bytes), absent ones as nullopt.
    std::vector<std::optional<platform::sim::RegistryValue>> Stored() {
        std::vector<std::optional<platform::sim::RegistryValue>> values;
        // The fixed order lets two snapshots be compared element by element, so a value that is
        // missing, retyped or changed makes them unequal.
        for (const char* name :
             {"Program Folder", "Program Executable", "Program Delay", "Maximize"})
            values.push_back(m_desktop.Value(kSection, name));
        return values;
    }

    // Valid only in tests that have put nothing under the vendor key themselves. After a
    // successful import in the same test it would fail.
    void ExpectNothingStored() {
        EXPECT_FALSE(m_desktop.KeyExists(kVendorKey)) << "a refused file changed the registry";
        // The key check alone would miss a write that was undone again; the counter also shows
        // that none was attempted and kept out of sight.
        EXPECT_EQ(m_desktop.registryWrites, 0);
    }

    // Imports the text from a file; returns the exit status.
    int Import(const std::string& text) {
        // The path is fixed because the expected refusals quote it. Calling this again puts the
        // new text under the same name, which is how the loops below feed one variant after
        // another.
        m_desktop.AddFile("D:\\in.reg", platform::sim::Bytes(text));
        return Run({"import", "D:\\in.reg"});
    }
};

// Compares the whole output, not fragments, so the order of the values, the CRLF line ends, the
// eight-digit lower-case numbers and the closing blank line are all held fixed.
TEST_F(ConfigExchange, ExportWritesTheStoredSettingsTypedAsKelvaraWritesThem) {
    StoreStudioSettings();
    ASSERT_EQ(Run({"export"}), 0) << Err();
    EXPECT_EQ(Out(), kExported);
    EXPECT_EQ(Err(), "");
}

TEST_F(ConfigExchange, ExportWritesWhatKelvaraWouldUseAndCreatesNoKey) {
    // Nothing is stored for this name, so what comes out is the defaults, under a key whose
    // launcher part is Studio instead of Kelvara.
    ASSERT_EQ(Run({"export", "--app", "Studio"}), 0);
    EXPECT_EQ(Out(), "Windows Registry Editor Version 5.00\r\n\r\n"
                     "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Studio\\Pro Tools "
                     "Location]\r\n"
                     "\"Program Folder\"=\"C:\\\\Program Files\\\\Digidesign\\\\Pro Tools\\\\\"\r\n"
                     "\"Program Executable\"=\"ProTools.exe\"\r\n"
                     "\"Program Delay\"=dword:00000000\r\n"
                     "\"Maximize\"=dword:00000000\r\n\r\n");
    // Export has to read without opening the key in a way that creates it; otherwise merely
    // looking at the settings would leave an empty key behind.
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey));

    // Stored numbers go out as they are (Kelvara holds the delay to 50 only when it counts); a
    // value of the wrong type is what Kelvara takes for missing: the default.
    m_desktop.SetDword(kSection, "Program Delay", 80);
    // The string "1" has the wrong type for a number, so the export below must show the default 0
    // and not a converted 1.
    m_desktop.SetString(kSection, "Maximize", "1");
    Run({"export"});
    // 80 is 0x50. Had the limit of 50 been applied on export, the line would read 00000032.
    EXPECT_NE(Out().find("\"Program Delay\"=dword:00000050\r\n"), std::string::npos);
    EXPECT_NE(Out().find("\"Maximize\"=dword:00000000\r\n"), std::string::npos);
    // A number other than 0 or 1 must not be reduced to 1 on the way out, or export and import
    // would not give back the stored value.
    m_desktop.SetDword(kSection, "Maximize", 9);
    Run({"export"});
    EXPECT_NE(Out().find("\"Maximize\"=dword:00000009\r\n"), std::string::npos);
}

TEST_F(ConfigExchange, ExportEscapesQuotesAndBackslashesButNotDoubleByteTrailBytes) {
    // Must be set before the export: the code page decides whether 0x95 is a lead byte, and so
    // whether the 0x5C after it is half of a character or a real backslash.
    m_desktop.codePage = 932;
    // 0x95 0x5C is one character whose second byte looks like a backslash.
    m_desktop.SetString(kSection, "Program Folder", "D:\\\x95\x5C\\");
    Run({"export"});
    // The stored folder has three 0x5C bytes. The two real backslashes are doubled and the one
    // after 0x95 stays single; doubling it too would add a backslash to the name when the file is
    // read back.
    EXPECT_NE(Out().find("\"Program Folder\"=\"D:\\\\\x95\x5C\\\\\"\r\n"), std::string::npos)
        << Out();
    m_desktop.RemoveFile("D:\\in.reg");
    // And it reads back to the same bytes.
    std::string text = Out();
    // Overwrites the folder first, so that finding the old bytes afterwards proves the import
    // wrote them.
    m_desktop.SetString(kSection, "Program Folder", "X:\\");
    ASSERT_EQ(Import(text), 0) << Err();
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "D:\\\x95\x5C\\");
}

TEST_F(ConfigExchange, ExportToAFileThenImportElsewhereGivesTheSameSettings) {
    StoreStudioSettings();
    m_desktop.AddFolder("D:\\Share");
    ASSERT_EQ(Run({"export", "D:\\Share\\studio.reg"}), 0);
    EXPECT_EQ(Out(), "Wrote the settings of Kelvara to D:\\Share\\studio.reg.\n");
    // As the registry editor writes it: UTF-16LE after a byte-order mark.
    EXPECT_EQ(FileContent("D:\\Share\\studio.reg"), platform::sim::Bytes(Utf16(kExported)));

    // Dropping everything below the software key removes the vendor key and its values, so what is
    // read after the import can only have come from the file.
    m_desktop.Root().subkeys["software"].subkeys.clear(); // another machine
    ASSERT_EQ(Run({"import", "D:\\Share\\studio.reg"}), 0) << Err();
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "D:\\Avid\\Pro Tools\\");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProToolsLE.exe");
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 12u);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 1u);
    // The summary is for people: the delay is shown in decimal, 12 for 0000000c, and Maximize as a
    // word rather than a number.
    EXPECT_EQ(Out(), "Imported D:\\Share\\studio.reg into HKEY_CURRENT_USER\\Software\\Quorvane "
                     "Software\\Kelvara\\Pro Tools Location:\n"
                     "  Program Folder:     D:\\Avid\\Pro Tools\\\n"
                     "  Program Executable: ProToolsLE.exe\n"
                     "  Program Delay:      12\n"
                     "  Maximize:           on\n");
}

TEST_F(ConfigExchange, ExportToAFileThatCannotBeWrittenFails) {
    m_desktop.AddFolder("D:\\Share");
    // The folder is listed in lower case while the command names it as D:\Share. The refusal still
    // has to quote the path as it was typed.
    m_desktop.deniedFolders.insert("d:\\share");
    EXPECT_EQ(Run({"export", "D:\\Share\\studio.reg"}), 1);
    EXPECT_EQ(ErrLine(),
              "KelvaraConfig: export: cannot write D:\\Share\\studio.reg: access is denied");
}

// Each edit changes the form and not the meaning. The lengths 25 and 14 are those of the texts
// searched for, the vendor and launcher part of the key and the dword data, so the rest of the
// file stays as it was.
TEST_F(ConfigExchange, ImportAcceptsCommentsBlankLinesAndLetterCase) {
    std::string text = kExported;
    text.insert(text.find("\"Program Folder\""), "; made on studio 3\r\n\r\n");
    text.replace(text.find("Quorvane Software\\Kelvara"), 25, "QUORVANE SOFTWARE\\kelvara");
    text.replace(text.find("dword:0000000c"), 14, "DWORD:0000000C");
    ASSERT_EQ(Import(text), 0) << Err();
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 12u);
}

// The section as the registry editor exports it: the empty keys above it, strings of its own
// choice as hex(1): over several lines, a folder outside ASCII. Written here in UTF-8.
const char kRegeditStyle[] =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Quorvane Software]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location]\r\n"
    "\"Program Folder\"=\"D:\\\\M\xC3\xBCller\\\\\"\r\n"
    "\"Program Executable\"=hex(1):50,00,72,00,6f,00,54,00,6f,00,6f,00,6c,00,73,00,2e,00,\\\r\n"
    "  65,00,78,00,65,00,00,00\r\n"
    "\"Program Delay\"=dword:00000033\r\n"
    "\"Maximize\"=dword:00000007\r\n"
    "\r\n";

// Every form Windows' tools and editors save the section in imports to the same values.
TEST_F(ConfigExchange, ImportReadsEveryFormWindowsWrites) {
    // The UTF-8 text is the source of every form below; each is derived from it, so they differ in
    // encoding or layout but state the same four values.
    std::string regedit = kRegeditStyle;
    std::string ansi = regedit;
    // Two UTF-8 bytes become one ANSI byte. A lone 0xFC cannot occur in valid UTF-8, which is what
    // lets a reader tell this form from UTF-8 without a mark.
    ansi.replace(ansi.find("\xC3\xBC"), 2, "\xFC"); // ü in code page 1252
    // Erases only the carriage return of each pair. The search restarts from the front each time
    // and ends because every pass removes one pair. It works on single-byte text, so it has to run
    // before Utf16, after which the two characters are no longer adjacent bytes.
    auto withLineFeeds = [](std::string text) {
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.erase(at, 1);
        return text;
    };
    // Starts from the ANSI text, not the UTF-8 one, because a file with this header holds
    // code-page bytes. The 36 below is the length of the version 5.00 header, so its line end is
    // kept. The data is replaced up to the quote of the next value, which takes the continuation
    // line with it; that is why the new text brings its own line end.
    std::string regedit4 = ansi;
    regedit4.replace(0, 36, "REGEDIT4");
    // In a REGEDIT4 file hex(1): holds the string's ANSI bytes.
    regedit4.replace(regedit4.find("hex(1):"),
                     regedit4.find("\"Program Delay") - regedit4.find("hex(1):"),
                     "hex(1):50,72,6f,54,6f,6f,6c,73,2e,65,78,65,00\r\n");
    const std::pair<const char*, std::string> forms[] = {
        {"UTF-16LE, as regedit and reg export write it", Utf16(regedit)},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + regedit},
        {"UTF-8 without one", regedit},
        {"ANSI", ansi},
        {"line feeds only", withLineFeeds(ansi)},
        {"UTF-16LE with line feeds only", Utf16(withLineFeeds(regedit))},
        {"REGEDIT4", regedit4},
        {"comments and indentation",
         std::string(regedit).insert(regedit.find("\"Maximize"), "; set on studio 3\r\n  ")},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.first);
        // Without this, the values imported from the previous form would satisfy the checks even
        // if the present form set nothing.
        m_desktop.Root().subkeys["software"].subkeys.clear();
        ASSERT_EQ(Import(form.second), 0) << Err();
        EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "D:\\M\xFCller\\");
        EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
        // 0x33 is 51, just above the limit of 50, so this also shows that import stores the number
        // unchanged. Maximize 7 below does the same for a number that is neither 0 nor 1.
        EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 51u);
        EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 7u);
    }
}

TEST_F(ConfigExchange, ACharacterTheCodePageCannotHoldIsRefusedWithItsLine) {
    std::string text = kRegeditStyle;
    text.replace(text.find("M\xC3\xBCller"), 7, "\xE6\x9D\xB1\xE4\xBA\xAC"); // 東京
    // There is no ANSI form to try, since the code page has no bytes for these characters. The
    // last form has no mark: were it taken for ANSI, its six bytes would import as six wrong
    // characters instead of being refused.
    for (const std::string& file : {Utf16(text), "\xEF\xBB\xBF" + text, text}) {
        EXPECT_EQ(Import(file), 1);
        // The quoted line shows one question mark for each character that cannot be held, while
        // the reason names the first of them by its number.
        EXPECT_EQ(ErrLine(), "KelvaraConfig: import: refused D:\\in.reg, line 8, \"Program "
                             "Folder\"=\"D:\\\\??\\\\\": the line holds U+6771, a character "
                             "that this machine's ANSI code page cannot hold, so Kelvara could "
                             "not use it; nothing was applied");
        ExpectNothingStored();
    }
    // In code page 932 the same file imports, as Shift-JIS.
    m_desktop.codePage = 932;
    ASSERT_EQ(Import(Utf16(text)), 0) << Err();
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "D:\\\x93\x8C\x8B\x9E\\");
}

// What export writes, import restores exactly on a clean account: the same type and bytes, for
// every value Kelvara reads as it is. Stored values that break the program rule (written by
// another tool) are exported as they are, and their import is refused with nothing written.
TEST_F(ConfigExchange, ExportThenImportRestoresEveryValueExactly) {
    struct Row {
        const char* what;
        int codePage;
        std::string folder;
        std::string exe;
        std::uint32_t delay;
        std::uint32_t maximize;
        // Decides both the exit status expected of the import and the snapshot expected after it:
        // the exported values when true, the empty account when false.
        bool keepsRule;
    };
    // Some literals are split after \xC9 because a hexadecimal escape would otherwise swallow the
    // d that follows. The row with C3 A9 guards the encoding: in code page 1252 those are two
    // characters, but read as UTF-8 they are é, which would come back as the single byte E9. The
    // numbers include both sides of the delay limit, 50 and 51, and the largest 32-bit value.
    const Row rows[] = {
        {"a drive root", 1252, "D:\\", "ProTools.exe", 0, 0, true},
        {"a share, other letter case", 1252, "\\\\studio\\pt\\", "PROTOOLSle.exe", 50, 1, true},
        {"outside ASCII", 1252,
         "D:\\M\xFCller 'Studio' \xC9"
         "dition\\",
         "ProToolsLE.exe", 12, 2, true},
        {"double-byte", 932, "D:\\\x95\x5C\\\x83\x5C\\", "ProTools.exe", 3, 1, true},
        {"ANSI bytes that read as UTF-8", 1252, "D:\\\xC3\xA9\\", "ProTools.exe", 0, 0, true},
        {"no final backslash", 1252, "D:\\Avid", "ProToolsLE.exe", 50, 1, false},
        {"empty strings", 1252, "", "", 51, 7, false},
        {"relative, any program", 1252, "Avid\\..\\PT", "cmd.exe", 0xFFFFFFFFu, 0xFFFFFFFFu, false},
        {"quotes", 1252, "D:\\M\xFCller \"Studio\"\\",
         "\xC9"
         "dition.exe",
         12, 2, false},
        {"a line break", 1252, "D:\\a\r\nb\\", "x\ny", 1, 1, false},
    };
    m_desktop.AddFolder("D:\\Share");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set before anything is stored or exported, because the same folder bytes mean different
        // characters under 932 and 1252.
        m_desktop.codePage = row.codePage;
        m_desktop.Root().subkeys["software"].subkeys.clear();
        m_desktop.SetString(kSection, "Program Folder", row.folder);
        m_desktop.SetString(kSection, "Program Executable", row.exe);
        m_desktop.SetDword(kSection, "Program Delay", row.delay);
        m_desktop.SetDword(kSection, "Maximize", row.maximize);
        // Taken before the registry is cleared; it is the yardstick for both the file and the
        // standard output round trip.
        auto exported = Stored();
        ASSERT_EQ(Run({"export", "D:\\Share\\k.reg"}), 0) << Err();
        m_desktop.Root().subkeys["software"].subkeys.clear(); // a clean account
        // Four absent values. A refused import has to leave exactly this, not empty strings or
        // zeros.
        auto clean = Stored();
        ASSERT_EQ(Run({"import", "D:\\Share\\k.reg"}), row.keepsRule ? 0 : 1) << Err();
        EXPECT_EQ(Stored(), row.keepsRule ? exported : clean);
        // Standard output carries the same values, in ANSI.
        m_desktop.Root().subkeys["software"].subkeys.clear();
        // The import above has either restored the values or been refused, so they are stored
        // afresh to give the second route the same starting point in both cases.
        m_desktop.SetString(kSection, "Program Folder", row.folder);
        m_desktop.SetString(kSection, "Program Executable", row.exe);
        m_desktop.SetDword(kSection, "Program Delay", row.delay);
        m_desktop.SetDword(kSection, "Maximize", row.maximize);
        ASSERT_EQ(Run({"export"}), 0);
        // Cleared again after the export, or the values just stored would pass for imported ones.
        m_desktop.Root().subkeys["software"].subkeys.clear();
        ASSERT_EQ(Import(Out()), row.keepsRule ? 0 : 1) << Err();
        EXPECT_EQ(Stored(), row.keepsRule ? exported : clean);
    }
}

// A string as hex(1): the UTF-16LE form that keeps a line break on one line of the file.
std::string Hex1(const std::string& ascii) {
    std::string out = "hex(1):";
    // One step prints two digits, a comma, 00 and a comma: six characters and the terminator,
    // which fit in eight.
    char pair[8];
    for (char c : ascii) {
        // The cast stops a negative char from being widened to an int that prints as eight digits.
        // The fixed 00 is the high byte of each unit, which is why the input has to be ASCII. A
        // line feed becomes 0a,00.
        std::snprintf(pair, sizeof pair, "%02x,00,", static_cast<unsigned char>(c));
        out += pair;
    }
    // The closing zero unit ends the string, so Hex1 of "x" is hex(1):78,00,00,00.
    return out + "00,00";
}

// The program rule every other way of setting the program keeps: a file whose folder or
// executable name breaks it is refused as a whole, with the value (quoted within bounds) and the
// reason, and nothing is written.
TEST_F(ConfigExchange, AFileWhoseProgramBreaksTheRuleIsRefusedAndNothingWritten) {
    // Both hold the data as written in kExported, with its quotes and doubled backslashes, so that
    // a replacement swaps the whole data and can change the type to hex(1) as well.
    const std::string name = "\"ProToolsLE.exe\"";
    const std::string folder = "\"D:\\\\Avid\\\\Pro Tools\\\\\"";
    // Long enough to need shortening in the message, yet with the rest of the text still below the
    // 64 KiB limit on the file, so the program rule refuses it and not the size check.
    const std::string longName(60000, 'a');
    // 3 + 250 + 1 = 254 characters, which alone stay under 260; the 14 of ProToolsLE.exe bring the
    // path to 268. The limit therefore has to be checked on folder and name together.
    const std::string longFolder = "D:\\" + std::string(250, 'f') + "\\";
    struct Row {
        const char* what;
        std::string from;
        std::string to;
        const char* value;  // the value named
        // The decoded value, with single backslashes, not the text of the file. Long values are
        // cut to their first 100 characters followed by three dots.
        std::string quoted; // what the refusal quotes of it
        const char* reason;
    };
    const Row rows[] = {
        {"another program", name, "\"notepad.exe\"", "Program Executable", "notepad.exe",
         "Kelvara starts only ProTools.exe or ProToolsLE.exe (any letter case)"},
        {"a path out of the folder", name, "\"..\\\\..\\\\..\\\\windows\\\\notepad.exe\"",
         "Program Executable", "..\\..\\..\\windows\\notepad.exe",
         "the executable name holds a path; it must be ProTools.exe or ProToolsLE.exe alone, "
         "with the folder in Program Folder"},
        {"a full path as the name", name, "\"C:\\\\Windows\\\\notepad.exe\"", "Program Executable",
         "C:\\Windows\\notepad.exe",
         "the executable name holds a path; it must be ProTools.exe or ProToolsLE.exe alone, "
         "with the folder in Program Folder"},
        {"a line break in the name", name, Hex1("ProTools.exe\r\nx"), "Program Executable",
         "ProTools.exe\r\nx",
         "Kelvara starts only ProTools.exe or ProToolsLE.exe (any letter case)"},
        {"60,000 characters", name, "\"" + longName + "\"", "Program Executable",
         longName.substr(0, 100) + "...",
         "Kelvara starts only ProTools.exe or ProToolsLE.exe (any letter case)"},
        {"an empty name", name, "\"\"", "Program Executable", "",
         "the executable name is empty, so the folder itself would be opened"},
        {"a zero-byte name", name, "hex(1):00,00", "Program Executable", "",
         "the executable name is empty, so the folder itself would be opened"},
        {"a relative folder", folder, "\"Avid\\\\\"", "Program Folder", "Avid\\",
         "the folder is not a full path (a drive such as C:\\ or a \\\\server\\share\\), so "
         "Windows would search for the program"},
        {"an empty folder", folder, "\"\"", "Program Folder", "",
         "the folder is not a full path (a drive such as C:\\ or a \\\\server\\share\\), so "
         "Windows would search for the program"},
        {"a folder out of the Pro Tools folder", folder,
         "\"C:\\\\Program Files\\\\Digidesign\\\\Pro Tools\\\\..\\\\..\\\\..\\\\windows\\\\\"",
         "Program Folder", "C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\..\\windows\\",
         "the folder steps through \".\" or \"..\""},
        {"a line break in the folder", folder, Hex1("D:\\Avid\n\\"), "Program Folder",
         "D:\\Avid\n\\",
         "the folder holds a control character (such as a line break) or one that no Windows "
         "path may hold"},
        {"no final backslash", folder, "\"D:\\\\Avid\"", "Program Folder", "D:\\Avid",
         "the folder does not end with a backslash, so the file name is joined to its last "
         "step"},
        {"a folder past MAX_PATH", folder, "\"D:\\\\" + std::string(250, 'f') + "\\\\\"",
         "Program Folder", longFolder.substr(0, 100) + "...",
         "the path is longer than Windows takes (260 characters with the file name)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string text = kExported;
        text.replace(text.find(row.from), row.from.size(), row.to);
        EXPECT_EQ(Import(text), 1);
        // The whole of standard error is compared because two rows quote a value with a line break
        // in it. Unlike the refusals of a malformed line, these name the value and no line number:
        // the file is well-formed and the fault lies in what it says.
        EXPECT_EQ(Err(), std::string("KelvaraConfig: import: refused D:\\in.reg: its \"") +
                             row.value + "\" \"" + row.quoted + "\" cannot be Kelvara's program: " +
                             row.reason + "; nothing was applied\n");
        ExpectNothingStored();
        EXPECT_EQ(Out(), "");
    }
}

TEST_F(ConfigExchange, ARuleBreakingFileIsRefusedEvenWhereThePolicySetsTheValue) {
    // With the policy in force the stored name would not be the one that counts, but the file is
    // still judged by its own content. The policy lies outside the user's vendor key, so the check
    // for an untouched registry holds.
    m_desktop.SetMachineString("Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location",
                               "Program Executable", "ProTools.exe");
    std::string text = kExported;
    // 16 is the name of 14 characters with its two quotes.
    text.replace(text.find("\"ProToolsLE.exe\""), 16, "\"notepad.exe\"");
    EXPECT_EQ(Import(text), 1);
    EXPECT_NE(Err().find("cannot be Kelvara's program"), std::string::npos) << Err();
    ExpectNothingStored();
}

struct Refusal {
    const char* what;
    const char* from; // replaced in the exported file by `to`
    const char* to;
    // Counted from 1 in the edited text. For a value that runs over several lines it is the line
    // where the value begins.
    int line;
    // The end of the message, between the quoted line and the closing "nothing was applied". The
    // quoted line in the middle is not compared.
    const char* reason;
};

TEST_F(ConfigExchange, AnyForeignOrMistypedContentRefusesTheWholeFile) {
    // Each edit hits the first match of its text. The pattern of a blank line before a bracket
    // occurs once, ahead of the section, and the edits using it end with a bracket so that the
    // real key still follows. Two rows differ by one blank line: a continuation followed by the
    // blank line ends there with two bytes of four, while one followed by nothing runs past the
    // end of the file. In hex(80000004) the low digit alone would be a valid number type, so the
    // type must be compared in full.
    const Refusal cases[] = {
        {"another key",
         "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
         "Location]",
         "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]", 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        // Kelvara's section, word for word, under a root it is not read from.
        {"the section under another root", "[HKEY_CURRENT_USER\\", "[HKEY_LOCAL_MACHINE\\", 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"the section under the users' root", "[HKEY_CURRENT_USER\\Software\\",
         "[HKEY_USERS\\.DEFAULT\\Software\\", 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        // reg.exe's short name of the root: the registry editor never writes it, nor imports it.
        {"the root as HKCU", "[HKEY_CURRENT_USER\\", "[HKCU\\", 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"a key above the section under the root as HKCU", "\r\n\r\n[",
         "\r\n\r\n[HKCU\\Software\\Quorvane Software]\r\n[", 3,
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
        {"another value", "\"Maximize\"", "\"Debugger\"", 7,
         "Kelvara has no value of this name; it takes \"Program Folder\", \"Program "
         "Executable\", \"Program Delay\" and \"Maximize\""},
        {"a default value", "\"Maximize\"=dword:00000001", "@=\"x\"", 7,
         "the file sets a key's default value; Kelvara has none"},
        {"a value deleted", "\"Maximize\"=dword:00000001", "\"Maximize\"=-", 7,
         "the file deletes a value; only values are set"},
        {"a value twice", "\"Maximize\"=dword:00000001", "\"Program Delay\"=dword:00000001", 7,
         "the value is set a second time"},
        {"delay as a string", "dword:0000000c", "\"12\"", 6,
         "wrong type: \"Program Delay\" is a number (REG_DWORD), written as dword:hhhhhhhh"},
        {"folder as a number", "\"D:\\\\Avid\\\\Pro Tools\\\\\"", "dword:00000001", 4,
         "wrong type: \"Program Folder\" is a string (REG_SZ), written in quotes or as hex(1):"},
        {"maximize as binary", "dword:00000001", "hex:01,00,00,00", 7,
         "wrong type: \"Maximize\" is a number (REG_DWORD), written as dword:hhhhhhhh"},
        {"a value before the key", "\r\n\r\n[", "\r\n\"Maximize\"=dword:00000001\r\n[", 2,
         "the value comes before the key [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"another header", "Windows Registry Editor Version 5.00", "REGEDIT5", 1,
         "the first line must be \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\""},
        {"a key below the section", "Location]\r\n", "Location\\Sub]\r\n", 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"a value under a key above the section", "\r\n\r\n[",
         "\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quorvane Software]\r\n\"Maximize\"=dword:0\r\n[", 4,
         "the value is not under Kelvara's key [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"a look-alike of a key above", "\r\n\r\n[", "\r\n\r\n[HKEY_CURRENT_USER\\Soft]\r\n[", 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]"},
        {"expandable string as hex", "\"ProToolsLE.exe\"", "hex(2):41,00,00,00", 5,
         "wrong type: \"Program Executable\" is a string (REG_SZ), written in quotes or as "
         "hex(1):"},
        {"multi-string", "\"ProToolsLE.exe\"", "hex(7):41,00,00,00,00,00", 5,
         "wrong type: \"Program Executable\" is a string (REG_SZ), written in quotes or as "
         "hex(1):"},
        {"delay as an 8-byte number", "dword:0000000c", "hex(b):0c,00,00,00,00,00,00,00", 6,
         "wrong type: \"Program Delay\" is a number (REG_DWORD), written as dword:hhhhhhhh"},
        // Eight digits of type fill 32 bits; the largest are past an int, and still no type.
        {"a type of eight digits", "\"ProToolsLE.exe\"", "hex(aaaaaaa1):41,00,00,00", 5,
         "wrong type: \"Program Executable\" is a string (REG_SZ), written in quotes or as "
         "hex(1):"},
        {"a type of eight digits, the lowest bits a dword's", "dword:0000000c",
         "hex(80000004):0c,00,00,00", 6,
         "wrong type: \"Program Delay\" is a number (REG_DWORD), written as dword:hhhhhhhh"},
        {"delay as hex(4) of 3 bytes", "dword:0000000c", "hex(4):0c,00,00", 6,
         "a hex(4): number needs exactly four bytes"},
        {"hex(1) of odd length", "\"ProToolsLE.exe\"", "hex(1):41,00,42", 5,
         "the string is no UTF-16 text this machine's ANSI code page can hold, so Kelvara could "
         "not use it"},
        {"hex(1) with a bad pair", "\"ProToolsLE.exe\"", "hex(1):41,0g", 5,
         "the hexadecimal data is not pairs of digits between commas"},
        {"a continuation that never ends", "dword:00000001\r\n", "hex(4):01,00,\\\r\n", 7,
         "a hex(4): number needs exactly four bytes"},
        {"a continuation at the very end", "dword:00000001\r\n\r\n", "hex(4):01,00,\\\r\n", 7,
         "the value goes on past the end of the file (cut short?)"},
        {"stray text", "\"Maximize\"", "Maximize", 7, "not a line the registry editor writes"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = kExported;
        std::size_t at = text.find(c.from);
        // An edit whose text is no longer in kExported must stop the test here; a position of npos
        // cannot be passed on to replace.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
        EXPECT_EQ(Import(text), 1);
        std::string err = ErrLine();
        std::string expectedStart =
            "KelvaraConfig: import: refused D:\\in.reg, line " + std::to_string(c.line) + ", ";
        // Searching backwards from position 0 can match at position 0 only, so this tests that the
        // message starts with the expected text.
        EXPECT_EQ(err.rfind(expectedStart, 0), 0u) << err;
        std::string expectedEnd = std::string(": ") + c.reason + "; nothing was applied";
        // Tests how the message ends. The size comparison has to come first: with a shorter
        // message the unsigned subtraction would wrap round to a huge position.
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
        // The one shorter text that is still complete. It is skipped here and imported after the
        // loop, because a successful import creates the key and would make ExpectNothingStored
        // fail for the lengths that follow. One byte more leaves a lone carriage return and is
        // refused again.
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
    // Opened in binary so that line ends and any encoding bytes reach the import exactly as they
    // are packaged.
    std::ifstream file(KELVARA_SOURCE_DIR "/packaging/kelvara-settings.reg", std::ios::binary);
    ASSERT_TRUE(file) << "packaging/kelvara-settings.reg is missing";
    // The extra parentheses around the first argument keep the compiler from reading this line as
    // a function declaration.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(Import(text), 0) << Err();
    // Success already shows that all four values are present, since a file lacking one is refused;
    // two of them are then checked by content.
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 0u);
}

TEST_F(ConfigExchange, FilesThatAreNoExportedTextAreRefused) {
    // The second member is a fragment to look for, not the whole message. Lengths are given where
    // the text holds zero bytes, which would otherwise end the literal early. Offset 60 in the
    // UTF-16 text is the mark and 29 characters, hence the quotation breaking off at "Versi"; two
    // zero bytes make one whole unit and keep the count even. The cut at 110 falls inside the key
    // line, and 27 is the Maximize line with its line end.
    const std::pair<std::string, const char*> cases[] = {
        {std::string("\xFE\xFF\0W\0i", 6), "the file is UTF-16 big-endian"},
        {Utf16(kExported).substr(0, 101), "the file is UTF-16 with an odd number of bytes"},
        {Utf16(kExported).insert(60, 2, '\0'),
         "line 1, \"Windows Registry Editor Versi\": the file holds a zero character"},
        {std::string("Windows Registry Editor Version 5.00\r\n\xEF\xBB\xBF\xFF\r\n"), "line 2"},
        {std::string(kExported).insert(60, 1, '\0'), "the file holds a zero character"},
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
    // One byte over the limit of 65536, so the smallest file that must be refused for its size.
    m_desktop.AddFile("D:\\big.reg", std::vector<std::uint8_t>(64 * 1024 + 1, 'x'));
    EXPECT_EQ(Run({"import", "D:\\big.reg"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: import: D:\\big.reg: larger than 64 KiB, so not a file "
                         "made by export; nothing was applied");
    EXPECT_EQ(Run({"import", "D:\\none.reg"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: import: D:\\none.reg: no such file");
    ExpectNothingStored();
}

// The four writes of an import, each refused in turn, on an account where two values were set
// (one of the wrong type) and two were not: every value ends as it was, type and bytes.
TEST_F(ConfigExchange, ARefusedWriteLeavesEveryValueAsItWas) {
    // In the order import writes them, so that the nth refused write belongs to the nth name.
    const char* names[] = {"Program Folder", "Program Executable", "Program Delay", "Maximize"};
    for (int refused = 1; refused <= 4; ++refused) {
        SCOPED_TRACE(names[refused - 1]);
        m_desktop.Root().subkeys["software"].subkeys.clear();
        m_desktop.SetString(kSection, "Program Folder", "X:\\Old\\");
        // A string where a number belongs. Putting back the text 7 as the number 7 would pass a
        // comparison by meaning but not this one.
        m_desktop.SetString(kSection, "Program Delay", "7");
        auto before = Stored();
        // The count runs on through the rounds, so it is the difference that matters. Seeing it
        // grow by one proves that the planned refusal really happened and happened once, leaving
        // the writes that restore the old values to succeed.
        int fired = m_desktop.faultsFired;
        // Restarts the numbering, so that `refused` counts the writes of this import alone.
        m_desktop.calls.clear();
        m_desktop.failOnCall = {{platform::sim::Op::kRegSet, refused}};
        EXPECT_EQ(Import(kExported), 1);
        EXPECT_EQ(m_desktop.faultsFired, fired + 1);
        // Covers both kinds of roll-back: the two values that existed must have their old type and
        // bytes, and the two that did not must be absent again.
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(ErrLine(),
                  std::string("KelvaraConfig: import: the registry refused to store \"") +
                      names[refused - 1] +
                      "\" under HKEY_CURRENT_USER\\Software\\Quorvane "
                      "Software\\Kelvara\\Pro Tools Location: Access is denied. "
                      "Nothing was changed (the values stored before it were put back); "
                      "check that this account may change the key (regedit, "
                      "Permissions) and import again");
        EXPECT_EQ(Out(), "");
        // Disarmed before the next round stores its starting values.
        m_desktop.failOnCall.clear();
    }
}

TEST_F(ConfigExchange, WhatCannotBeKeptOrPutBackIsSaid) {
    // The values as they were cannot be read: nothing is written.
    m_desktop.SetString(kSection, "Program Folder", "X:\\Old\\");
    // The old values have to be read before the first write, since they could not be put back
    // otherwise. A failure at that stage must therefore end the import with no write made.
    m_desktop.failOnCall = {{platform::sim::Op::kRegQuery, 1}};
    EXPECT_EQ(Import(kExported), 1);
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kRegSet], 0);
    EXPECT_NE(ErrLine().find("cannot read \"Program Folder\""), std::string::npos) << Err();
    EXPECT_NE(ErrLine().find("Nothing was applied"), std::string::npos) << Err();

    // The executable is refused and putting the folder back fails too.
    m_desktop.calls.clear();
    // Names the value in lower case and refuses it however often it is written, unlike failOnCall,
    // which picks a call by its number.
    m_desktop.refuseWrite.insert("program executable");
    // Write 1 stores the folder, write 2 is the refused executable, and write 3 is the attempt to
    // put the old folder back. Failing the third leaves the registry changed, which the message
    // must admit.
    m_desktop.failOnCall = {{platform::sim::Op::kRegSet, 3}};
    EXPECT_EQ(Import(kExported), 1);
    EXPECT_NE(ErrLine().find("Putting back the values stored before it failed too; check them "
                             "with KelvaraConfig show"),
              std::string::npos)
        << Err();
}

TEST_F(ConfigExchange, AFileThatCannotBeReadNamesTheSystemsReason) {
    m_desktop.AddFile("D:\\in.reg", platform::sim::Bytes(kExported));
    // Here the file opens and reading it fails, whereas a locked file cannot be opened at all; the
    // two give different advice. Run is called directly because Import would first add the file
    // anew.
    m_desktop.File("D:\\in.reg")->readError = true;
    EXPECT_EQ(Run({"import", "D:\\in.reg"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: import: D:\\in.reg: cannot be read: The system cannot "
                         "read from the specified device. Copy it to a local disk and import the "
                         "copy; nothing was applied");
    // Cleared before the lock is set, so that one cause is tested at a time.
    m_desktop.File("D:\\in.reg")->readError = false;
    m_desktop.File("D:\\in.reg")->locked = true;
    EXPECT_EQ(Run({"import", "D:\\in.reg"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: import: D:\\in.reg: cannot be opened: The process cannot "
                         "access the file because it is being used by another process. Close the "
                         "program that holds it, or copy it elsewhere and import the "
                         "copy; nothing was applied");
    ExpectNothingStored();
}

} // namespace
