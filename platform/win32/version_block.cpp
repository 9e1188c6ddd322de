// A program's version block, through the version library on Win32.
#include "platform/win32/win32_api.h"

#include <cstdlib>

#include "platform/version_block.h"

namespace platform {
namespace {

// The block's copy, freed however the read ends.
class BlockMemory {
public:
    explicit BlockMemory(DWORD size) : m_data(std::malloc(size)) {}
    ~BlockMemory() { std::free(m_data); }
    BlockMemory(const BlockMemory&) = delete;
    BlockMemory& operator=(const BlockMemory&) = delete;
    void* Get() const { return m_data; }

private:
    void* m_data;
};

} // namespace

bool ReadFileVersion(const char* path, std::uint16_t version[4]) {
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeA(path, &ignored);
    if (size == 0)
        return false;
    BlockMemory block(size);
    if (!block.Get() || !::GetFileVersionInfoA(path, 0, size, block.Get()))
        return false;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!::VerQueryValueA(block.Get(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize) ||
        !fixed || fixedSize < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != 0xFEEF04BD)
        return false;
    version[0] = HIWORD(fixed->dwFileVersionMS);
    version[1] = LOWORD(fixed->dwFileVersionMS);
    version[2] = HIWORD(fixed->dwFileVersionLS);
    version[3] = LOWORD(fixed->dwFileVersionLS);
    return true;
}

} // namespace platform
