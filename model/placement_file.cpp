#include "model/placement_file.h"

#include "model/placement_record.h"
#include "platform/file.h"
#include "platform/file_info.h"

namespace {

// A placement file is 44 bytes; past this its size is reported as "at least".
constexpr std::size_t kCountedSize = std::size_t{1024} * 1024;

} // namespace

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
    result.size = got;
    // The rest is only counted, so that "show" can tell a long file from a record.
    while (got > 0 && result.size < kCountedSize) {
        if (!file.Read(rest, sizeof rest, &got)) {
            result.state = PlacementFileState::kReadError;
            return result;
        }
        result.size += got;
    }
    result.state = DecodePlacement(first, result.size < sizeof first ? result.size : sizeof first,
                                   &result.record)
                       ? PlacementFileState::kApplies
                       : PlacementFileState::kTooShort;
    return result;
}
