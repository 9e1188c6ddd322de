// The registry: a key that closes itself, and its values. The per-user keys are read and
// written; the machine's keys (HKEY_LOCAL_MACHINE) are only ever read.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

namespace platform::registry {

enum ValueType : std::uint32_t {
    kString = 1,
    kExpandString = 2,
    kBinary = 3,
    kDword = 4,
    kQword = 11
};

enum class Result { kOk, kMoreData, kNotFound, kFailed };

// Which of the machine's two views of HKEY_LOCAL_MACHINE\Software a read sees. 64-bit Windows
// keeps a separate copy of most of it for 32-bit programs (Software\Wow6432Node); on 32-bit
// Windows there is one view and both name it.
enum class MachineView {
    k64Bit, // the view 64-bit programs, Group Policy and the 64-bit registry tools write
    k32Bit, // the view 32-bit programs write by default
};

// One open registry key; closed when the object ends or another key is opened into it.
class Key {
public:
    Key() = default;
    ~Key() { Close(); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    // HKEY_CURRENT_USER\Software with read and write access; never created.
    bool OpenSoftware();
    // Opens or creates a non-volatile subkey of parent with read and write access; name may hold
    // several levels separated by backslashes.
    bool Create(const Key& parent, const char* name);
    // Opens the existing key HKEY_CURRENT_USER\<path> (several levels separated by backslashes)
    // with read and write access, in one step; never creates it or any level on the way.
    bool OpenUserKey(const char* path);
    // Opens an existing subkey of parent (one or several levels) for reading only; never creates
    // it.
    bool OpenForReading(const Key& parent, const char* name);
    // Opens HKEY_LOCAL_MACHINE\<path> for reading only, in the given view; never creates it.
    bool OpenMachineForReading(const char* path, MachineView view);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    // data null asks for the size only; size is the buffer size in, the value's size out.
    Result QueryValue(const char* name, std::uint32_t* type, void* data, std::uint32_t* size) const;
    // A REG_SZ or REG_EXPAND_SZ value as text, up to its first zero: read as the UTF-16 the
    // registry keeps and converted to the ANSI code page exactly. When one of its characters has
    // no exact form there (another tool stored it), *exact is false and that character reads as
    // '?', which no path may hold: never as a look-alike that names another file. kOk with
    // another type in *type and text untouched for a value that holds no text.
    Result QueryText(const char* name, std::uint32_t* type, CString* text, bool* exact) const;
    // A REG_SZ or REG_EXPAND_SZ value's UTF-16 units as the registry keeps them, as bytes (its
    // zero unit included when it was stored with one): what putting back a value the ANSI code
    // page cannot hold exactly needs. kOk with another type in *type and bytes untouched for a
    // value that holds no text.
    Result QueryWideBytes(const char* name, std::uint32_t* type, CString* bytes) const;
    // Stores such bytes again as a value of that type.
    bool SetWideValue(const char* name, std::uint32_t type, const CString& bytes);
    bool SetValue(const char* name, std::uint32_t type, const void* data, std::uint32_t size);
    // True when the value is gone afterwards (also when there was none).
    bool DeleteValue(const char* name);
    // The name of the subkey at index (0 first), spelled as it was made, in the registry's order
    // (by name, letter case ignored); kNotFound past the last one.
    Result EnumSubkey(std::uint32_t index, CString* name) const;

private:
    void* m_handle = nullptr;
};

} // namespace platform::registry
