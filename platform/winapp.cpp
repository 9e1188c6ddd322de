#include "platform/winapp.h"

#include "platform/backend.h"
#include "platform/code_page.h"

#include <cstdlib>
#include <new>

namespace {

// The one application object; set while it exists.
CWinApp* g_app = nullptr;

// The file name without its extension, cut multibyte-aware at the last backslash and last dot.
CString NameWithoutExtension(const CString& path) {
    int nameStart = 0;
    int dot = -1;
    for (int i = 0; i < path.GetLength(); i += platform::CharSize(path, i)) {
        if (platform::CharSize(path, i) == 2)
            continue;
        if (path[i] == '\\') {
            nameStart = i + 1;
            dot = -1;
        } else if (path[i] == '.') {
            dot = i;
        }
    }
    CString name = path.Mid(nameStart);
    return dot < 0 ? name : name.Left(dot - nameStart);
}

} // namespace

CWinApp::CWinApp() {
    g_app = this;
}

struct CWinApp::Wrapper {
    CWnd wnd;
    Wrapper* next;
};

CWinApp::~CWinApp() {
    while (m_wrappers) {
        Wrapper* next = m_wrappers->next;
        m_wrappers->~Wrapper();
        std::free(m_wrappers);
        m_wrappers = next;
    }
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

void CWinApp::InitApplication() {
    platform::backend::SetQuietErrorMode();
    m_strAppName = NameWithoutExtension(platform::backend::ModulePath());
    m_pszAppName = m_strAppName.GetString();
}

int CWinApp::Run() {
    InitApplication();
    InitInstance(); // the program always ends here; it runs no message loop of its own
    return ExitInstance();
}

CWnd* CWinApp::WrapperFor(HWND handle) {
    for (Wrapper* wrapper = m_wrappers; wrapper; wrapper = wrapper->next) {
        if (wrapper->wnd.m_hWnd == handle)
            return &wrapper->wnd;
    }
    // malloc, as the rest of the framework allocates: the products carry no C++ allocator.
    void* memory = std::malloc(sizeof(Wrapper));
    if (!memory)
        return nullptr;
    auto* wrapper = new (memory) Wrapper{};
    wrapper->wnd.m_hWnd = handle;
    wrapper->next = m_wrappers;
    m_wrappers = wrapper;
    return &wrapper->wnd;
}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* CWnd::FromHandle(HWND handle) {
    return handle ? AfxGetApp()->WrapperFor(handle) : nullptr;
}

int AfxMessageBox(const char* text, UINT type) {
    CWinApp* app = AfxGetApp();
    HWND owner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    if ((type & 0xF0) == 0)
        type |= kMbIconExclamation;
    const char* caption = app && app->m_pszAppName ? app->m_pszAppName : "";
    return platform::backend::ShowMessageBox(owner, text, caption, type);
}
