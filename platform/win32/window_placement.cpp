// Reading a window's placement on Win32. GetWindowPlacement works on windows of other processes.
#include "platform/win32/win32_api.h"

#include "platform/window_placement.h"

namespace platform {

bool ReadWindowPlacement(HWND window, PlacementRecord* placement) {
    WINDOWPLACEMENT record;
    static_assert(sizeof record == sizeof *placement, "placement layouts differ");
    record.length = sizeof record;
    if (!::IsWindow(window) || !::GetWindowPlacement(window, &record))
        return false;
    ::CopyMemory(placement, &record, sizeof record);
    return true;
}

} // namespace platform
