#include "settings/value_decode.h"

#include <cstdlib>
#include <cstring>

namespace settings {

Lookup ReadStringValue(const platform::registry::Key& key, const char* name, CString* value) {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    platform::registry::Result sized = key.QueryValue(name, &type, nullptr, &size);
    if (sized == platform::registry::Result::kNotFound)
        return Lookup::kAbsent;
    if (sized != platform::registry::Result::kOk)
        return Lookup::kUnreadable;
    if (type != platform::registry::kString)
        return Lookup::kWrongType;
    // One spare zero byte ends a value that was stored without its own.
    char* buffer = static_cast<char*>(std::calloc(std::size_t{size} + 1, 1));
    if (!buffer)
        std::abort();
    std::uint32_t read = size;
    Lookup found = Lookup::kUnreadable;
    platform::registry::Result result = key.QueryValue(name, &type, buffer, &read);
    if (result == platform::registry::Result::kOk && type == platform::registry::kString) {
        *value = CString(buffer, std::strlen(buffer));
        found = Lookup::kStored;
    } else if (result == platform::registry::Result::kOk) {
        found = Lookup::kWrongType; // replaced between the two reads
    } else if (result == platform::registry::Result::kNotFound) {
        found = Lookup::kAbsent;
    }
    std::free(buffer);
    return found;
}

Lookup ReadIntValue(const platform::registry::Key& key, const char* name, unsigned* value) {
    unsigned char bytes[4] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof bytes;
    platform::registry::Result result = key.QueryValue(name, &type, bytes, &size);
    if (result == platform::registry::Result::kNotFound)
        return Lookup::kAbsent;
    if (result == platform::registry::Result::kFailed)
        return Lookup::kUnreadable;
    if (result != platform::registry::Result::kOk || type != platform::registry::kDword ||
        size != sizeof bytes)
        return Lookup::kWrongType;
    *value = unsigned{bytes[0]} | unsigned{bytes[1]} << 8 | unsigned{bytes[2]} << 16 |
             unsigned{bytes[3]} << 24;
    return Lookup::kStored;
}

} // namespace settings
