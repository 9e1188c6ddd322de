// The local application data folder, as the shell names it for the current user.
#include "platform/win32/win32_api.h"

#include <shlobj.h>

#include "platform/local_app_data.h"

namespace platform {

CString LocalAppDataFolder() {
    char path[MAX_PATH] = {};
    if (::SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return CString();
    return path;
}

} // namespace platform
