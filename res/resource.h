// Resource identifiers, shared by the resource script and the program.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_LAUNCHER_DIALOG 102
#define IDR_MAINFRAME 128
#define IDM_ABOUTBOX 0x0010
#define IDC_MESSAGE 1000
#define IDC_VERSION 1001
#define IDC_BROWSE 1003
#define IDC_PATH 1004
