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

    // Wrappers handed out by CWnd::FromHandle; the application owns them.
    CWnd* TemporaryWnd(HWND handle);

    const char* m_pszAppName = nullptr;
    const char* m_pszRegistryKey = nullptr;
    CWnd* m_pMainWnd = nullptr;

protected:
    CString m_strAppName;

private:
    static constexpr int kTemporaryWnds = 8;
    CWnd m_tempWnds[kTemporaryWnds];
    int m_nextTempWnd = 0;
};

CWinApp* AfxGetApp();

// A modal message box captioned with the application name and owned by the main window while it
// has one; without an icon style of its own it gets the exclamation icon.
int AfxMessageBox(const char* text, UINT type = kMbOk);
