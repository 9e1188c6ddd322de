// What the Win32 backend opens and must give back, closed when its object goes: kernel handles,
// snapshots and files, GDI objects, memory the system hands out with LocalAlloc. A Scoped holds
// one of them with the function that gives it back; memory of our own is platform::Buffer, which
// this header brings too.
#pragma once

#include "platform/win32/win32_api.h"

#include "platform/buffer.h"

namespace platform::win32 {

// One kind of handle: its type, the value that holds nothing, and how it is given back.
template <typename HandleType, HandleType (*None)(), bool (*Give)(HandleType)> struct HandleKind {
    using Handle = HandleType;
    static Handle Empty() { return None(); }
    static bool Close(Handle handle) { return Give(handle); }
};

template <typename Kind> class Scoped {
public:
    using Handle = typename Kind::Handle;

    Scoped() = default;
    explicit Scoped(Handle handle) : m_handle(handle) {}
    ~Scoped() { Close(); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    Scoped(Scoped&& other) noexcept : m_handle(other.Release()) {}
    Scoped& operator=(Scoped&& other) noexcept {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }

    Handle Get() const { return m_handle; }
    bool IsOpen() const { return m_handle != Kind::Empty(); }
    // Gives back what it held (if anything) and holds handle instead.
    void Reset(Handle handle) {
        Close();
        m_handle = handle;
    }
    // The handle, no longer closed here.
    Handle Release() {
        Handle handle = m_handle;
        m_handle = Kind::Empty();
        return handle;
    }
    // Gives back what it holds; false when the system refused (true when it held nothing).
    bool Close() {
        if (!IsOpen())
            return true;
        bool closed = Kind::Close(m_handle);
        m_handle = Kind::Empty();
        return closed;
    }

private:
    Handle m_handle = Kind::Empty();
};

namespace kinds {

inline HANDLE NoHandle() {
    return nullptr;
}
inline HANDLE InvalidHandle() {
    return INVALID_HANDLE_VALUE;
}
inline bool CloseKernelHandle(HANDLE handle) {
    return ::CloseHandle(handle) != FALSE;
}
inline HGDIOBJ NoObject() {
    return nullptr;
}
inline bool DeleteGdiObject(HGDIOBJ object) {
    return ::DeleteObject(object) != FALSE;
}
inline HLOCAL NoLocal() {
    return nullptr;
}
inline bool FreeLocal(HLOCAL memory) {
    return ::LocalFree(memory) == nullptr;
}

} // namespace kinds

// A process, thread, mutex or other kernel object: null when there is none.
using ScopedHandle = Scoped<HandleKind<HANDLE, kinds::NoHandle, kinds::CloseKernelHandle>>;
// What CreateFile and CreateToolhelp32Snapshot return: INVALID_HANDLE_VALUE when there is none.
using ScopedFileHandle = Scoped<HandleKind<HANDLE, kinds::InvalidHandle, kinds::CloseKernelHandle>>;
// A pen, brush or other GDI object the caller made.
using ScopedGdiObject = Scoped<HandleKind<HGDIOBJ, kinds::NoObject, kinds::DeleteGdiObject>>;
// Memory the system allocated with LocalAlloc for the caller to free (a security descriptor).
using ScopedLocal = Scoped<HandleKind<HLOCAL, kinds::NoLocal, kinds::FreeLocal>>;

} // namespace platform::win32
