// The contract's own string table (tests/contract/contract_texts.rc): the numbers 0xF800 to
// 0xF80F, apart from every program's, since the native tests hold every table at once. The
// string-table rows read them back through platform/string_table.h on both backends.
#pragma once

// A plain sentence.
#define IDS_CONTRACT_PLAIN 0xF800
// %2 and %1 in the other order, a doubled percent sign and an insert that is not given (%3).
#define IDS_CONTRACT_INSERTS 0xF801
// Letters the ANSI code page 1252 holds: e acute and the registered sign.
#define IDS_CONTRACT_IN_CODE_PAGE 0xF802
// A letter code page 1252 cannot hold (omega).
#define IDS_CONTRACT_OUTSIDE_CODE_PAGE 0xF803
// The resource compiler's escapes: a doubled quote, a tab, a backslash, and a trailing space.
#define IDS_CONTRACT_ESCAPES 0xF804
// An entry longer than 256 characters (a buffer of that size would cut it).
#define IDS_CONTRACT_LONG 0xF805
// The first of sixteen ids of another block, for a row that reads across blocks.
#define IDS_CONTRACT_NEXT_BLOCK 0xF810
// A number with no entry.
#define IDS_CONTRACT_MISSING 0xF80F
