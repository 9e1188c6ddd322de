// The per-user registry, as the settings store uses it.
#pragma once

#include <cstdint>

namespace registry {

using Key = void*;

enum ValueType : std::uint32_t { kString = 1, kBinary = 3, kDword = 4, kQword = 11 };

enum class Result { kOk, kMoreData, kNotFound, kFailed };

// HKEY_CURRENT_USER\Software with read and write access; never created.
bool OpenSoftware(Key* key);
// Opens or creates a non-volatile subkey with read and write access.
bool CreateSubKey(Key parent, const char* name, Key* key);
void Close(Key key);
// data null asks for the size only; size is the buffer size in, the value's size out.
Result QueryValue(Key key, const char* name, std::uint32_t* type, void* data, std::uint32_t* size);
bool SetValue(Key key, const char* name, std::uint32_t type, const void* data, std::uint32_t size);

} // namespace registry
