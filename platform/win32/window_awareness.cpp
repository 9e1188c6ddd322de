// A window's DPI awareness on Win32. GetWindowDpiAwarenessContext and
// GetAwarenessFromDpiAwarenessContext exist from Windows 10 version 1607 on; they are looked up at
// run time so that the program still starts on older systems, where the answer is unknown.
#include "platform/win32/win32_api.h"

#include "platform/window_awareness.h"

namespace platform {
namespace {

using DpiContext = void*;
using WindowContextFn = DpiContext(WINAPI*)(HWND);
using AwarenessFn = int(WINAPI*)(DpiContext);

template <typename Fn> Fn User32Function(const char* name) {
    HMODULE user32 = ::GetModuleHandleA("user32.dll");
    if (!user32)
        return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(user32, name)));
}

} // namespace

int ReadWindowDpiAwareness(HWND window) {
    auto context = User32Function<WindowContextFn>("GetWindowDpiAwarenessContext");
    auto awareness = User32Function<AwarenessFn>("GetAwarenessFromDpiAwarenessContext");
    if (!context || !awareness || !::IsWindow(window))
        return -1;
    DpiContext found = context(window);
    if (!found)
        return -1;
    // DPI_AWARENESS: -1 invalid, 0 unaware, 1 system aware, 2 per-monitor aware.
    int value = awareness(found);
    return value >= 0 && value <= 2 ? value : -1;
}

} // namespace platform
