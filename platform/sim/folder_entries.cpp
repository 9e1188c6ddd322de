// A folder's entries, from the simulated file system.
#include "platform/folder_entries.h"

#include <string>

#include "platform/sim/desktop.h"

namespace platform {

void VisitFolderEntries(const char* folder, const char* prefix, FolderEntryVisit visit,
                        void* context) {
    std::string base = folder;
    if (!base.empty() && base.back() == '\\')
        base.pop_back();
    std::string lowerPrefix = platform::sim::Lower(prefix);
    for (const platform::sim::FolderEntry& entry : platform::sim::TheFileSystem().Entries(base)) {
        if (platform::sim::Lower(entry.name).compare(0, lowerPrefix.size(), lowerPrefix) != 0)
            continue;
        visit(context, entry.name.c_str(), entry.folder ? PathKind::kFolder : PathKind::kFile);
    }
}

} // namespace platform
