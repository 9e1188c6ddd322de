// The thread's DPI awareness on Win32. SetThreadDpiAwarenessContext exists from Windows 10
// version 1607 on; it is looked up at run time so that the program still starts on older systems,
// where every program's window coordinates are unscaled anyway.
#include "platform/win32/win32_api.h"

#include "platform/dpi_scope.h"

namespace platform {
namespace {

using DpiContext = void*;
using SetContextFn = DpiContext(WINAPI*)(DpiContext);

// DPI_AWARENESS_CONTEXT_UNAWARE, spelled out: older headers do not have it.
const DpiContext kUnaware = reinterpret_cast<DpiContext>(static_cast<INT_PTR>(-1));

SetContextFn SetContextFunction() {
    HMODULE user32 = ::GetModuleHandleA("user32.dll");
    if (!user32)
        return nullptr;
    return reinterpret_cast<SetContextFn>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "SetThreadDpiAwarenessContext")));
}

} // namespace

DpiUnawareScope::DpiUnawareScope() {
    if (SetContextFn set = SetContextFunction())
        m_previous = set(kUnaware);
}

DpiUnawareScope::~DpiUnawareScope() {
    if (!m_previous)
        return;
    if (SetContextFn set = SetContextFunction())
        set(m_previous);
}

} // namespace platform
