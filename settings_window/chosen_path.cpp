/*
 * Keeps a chosen path that the ANSI code page would alter from going any further, and returns
 * false only after the user has closed the message.
 */
#include "settings_window/chosen_path.h"

#include "platform/code_page.h"
#include "model/number_text.h"
#include "platform/string_table.h"
#include "platform/winapp.h"
#include "settings_window/settings_texts.h"

namespace settings_window {

bool ChosenPathIsExact(const CFileDialog& dialog) {
    if (dialog.PathIsExact())
        return true;
    const platform::Unholdable& found = dialog.Unholdable();
    // A lone surrogate is half of a pair and no character by itself, so it gets its own text.
    CString message = platform::FormatText(
        found.loneSurrogate ? IDS_PATH_LONE_SURROGATE : IDS_PATH_NOT_IN_CODE_PAGE,
        {platform::CodePointText(found.codePoint), UnsignedText(platform::AnsiCodePage())});
    AfxMessageBox(message, kMbIconExclamation);
    return false;
}

} // namespace settings_window
