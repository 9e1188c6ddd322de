#include "settings/reg_text.h"

#include <cstdint>
#include <limits>

#include "model/number_text.h"
#include "platform/buffer.h"
#include "platform/code_page.h"
#include "platform/mbstring.h"
#include "platform/text_conversion.h"

namespace settings {
namespace {

constexpr const char kBinaryPrefix[] = "hex:";
constexpr const char kTypedPrefix[] = "hex(";
// The registry editor writes a type number in at most eight hexadecimal digits.
constexpr int kMaxTypeDigits = 8;

} // namespace

// A trail byte of a double-byte character is never taken for a backslash or a quote.
CString Quoted(const CString& text) {
    CString out("\"");
    int run = 0;
    for (int i = 0; i < text.GetLength(); i += platform::CharSize(text, i)) {
        if (platform::CharSize(text, i) == 1 && (text[i] == '\\' || text[i] == '"')) {
            out += CString(text.GetString() + run, static_cast<std::size_t>(i - run));
            out += "\\";
            run = i;
        }
    }
    out += text.Mid(run);
    out += "\"";
    return out;
}

bool ReadQuoted(const CString& text, int* at, CString* value) {
    if (*at >= text.GetLength() || text[*at] != '"')
        return false;
    CString out;
    int run = ++*at;
    for (int i = *at; i < text.GetLength(); i += platform::CharSize(text, i)) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (platform::CharSize(text, i) == 2)
            continue;
        if (byte == '\\') {
            if (i + 1 >= text.GetLength() || (text[i + 1] != '\\' && text[i + 1] != '"'))
                return false; // the registry editor escapes only these two
            out += CString(text.GetString() + run, static_cast<std::size_t>(i - run));
            run = ++i;
        } else if (byte == '"') {
            out += CString(text.GetString() + run, static_cast<std::size_t>(i - run));
            *value = out;
            *at = i + 1;
            return true;
        }
    }
    return false;
}

bool ReadHexBytes(const CString& list, CString* bytes) {
    CString out;
    int i = 0;
    int length = list.GetLength();
    auto skipSpaces = [&] {
        while (i < length && (list[i] == ' ' || list[i] == '\t'))
            ++i;
    };
    skipSpaces();
    if (i == length) {
        *bytes = out;
        return true;
    }
    for (;;) {
        if (i + 1 >= length || HexDigitValue(list[i]) < 0 || HexDigitValue(list[i + 1]) < 0)
            return false;
        char byte = static_cast<char>(HexDigitValue(list[i]) << 4 | HexDigitValue(list[i + 1]));
        out += CString(&byte, 1);
        i += 2;
        skipSpaces();
        if (i == length)
            break;
        if (list[i] != ',')
            return false;
        ++i;
        skipSpaces();
    }
    *bytes = out;
    return true;
}

CString HexBytes(const CString& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    CString out;
    for (int i = 0; i < bytes.GetLength(); ++i) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        char pair[3] = {kDigits[byte >> 4], kDigits[byte & 15], ','};
        out += CString(pair, i + 1 < bytes.GetLength() ? 3 : 2);
    }
    return out;
}

bool WideBytesToAnsi(const CString& bytes, CString* text) {
    if (bytes.GetLength() % 2 != 0)
        return false;
    platform::Buffer<char16_t> units(static_cast<std::size_t>(bytes.GetLength()) / 2 + 1);
    std::size_t count = 0;
    for (int i = 0; i + 1 < bytes.GetLength(); i += 2) {
        auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit == 0)
            break; // Kelvara reads a string up to its first zero
        units[count++] = unit;
    }
    return platform::WideToAnsi(units.Get(), count, text);
}

bool AnsiToWideBytes(const CString& text, CString* bytes) {
    int count = platform::AnsiToWide(text, nullptr, 0);
    if (count < 0)
        return false;
    platform::Buffer<char16_t> units(static_cast<std::size_t>(count) + 1);
    platform::AnsiToWide(text, units.Get(), count);
    // Some code pages hold one character under two byte sequences; only the one that comes back
    // is exact.
    CString back;
    if (!platform::WideToAnsi(units.Get(), static_cast<std::size_t>(count), &back) || back != text)
        return false;
    CString out;
    for (int i = 0; i <= count; ++i) {
        char pair[2] = {static_cast<char>(units[i] & 0xFF), static_cast<char>(units[i] >> 8)};
        out += CString(pair, 2);
    }
    *bytes = out;
    return true;
}

bool ParseHexDword(const CString& digits, std::uint32_t* value) {
    if (digits.GetLength() != 8)
        return false;
    std::uint32_t total = 0;
    for (int i = 0; i < 8; ++i) {
        int digit = HexDigitValue(digits[i]);
        if (digit < 0)
            return false;
        total = total << 4 | static_cast<std::uint32_t>(digit);
    }
    *value = total;
    return true;
}

bool StartsWithIgnoringCase(const CString& text, const char* prefix) {
    CString start = text.Left(CString(prefix).GetLength());
    return EqualsIgnoreCase(start, prefix);
}

int HexType(const CString& data, int* listStart) {
    if (StartsWithIgnoringCase(data, kBinaryPrefix)) {
        *listStart = static_cast<int>(sizeof kBinaryPrefix - 1);
        return kRegTypeBinary;
    }
    if (!StartsWithIgnoringCase(data, kTypedPrefix))
        return -1;
    const int first = static_cast<int>(sizeof kTypedPrefix - 1);
    // Eight digits fill 32 bits: counted unsigned, and a type past an int's range (none that
    // Kelvara reads) is told as no type at all.
    std::uint32_t type = 0;
    int i = first;
    for (; i < data.GetLength() && i < first + kMaxTypeDigits && data[i] != ')'; ++i) {
        int digit = HexDigitValue(data[i]);
        if (digit < 0)
            return -1;
        type = type * 16 + static_cast<std::uint32_t>(digit);
    }
    if (i == first || i + 1 >= data.GetLength() || data[i] != ')' || data[i + 1] != ':')
        return -1;
    if (type > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        return -1;
    *listStart = i + 2;
    return static_cast<int>(type);
}

} // namespace settings
