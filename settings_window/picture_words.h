// The desktop picture told in words, for a technician who cannot see it: its accessible name
// says what it shows (the monitors, the stored placement, where Pro Tools is now) and its
// description gives each monitor's rectangle, in the numbers the placement file and the window
// use. The sentences are the string table's; the facts are the model's.
#pragma once

#include "model/desktop_picture.h"
#include "platform/cstring.h"

namespace settings_window {

struct PictureWords {
    CString name;        // one sentence each for the monitors, the placement and Pro Tools
    CString description; // the monitors one by one
};

PictureWords DescribePicture(const PictureScene& scene);

} // namespace settings_window
