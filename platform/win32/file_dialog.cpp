// The common open-file and save-file dialogs on Win32.
#include "platform/win32/win32_api.h"

#include <commdlg.h>

#include "platform/file_dialog.h"
#include "platform/win32/system_library.h"

namespace {

using GetFileNameFn = BOOL(WINAPI*)(LPOPENFILENAMEA);

// The common dialog library is loaded only when the dialog is wanted: most runs never browse, and
// loading it (with the printing support it pulls in) costs start-up time and memory. It is loaded
// from the system folder only, never from the program's own folder.
GetFileNameFn LoadGetFileName(const char* function) {
    HMODULE library = platform::LoadSystemLibrary(L"comdlg32.dll");
    if (!library)
        return nullptr;
    return reinterpret_cast<GetFileNameFn>(
        reinterpret_cast<void*>(::GetProcAddress(library, function)));
}

} // namespace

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
    ofn.lpstrInitialDir = m_strInitialFolder.IsEmpty() ? nullptr : m_strInitialFolder.GetString();
    ofn.lpstrTitle = m_strTitle.IsEmpty() ? nullptr : m_strTitle.GetString();
    ofn.Flags = m_nFlags | OFN_EXPLORER;
    GetFileNameFn getFileName =
        LoadGetFileName(m_bOpenFileDialog ? "GetOpenFileNameA" : "GetSaveFileNameA");
    if (!getFileName || !getFileName(&ofn))
        return IDCANCEL; // not shown, or cancelled
    // The library stays loaded: the dialog may be wanted again, and the process is short-lived.
    m_strPathName = path;
    return IDOK;
}
