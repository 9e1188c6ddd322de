// Paths the ANSI code page cannot hold exactly, through every way a path enters KelvaraConfig
// and Kelvara: refused (or not usable) with nothing written and nothing started, never turned
// into the look-alike that sits beside it; and paths it can hold, stored exactly.
#include <optional>
#include <string>
#include <vector>

#include "config/config_resource.h"
#include "launcher/launcher_dlg.h"
#include "tests/native/config_fixture.h"
#include "tests/native/fixture.h"
#include "platform/text_conversion.h"
#include "tests/native/pro_tools_machine.h"

namespace {

using namespace testsupport;

// The folder's last step is "Studio " and one character; near misses of each are installed.
struct ExactCase {
    const char* name;
    int codePage;
    std::u16string character; // UTF-16 units after "Studio "
    const char* held;         // its bytes in the code page; nullptr: it has none
    const char* named;        // how a refusal names it
    bool lone;                // a lone surrogate: refused as no character at all
};

const ExactCase kCases[] = {
    {"OmegaOn1252", 1252, u"\u03A9", nullptr, "U+03A9", false},
    {"AcuteEOn932", 932, u"\u00E9", nullptr, "U+00E9", false},
    {"NoteOutsideTheBasicPlaneOn1252", 1252, u"\U0001F3B5", nullptr, "U+1F3B5", false},
    {"LoneHighSurrogate", 1252, std::u16string(1, char16_t{0xD800}), nullptr, "U+D800", true},
    {"LoneLowSurrogateOn932", 932, std::u16string(1, char16_t{0xDC01}), nullptr, "U+DC01", true},
    {"AcuteEHeldOn1252", 1252, u"\u00E9", "\xE9", nullptr, false},
    {"OmegaHeldOn932", 932, u"\u03A9", "\x83\xB6", nullptr, false},
};

// Where the look-alikes of each character would lead: Windows' best fit (O for omega, e for
// e acute), the default character, and nothing at all. Each holds a Pro Tools.
const char* const kNearMisses[] = {"D:\\Studio O\\", "D:\\Studio e\\", "D:\\Studio \\",
                                   "D:\\Studio ?\\"};
// The first three are real paths; the last is how a path reads with the character marked, which
// the program rule refuses: shown at the prompt as the path looked for, never started.
constexpr int kLookAlikes = 3;

std::u16string WideFolder(const ExactCase& c) {
    return u"D:\\Studio " + c.character + u"\\";
}

std::string HeldFolder(const ExactCase& c) {
    return std::string("D:\\Studio ") + c.held + "\\";
}

// UTF-8 as an editor writes it; a lone surrogate as the three bytes a careless encoder makes.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t point = text[i];
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        if (point < 0x80) {
            out += static_cast<char>(point);
        } else if (point < 0x800) {
            out += static_cast<char>(0xC0 | point >> 6);
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            out += static_cast<char>(0xE0 | point >> 12);
            out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | point >> 18);
            out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return out;
}

std::string Utf16Bytes(const std::u16string& text) {
    std::string out = "\xFF\xFE";
    for (char16_t unit : text) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

// The settings file that names the folder, as the registry editor writes it.
std::u16string RegFile(const std::u16string& folder) {
    std::u16string escaped;
    for (char16_t unit : folder) {
        escaped += unit;
        if (unit == u'\\')
            escaped += u'\\';
    }
    return u"Windows Registry Editor Version 5.00\r\n\r\n"
           u"[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location]\r\n"
           u"\"Program Folder\"=\"" +
           escaped +
           u"\"\r\n\"Program Executable\"=\"ProTools.exe\"\r\n\"Program Delay\"=dword:00000000\r\n"
           u"\"Maximize\"=dword:00000000\r\n\r\n";
}

class ExactConfig : public ConfigRun, public ::testing::WithParamInterface<ExactCase> {
protected:
    ExactConfig() {
        m_desktop.codePage = GetParam().codePage;
        // Marked sentences: what the refusal shows must come from the string table, with the
        // character and the code page at their insertion points.
        m_desktop.stringTable[IDS_NOT_IN_CODE_PAGE] = "<not in the code page: %1, %2>";
        m_desktop.stringTable[IDS_LONE_SURROGATE] = "<lone: %1>";
        for (const char* folder : kNearMisses)
            InstallProTools(std::string(folder) + "ProTools.exe");
        if (GetParam().held)
            InstallProTools(HeldFolder(GetParam()) + "ProTools.exe");
    }

    int RunWide(const std::vector<std::u16string>& words) {
        std::vector<const char16_t*> list;
        for (const std::u16string& word : words)
            list.push_back(word.c_str());
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(list.size()), list.data());
        return app.Run();
    }

    void ExpectNothingStored() {
        EXPECT_FALSE(m_desktop.KeyExists(kVendorKey)) << "a refused path changed the registry";
        EXPECT_EQ(m_desktop.registryWrites, 0);
    }

    void ExpectStoredExactly() {
        EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), HeldFolder(GetParam()));
        EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
    }
};

