#include "model/launch_target.h"

#include "model/editions.h"
#include "platform/file.h"

LaunchTarget ResolveLaunchTarget(const CString& folder, const CString& exeName) {
    LaunchTarget target;
    target.exeName = exeName;
    target.fullPath = folder + exeName;
    if (platform::PathExists(target.fullPath)) {
        target.found = true;
        target.wndClass = GetMainWndClass(exeName);
        return target;
    }
    const ProToolsEdition& le = kEditions[1];
    CString lePath = folder + le.exeName;
    if (platform::PathExists(lePath)) {
        target.found = true;
        target.fellBackToLe = true;
        target.exeName = le.exeName;
        target.fullPath = lePath;
        target.wndClass = le.wndClass;
    }
    return target;
}
