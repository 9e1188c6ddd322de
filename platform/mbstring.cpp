#include "platform/mbstring.h"

#include "platform/system.h"

namespace {

unsigned char FoldAscii(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

} // namespace

int FindLastBackslash(const CString& path) {
    int last = -1;
    for (int i = 0; i < path.GetLength(); ++i) {
        unsigned char byte = static_cast<unsigned char>(path[i]);
        if (platform::IsLeadByte(byte) && i + 1 < path.GetLength())
            ++i; // the trail byte is never a separator, whatever its value
        else if (byte == '\\')
            last = i;
    }
    return last;
}

bool EqualsIgnoreCase(const CString& a, const CString& b) {
    if (a.GetLength() != b.GetLength())
        return false;
    for (int i = 0; i < a.GetLength(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        bool leadX = platform::IsLeadByte(x) && i + 1 < a.GetLength();
        bool leadY = platform::IsLeadByte(y) && i + 1 < b.GetLength();
        if (leadX != leadY)
            return false;
        if (leadX) {
            if (x != y || a[i + 1] != b[i + 1])
                return false;
            ++i;
        } else if (FoldAscii(x) != FoldAscii(y)) {
            return false;
        }
    }
    return true;
}
