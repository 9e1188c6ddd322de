// Any path, in a single-byte and in the double-byte code page 932, split into its two parts.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/paths.h"
#include "platform/sim/desktop.h"
#include "platform/system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    sim::Desktop desktop;
    desktop.codePage = data[0] & 1 ? 932 : 1252;
    // Paths never hold zero bytes: a CString stops there when it is used as a C string.
    const char* begin = reinterpret_cast<const char*>(data + 1);
    CString path(begin, strnlen(begin, size - 1));

    CString folder = GetFolderPart(path);
    CString file = GetFilePart(path);
    int n = path.GetLength();
    // The folder is a prefix of the path and the file a suffix; between them the separator,
    // unless the folder keeps it (a root) or there is none.
    if (folder.GetLength() > n || file.GetLength() > n)
        std::abort();
    if (std::memcmp(folder.GetString(), path.GetString(), folder.GetLength()) != 0)
        std::abort();
    if (std::memcmp(file.GetString(), path.GetString() + n - file.GetLength(), file.GetLength()) !=
        0)
        std::abort();
    int gap = n - folder.GetLength() - file.GetLength();
    if (gap != 0 && gap != 1)
        std::abort();
    // The separator that was cut is a character of its own, never the trail of a double byte.
    if (file.GetLength() < n) {
        int cut = n - file.GetLength() - 1;
        if (path[cut] != '\\')
            std::abort();
        for (int i = 0; i < cut; ++i) {
            if (platform::IsLeadByte(static_cast<unsigned char>(path[i])) && ++i == cut)
                std::abort();
        }
    }
    return 0;
}
