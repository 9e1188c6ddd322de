// The simulated desktop's ANSI code page (1252 or 932), converted by the host's iconv.
#include "platform/text_conversion.h"

#include <iconv.h>

#include <cstdlib>
#include <cstring>

#include "platform/buffer.h"
#include "platform/sim/desktop.h"

namespace platform {
namespace {

const char* CodePageName() {
    return platform::sim::TheSession().codePage == 932 ? "CP932" : "CP1252";
}

// One converter per direction and code page, opened once: opening is the slow part.
iconv_t Converter(const char* to, const char* from) {
    static iconv_t open[2][2] = {};
    static bool made[2][2] = {};
    int page = platform::sim::TheSession().codePage == 932 ? 1 : 0;
    int wide = std::strcmp(to, "UTF-16LE") == 0 ? 1 : 0;
    if (!made[page][wide]) {
        open[page][wide] = iconv_open(to, from);
        if (open[page][wide] == reinterpret_cast<iconv_t>(-1))
            std::abort();
        made[page][wide] = true;
    }
    iconv(open[page][wide], nullptr, nullptr, nullptr, nullptr); // back to the initial state
    return open[page][wide];
}

// All of in converted, or false; *outSize of the bytes in *out are the result.
bool Convert(const char* to, const char* from, const char* in, std::size_t size, Buffer<char>* out,
             std::size_t* outSize) {
    iconv_t cd = Converter(to, from);
    std::size_t capacity = size * 4 + 4;
    *out = Buffer<char>(capacity);
    char* source = const_cast<char*>(in);
    std::size_t left = size;
    char* target = out->Get();
    std::size_t room = capacity;
    bool ok =
        iconv(cd, &source, &left, &target, &room) != static_cast<std::size_t>(-1) && left == 0;
    *outSize = capacity - room;
    return ok;
}

} // namespace

bool WideToAnsi(const char16_t* units, std::size_t count, CString* text) {
    Buffer<char> out;
    std::size_t size = 0;
    bool ok = Convert(CodePageName(), "UTF-16LE", reinterpret_cast<const char*>(units),
                      count * sizeof(char16_t), &out, &size);
    if (ok)
        *text = CString(out.Get(), size);
    return ok;
}

int AnsiToWide(const CString& text, char16_t* units, int capacity) {
    Buffer<char> out;
    std::size_t size = 0;
    bool ok = Convert("UTF-16LE", CodePageName(), text.GetString(),
                      static_cast<std::size_t>(text.GetLength()), &out, &size);
    int count = static_cast<int>(size / sizeof(char16_t));
    if (ok && units && capacity >= count && size)
        std::memcpy(units, out.Get(), size);
    return ok ? count : -1;
}

} // namespace platform
