// What a run of the launcher did, from its log lines, for a studio technician who reads it later:
// how it ended, and what led there. The facts only: the program that shows them words them.
#pragma once

#include "launch_log/log_line.h"

// How a run ended, as its exit line gives the reason.
enum class RunEnding {
    kNoLines,         // the run has no log lines at all
    kUnfinished,      // no exit line: the launcher was stopped, or is still running
    kHandedOver,      // handed over, or its countdown ended
    kAnotherLauncher, // another launcher was already starting Pro Tools
    kProToolsRunning, // Pro Tools was already running
    kStartRefused,    // the shell refused the start
    kCancelledAtPrompt,
    kClosedByUser,
    kOther, // a reason this reader does not know: exitReason holds its words as logged
};

// What the run's placement line said.
enum class RunPlacement {
    kNone,      // no placement line
    kApplied,   // placement holds where ("(0,0)-(800,600) ...", as logged)
    kNoFile,    // no placement file
    kTooShort,  // the file was too short
    kReadError, // the file could not be read: placement holds the error's number
    kNoWindow,  // the Pro Tools window was gone
    kOther,     // placement holds the details as logged
};

struct RunSummary {
    CString time;              // the first line's date and time to the second
    bool startMissing = false; // the run has lines but its start line is not in this log
    int skipped = 0;           // lines of the run that are not log lines
    RunEnding ending = RunEnding::kNoLines;
    CString exitReason; // the exit line's reason as logged, for kOther
    CString lastClock;  // the last line's time of day to the second, for kUnfinished

    CString notFoundPath; // the prompt was shown for it; empty when it was not
    bool browseRefused = false;
    CString shellCode;    // the shell's result, when the start was asked for; else empty
    CString shellMessage; // the words after it, as logged
    bool shellStarted = false;
    bool endedEarly = false; // Pro Tools ended before its window appeared
    CString earlyExitCode;   // its exit code; empty when the line gave none
    int windowTenths = -1;   // seconds after the start, in tenths; -1: not found
    bool countdownEnded = false;
    int countdownTenths = -1; // -1: the countdown's line gave no number of seconds
    CString dialogUp;         // the caption of a Pro Tools dialog seen and not yet gone
    CString lastDialog;       // the caption of the last Pro Tools dialog seen
    RunPlacement placement = RunPlacement::kNone;
    CString placementDetails; // see RunPlacement
    int totalTenths = -1;     // the launcher's time from its start to its exit; -1: not logged
};

class LaunchRunSummary {
public:
    // The run's lines, in order.
    void Take(const LogLine& line);
    // A line of the run that is not a log line (cut short, or written by something else).
    void SkipMalformed() { ++m_summary.skipped; }

    RunSummary Summary() const;

private:
    RunSummary m_summary;
    CString m_firstTime;
    CString m_lastTime;
    bool m_hasLines = false;
    bool m_hasStart = false;
    bool m_exitSeen = false;
};
