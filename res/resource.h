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

// Kelvara's sentences (res/launcher_texts.rc), 1000 to 1499 besides IDS_ABOUTBOX, apart from the
// other programs' so that one table can hold every program's. Each names its inserts, %1 first.

// The box shown when a Pro Tools main window already exists; it ends with a space.
#define IDS_PRO_TOOLS_RUNNING 1000
// The box shown when the start timer cannot be started.
#define IDS_START_TIMER_FAILED 1001
// The setup prompt's message, five lines of which two are empty.
#define IDS_SETUP_PROMPT 1002
// The path line while the prompt shows: no executable is known.
#define IDS_PATH_UNDEFINED 1003
// The message while Pro Tools starts.
#define IDS_LAUNCHING 1004
// The caption on each poll and countdown tick: %1 the caption the launch began with, %2 the count.
#define IDS_COUNT_CAPTION 1005
// The caption while Pro Tools still shows a dialog of its own: %1 the caption the launch began
// with.
#define IDS_WAITING_CAPTION 1006
// The message when Pro Tools' process ended before its window appeared: %1 its exit code (a
// number, large ones followed by their hexadecimal form).
#define IDS_ENDED_EARLY 1007
// The file dialog's filter: each name and its pattern, each ended by '|', and one '|' more.
#define IDS_BROWSE_FILTER 1008
// The shell refused the start, for each cause the shell names by its result, in the order of
// ShellCause (model/shell_errors.h), which ShellErrorText counts on.
#define IDS_SHELL_OUT_OF_RESOURCES 1009 // result 0
#define IDS_SHELL_FILE_NOT_FOUND 1010   // result 2
#define IDS_SHELL_PATH_NOT_FOUND 1011   // result 3
#define IDS_SHELL_ACCESS_DENIED 1012    // result 5
#define IDS_SHELL_OUT_OF_MEMORY 1013    // result 8
#define IDS_SHELL_BAD_FORMAT 1014       // result 11
#define IDS_SHELL_SHARING 1015          // result 26
#define IDS_SHELL_NO_ASSOCIATION 1016   // result 27
// The shell refused the start with any other result: %1 the result, in signed decimal.
#define IDS_SHELL_OTHER_ERROR 1017
