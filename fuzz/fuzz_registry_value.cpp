// Any registry value, of any type and size, read as a text value and as a number.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/settings_reader.h"
#include "platform/sim/desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const std::uint32_t kTypes[] = {1, 2, 3, 4, 7, 11, 0, 0xFFFFFFFF};
    std::uint32_t type = kTypes[data[0] % 8];
    std::vector<std::uint8_t> bytes(data + 1, data + size);

    platform::sim::Desktop desktop;
    desktop.SetValue("Software\\Quorvane Software\\A\\Pro Tools Location", "Value", type, bytes);
    platform::registry::Key key;
    if (settings::OpenUserSection("A", &key) != settings::Lookup::kStored)
        std::abort();

    settings::Value value;
    value.text = "default";
    value.number = 12345u;
    settings::ReadValue(key, "Value", settings::Kind::kText, &value);
    const CString& text = value.text;
    std::string expected = "default";
    if (type == 1) {
        expected.clear();
        for (std::size_t i = 0; i < bytes.size() && bytes[i] != 0; ++i)
            expected += static_cast<char>(bytes[i]);
    }
    if (std::string(text.GetString(), static_cast<std::size_t>(text.GetLength())) != expected)
        std::abort();

    settings::ReadValue(key, "Value", settings::Kind::kNumber, &value);
    const unsigned number = value.number;
    unsigned expectedNumber = 12345u;
    if (type == 4 && bytes.size() == 4)
        expectedNumber = unsigned{bytes[0]} | unsigned{bytes[1]} << 8 | unsigned{bytes[2]} << 16 |
                         unsigned{bytes[3]} << 24;
    if (number != expectedNumber)
        std::abort();
    return 0;
}
