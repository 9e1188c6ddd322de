// platform/registry.h: keys below HKEY_CURRENT_USER\Software and their values, and the
// machine's keys, read only.
#include <cstring>
#include <string>

#include "platform/code_page.h"
#include "platform/registry.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

using platform::registry::Key;
using platform::registry::Result;

constexpr char kKeyName[] = "KelvaraContract";

// Opens (making it when missing) the case's key below Software.
bool OpenCaseKey(Key& software, Key& key, Check& check) {
    check.True("Software opens", software.OpenSoftware());
    check.True("the case's key opens or is made", key.Create(software, kKeyName));
    return key.IsOpen();
}

void ValueLargerThanBuffer(Stage&, Check& check) {
    Key software, key;
    if (!OpenCaseKey(software, key, check))
        return;
    const char text[] = "0123456789"; // 11 bytes with its zero
    check.True("written", key.SetValue("Text", platform::registry::kString, text, sizeof text));
    char small[4] = {'x', 'x', 'x', 'x'};
    std::uint32_t type = 0, size = sizeof small;
    check.Equal("result", static_cast<int>(key.QueryValue("Text", &type, small, &size)),
                static_cast<int>(Result::kMoreData));
    check.Equal("size reported", size, 11u);
    std::uint32_t sizeOnly = 0;
    check.Equal("size asked alone",
                static_cast<int>(key.QueryValue("Text", &type, nullptr, &sizeOnly)),
                static_cast<int>(Result::kOk));
    check.Equal("size", sizeOnly, 11u);
    check.Equal("type", type, static_cast<std::uint32_t>(platform::registry::kString));
}

void KeyThatExists(Stage&, Check& check) {
    Key software, key;
    if (!OpenCaseKey(software, key, check))
        return;
    std::uint32_t one = 1;
    check.True("written", key.SetValue("Kept", platform::registry::kDword, &one, sizeof one));
    key.Close();
    Key again;
    check.True("made again: opens the existing key", again.Create(software, kKeyName));
    std::uint32_t value = 0, type = 0, size = sizeof value;
    check.Equal("its value stays", static_cast<int>(again.QueryValue("Kept", &type, &value, &size)),
                static_cast<int>(Result::kOk));
    check.Equal("value", value, 1u);
    Key reading;
    check.True("opens for reading", reading.OpenForReading(software, kKeyName));
    Key missing;
    check.True("a missing key does not open for reading",
               !missing.OpenForReading(software, "KelvaraContractNoSuchKey"));
    check.True("and was not made", !missing.IsOpen());
}

void ValueNameInOtherCase(Stage&, Check& check) {
    Key software, key;
    if (!OpenCaseKey(software, key, check))
        return;
    std::uint32_t seven = 7;
    check.True("written",
               key.SetValue("MixedCase", platform::registry::kDword, &seven, sizeof seven));
    std::uint32_t value = 0, type = 0, size = sizeof value;
    check.Equal("found in other case",
                static_cast<int>(key.QueryValue("MIXEDcase", &type, &value, &size)),
                static_cast<int>(Result::kOk));
    check.Equal("value", value, 7u);
}

void MissingValue(Stage&, Check& check) {
    Key software, key;
    if (!OpenCaseKey(software, key, check))
        return;
    std::uint32_t type = 0, size = 4;
    char data[4];
    check.Equal("result", static_cast<int>(key.QueryValue("NoSuchValue", &type, data, &size)),
                static_cast<int>(Result::kNotFound));
}

// RegCreateKeyEx with an empty name makes no key: it opens the parent once more, so what is
// written through the key it gives lands in the parent.
void EmptyKeyNameOpensTheKeyItself(Stage&, Check& check) {
    Key software, parent;
    if (!OpenCaseKey(software, parent, check))
        return;
    Key same;
    check.True("an empty name opens", same.Create(parent, ""));
    std::uint32_t seven = 7;
    check.True("written through it",
               same.SetValue("ThroughEmpty", platform::registry::kDword, &seven, sizeof seven));
    same.Close();
    std::uint32_t value = 0, type = 0, size = sizeof value;
    check.Equal("the parent holds the value",
                static_cast<int>(parent.QueryValue("ThroughEmpty", &type, &value, &size)),
                static_cast<int>(Result::kOk));
    check.Equal("value", value, 7u);
}

