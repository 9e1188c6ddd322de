#include "platform/file.h"

#include "platform/platform_texts.h"
#include "platform/string_table.h"
#include "platform/winapp.h"

bool platform::SharingOf(UINT flags, FileSharing* sharing) {
    switch (flags) {
    case CFile::modeRead:
    case CFile::shareExclusive:
        *sharing = FileSharing{false, false};
        return true;
    case CFile::shareDenyWrite:
        *sharing = FileSharing{true, false};
        return true;
    case CFile::shareDenyRead:
        *sharing = FileSharing{false, true};
        return true;
    case CFile::shareDenyNone:
        *sharing = FileSharing{true, true};
        return true;
    default:
        return false;
    }
}

void AfxReportFileReadError(const CFile& file) {
    AfxMessageBox(platform::FormatText(IDS_FILE_READ_ERROR, {file.GetFilePath()}),
                  kMbOk | kMbIconStop);
}
