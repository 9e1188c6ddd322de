// CWinApp: the application object. Exactly one exists; the entry routine finds it, names it after
// the executable and runs InitInstance. There is no message loop of its own.
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Names the application after its executable and sets the process's error mode.
    void InitApplication();
    // The whole life of the application: InitApplication, InitInstance, ExitInstance.
    int Run();

    // The one wrapper for a handle, made on first request and kept until the application ends,
    // so a pointer from CWnd::FromHandle never comes to name another window.
    CWnd* WrapperFor(HWND handle);

    const char* m_pszAppName = nullptr;
    CWnd* m_pMainWnd = nullptr;

protected:
    CString m_strAppName;

private:
    struct Wrapper;
    Wrapper* m_wrappers = nullptr; // a list: a run looks up a handful of windows
};

CWinApp* AfxGetApp();

// A modal message box captioned with the application name and owned by the main window while it
// has one; without an icon style of its own it gets the exclamation icon.
int AfxMessageBox(const char* text, UINT type = kMbOk);
