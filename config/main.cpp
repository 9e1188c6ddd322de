// KelvaraConfig's entry point: a console program, arguments as the C runtime splits them.
#include "config/config_app.h"
#include "platform/backend.h"

// The runtime must not expand wildcards: "placement show *.grb" is not a request for every file.
int _dowildcard = 0;

int main(int argc, char** argv) {
    // Before anything can load a DLL: DLLs from the system folder only.
    platform::backend::LoadSystemDllsOnly();
    CConfigApp app(argc - 1, argv + 1);
    return app.Run();
}
