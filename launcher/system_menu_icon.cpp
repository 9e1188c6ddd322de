// The launcher's icon, its minimised drawing, and the About command of its system menu.
#include "launcher/launcher_dlg.h"
#include "platform/menu.h"
#include "platform/paint_dc.h"
#include "platform/system.h"
#include "res/resource.h"

namespace {

// The About box, reached through the system menu.
class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD) {}
    ~CAboutDlg() override = default;

    enum { IDD = IDD_ABOUTBOX };
};

} // namespace

void CLauncherDlg::AddAboutItem() {
    CMenu menu = GetSystemMenu(FALSE);
    if (!menu.m_hMenu)
        return;
    CString text;
    text.LoadString(IDS_ABOUTBOX);
    // Tested before the separator goes in, so that a missing string leaves the menu as it was,
    // without a bare separator at its end.
    if (text.IsEmpty())
        return;
    menu.AppendMenu(kMfSeparator);
    menu.AppendMenu(kMfString, IDM_ABOUTBOX, text);
}

void CLauncherDlg::OnSysCommand(UINT id, long param) {
    // The system uses the low four bits of a system command's id itself, so they are masked off
    // before comparing; IDM_ABOUTBOX must have them clear to match.
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else {
        CDialog::OnSysCommand(id, param);
    }
}

void CLauncherDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    dc.EraseIconBackground();
    int iconWidth = platform::IconWidth();
    int iconHeight = platform::IconHeight();
    CRect client;
    GetClientRect(&client);
    // Centres the icon, an odd pixel going to the left margin: a client 37 wide and an icon 32
    // wide give (5 + 1) / 2 = 3 before it and 2 after.
    int x = (client.Width() - iconWidth + 1) / 2;
    int y = (client.Height() - iconHeight + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CLauncherDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}