void KeyNameOfSeveralLevels(Stage&, Check& check) {
    Key software;
    check.True("Software opens", software.OpenSoftware());
    Key deep;
    check.True("made with every level", deep.Create(software, "KelvaraContract\\Inner\\Deep"));
    std::uint32_t two = 2;
    check.True("written", deep.SetValue("Two", platform::registry::kDword, &two, sizeof two));
    deep.Close();
    Key inner, reading;
    check.True("the middle level exists", inner.OpenForReading(software, "KelvaraContract\\Inner"));
    check.True("opens for reading by its whole name",
               reading.OpenForReading(software, "KelvaraContract\\Inner\\Deep"));
    std::uint32_t value = 0, type = 0, size = sizeof value;
    check.Equal("its value", static_cast<int>(reading.QueryValue("Two", &type, &value, &size)),
                static_cast<int>(Result::kOk));
    check.Equal("value", value, 2u);
    Key missing;
    check.True("a missing middle level does not open",
               !missing.OpenForReading(software, "KelvaraContract\\NoSuchKey\\Deep"));
}

void UserKeyOpensInOneStepAndIsNeverMade(Stage&, Check& check) {
    Key software;
    check.True("Software opens", software.OpenSoftware());
    Key deep;
    check.True("made with every level", deep.Create(software, "KelvaraContract\\Whole\\Path"));
    deep.Close();
    Key whole;
    check.True("opens by its path below HKEY_CURRENT_USER",
               whole.OpenUserKey("Software\\KelvaraContract\\Whole\\Path"));
    std::uint32_t three = 3;
    check.True("opened for writing too",
               whole.SetValue("Three", platform::registry::kDword, &three, sizeof three));
    std::uint32_t value = 0, type = 0, size = sizeof value;
    check.Equal("its value read back",
                static_cast<int>(whole.QueryValue("THREE", &type, &value, &size)),
                static_cast<int>(Result::kOk));
    check.Equal("value", value, 3u);
    Key missing;
    check.True("a missing last level does not open",
               !missing.OpenUserKey("Software\\KelvaraContract\\Whole\\Made"));
    check.True("nor a missing middle level",
               !missing.OpenUserKey("Software\\KelvaraContract\\Gone\\Path"));
    Key made;
    check.True("neither open made a key",
               !made.OpenForReading(software, "KelvaraContract\\Whole\\Made") &&
                   !made.OpenForReading(software, "KelvaraContract\\Gone"));
}

void MachineKeyIsReadOnly(Stage& stage, Check& check) {
    stage.WriteMachineDword("Software\\KelvaraContractMachine", "Number", 7);
    Key machine;
    check.True("opens for reading",
               machine.OpenMachineForReading("Software\\KelvaraContractMachine",
                                             platform::registry::MachineView::k64Bit));
    std::uint32_t value = 0, type = 0, size = sizeof value;
    check.Equal("read", static_cast<int>(machine.QueryValue("NUMBER", &type, &value, &size)),
                static_cast<int>(Result::kOk));
    check.Equal("value", value, 7u);
    check.Equal("type", type, static_cast<std::uint32_t>(platform::registry::kDword));
    std::uint32_t eight = 8;
    check.True("a write is refused",
               !machine.SetValue("Number", platform::registry::kDword, &eight, sizeof eight));
    check.True("a delete is refused", !machine.DeleteValue("Number"));
    Key missing;
    check.True("a missing machine key does not open",
               !missing.OpenMachineForReading("Software\\KelvaraContractNoSuchKey",
                                              platform::registry::MachineView::k64Bit));
    check.True("and is not open", !missing.IsOpen());
}

// A search walks a key's subkeys by index: each name comes back spelled as it was made, in the
// registry's order (by name, letter case ignored), and the index past the last says so.
void SubkeysInTheRegistrysOrder(Stage&, Check& check) {
    Key software;
    check.True("Software opens", software.OpenSoftware());
    for (const char* name : {"Gamma", "alpha", "Beta"}) {
        Key made;
        check.True("made",
                   made.Create(software, (std::string("KelvaraContractList\\") + name).c_str()));
    }
    Key list;
    check.True("opens for reading", list.OpenForReading(software, "KelvaraContractList"));
    std::string names;
    CString name;
    std::uint32_t index = 0;
    for (; index < 10 && list.EnumSubkey(index, &name) == Result::kOk; ++index)
        names += std::string(name.GetString()) + ";";
    check.Equal("names in order", names, std::string("alpha;Beta;Gamma;"));
    check.Equal("past the last", static_cast<int>(list.EnumSubkey(3, &name)),
                static_cast<int>(Result::kNotFound));
    Key empty;
    check.True("a key without subkeys opens",
               empty.OpenForReading(software, "KelvaraContractList\\alpha"));
    check.Equal("has none", static_cast<int>(empty.EnumSubkey(0, &name)),
                static_cast<int>(Result::kNotFound));
}

// A value's text read through its UTF-16 form (what another tool may have stored): exactly in
// the ANSI code page where it can be, else with '?' for each character it cannot hold and
// *exact false, never a look-alike; up to its first zero unit, also without one at its end.
struct TextRow {
    const char* name;
    std::uint32_t type;
    std::u16string units; // stored as UTF-16 (SetWideValue); the zero unit as written here
    const char* ansi;     // or stored as ANSI bytes with their zero, when not null
    const char* expected; // in code page 1252
    bool exact;
};

