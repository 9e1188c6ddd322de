// KelvaraConfig's entry point: a console program, arguments as the C runtime splits the UTF-16
// command line (the same rules as its ANSI split, without the code page's look-alikes).
#include "config/config_app.h"
#include "platform/backend.h"

// The runtime must not expand wildcards: "placement show *.grb" is not a request for every file.
int _dowildcard = 0;

int wmain(int argc, wchar_t** argv) {
    // Before anything can load a DLL: DLLs from the system folder only.
    platform::backend::LoadSystemDllsOnly();
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");
    CConfigApp app(argc - 1, reinterpret_cast<const char16_t* const*>(argv + 1));
    return app.Run();
}
