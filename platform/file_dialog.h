// CFileDialog: the common open-file or save-file dialog.
#pragma once

#include "platform/cstring.h"
#include "platform/text_conversion.h"
#include "platform/wnd.h"

class CFileDialog {
public:
    // filter: entries as "Name|pattern|...||", the framework's notation.
    CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, UINT flags,
                const char* filter, CWnd* parent = nullptr);

    // IDOK when a file was chosen, IDCANCEL otherwise (also when the dialog could not be shown).
    int DoModal();
    CString GetPathName() const { return m_strPathName; }
    // False when the chosen path holds a character the ANSI code page cannot hold exactly (or a
    // lone surrogate): GetPathName then has '?' in its place, never a look-alike, and
    // Unholdable() names it. The dialog works in UTF-16; only its answer meets the code page.
    bool PathIsExact() const { return m_bPathExact; }
    const platform::Unholdable& Unholdable() const { return m_unholdable; }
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
    // The dialog's answer in UTF-16, as the path to hand back.
    void TakePath(const char16_t* units, std::size_t count);

    CString m_strPathName;
    bool m_bPathExact = true;
    platform::Unholdable m_unholdable;
};
