#include "platform/file_dialog.h"

#include "platform/buffer.h"
#include "platform/winapp.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName,
                         UINT flags, const char* filter, CWnd* parent)
    : m_bOpenFileDialog(openFileDialog), m_strDefExt(defaultExt), m_strFileName(fileName),
      m_nFlags(flags), m_pParentWnd(parent) {
    // The Win32 filter is a list of zero-terminated strings ending in an empty one.
    std::size_t length = filter ? std::strlen(filter) : 0;
    platform::Buffer<char> converted(length + 1);
    for (std::size_t i = 0; i < length; ++i)
        converted[i] = filter[i] == '|' ? '\0' : filter[i];
    m_strFilter = CString(converted.Get(), length);
}

HWND CFileDialog::Owner() const {
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd;
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
}

void CFileDialog::TakePath(const char16_t* units, std::size_t count) {
    m_strPathName = platform::AnsiMarked(units, count, &m_bPathExact);
    m_unholdable = platform::Unholdable();
    if (!m_bPathExact)
        platform::FindUnholdable(units, count, &m_unholdable);
}
