// A path the file dialog gave back, checked before anything uses it: the ANSI code page the
// settings are read in must hold it exactly.
#pragma once

#include "platform/cstring.h"
#include "platform/file_dialog.h"

namespace settings_window {

// True when the dialog's path is exact; else false, after a message that names the character
// the code page cannot hold and says that nothing was changed.
bool ChosenPathIsExact(const CFileDialog& dialog);

} // namespace settings_window
