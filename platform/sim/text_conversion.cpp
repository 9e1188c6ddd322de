// The simulated desktop's ANSI code page (1252 or 932), converted by the host's iconv.
#include "platform/text_conversion.h"

#include <iconv.h>

#include <cstdlib>
#include <cstring>

#include "platform/sim/desktop.h"

namespace platform {
namespace {

const char* CodePageName() {
    return sim::Desktop::Current().codePage == 932 ? "CP932" : "CP1252";
}

// All of in converted, or false; out grows as needed and ends malloc'd in *out.
bool Convert(const char* to, const char* from, const char* in, std::size_t size, char** out,
             std::size_t* outSize) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        std::abort();
    std::size_t capacity = size * 4 + 4;
    char* buffer = static_cast<char*>(std::malloc(capacity));
    if (!buffer)
        std::abort();
    char* source = const_cast<char*>(in);
    std::size_t left = size;
    char* target = buffer;
    std::size_t room = capacity;
    bool ok =
        iconv(cd, &source, &left, &target, &room) != static_cast<std::size_t>(-1) && left == 0;
    iconv_close(cd);
    *out = buffer;
    *outSize = capacity - room;
    return ok;
}

} // namespace

bool WideToAnsi(const char16_t* units, std::size_t count, CString* text) {
    char* out = nullptr;
    std::size_t size = 0;
    bool ok = Convert(CodePageName(), "UTF-16LE", reinterpret_cast<const char*>(units),
                      count * sizeof(char16_t), &out, &size);
    if (ok)
        *text = CString(out, size);
    std::free(out);
    return ok;
}

int AnsiToWide(const CString& text, char16_t* units, int capacity) {
    char* out = nullptr;
    std::size_t size = 0;
    bool ok = Convert("UTF-16LE", CodePageName(), text.GetString(),
                      static_cast<std::size_t>(text.GetLength()), &out, &size);
    int count = static_cast<int>(size / sizeof(char16_t));
    if (ok && units && capacity >= count && size)
        std::memcpy(units, out, size);
    std::free(out);
    return ok ? count : -1;
}

} // namespace platform
