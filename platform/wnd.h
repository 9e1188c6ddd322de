// CWnd: a thin, non-owning wrapper around a window handle.
#pragma once

#include "platform/cstring.h"
#include "platform/menu.h"
#include "platform/types.h"

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void GetWindowText(CString& text) const;
    void SetWindowText(const char* text);
    void ShowWindow(int command);
    void EnableWindow(BOOL enable);
    // True when this window, or a window inside it, has the keyboard focus.
    bool HasFocus() const;
    // Invalidates and erases the whole window and repaints it before returning.
    void RedrawNow();
    // Returns the id, or 0 when the timer could not be started.
    TimerId SetTimer(TimerId id, UINT milliseconds);
    // FALSE when no timer of that id runs for this window.
    BOOL KillTimer(TimerId id);
    // Sends WM_CLOSE; a dialog turns it into the cancel command.
    void SendCloseRequest();
    BOOL SetWindowPlacement(const PlacementRecord& placement);
    BOOL IsIconic() const;
    void GetClientRect(CRect* rect) const;
    void SetIcon(HICON icon, BOOL big);
    // The window's own system menu; its handle is null when it has none.
    CMenu GetSystemMenu(BOOL revert);

    // A top-level window of the given class (any title), or null.
    static CWnd* FindWindow(const char* className);
    // The application's one wrapper for a handle, valid until the application ends; null for a
    // null handle.
    static CWnd* FromHandle(HWND handle);

    HWND m_hWnd = nullptr;
};
