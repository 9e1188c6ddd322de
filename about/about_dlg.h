// CAboutDlg: the About box, reached through the launcher's system command.
#pragma once

#include "platform/dialog.h"
#include "res/resource.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD) {}
    ~CAboutDlg() override = default;

    enum { IDD = IDD_ABOUTBOX };
};
