// The contract's dialog: its template id, its two push buttons, both tab stops, and a picture
// control, the last tab stop. Read by the
// resource script (contract.rc) and by the simulated stage, which declares the same template.
#pragma once

#define IDD_CONTRACT 100
#define IDC_FIRST 1001
#define IDC_SECOND 1002
#define IDC_PICTURE 1003
