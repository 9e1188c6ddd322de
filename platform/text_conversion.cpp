// What both backends' exact conversion shares: finding the character it refuses.
#include "platform/text_conversion.h"

namespace platform {
namespace {

bool IsHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Units in the character that starts at index: 2 for a whole pair, else 1.
std::size_t CharUnits(const char16_t* units, std::size_t count, std::size_t index) {
    return IsHigh(units[index]) && index + 1 < count && IsLow(units[index + 1]) ? 2 : 1;
}

} // namespace

bool FindUnholdable(const char16_t* units, std::size_t count, Unholdable* found) {
    CString whole;
    if (WideToAnsi(units, count, &whole))
        return false;
    for (std::size_t i = 0; i < count;) {
        std::size_t size = CharUnits(units, count, i);
        char16_t unit = units[i];
        bool lone = size == 1 && (IsHigh(unit) || IsLow(unit));
        CString one;
        if (lone || !WideToAnsi(units + i, size, &one)) {
            found->loneSurrogate = lone;
            found->unit = i;
            found->codePoint = size == 2 ? 0x10000 + ((std::uint32_t{unit} - 0xD800) << 10) +
                                               (std::uint32_t{units[i + 1]} - 0xDC00)
                                         : std::uint32_t{unit};
            return true;
        }
        i += size;
    }
    // Each character alone converts but the whole does not (a code page with shift states):
    // refuse the whole, from its start.
    found->loneSurrogate = false;
    found->unit = 0;
    found->codePoint = count ? std::uint32_t{units[0]} : 0;
    return true;
}

CString AnsiMarked(const char16_t* units, std::size_t count, bool* exact) {
    CString text;
    *exact = WideToAnsi(units, count, &text);
    if (*exact)
        return text;
    text = CString();
    for (std::size_t i = 0; i < count;) {
        std::size_t size = CharUnits(units, count, i);
        bool lone = size == 1 && (IsHigh(units[i]) || IsLow(units[i]));
        CString one;
        text += !lone && WideToAnsi(units + i, size, &one) ? one : CString("?");
        i += size;
    }
    return text;
}

CString CodePointText(std::uint32_t codePoint) {
    static const char kDigits[] = "0123456789ABCDEF";
    char digits[8];
    int length = 0;
    do {
        digits[length++] = kDigits[codePoint & 0xF];
        codePoint >>= 4;
    } while (codePoint != 0 || length < 4);
    CString text("U+");
    while (length > 0) {
        char digit[2] = {digits[--length], '\0'};
        text += digit;
    }
    return text;
}

} // namespace platform
