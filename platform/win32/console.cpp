// The standard streams on Win32: a console gets the text as characters (so that the ANSI code
// page's letters show right whatever the console's own code page), a file or pipe gets it in
// UTF-8, with Windows line ends: one encoding that holds every character, whatever the machine's
// code pages.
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

// The ANSI text in UTF-16; empty when it holds bytes that are no text in the code page.
Buffer<wchar_t> Wide(const char* bytes, int size, int* count) {
    *count = size > 0 ? ::MultiByteToWideChar(CP_ACP, 0, bytes, size, nullptr, 0) : 0;
    Buffer<wchar_t> text;
    if (*count <= 0 || !text.Resize(static_cast<std::size_t>(*count))) {
        *count = 0;
        return text;
    }
    ::MultiByteToWideChar(CP_ACP, 0, bytes, size, text.Get(), *count);
    return text;
}

bool WriteToConsole(HANDLE stream, const wchar_t* text, int count) {
    DWORD mode = 0;
    if (!::GetConsoleMode(stream, &mode))
        return false; // a file or a pipe
    DWORD written = 0;
    return count == 0 ||
           ::WriteConsoleW(stream, text, static_cast<DWORD>(count), &written, nullptr) != FALSE;
}

void WriteUtf8(HANDLE stream, const wchar_t* text, int count) {
    if (count == 0)
        return;
    int size = ::WideCharToMultiByte(CP_UTF8, 0, text, count, nullptr, 0, nullptr, nullptr);
    Buffer<char> bytes;
    if (size <= 0 || !bytes.Resize(static_cast<std::size_t>(size)))
        return;
    ::WideCharToMultiByte(CP_UTF8, 0, text, count, bytes.Get(), size, nullptr, nullptr);
    WriteBytes(stream, bytes.Get(), static_cast<DWORD>(size));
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
    int count = 0;
    Buffer<wchar_t> wide = Wide(converted.GetString(), converted.GetLength(), &count);
    if (count == 0 && converted.GetLength() > 0) {
        // No text in the code page: the bytes as they are, so that nothing is lost.
        WriteBytes(stream, converted.GetString(), static_cast<DWORD>(converted.GetLength()));
        return;
    }
    if (!WriteToConsole(stream, wide.Get(), count))
        WriteUtf8(stream, wide.Get(), count);
}

} // namespace

void WriteStandardOutput(const CString& text) {
    WriteStream(STD_OUTPUT_HANDLE, text);
}

void WriteStandardError(const CString& text) {
    WriteStream(STD_ERROR_HANDLE, text);
}

} // namespace platform
