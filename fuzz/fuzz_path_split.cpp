// Any path, in a single-byte and in the double-byte code page 932, split into its two parts, and
// the whole splitting rule checked against the path's own characters: the file part is what
// follows the last backslash that is a character of its own, the folder what precedes it (with
// the backslash kept for a drive root, at byte 0 to 2), and a path without one is all file name.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/editions.h"
#include "platform/code_page.h"
#include "platform/sim/desktop.h"

namespace {

// Where each character starts: a lead byte and the byte after it form one character.
int LastSeparator(const CString& path) {
    int last = -1;
    for (int i = 0; i < path.GetLength(); i += platform::CharSize(path, i)) {
        if (path[i] == '\\' && platform::CharSize(path, i) == 1)
            last = i;
    }
    return last;
}

bool HasSeparatorCharacter(const CString& text) {
    return LastSeparator(text) >= 0;
}

void Check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    platform::sim::Desktop desktop;
    desktop.codePage = data[0] & 1 ? 932 : 1252;
    // Paths never hold zero bytes: a CString stops there when it is used as a C string.
    const char* begin = reinterpret_cast<const char*>(data + 1);
    CString path(begin, strnlen(begin, size - 1));

    CString folder = GetFolderPart(path);
    CString file = GetFilePart(path);
    int n = path.GetLength();
    int cut = LastSeparator(path);

    if (cut < 0) {
        // No separator: no folder, and the file part is the whole path.
        Check(folder.IsEmpty());
        Check(file == path);
        return 0;
    }
    // The file part is everything after the last separator and holds none itself, read as
    // characters of the code page (a trail byte 0x5C is not a separator).
    Check(file.GetLength() == n - cut - 1);
    Check(std::memcmp(file.GetString(), path.GetString() + cut + 1, file.GetLength()) == 0);
    Check(!HasSeparatorCharacter(file));
    // The folder is the path up to the separator, which a root (byte 0 to 2) keeps.
    Check(folder.GetLength() == (cut <= 2 ? cut + 1 : cut));
    Check(std::memcmp(folder.GetString(), path.GetString(), folder.GetLength()) == 0);
    return 0;
}
