// Resource identifiers of KelvaraSettings, shared by its resource script and the program.
#pragma once

#define IDR_MAINFRAME 128
#define IDD_SETTINGS 200
#define IDC_PROGRAM_PATH 1100
#define IDC_BROWSE 1101
#define IDC_PROGRAM_STATE 1102
#define IDC_EDITION 1103
#define IDC_FOUND_LABEL 1104
#define IDC_FOUND 1105
#define IDC_USE_FOUND 1106
#define IDC_DELAY 1110
#define IDC_DELAY_SPIN 1111
#define IDC_DELAY_MEANING 1112
#define IDC_MAXIMIZE 1120
#define IDC_PICTURE 1121
#define IDC_PLACEMENT_STATE 1122
#define IDC_CAPTURE 1123
#define IDC_NOTES 1130
#define IDC_POLICY 1131
#define IDC_LAST_START 1132
#define IDC_EXPORT 1140
#define IDC_IMPORT 1141
#define IDC_APPLY 1142
#define IDC_AUTOSTART 1150
#define IDC_AUTOSTART_MACHINE 1151
