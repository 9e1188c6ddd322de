// The local application data and Documents folders of the simulated user.
#include "platform/local_app_data.h"
#include "platform/sim/desktop.h"

namespace platform {

CString LocalAppDataFolder() {
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kLogLocate))
        return CString(); // the system names no folder
    return platform::sim::TheSession().localAppData.c_str();
}

CString DocumentsFolder() {
    return platform::sim::TheSession().documents.c_str();
}

} // namespace platform
