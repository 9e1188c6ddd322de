#include "config/placement_file_reader.h"

#include "model/placement_record.h"
#include "platform/file.h"
#include "platform/file_info.h"

namespace config {

PlacementFile ReadPlacementFile(const char* path) {
    PlacementFile result;
    if (platform::KindOf(path) != platform::PathKind::kFile)
        return result;
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        result.state = PlacementFileState::kLocked;
        return result;
    }
    std::uint8_t first[kPlacementRecordSize] = {};
    std::uint8_t rest[4096];
    UINT got = 0;
    if (!file.Read(first, sizeof first, &got)) {
        result.state = PlacementFileState::kReadError;
        return result;
    }
    std::size_t size = got;
    // The rest is only counted, so that "show" can tell a long file from a record.
    while (got > 0 && size < kCountedSize) {
        if (!file.Read(rest, sizeof rest, &got)) {
            result.state = PlacementFileState::kReadError;
            return result;
        }
        size += got;
    }
    return JudgePlacementFile(first, size);
}

} // namespace config
