// CLauncherApp: the application object. It refuses a second Pro Tools, otherwise runs the
// launcher dialog, and owns the launch log and the run's event reports, which it hands to the
// dialog. It reads the setting its refusal needs itself, and hands the dialog a reader and a
// store for its own; the run's start record tells what the dialog's read found, and only a run
// that ends before the dialog reads anything reads the settings for the record.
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
    // The settings for the start record of a run that ends before the dialog reads them.
    settings::Effective ReadForTheRecord() const;
    // The end of the run, in the launch log and the event reports.
    void RecordExit(RunEvents& events, const char* reason, const CString& executable = CString());

    LaunchLog m_log; // off until InitInstance holds it
};
