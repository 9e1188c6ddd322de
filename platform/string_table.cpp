// The insertion both backends share: only the loading of an entry differs between them.
#include "platform/string_table.h"

#include <cstddef>

namespace platform {

CString InsertInto(const CString& pattern, std::initializer_list<const char*> inserts) {
    const char* text = pattern.GetString();
    CString result;
    std::size_t plainStart = 0;
    std::size_t i = 0;
    auto flushPlain = [&](std::size_t end) {
        if (end > plainStart)
            result += CString(text + plainStart, end - plainStart);
    };
    while (text[i] != '\0') {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        char next = text[i + 1];
        if (next == '%') {
            flushPlain(i + 1); // keeps one '%'
            i += 2;
            plainStart = i;
        } else if (next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < inserts.size()) {
            flushPlain(i);
            const char* insert = inserts.begin()[next - '1'];
            result += CString(insert ? insert : "");
            i += 2;
            plainStart = i;
        } else {
            ++i;
        }
    }
    flushPlain(i);
    return result;
}

CString FormatText(UINT id, std::initializer_list<const char*> inserts) {
    return InsertInto(LoadText(id), inserts);
}

} // namespace platform
