// The launcher's captions and its shell error text with any title and any number, against the
// C library's formatting of the same patterns.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "launcher/launcher_dlg.h"
#include "platform/sim/desktop.h"

namespace {

std::string Printed(const char* format, const std::string* title, int number) {
    int length = title ? std::snprintf(nullptr, 0, format, title->c_str(), number)
                       : std::snprintf(nullptr, 0, format, number);
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    if (title)
        std::snprintf(&out[0], out.size(), format, title->c_str(), number);
    else
        std::snprintf(&out[0], out.size(), format, number);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string Text(const CString& text) {
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    int number;
    std::memcpy(&number, data, sizeof number);
    const char* begin = reinterpret_cast<const char*>(data + 4);
    std::string title(begin, strnlen(begin, size - 4));
    platform::sim::Desktop desktop; // the texts come from the program's string table

    if (Text(CountCaption(title.c_str(), number)) != Printed("%s - %d", &title, number))
        std::abort();
    if (Text(WaitingCaption(title.c_str())) != Printed("%s - Waiting to maximize", &title, 0))
        std::abort();
    // Codes the shell names have a sentence of their own; any other shows its number.
    std::string message = Text(ShellErrorText(number));
    bool numbered = message == Printed("An error %d occured.", nullptr, number);
    bool named = number >= 0 && number <= 27 && !message.empty() && message.back() == '.';
    if (!numbered && !named)
        std::abort();
    return 0;
}
