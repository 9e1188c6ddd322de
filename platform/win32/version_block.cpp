// A program's version block, through the version library on Win32. version.dll is not one of
// the DLLs Windows always takes from the system folder (the KnownDLLs), so a static import would
// be looked for in the program's own folder first: it is loaded from the system folder, on the
// first read.
#include "platform/win32/win32_api.h"

#include "platform/version_block.h"
#include "platform/win32/scoped.h"
#include "platform/win32/system_library.h"

namespace platform {
namespace {

using SizeFn = DWORD(WINAPI*)(LPCSTR, LPDWORD);
using InfoFn = BOOL(WINAPI*)(LPCSTR, DWORD, DWORD, LPVOID);
using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);

struct VersionApi {
    SizeFn size = nullptr;
    InfoFn info = nullptr;
    QueryFn query = nullptr;
};

// Loaded once and kept: not a function-local static with an initialiser, whose thread-safe guard
// would link the C++ exception runtime.
VersionApi g_api;
bool g_apiLoaded = false;

const VersionApi& Api() {
    if (!g_apiLoaded) {
        g_apiLoaded = true;
        HMODULE version = LoadSystemLibrary(L"version.dll");
        g_api.size = LibraryFunction<SizeFn>(version, "GetFileVersionInfoSizeA");
        g_api.info = LibraryFunction<InfoFn>(version, "GetFileVersionInfoA");
        g_api.query = LibraryFunction<QueryFn>(version, "VerQueryValueA");
    }
    return g_api;
}

} // namespace

bool ReadFileVersion(const char* path, std::uint16_t version[4]) {
    const VersionApi& api = Api();
    if (!api.size || !api.info || !api.query)
        return false;
    DWORD ignored = 0;
    DWORD size = api.size(path, &ignored);
    if (size == 0)
        return false;
    Buffer<unsigned char> block;
    if (!block.Resize(size) || !api.info(path, 0, size, block.Get()))
        return false;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!api.query(block.Get(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize) || !fixed ||
        fixedSize < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != 0xFEEF04BD)
        return false;
    version[0] = HIWORD(fixed->dwFileVersionMS);
    version[1] = LOWORD(fixed->dwFileVersionMS);
    version[2] = HIWORD(fixed->dwFileVersionLS);
    version[3] = LOWORD(fixed->dwFileVersionLS);
    return true;
}

} // namespace platform
