/*
 * Writes two launch logs made of the same sample run, one repeated up to a large size and one
 * holding it once, then times a child process on either of them. PrepareLogs must succeed before
 * the first TimeConfigLog, and RemoveLogs belongs after the last. A failed timing travels as a
 * negative number, which LogResults::Add turns into an incomplete pair, so both series keep equal
 * length for Print.
 */
#include "bench/config_log.h"

#include <windows.h>

#include <cstdio>

#include "bench/clock.h"
#include "bench/programs.h"
#include "bench/statistics.h"
#include "tools/testsupport/files.h"
#include "tools/testsupport/processes.h"

namespace bench {

const char* const kLogSizeName[kLogSizeCount] = {"large", "small"};

namespace {

// Indexed by LogSize; the same string names the log's folder and is passed as --app, so the two
// uses cannot drift apart.
const char* const kLogApp[kLogSizeCount] = {"KelvaraBenchLargeLog", "KelvaraBenchSmallLog"};
// Decimal megabytes: 200,000,000 bytes, not 209,715,200.
constexpr unsigned long long kLargeBytes = 200ull * 1000 * 1000;

std::string LogFolder(LogSize size) {
    char local[MAX_PATH] = "";
    DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", local, sizeof local);
    // The call returns 0 on failure and the needed size when the buffer is too small; both become
    // an empty string, which callers test for.
    if (length == 0 || length >= sizeof local)
        return std::string();
    return std::string(local) + "\\" + kLogApp[size];
}

// One run as Kelvara writes it: started, the window found, handed over.
std::string OneRun() {
    return "2026-12-15 09:14:03.120 [4242] start: Kelvara 1.0.0.1; folder \"C:\\Program "
           "Files\\Digidesign\\Pro Tools\\\" default; executable \"ProTools.exe\" default; delay 0 "
           "default; maximize 0 stored\r\n"
           "2026-12-15 09:14:03.200 [4242] shell: \"C:\\Program Files\\Digidesign\\Pro "
           "Tools\\ProTools.exe\" result 42 started\r\n"
           "2026-12-15 09:14:44.120 [4242] window: found after 41.0 s\r\n"
           "2026-12-15 09:14:47.120 [4242] exit: handed over; total 44.0 s\r\n";
}

} // namespace

bool PrepareLogs() {
    for (int s = 0; s < kLogSizeCount; ++s) {
        std::string folder = LogFolder(static_cast<LogSize>(s));
        if (folder.empty()) {
            std::printf("log: %%LOCALAPPDATA%% is not set\n");
            return false;
        }
        testsupport::MakeFolders(folder);
        std::string run = OneRun();
        bool ok =
            s == kLargeLog
                ? testsupport::WriteRepeatedFile(folder + "\\launch.log", run, kLargeBytes, run)
                : testsupport::WriteFileBytes(folder + "\\launch.log", run.data(), run.size());
        if (!ok) {
            std::printf("log: cannot write %s\\launch.log\n", folder.c_str());
            return false;
        }
    }
    return true;
}

void RemoveLogs() {
    for (int s = 0; s < kLogSizeCount; ++s) {
        std::string folder = LogFolder(static_cast<LogSize>(s));
        if (!folder.empty())
            testsupport::RemovePath(folder);
    }
}

double TimeConfigLog(const std::string& configExe, LogSize size) {
    // Taken before the process is created, so that creation counts towards the time.
    Ticks began = Now();
    testsupport::Process config =
        testsupport::StartProcess(configExe, std::string("log --app ") + kLogApp[size]);
    if (!config.Started())
        return -1;
    bool ended = config.WaitExit(kRunTimeoutMs);
    // Read straight after the wait, which keeps the status query and clean-up out of the figure.
    Ticks done = Now();
    DWORD status = config.ExitCode();
    if (!ended)
        config.End();
    config.Close();
    return ended && status == 0 ? MsBetween(began, done) : -1;
}

bool LogResults::Add(const double (&ms)[kLogSizeCount]) {
    // Both times are checked before either is stored: {5.0, -1} adds one to m_incomplete and
    // leaves both series untouched.
    for (double m : ms) {
        if (m < 0) {
            ++m_incomplete;
            return false;
        }
    }
    for (int s = 0; s < kLogSizeCount; ++s)
        m_ms[s].push_back(ms[s]);
    return true;
}

void LogResults::Print() const {
    for (int s = 0; s < kLogSizeCount; ++s)
        PrintSeries(std::string("log.") + kLogSizeName[s], m_ms[s]);
    PrintComparison("log.large/small", m_ms[kLargeLog], m_ms[kSmallLog]);
}

} // namespace bench
