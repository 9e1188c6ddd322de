// The contract's dialog: its template id and its two push buttons, both tab stops. Read by the
// resource script (contract.rc) and by the simulated stage, which declares the same template.
#pragma once

#define IDD_CONTRACT 100
#define IDC_FIRST 1001
#define IDC_SECOND 1002
