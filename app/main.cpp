// The program's one application object.
#include "app/launcher_app.h"

CLauncherApp theApp;
