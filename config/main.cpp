// KelvaraConfig's entry point: a console program, arguments as the C runtime splits them.
#include "config/config_app.h"

// The runtime must not expand wildcards: "placement show *.grb" is not a request for every file.
int _dowildcard = 0;

int main(int argc, char** argv) {
    CConfigApp app(argc - 1, argv + 1);
    return app.Run();
}
