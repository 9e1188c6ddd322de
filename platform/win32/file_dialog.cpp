// The common open-file dialog on Win32.
#include "platform/win32/win32_api.h"

#include <commdlg.h>

#include "platform/file_dialog.h"

int CFileDialog::DoModal() {
    char path[MAX_PATH * 2] = {};
    int initial = m_strFileName.GetLength();
    if (initial < static_cast<int>(sizeof path))
        ::CopyMemory(path, m_strFileName.GetString(), static_cast<SIZE_T>(initial));

    // The filter's own zero bytes separate its entries; one more ends the list.
    CString filter = m_strFilter + CString("\0", 1);
    HWND owner = Owner();

    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.GetString();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
    ofn.Flags = m_nFlags | OFN_EXPLORER;
    if (!::GetOpenFileNameA(&ofn))
        return IDCANCEL;
    m_strPathName = path;
    return IDOK;
}
