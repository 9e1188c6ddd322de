#include "tools/testsupport/start_log.h"

#include <cstdio>

#include "tools/testsupport/files.h"

namespace testsupport {

std::vector<StartStamp> ReadStartLog(const std::string& path) {
    std::vector<StartStamp> stamps;
    std::string text = ReadFileText(path);
    // A line without its line feed is still being written: it is left for the next read.
    size_t at = 0;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = text.substr(at, end - at);
        unsigned long long time = 0;
        unsigned long pid = 0;
        if (std::sscanf(line.c_str(), "%llu %lu", &time, &pid) == 2)
            stamps.push_back({time, static_cast<DWORD>(pid)});
    }
    return stamps;
}

} // namespace testsupport
