// The standard streams on Win32: a console gets the text as characters (so that the ANSI code
// page's letters show right whatever the console's own code page), a file or pipe gets the bytes
// with Windows line ends.
#include "platform/win32/win32_api.h"

#include "platform/console.h"
#include "platform/win32/scoped.h"

namespace platform {
namespace {

void WriteBytes(HANDLE stream, const char* bytes, DWORD size) {
    while (size > 0) {
        DWORD written = 0;
        if (!::WriteFile(stream, bytes, size, &written, nullptr) || written == 0)
            return; // nobody to tell: the stream itself is broken
        bytes += written;
        size -= written;
    }
}

bool WriteToConsole(HANDLE stream, const char* bytes, int size) {
    DWORD mode = 0;
    if (!::GetConsoleMode(stream, &mode))
        return false; // a file or a pipe
    if (size == 0)
        return true;
    int wide = ::MultiByteToWideChar(CP_ACP, 0, bytes, size, nullptr, 0);
    if (wide <= 0)
        return false;
    Buffer<wchar_t> text;
    if (!text.Resize(static_cast<std::size_t>(wide)))
        return false;
    ::MultiByteToWideChar(CP_ACP, 0, bytes, size, text.Get(), wide);
    DWORD written = 0;
    return ::WriteConsoleW(stream, text.Get(), static_cast<DWORD>(wide), &written, nullptr) !=
           FALSE;
}

// "\n" becomes "\r\n" unless it already follows a "\r".
CString WithWindowsLineEnds(const CString& text) {
    CString out;
    int run = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += CString(text.GetString() + run, static_cast<std::size_t>(i - run));
            out += "\r";
            run = i;
        }
    }
    out += text.Mid(run);
    return out;
}

void WriteStream(DWORD which, const CString& text) {
    HANDLE stream = ::GetStdHandle(which);
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE)
        return;
    CString converted = WithWindowsLineEnds(text);
    if (!WriteToConsole(stream, converted.GetString(), converted.GetLength()))
        WriteBytes(stream, converted.GetString(), static_cast<DWORD>(converted.GetLength()));
}

} // namespace

void WriteStandardOutput(const CString& text) {
    WriteStream(STD_OUTPUT_HANDLE, text);
}

void WriteStandardError(const CString& text) {
    WriteStream(STD_ERROR_HANDLE, text);
}

} // namespace platform
