// How both backends read the shell's answer to a start: as the signed 32-bit number Windows has
// always given, on 32-bit and 64-bit builds alike, so that no upper bits decide the outcome.
#pragma once

#include <cstdint>

namespace platform {

inline int ShellResultCode(std::uintptr_t raw) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw & 0xFFFFFFFFu));
}

// Above 32 the program was started; at or below, the number is the reason it was not.
constexpr int kShellLastError = 32;

} // namespace platform
