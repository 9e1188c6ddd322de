// What a path names on the file system: the vocabulary in which callers hand what they found to
// rules that do not look themselves.
#pragma once

namespace platform {

enum class PathKind { kNone, kFile, kFolder };

} // namespace platform
