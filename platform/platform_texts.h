// The framework layer's own sentences (platform/platform_texts.rc), 0xF000 to 0xF0FF, apart from
// the programs' ids: a program whose .rc takes in platform_texts.rc carries them in its table.
// Each names its inserts, %1 first.
#pragma once

// The box for a file that was opened but could not be read: %1 the file's path.
#define IDS_FILE_READ_ERROR 0xF000
