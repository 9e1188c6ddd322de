// The display's monitors on Win32: their rectangles as the calling thread sees them, their own
// scale and what identifies each. GetDpiForMonitor (shcore.dll, Windows 8.1 on) and the thread's
// DPI context are looked up at run time, so that the program still starts on older systems, where
// every monitor has the system's one scale.
#include "platform/win32/win32_api.h"

#include <cstring>

#include "platform/monitors.h"
#include "platform/win32/system_library.h"

namespace platform {
namespace {

struct Collected {
    MonitorArea* out;
    int capacity;
    int count;
};

using DpiContext = void*;
using SetContextFn = DpiContext(WINAPI*)(DpiContext);
using DpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE(_V2) and MDT_EFFECTIVE_DPI, spelled out: older headers
// do not have them.
const DpiContext kPerMonitorV2 = reinterpret_cast<DpiContext>(static_cast<INT_PTR>(-4));
const DpiContext kPerMonitor = reinterpret_cast<DpiContext>(static_cast<INT_PTR>(-3));
constexpr int kEffectiveDpi = 0;

// GetDpiForMonitor, once looked up (null where the system has none).
DpiForMonitorFn dpiForMonitor = nullptr;
bool dpiForMonitorLookedUp = false;

CRect FromRect(const RECT& rect) {
    return CRect{rect.left, rect.top, rect.right, rect.bottom};
}

// The system's one scale, for systems that know no other.
unsigned SystemDpi() {
    HDC screen = ::GetDC(nullptr);
    if (!screen)
        return 96;
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<unsigned>(dpi) : 96;
}

// The monitor's own scale. A thread that is not DPI-aware is told 96 for every monitor, so the
// question is asked from a per-monitor context and the thread's own is put back.
unsigned MonitorDpi(HMONITOR monitor) {
    // Looked up at the first call and kept; not in a function-local static, whose
    // guard would bring the C++ exception support into the program.
    if (!dpiForMonitorLookedUp) {
        dpiForMonitorLookedUp = true;
        dpiForMonitor =
            LibraryFunction<DpiForMonitorFn>(LoadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
    }
    DpiForMonitorFn dpiFor = dpiForMonitor;
    if (!dpiFor)
        return SystemDpi();
    SetContextFn setContext = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("user32.dll"), "SetThreadDpiAwarenessContext")));
    DpiContext previous = nullptr;
    if (setContext && !(previous = setContext(kPerMonitorV2)))
        previous = setContext(kPerMonitor);
    UINT x = 0;
    UINT y = 0;
    HRESULT result = dpiFor(monitor, kEffectiveDpi, &x, &y);
    if (previous)
        setContext(previous);
    return SUCCEEDED(result) && x > 0 ? x : SystemDpi();
}

// The display's own identity: the device interface of the monitor attached to the display
// device ("\\?\DISPLAY#DEL40F7#5&1f2e3d&0&UID4352#{e6f07b5f-...}", its class's GUID left off, the
// same for every monitor); where the system gives none, the display device's name ("\\.\DISPLAY2").
void Identify(const char* deviceName, char (&identity)[kMonitorIdentitySize]) {
    DISPLAY_DEVICEA device;
    std::memset(&device, 0, sizeof device);
    device.cb = sizeof device;
    const char* source = deviceName;
    char interfaceName[sizeof device.DeviceID] = {};
    if (::EnumDisplayDevicesA(deviceName, 0, &device, EDD_GET_DEVICE_INTERFACE_NAME) &&
        device.DeviceID[0] != '\0') {
        std::memcpy(interfaceName, device.DeviceID, sizeof interfaceName);
        interfaceName[sizeof interfaceName - 1] = '\0';
        if (char* guid = std::strstr(interfaceName, "#{"))
            *guid = '\0';
        source = interfaceName;
    }
    std::strncpy(identity, source, kMonitorIdentitySize - 1);
    identity[kMonitorIdentitySize - 1] = '\0';
}

BOOL CALLBACK OneMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM param) {
    auto* collected = reinterpret_cast<Collected*>(param);
    MONITORINFOEXA info;
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoA(monitor, &info))
        return TRUE;
    if (collected->count < collected->capacity) {
        MonitorArea& area = collected->out[collected->count];
        area.monitor = FromRect(info.rcMonitor);
        area.work = FromRect(info.rcWork);
        area.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
        area.dpi = MonitorDpi(monitor);
        Identify(info.szDevice, area.identity);
    }
    ++collected->count;
    return TRUE;
}

} // namespace

int EnumerateMonitors(MonitorArea* out, int capacity) {
    Collected collected{out, capacity, 0};
    ::EnumDisplayMonitors(nullptr, nullptr, OneMonitor, reinterpret_cast<LPARAM>(&collected));
    return collected.count;
}

} // namespace platform
