#include "model/number_text.h"

namespace {

// The digits of value, written from the end of a buffer of N characters.
template <typename Unsigned, std::size_t N> CString DigitsOf(Unsigned value) {
    char digits[N];
    char* p = digits + N;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    return CString(p, static_cast<std::size_t>(digits + N - p));
}

} // namespace

CString UnsignedText(std::uint32_t value) { return DigitsOf<std::uint32_t, 12>(value); }

CString UnsignedText64(std::uint64_t value) { return DigitsOf<std::uint64_t, 24>(value); }

CString SignedText(std::int32_t value) {
    if (value >= 0)
        return UnsignedText(static_cast<std::uint32_t>(value));
    return CString("-") + UnsignedText(0u - static_cast<std::uint32_t>(value));
}

CString HexText(std::uint32_t value) {
    const char digits[] = "0123456789abcdef";
    char text[8];
    for (int i = 7; i >= 0; --i) {
        text[i] = digits[value & 0xF];
        value >>= 4;
    }
    return CString(text, sizeof text);
}

bool ParseUnsigned(const char* text, std::uint32_t* value) {
    if (!*text)
        return false;
    std::uint64_t total = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        total = total * 10 + static_cast<std::uint64_t>(*p - '0');
        if (total > 0xFFFFFFFFu)
            return false;
    }
    *value = static_cast<std::uint32_t>(total);
    return true;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

CString ExitCodeText(std::uint32_t code) {
    if (code < 0x10000)
        return UnsignedText(code);
    CString hex = HexText(code);
    char upper[9] = {};
    for (int i = 0; i < 8 && i < hex.GetLength(); ++i) {
        char c = hex.GetString()[i];
        upper[i] = c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return UnsignedText(code) + " (0x" + upper + ")";
}
