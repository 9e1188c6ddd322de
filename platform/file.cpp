#include "platform/file.h"

#include "platform/winapp.h"

void AfxReportFileReadError(const CFile& file) {
    CString text;
    text.Format("A read error occurred on %s.", file.GetFilePath().GetString());
    AfxMessageBox(text, kMbOk | kMbIconStop);
}
