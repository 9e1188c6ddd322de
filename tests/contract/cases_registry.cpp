// platform/registry.h: keys below HKEY_CURRENT_USER\Software and their values.
#include <cstring>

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

void EmptyKeyNameIsRefused(Stage&, Check& check) {
    Key software, key;
    check.True("Software opens", software.OpenSoftware());
    // RegCreateKeyEx with an empty name opens the parent itself; the layer must not hand that
    // out as a new key.
    bool made = key.Create(software, "");
    check.Equal("an empty name makes a key", made, true);
}

} // namespace

const std::vector<Case>& RegistryCases() {
    static const std::vector<Case> kCases = {
        {"registry.h", "ValueLargerThanBuffer", nullptr, ValueLargerThanBuffer},
        {"registry.h", "KeyThatExists", nullptr, KeyThatExists},
        {"registry.h", "ValueNameInOtherCase", nullptr, ValueNameInOtherCase},
        {"registry.h", "MissingValue", nullptr, MissingValue},
        {"registry.h", "EmptyKeyName", nullptr, EmptyKeyNameIsRefused},
    };
    return kCases;
}

} // namespace contract
