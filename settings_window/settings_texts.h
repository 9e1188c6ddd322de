// Kelvara Settings' sentences: the numbers of its string table (settings_window/settings_texts.rc),
// 4000 to 4999, apart from the other programs' so that one table can hold every program's.
// Each names its inserts, %1 first.
#pragma once

// A path chosen in the file dialog holds a character the ANSI code page cannot hold exactly:
// %1 the character ("U+03A9"), %2 the code page's number.
#define IDS_PATH_NOT_IN_CODE_PAGE 4000
// A path chosen in the file dialog holds half of a UTF-16 pair alone: %1 the unit ("U+D800").
#define IDS_PATH_LONE_SURROGATE 4001
