// KelvaraConfig's string table: the numbers of its sentences (config/kelvara_config.rc).
#pragma once

// A word of the command line holds a character the ANSI code page cannot hold exactly: the
// character ("U+03A9"), then the code page's number.
#define IDS_NOT_IN_CODE_PAGE 201
// A word of the command line holds half of a UTF-16 pair alone: the unit ("U+D800").
#define IDS_LONE_SURROGATE 202
