#include "settings_window/chosen_path.h"

#include "platform/code_page.h"
#include "platform/winapp.h"
#include "settings_window/settings_ids.h"

namespace settings_window {

bool ChosenPathIsExact(const CFileDialog& dialog) {
    if (dialog.PathIsExact())
        return true;
    const platform::Unholdable& found = dialog.Unholdable();
    CString format;
    format.LoadString(found.loneSurrogate ? IDS_PATH_LONE_SURROGATE : IDS_PATH_NOT_IN_CODE_PAGE);
    CString message;
    message.Format(format, platform::CodePointText(found.codePoint).GetString(),
                   static_cast<int>(platform::AnsiCodePage()));
    AfxMessageBox(message, kMbIconExclamation);
    return false;
}

} // namespace settings_window
