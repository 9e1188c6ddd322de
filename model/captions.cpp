#include "model/captions.h"

CString CountCaption(const char* title, int count) {
    CString caption;
    caption.Format("%s - %d", title, count);
    return caption;
}

CString WaitingCaption(const char* title) {
    CString caption;
    caption.Format("%s - Waiting to maximize", title);
    return caption;
}
