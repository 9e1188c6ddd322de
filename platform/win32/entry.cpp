// The program's entry point: it hands over to the one application object.
#include "platform/win32/win32_api.h"

#include "platform/winapp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CWinApp* app = AfxGetApp();
    return app ? app->Run() : 0;
}
