#include "bench/wine_process.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/testsupport/files.h"

namespace bench {

namespace {

using testsupport::ReadFileText;

std::string ProcFolder(unsigned long pid) {
    return "Z:\\proc\\" + std::to_string(pid);
}

// The names in a /proc folder that are numbers: process or thread ids.
std::vector<std::string> NumberedNames(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (found.cFileName[0] >= '0' && found.cFileName[0] <= '9')
            names.push_back(found.cFileName);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return names;
}

std::vector<std::string> EnvironmentOf(const std::string& procFolder) {
    std::vector<std::string> entries;
    std::string env = ReadFileText(procFolder + "\\environ");
    for (size_t pos = 0; pos < env.size();) {
        size_t end = env.find('\0', pos);
        if (end == std::string::npos)
            end = env.size();
        entries.push_back(env.substr(pos, end - pos));
        pos = end + 1;
    }
    return entries;
}

// This process's WINEPREFIX=... entry, to tell our programs from those of other prefixes.
std::string OwnPrefixEntry() {
    for (const std::string& entry : EnvironmentOf("Z:\\proc\\self"))
        if (entry.compare(0, 11, "WINEPREFIX=") == 0)
            return entry;
    return std::string();
}

// One "Name:   123 kB" field of a status text that starts with a line break, in KiB; 0 when
// absent.
double StatusField(const std::string& status, const char* name) {
    size_t at = status.find(std::string("\n") + name + ":");
    if (at == std::string::npos)
        return 0;
    return std::strtod(status.c_str() + at + std::strlen(name) + 2, nullptr);
}

} // namespace

unsigned long LinuxPidOf(const std::string& exe) {
    static const std::string kPrefix = OwnPrefixEntry();
    if (kPrefix.empty())
        return 0;
    unsigned long match = 0;
    for (const std::string& name : NumberedNames("Z:\\proc")) {
        std::string dir = "Z:\\proc\\" + name;
        std::string cmdline = ReadFileText(dir + "\\cmdline");
        std::string arg0 = cmdline.substr(0, cmdline.find('\0'));
        if (lstrcmpiA(arg0.c_str(), exe.c_str()) != 0)
            continue;
        std::vector<std::string> env = EnvironmentOf(dir);
        if (std::find(env.begin(), env.end(), kPrefix) == env.end())
            continue;
        if (match)
            return 0;
        match = std::strtoul(name.c_str(), nullptr, 10);
    }
    return match;
}

bool LinuxCpuNs(unsigned long pid, unsigned long long* total) {
    std::string tasks = ProcFolder(pid) + "\\task";
    std::vector<std::string> threads = NumberedNames(tasks);
    if (threads.empty())
        return false;
    unsigned long long sum = 0;
    for (const std::string& tid : threads) {
        std::string stat = ReadFileText(tasks + "\\" + tid + "\\schedstat");
        unsigned long long ns = 0;
        if (std::sscanf(stat.c_str(), "%llu", &ns) != 1)
            return false;
        sum += ns;
    }
    *total = sum;
    return true;
}

LinuxMemory ReadLinuxMemory(unsigned long pid) {
    std::string status = "\n" + ReadFileText(ProcFolder(pid) + "\\status");
    LinuxMemory m;
    m.vmHwmKiB = StatusField(status, "VmHWM");
    m.rssAnonKiB = StatusField(status, "RssAnon");
    m.rssFileKiB = StatusField(status, "RssFile");
    return m;
}

std::string ReadLinuxMemoryMaps(unsigned long pid) {
    return ReadFileText(ProcFolder(pid) + "\\smaps");
}

} // namespace bench
