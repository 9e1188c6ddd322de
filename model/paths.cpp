#include "model/paths.h"

#include "platform/mbstring.h"

CString GetFolderPart(const CString& path) {
    int last = FindLastBackslash(path);
    if (last < 0)
        return CString();
    return path.Left(last <= 2 ? last + 1 : last);
}

CString GetFilePart(const CString& path) {
    int last = FindLastBackslash(path);
    return last < 0 ? path : path.Mid(last + 1);
}
