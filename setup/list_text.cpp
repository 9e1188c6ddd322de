/*
 * Folds the items from the left, each template taking the list so far; the last item uses
 * IDS_LIST_LAST, so two items need that alone.
 */
#include "setup/list_text.h"

#include "platform/string_table.h"
#include "setup/setup_texts.h"

namespace setup {

CString ListText(const CString* items, int count) {
    if (count <= 0)
        return CString();
    CString list = items[0];
    for (int i = 1; i < count; ++i)
        list =
            platform::FormatText(i == count - 1 ? IDS_LIST_LAST : IDS_LIST_MORE, {list, items[i]});
    return list;
}

} // namespace setup
