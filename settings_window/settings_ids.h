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
#define IDC_PLACEMENTS_LABEL 1124
#define IDC_PLACEMENTS 1125
#define IDC_REMOVE_PLACEMENT 1126
#define IDC_NOTES 1130
#define IDC_POLICY 1131
#define IDC_LAST_START 1132
#define IDC_EXPORT 1140
#define IDC_IMPORT 1141
#define IDC_APPLY 1142
#define IDC_AUTOSTART 1150
#define IDC_AUTOSTART_NOTE 1151
#define IDC_GROUP_PRO_TOOLS 1160
#define IDC_GROUP_START 1161
#define IDC_GROUP_HAND_OVER 1162
#define IDC_PROGRAM_LABEL 1163
#define IDC_DELAY_LABEL 1164

// The string table's sentences. A path chosen in the file dialog holds a character the ANSI
// code page cannot hold exactly: the character ("U+03A9"), then the code page's number.
#define IDS_PATH_NOT_IN_CODE_PAGE 1201
// A path chosen in the file dialog holds half of a UTF-16 pair alone: the unit ("U+D800").
#define IDS_PATH_LONE_SURROGATE 1202
