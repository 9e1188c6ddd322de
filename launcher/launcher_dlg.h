// CLauncherDlg: the program's one window. It shows the launching notice or the setup prompt, the
// edition list with Browse, and the executable's path; its caption counts while Pro Tools starts.
#pragma once

#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/static_control.h"
#include "res/resource.h"

class CLauncherDlg : public CDialog {
public:
    explicit CLauncherDlg(CWnd* pParent = nullptr);
    ~CLauncherDlg() override = default;

    enum { IDD = IDD_LAUNCHER_DIALOG };
    // The property by which a second launcher finds this one's window.
    static constexpr const char kWindowMark[] = "Kelvara.Launcher";

    HICON m_hIcon;
    CStatic m_ctlMessage;
    CButton m_btnBrowse;
    CStatic m_ctlPath;
    CString m_strFullPath;
    BOOL m_bReady = FALSE;
    CString m_strFolder;
    CString m_strExeName;
    CString m_strSection;
    CString m_strWndClass;
    CString m_strProToolsExe;
    CString m_strProToolsLeExe;
    int m_nVersion = 0;
    int m_nCount = 0;               // seconds shown in the caption
    CWnd* m_pProToolsWnd = nullptr; // Pro Tools main window; never owned
    CString m_strTitle;
    BOOL m_bMaximize = FALSE;
    CComboBox m_cboVersion;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCommand(UINT id, UINT notifyCode) override;
    void OnTimer(TimerId id) override;
    void OnSysCommand(UINT id, long param) override;
    void OnPaint() override;
    HCURSOR OnQueryDragIcon() override;

    void ShowSetupPrompt();
    void OnSelchangeVersion();
    void OnBrowse();
    void Launch();
    void ReportShellError(int code);
    // False only when the placement file was opened but could not be read; that failure has
    // been reported and the hand-over must not close the dialog.
    bool RestoreWindowPlacement();

private:
    void AddAboutItem();
    void ResolveExecutable();
};
