// The version a program's version block gives, read without starting it.
#pragma once

#include <cstdint>

namespace platform {

// The file version in the fixed part of the file's version block, most significant number first
// (2023.12.0.105 as {2023, 12, 0, 105}). False when the file is missing, cannot be read or has no
// version block.
bool ReadFileVersion(const char* path, std::uint16_t version[4]);

} // namespace platform
