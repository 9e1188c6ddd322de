// The local application data folder of the simulated user.
#include "platform/local_app_data.h"
#include "platform/sim/desktop.h"

namespace platform {

CString LocalAppDataFolder() {
    return platform::sim::TheSession().localAppData.c_str();
}

} // namespace platform
