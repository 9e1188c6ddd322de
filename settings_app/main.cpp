// KelvaraSettings' one application object; the platform's entry point runs it.
#include "settings_app/settings_app.h"

CSettingsApp theApp;
