// The common open-file and save-file dialogs on Win32.
#include "platform/win32/win32_api.h"

#include <commdlg.h>

#include "platform/buffer.h"
#include "platform/file_dialog.h"
#include "platform/win32/system_library.h"

namespace {

using GetFileNameFn = BOOL(WINAPI*)(LPOPENFILENAMEW);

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

// The program's own text in UTF-16, with a zero unit after it (null for an empty one when
// asked); its bytes are in the ANSI code page, so the conversion is exact.
platform::Buffer<wchar_t> Wide(const CString& text) {
    int count = platform::AnsiToWide(text, nullptr, 0);
    if (count < 0)
        count = 0;
    platform::Buffer<wchar_t> units(static_cast<std::size_t>(count) + 1);
    platform::AnsiToWide(text, reinterpret_cast<char16_t*>(units.Get()), count);
    units.Get()[count] = L'\0';
    return units;
}

} // namespace

int CFileDialog::DoModal() {
    wchar_t path[MAX_PATH * 2] = {};
    platform::Buffer<wchar_t> fileName = Wide(m_strFileName);
    std::size_t initial = 0;
    while (fileName.Get()[initial] != 0)
        ++initial;
    if (initial < sizeof path / sizeof *path)
        ::CopyMemory(path, fileName.Get(), initial * sizeof(wchar_t));

    // The filter's own zero bytes separate its entries; one more ends the list.
    platform::Buffer<wchar_t> filter = Wide(m_strFilter + CString("\0", 1));
    platform::Buffer<wchar_t> defaultExt = Wide(m_strDefExt);
    platform::Buffer<wchar_t> initialFolder = Wide(m_strInitialFolder);
    platform::Buffer<wchar_t> title = Wide(m_strTitle);
    HWND owner = Owner();

    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.Get();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path / sizeof *path;
    ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : defaultExt.Get();
    ofn.lpstrInitialDir = m_strInitialFolder.IsEmpty() ? nullptr : initialFolder.Get();
    ofn.lpstrTitle = m_strTitle.IsEmpty() ? nullptr : title.Get();
    ofn.Flags = m_nFlags | OFN_EXPLORER;
    GetFileNameFn getFileName =
        LoadGetFileName(m_bOpenFileDialog ? "GetOpenFileNameW" : "GetSaveFileNameW");
    if (!getFileName || !getFileName(&ofn))
        return IDCANCEL; // not shown, or cancelled
    // The library stays loaded: the dialog may be wanted again, and the process is short-lived.
    std::size_t count = 0;
    while (count < sizeof path / sizeof *path && path[count] != 0)
        ++count;
    TakePath(reinterpret_cast<const char16_t*>(path), count);
    return IDOK;
}