TEST_P(ExactConfig, SetExeStoresTheExactPathOrRefusesNamingTheCharacter) {
    const ExactCase& c = GetParam();
    int status = RunWide({u"set", u"exe", WideFolder(c) + u"ProTools.exe"});
    if (c.held) {
        EXPECT_EQ(status, 0) << Err();
        ExpectStoredExactly();
        return;
    }
    EXPECT_EQ(status, 1);
    std::string expected = c.lone ? std::string("<lone: ") + c.named + ">"
                                  : std::string("<not in the code page: ") + c.named + ", " +
                                        std::to_string(c.codePage) + ">";
    EXPECT_EQ(Err(), "KelvaraConfig: set: " + expected + "\n");
    EXPECT_EQ(Out(), "");
    ExpectNothingStored();
}

TEST_P(ExactConfig, FindOffersOnlyWhatTheCodePageHoldsAndUseStoresItExactly) {
    const ExactCase& c = GetParam();
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{PT}";
    m_desktop.SetMachineString(key, "DisplayName", "Pro Tools");
    m_desktop.SetMachineWideString(key, "InstallLocation", WideFolder(c));
    ASSERT_EQ(Run({"find"}), 0) << Err();
    for (const char* folder : kNearMisses)
        EXPECT_EQ(Out().find(folder), std::string::npos) << "a near miss was offered:\n" << Out();
    int used = Run({"find", "--use", "1"});
    if (c.held) {
        EXPECT_EQ(used, 0) << Err();
        ExpectStoredExactly();
    } else {
        EXPECT_NE(used, 0) << Out();
        ExpectNothingStored();
    }
}

TEST_P(ExactConfig, ImportOfAUtf16OrUtf8FileStoresExactlyOrRefusesNamingTheCharacter) {
    const ExactCase& c = GetParam();
    const std::u16string file = RegFile(WideFolder(c));
    const std::pair<const char*, std::string> forms[] = {
        {"UTF-16LE", Utf16Bytes(file)},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + Utf8(file)},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.first);
        m_desktop.Root().subkeys["software"].subkeys.clear();
        m_desktop.registryWrites = 0;
        m_desktop.AddFile("D:\\in.reg", platform::sim::Bytes(form.second));
        int status = Run({"import", "D:\\in.reg"});
        if (c.held) {
            EXPECT_EQ(status, 0) << Err();
            ExpectStoredExactly();
            continue;
        }
        EXPECT_EQ(status, 1);
        // UTF-8 cannot carry a lone surrogate at all: that file is refused as no valid UTF-8.
        if (!c.lone || form.second[0] == '\xFF') {
            EXPECT_NE(Err().find(std::string("the line holds ") + c.named), std::string::npos)
                << Err();
        }
        ExpectNothingStored();
    }
}

