// CFileDialog: the common open-file or save-file dialog.
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

class CFileDialog {
public:
    // filter: entries as "Name|pattern|...||", the framework's notation.
    CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, UINT flags,
                const char* filter, CWnd* parent = nullptr);

    // IDOK when a file was chosen, IDCANCEL otherwise (also when the dialog could not be shown).
    int DoModal();
    CString GetPathName() const { return m_strPathName; }
    // The given parent, else the application's main window.
    HWND Owner() const;

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    UINT m_nFlags;
    CString m_strFilter; // with every '|' turned into a zero byte
    CWnd* m_pParentWnd;
    // The folder the dialog opens in (empty: the system's choice) and its caption (empty: the
    // system's "Open" or "Save As"). A file name with a folder of its own takes precedence.
    CString m_strInitialFolder;
    CString m_strTitle;

private:
    CString m_strPathName;
};
