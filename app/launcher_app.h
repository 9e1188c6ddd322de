// CLauncherApp: the application object. It refuses a second Pro Tools, otherwise runs the
// launcher dialog, and owns the launch log and the run's event reports, which it hands to the
// dialog. It reads the settings
// it needs itself, and hands the dialog a reader and a store for its own.
#pragma once

#include "event_log/run_events.h"
#include "launch_log/log_writer.h"
#include "platform/winapp.h"

class CLauncherApp : public CWinApp {
public:
    CLauncherApp() = default;
    ~CLauncherApp() override = default;

    BOOL InitInstance() override;

private:
    // The start and the end of the run, in the launch log and the event reports.
    void RecordStart(RunEvents& events);
    void RecordExit(RunEvents& events, const char* reason, const CString& executable = CString());

    LaunchLog m_log; // off until InitInstance opens it
};
