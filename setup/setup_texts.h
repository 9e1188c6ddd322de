// The sentences KelvaraConfig and Kelvara Settings share (what the set-up steps, the settings and
// the import report): the numbers of their string table (setup/setup_texts.rc), 2000 to 2999,
// apart from each program's own. Each names its inserts, %1 first.
#pragma once

// Kept so that the table is never empty; the first shared sentence takes its place.
#define IDS_SETUP_PRODUCT 2000