void TextValuesReadExactlyOrMarked(Stage&, Check& check) {
    check.Equal("the ANSI code page", platform::AnsiCodePage(), 1252u);
    Key software, key;
    if (!OpenCaseKey(software, key, check))
        return;
    const TextRow rows[] = {
        {"Ansi", platform::registry::kString, u"", "C:\\Studio \xE9\\", "C:\\Studio \xE9\\", true},
        {"WideInCodePage", platform::registry::kString,
         std::u16string(u"C:\\Studio \u00E9\\\0", 13), nullptr, "C:\\Studio \xE9\\", true},
        {"WideOmega", platform::registry::kString, std::u16string(u"C:\\Studio \u03A9\\\0", 13),
         nullptr, "C:\\Studio ?\\", false},
        {"WideLoneSurrogate", platform::registry::kString,
         std::u16string(u"Studio ") + char16_t(0xD800) + u"x", nullptr, "Studio ?x", false},
        {"WideWithoutZero", platform::registry::kString, u"ProTools.exe", nullptr, "ProTools.exe",
         true},
        {"WideZeroInside", platform::registry::kString, std::u16string(u"Pro\0Tools", 9), nullptr,
         "Pro", true},
        {"WideExpandable", platform::registry::kExpandString,
         std::u16string(u"%ProgramFiles%\\Avid\0", 20), nullptr, "%ProgramFiles%\\Avid", true},
    };
    for (const TextRow& row : rows) {
        std::string what = row.name;
        if (row.ansi) {
            check.True((what + ": written").c_str(),
                       key.SetValue(row.name, row.type, row.ansi,
                                    static_cast<std::uint32_t>(std::strlen(row.ansi) + 1)));
        } else {
            CString bytes(reinterpret_cast<const char*>(row.units.data()),
                          row.units.size() * sizeof(char16_t));
            check.True((what + ": written").c_str(), key.SetWideValue(row.name, row.type, bytes));
        }
        std::uint32_t type = 0;
        CString text;
        bool exact = !row.exact;
        check.Equal((what + ": result").c_str(),
                    static_cast<int>(key.QueryText(row.name, &type, &text, &exact)),
                    static_cast<int>(Result::kOk));
        check.Equal((what + ": type").c_str(), type, row.type);
        check.Equal((what + ": text").c_str(), std::string(text.GetString(), text.GetLength()),
                    std::string(row.expected));
        check.Equal((what + ": exact").c_str(), exact, row.exact);
    }
    // A value that holds no text leaves the text as it was; a missing one is not found.
    std::uint32_t seven = 7;
    check.True("number written", key.SetValue("Number", platform::registry::kDword, &seven, 4));
    std::uint32_t type = 0;
    CString text("kept");
    bool exact = false;
    check.Equal("a number: result", static_cast<int>(key.QueryText("Number", &type, &text, &exact)),
                static_cast<int>(Result::kOk));
    check.Equal("a number: type", type, static_cast<std::uint32_t>(platform::registry::kDword));
    check.Equal("a number: text untouched", std::string(text.GetString()), std::string("kept"));
    check.Equal("missing: result",
                static_cast<int>(key.QueryText("NoSuchText", &type, &text, &exact)),
                static_cast<int>(Result::kNotFound));
}

} // namespace

const std::vector<Case>& RegistryCases() {
    static const std::vector<Case> kCases = {
        {"registry.h", "ValueLargerThanBuffer", nullptr, ValueLargerThanBuffer},
        {"registry.h", "KeyThatExists", nullptr, KeyThatExists},
        {"registry.h", "ValueNameInOtherCase", nullptr, ValueNameInOtherCase},
        {"registry.h", "MissingValue", nullptr, MissingValue},
        {"registry.h", "EmptyKeyNameOpensTheKeyItself", nullptr, EmptyKeyNameOpensTheKeyItself},
        {"registry.h", "KeyNameOfSeveralLevels", nullptr, KeyNameOfSeveralLevels},
        {"registry.h", "UserKeyOpensInOneStep", nullptr, UserKeyOpensInOneStepAndIsNeverMade},
        {"registry.h", "MachineKeyIsReadOnly", nullptr, MachineKeyIsReadOnly},
        {"registry.h", "SubkeysInTheRegistrysOrder", nullptr, SubkeysInTheRegistrysOrder},
        {"registry.h", "TextValuesReadExactlyOrMarked", nullptr, TextValuesReadExactlyOrMarked},
    };
    return kCases;
}

} // namespace contract
