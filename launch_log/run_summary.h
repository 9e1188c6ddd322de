// The one line that tells what a run of the launcher did, from its log lines, for a studio
// technician who reads it later: how it ended, and what led there.
#pragma once

#include "launch_log/log_line.h"

class LaunchRunSummary {
public:
    // The run's lines, in order.
    void Take(const LogLine& line);
    // A line of the run that is not a log line (cut short, or written by something else).
    void SkipMalformed() { ++m_skipped; }

    // "<date> <time to the second>: <what happened>".
    CString Text() const;

private:
    CString Ending() const;
    CString HandOver() const;
    CString ClosedByUser() const;
    CString Unfinished() const;
    CString PlacementText() const;
    CString Total() const;

    CString m_firstTime;
    CString m_lastTime;
    bool m_hasStart = false;
    bool m_hasLines = false;
    int m_skipped = 0;

    CString m_notFoundPath; // the prompt was shown for it
    bool m_browseRefused = false;
    CString m_shellCode;
    CString m_shellMessage;
    bool m_shellStarted = false;
    bool m_endedEarly = false;
    CString m_earlyExitCode;
    int m_windowTenths = -1; // seconds after the start, in tenths; -1: not found
    CString m_countdownSeconds;
    CString m_dialogUp; // the caption of a Pro Tools dialog seen and not yet gone
    CString m_lastDialog;
    bool m_placementSeen = false;
    CString m_placement; // the details of the placement line
    bool m_exitSeen = false;
    CString m_exitReason;
    int m_totalTenths = -1;
};
