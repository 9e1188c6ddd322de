#include "model/launch_target.h"

#include "model/editions.h"

LaunchTarget ResolveLaunchTarget(const CString& folder, const CString& exeName,
                                 PathExistsQuery exists) {
    LaunchTarget target;
    target.exeName = exeName;
    target.fullPath = folder + exeName;
    if (exists(target.fullPath)) {
        target.found = true;
        target.wndClass = GetMainWndClass(exeName);
        return target;
    }
    const ProToolsEdition& le = kEditions[1];
    CString lePath = folder + le.exeName;
    if (exists(lePath)) {
        target.found = true;
        target.fellBackToLe = true;
        target.exeName = le.exeName;
        target.fullPath = lePath;
        target.wndClass = le.wndClass;
    }
    return target;
}
