// The windowed programs' entry point: it hands over to the one application object.
#include "platform/win32/win32_api.h"

#include "platform/backend.h"
#include "platform/winapp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Before anything can load a DLL, the elevated placement step of KelvaraSettings included.
    platform::backend::LoadSystemDllsOnly();
    CWinApp* app = AfxGetApp();
    return app ? app->Run() : 0;
}
