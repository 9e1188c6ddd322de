#include "setup/capture.h"

#include "model/editions.h"
#include "platform/dpi_scope.h"
#include "platform/file.h"
#include "platform/window_placement.h"

namespace setup {

ProToolsWindow FindProToolsWindow(const CString& folder, const CString& exeName) {
    ProToolsWindow found;
    found.target = ResolveLaunchTarget(folder, exeName, platform::PathExists);
    for (const ProToolsEdition& edition : kEditions) {
        found.wndClass = found.target.found ? found.target.wndClass : CString(edition.wndClass);
        found.window = CWnd::FindWindow(found.wndClass);
        if (found.window || found.target.found)
            break;
    }
    return found;
}

bool ReadProToolsPlacement(const CWnd* window, PlacementRecord* placement) {
    platform::DpiUnawareScope unaware;
    return window && platform::ReadWindowPlacement(window->m_hWnd, placement);
}

} // namespace setup