TEST_P(ExactConfig, AFailedWritePutsBackAUtf16FolderAsItWasNeverItsLookAlike) {
    const ExactCase& c = GetParam();
    m_desktop.SetWideString(kSection, "Program Folder", WideFolder(c));
    const std::vector<std::uint8_t> before = m_desktop.Value(kSection, "Program Folder")->data;
    InstallProTools("D:\\PT\\ProTools.exe");
    m_desktop.refuseWrite.insert("program executable");
    EXPECT_EQ(Run({"set", "exe", "D:\\PT\\ProTools.exe"}), 1);
    std::optional<platform::sim::RegistryValue> after = m_desktop.Value(kSection, "Program Folder");
    ASSERT_TRUE(after.has_value());
    if (c.held) {
        // Held exactly, it is put back in the code page, which names the same folder.
        EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), HeldFolder(c));
        return;
    }
    EXPECT_TRUE(after->wide) << "put back through the code page";
    EXPECT_EQ(after->data, before);
}

INSTANTIATE_TEST_SUITE_P(Table, ExactConfig, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Kelvara itself reads a folder another tool stored as UTF-16.
class ExactLauncher : public LauncherRun, public ::testing::WithParamInterface<ExactCase> {
protected:
    ExactLauncher() {
        m_desktop.codePage = GetParam().codePage;
        for (const char* folder : kNearMisses) {
            InstallProTools(std::string(folder) + "ProTools.exe");
            InstallProTools(std::string(folder) + "ProToolsLE.exe");
        }
        if (GetParam().held)
            InstallProTools(HeldFolder(GetParam()) + "ProTools.exe");
    }

    CLauncherDlg m_dlg{m_reader, m_settings, m_log, m_events};
};

TEST_P(ExactLauncher, AFolderTheCodePageCannotHoldIsNotUsableAndNothingElseStarts) {
    const ExactCase& c = GetParam();
    m_desktop.SetWideString(kSection, "Program Folder", WideFolder(c));
    m_desktop.SetString(kSection, "Program Executable", "ProTools.exe");
    m_desktop.PressKey(0, platform::sim::kVkEscape);
    RunDialog(m_dlg);
    CLauncherDlg::Choice choice = m_dlg.CurrentChoice();
    if (c.held) {
        EXPECT_TRUE(choice.ready);
        EXPECT_EQ(std::string(choice.fullPath.GetString()), HeldFolder(c) + "ProTools.exe");
        return;
    }
    // The setup prompt, as for a program that is not there; none of the look-alikes is chosen.
    EXPECT_FALSE(choice.ready);
    EXPECT_EQ(m_desktop.shellCalls.size(), 0u);
    for (int i = 0; i < kLookAlikes; ++i)
        EXPECT_NE(std::string(choice.fullPath.GetString()).rfind(kNearMisses[i], 0), 0u)
            << choice.fullPath.GetString();
}

TEST_P(ExactLauncher, AnExecutableNameTheCodePageCannotHoldIsNotUsable) {
    const ExactCase& c = GetParam();
    // "Pr", omega, "Tools.exe" in best fit is "PrOTools.exe": ProTools.exe in another letter case.
    InstallProTools("D:\\PT\\ProTools.exe");
    m_desktop.SetString(kSection, "Program Folder", "D:\\PT\\");
    m_desktop.SetWideString(kSection, "Program Executable", u"Pr" + c.character + u"Tools.exe");
    m_desktop.PressKey(0, platform::sim::kVkEscape);
    RunDialog(m_dlg);
    // No edition is named so: the stored name is refused, never read as ProTools.exe.
    EXPECT_FALSE(m_dlg.CurrentChoice().ready) << m_dlg.CurrentChoice().fullPath.GetString();
    EXPECT_EQ(m_desktop.shellCalls.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ExactLauncher, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// How messages name a character.
TEST(CodePointText, FourHexDigitsAtLeastInCapitals) {
    const std::pair<std::uint32_t, const char*> cases[] = {{0x3A9, "U+03A9"},
                                                           {0xE9, "U+00E9"},
                                                           {0xD800, "U+D800"},
                                                           {0x1F3B5, "U+1F3B5"},
                                                           {0, "U+0000"}};
    for (const auto& c : cases)
        EXPECT_STREQ(platform::CodePointText(c.first).GetString(), c.second);
}

} // namespace
