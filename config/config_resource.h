// KelvaraConfig's sentences: the numbers of its string table (config/config_texts.rc), 3000 to
// 3999, apart from the other programs' so that one table can hold every program's. Each names
// its inserts, %1 first.
#pragma once

// A word of the command line holds a character the ANSI code page cannot hold exactly: %1 the
// character ("U+03A9"), %2 the code page's number.
#define IDS_NOT_IN_CODE_PAGE 3000
// A word of the command line holds half of a UTF-16 pair alone: %1 the unit ("U+D800").
#define IDS_LONE_SURROGATE 3001
