// The per-user registry: a key that closes itself, and its values.
#pragma once

#include <cstdint>

namespace platform::registry {

enum ValueType : std::uint32_t { kString = 1, kBinary = 3, kDword = 4, kQword = 11 };

enum class Result { kOk, kMoreData, kNotFound, kFailed };

// One open registry key; closed when the object ends or another key is opened into it.
class Key {
public:
    Key() = default;
    ~Key() { Close(); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    // HKEY_CURRENT_USER\Software with read and write access; never created.
    bool OpenSoftware();
    // Opens or creates a non-volatile subkey of parent with read and write access.
    bool Create(const Key& parent, const char* name);
    // Opens an existing subkey of parent for reading only; never creates it.
    bool OpenForReading(const Key& parent, const char* name);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    // data null asks for the size only; size is the buffer size in, the value's size out.
    Result QueryValue(const char* name, std::uint32_t* type, void* data, std::uint32_t* size) const;
    bool SetValue(const char* name, std::uint32_t type, const void* data, std::uint32_t size);
    // True when the value is gone afterwards (also when there was none).
    bool DeleteValue(const char* name);

private:
    void* m_handle = nullptr;
};

} // namespace platform::registry
