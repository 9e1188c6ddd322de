// B5: `KelvaraConfig log` on a launch log of 200 MB against the same command on a log of one
// run: the reader takes the time of the runs it shows, whatever stands before them. The logs
// belong to launcher names of the benchmark's own, so no run of Kelvara rotates them.
#pragma once

#include <string>
#include <vector>

namespace bench {

enum LogSize { kLargeLog, kSmallLog, kLogSizeCount };
extern const char* const kLogSizeName[kLogSizeCount];

// Writes both logs into %LOCALAPPDATA%; false (with a message) when that fails.
bool PrepareLogs();
// Deletes them again.
void RemoveLogs();

// Process creation -> exit of `KelvaraConfig log --app <the log's launcher>`, in ms; negative
// when it did not start or end with status 0 within the run timeout.
double TimeConfigLog(const std::string& configExe, LogSize size);

class LogResults {
public:
    // Counts the pair only when both were timed; returns whether it did.
    bool Add(const double (&ms)[kLogSizeCount]);
    int Whole() const { return static_cast<int>(m_ms[kLargeLog].size()); }
    int Incomplete() const { return m_incomplete; }
    // log.large, log.small and the large against the small.
    void Print() const;

private:
    std::vector<double> m_ms[kLogSizeCount];
    int m_incomplete = 0;
};

} // namespace bench
