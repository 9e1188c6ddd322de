#include "platform/dialog.h"

#include "platform/winapp.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nTemplateId(templateId), m_pParentWnd(parent) {}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.m_hWnd)
        control.m_hWnd = pDX->m_pDlgWnd->GetDlgItem(id);
}

HWND CDialog::ModalOwner() const {
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd;
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    return main && main != this ? main->m_hWnd : nullptr;
}

bool CDialog::TakeDefaultRequest() {
    bool requested = m_bDefault;
    m_bDefault = false;
    return requested;
}

BOOL CDialog::OnInitDialog() {
    CDataExchange exchange{this};
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnCommand(UINT, UINT) {
    Default();
}

void CDialog::OnTimer(TimerId) {
    Default();
}

void CDialog::OnSysCommand(UINT, long) {
    Default();
}

void CDialog::OnPaint() {
    Default();
}

void CDialog::OnDestroy() {}

void CDialog::OnSysColorChange() {
    Default();
}

HCURSOR CDialog::OnQueryDragIcon() {
    Default();
    return nullptr;
}
