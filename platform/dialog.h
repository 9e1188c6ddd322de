// CDialog: a modal dialog built on a resource template.
// One dialog procedure (in each backend) turns messages into calls of the virtual handlers below;
// a handler that calls the base version leaves the message to the platform's default processing.
#pragma once

#include "platform/wnd.h"

class CDialog;

// What DoDataExchange is handed. The framework's one exchange is DDX_Control's: binding a
// control wrapper to the dialog's control, once, when the dialog initialises. Values go to and
// from the controls through their wrappers, never through the exchange, so it has no direction
// and nothing to validate.
struct CDataExchange {
    CDialog* m_pDlgWnd;
};

// Binds a control wrapper to the dialog's control of that id.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog until it ends; returns its result, or -1 when it could not be created.
    int DoModal();
    void EndDialog(int result);
    HWND GetDlgItem(int id) const;
    // Moves the keyboard focus to a control, as the Tab key would.
    void GotoDlgCtrl(int id);
    // Where a control lies in the dialog's client area, in pixels.
    CRect GetItemRect(int id) const;
    // Moves and sizes a control, in the client area's pixels.
    void MoveItem(int id, const CRect& rect);
    // A rectangle in dialog units (the template's) in the client area's pixels at the dialog's
    // font and scale.
    CRect MapDialogRect(const CRect& units) const;
    // The work area of the monitor the dialog is on, in screen pixels.
    CRect WorkArea() const;
    // Gives the dialog this client size and moves it, as little as needed, into the work area.
    void FitClientSize(int width, int height);
    // How much wider and taller the window is than its client area (caption and borders).
    CRect FrameSize() const;
    // The window that owns the modal dialog: its parent, else the application's main window.
    HWND ModalOwner() const;
    // Gives the keyboard focus to the dialog window itself, and keeps it there when the dialog
    // is activated again: for a dialog whose controls are all hidden or disabled, which still
    // has to hear Escape and Enter.
    void FocusDialogItself();
    bool KeepsOwnFocus() const { return m_bOwnFocus; }

    // Called by the dialog procedure; tells it whether the last handler asked for default
    // processing.
    bool TakeDefaultRequest();

    // Binds the controls (DoDataExchange); TRUE: the dialog manager focuses the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Ends the dialog with IDOK; a dialog that checks or stores its fields first overrides it.
    virtual void OnOK();
    virtual void OnCancel();
    // Control notifications (WM_COMMAND other than IDOK and IDCANCEL).
    virtual void OnCommand(UINT id, UINT notifyCode);
    virtual void OnTimer(TimerId id);
    virtual void OnSysCommand(UINT id, long param);
    virtual void OnPaint();
    virtual HCURSOR OnQueryDragIcon();
    // The system's colours, the high-contrast theme or another setting changed: what the dialog
    // paints itself must be painted again.
    virtual void OnSysColorChange();
    // The window is being destroyed and still exists; nothing is left to the platform.
    virtual void OnDestroy();

protected:
    void Default() { m_bDefault = true; }

    UINT m_nTemplateId;
    CWnd* m_pParentWnd;

private:
    bool m_bDefault = false;
    bool m_bOwnFocus = false;
};

// Notification codes the program reacts to.
enum NotifyCode : UINT { kBnClicked = 0, kCbnSelChange = 1, kEnChange = 0x300 };
