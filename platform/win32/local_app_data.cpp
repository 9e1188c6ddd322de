// The local application data and Documents folders, as the shell names them for the current user.
#include "platform/win32/win32_api.h"

#include <shlobj.h>

#include "platform/local_app_data.h"

namespace platform {

CString LocalAppDataFolder() {
    // The shell's answer rather than the environment's: %LOCALAPPDATA% is inherited from whatever
    // started the program (a task, a script run as another account) and may be missing or name
    // another user's folder; the shell asks this user's profile.
    char path[MAX_PATH] = {};
    if (::SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return CString();
    return path;
}

CString DocumentsFolder() {
    char path[MAX_PATH] = {};
    if (::SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return CString();
    return path;
}

} // namespace platform
