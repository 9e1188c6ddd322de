#include "platform/mbstring.h"

#include "platform/code_page.h"

namespace {

unsigned char FoldAscii(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

} // namespace

int FindLastBackslash(const CString& path) {
    int last = -1;
    for (int i = 0; i < path.GetLength(); i += platform::CharSize(path, i)) {
        if (path[i] == '\\' && platform::CharSize(path, i) == 1)
            last = i;
    }
    return last;
}

bool EqualsIgnoreCase(const CString& a, const CString& b) {
    if (a.GetLength() != b.GetLength())
        return false;
    for (int i = 0; i < a.GetLength();) {
        int size = platform::CharSize(a, i);
        if (size != platform::CharSize(b, i))
            return false;
        if (size == 2) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
        } else if (FoldAscii(static_cast<unsigned char>(a[i])) !=
                   FoldAscii(static_cast<unsigned char>(b[i]))) {
            return false;
        }
        i += size;
    }
    return true;
}
