// The caption formats with any title and any counter, against the C library's formatting.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cstring.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    int counter;
    std::memcpy(&counter, data, sizeof counter);
    const char* begin = reinterpret_cast<const char*>(data + 4);
    std::string title(begin, strnlen(begin, size - 4));

    for (const char* format : {"%s - %d", "An error %d occured.", "%s - Waiting to maximize"}) {
        CString ours;
        bool hasText = std::strstr(format, "%s") != nullptr;
        if (hasText)
            ours.Format(format, title.c_str(), counter);
        else
            ours.Format(format, counter);
        int length = hasText ? std::snprintf(nullptr, 0, format, title.c_str(), counter)
                             : std::snprintf(nullptr, 0, format, counter);
        std::string theirs(static_cast<std::size_t>(length) + 1, '\0');
        if (hasText)
            std::snprintf(&theirs[0], theirs.size(), format, title.c_str(), counter);
        else
            std::snprintf(&theirs[0], theirs.size(), format, counter);
        theirs.resize(static_cast<std::size_t>(length));
        if (std::string(ours.GetString(), static_cast<std::size_t>(ours.GetLength())) != theirs)
            std::abort();
    }
    return 0;
}
