// CLauncherDlg: the program's one window. It shows the launching notice or the setup prompt, the
// edition list with Browse, and the executable's path; its caption counts while Pro Tools starts.
//
// The application makes it with a settings reader, a settings store, and the launch log and
// event reports it owns; the dialog reads its settings afresh through that reader when it
// starts, writes them through that store, records what it does in that log and those reports,
// tells the run's start record what its start read found, and knows nothing else of the
// application.
//
// "Version" in m_nVersion and OnSelchangeVersion means the Pro Tools edition (Pro Tools or
// Pro Tools LE), as the list's label "Pro Tools version:" says; they keep the names they have
// always had.
#pragma once

#include <cstdint>

#include "event_log/run_events.h"
#include "launch_log/log_text.h"
#include "launch_log/log_writer.h"
#include "model/captured_desktop.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/started_process.h"
#include "platform/static_control.h"
#include "res/resource.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"

// The dialog's four timers, at most one running at a time, and the caption they count in while
// Pro Tools comes up (launch.cpp).
enum LauncherTimer : TimerId {
    TIMER_START = 1,     // first moment after the dialog opened: launch or prompt
    TIMER_POLL = 2,      // once a second until the Pro Tools main window exists
    TIMER_COUNTDOWN = 3, // once a second for the stored delay
    TIMER_HANDOVER = 4,  // waits for Pro Tools' dialogs, places its window, closes
};

constexpr UINT kStartInterval = 10;
constexpr UINT kPollInterval = 1000;
constexpr UINT kCountdownInterval = 1000;
constexpr UINT kHandoverInterval = 3000;

// "<title> - <count>", shown on every poll and countdown tick.
CString CountCaption(const char* title, int count);
// "<title> - Waiting to maximize", shown while Pro Tools still shows a dialog of its own.
CString WaitingCaption(const char* title);
// The message shown when Pro Tools' process ended before its window appeared; the caption
// keeps counting, and a Pro Tools that comes up after all is still handed over.
CString EarlyEndMessage(std::uint32_t exitCode);
// What the user is told when the shell refuses to start Pro Tools (a result of 32 or less): a
// sentence for each cause the shell names, else the result itself.
CString ShellErrorText(int code);

class CLauncherDlg : public CDialog {
public:
    // Told what the dialog's read of the settings found when it starts, before the dialog writes
    // its first line: the run's start line and the reports of unusable values come from the
    // reads the start makes anyway, and need none of their own.
    class StartRecord {
    public:
        virtual void SettingsRead(const settings::Effective& read) = 0;

    protected:
        StartRecord() = default;
        ~StartRecord() = default;
        StartRecord(const StartRecord&) = default;
        StartRecord& operator=(const StartRecord&) = default;
    };

    // The reader, the store, the log, the events and the start record (none: nobody is told)
    // must outlive the dialog.
    CLauncherDlg(const SettingsReader& settings, const SettingsStore& store, LaunchLog& log,
                 RunEvents& events, StartRecord* startRecord = nullptr, CWnd* pParent = nullptr);
    ~CLauncherDlg() override = default;

    enum { IDD = IDD_LAUNCHER_DIALOG };
    // The property by which a second launcher finds this one's window.
    static constexpr const char kWindowMark[] = "Kelvara.Launcher";

    // What start-up resolution, the edition list and Browse have decided so far; for tests.
    struct Choice {
        int edition;      // m_nVersion
        CString exeName;  // m_strExeName
        CString wndClass; // m_strWndClass
        CString fullPath; // m_strFullPath
        bool ready;       // m_bReady
        bool maximize;    // m_bMaximize
    };
    Choice CurrentChoice() const;
    // Why the dialog ended, in the launch log's words, once DoModal has returned.
    const char* ExitReason() const;

    // The framework's handlers, called by the dialog procedure.
    void DoDataExchange(CDataExchange* pDX) override;  // launcher_dlg.cpp
    BOOL OnInitDialog() override;                      // launcher_dlg.cpp
    void OnCommand(UINT id, UINT notifyCode) override; // launcher_dlg.cpp
    void OnDestroy() override;                         // launcher_dlg.cpp
    void OnTimer(TimerId id) override;                 // launch.cpp
    void OnSysCommand(UINT id, long param) override;   // launcher_dlg.cpp
    void OnPaint() override;                           // launcher_dlg.cpp
    HCURSOR OnQueryDragIcon() override;                // launcher_dlg.cpp

private:
    void AddAboutItem();             // launcher_dlg.cpp
    void ResolveExecutable();        // launcher_dlg.cpp
    void ShowSetupPrompt();          // launch.cpp
    void OnSelchangeVersion();       // edition_browse.cpp
    void OnBrowse();                 // edition_browse.cpp
    void Launch();                   // launch.cpp
    void StoreLocation();            // launch.cpp
    void ReportShellError(int code); // launch.cpp
    // False only when the placement file was opened but could not be read; that failure has
    // been reported and the hand-over must not close the dialog.
    bool RestoreWindowPlacement(); // placement.cpp
    void ApplyPlacement(const PlacementSet& set);
    void LogPlacement(PlacementOutcome outcome, unsigned code = 0, const CRect& rect = CRect{});
    // What the watch sees besides the window it waits for (log_watch.cpp).
    void NoteProcessEnd();
    void NoteProToolsDialog(CWnd* dialog);
    std::uint32_t MillisSinceShellStart() const;

    const SettingsReader& m_settings;
    const SettingsStore& m_store;
    LaunchLog& m_log;
    RunEvents& m_events;
    StartRecord* m_pStartRecord;
    HICON m_hIcon;
    CStatic m_ctlMessage;
    CButton m_btnBrowse;
    CStatic m_ctlPath;
    CString m_strFullPath;
    BOOL m_bReady = FALSE;
    CString m_strFolder;
    CString m_strExeName;
    // Read from the administrator's policy: the launch never writes these back to the user's store.
    bool m_bFolderFromPolicy = false;
    bool m_bExeFromPolicy = false;
    // The user's own folder and name as they were when the dialog read them: the launch writes
    // back only what differs, and only while the store still holds these.
    SettingsStore::RawValue m_folderRead;
    SettingsStore::RawValue m_exeRead;
    bool m_bLocationRead = false;
    CString m_strWndClass;
    CString m_strProToolsExe;
    CString m_strProToolsLeExe;
    int m_nVersion = 0;             // the edition: the row of the edition list
    int m_nCount = 0;               // seconds shown in the caption
    CWnd* m_pProToolsWnd = nullptr; // Pro Tools main window; never owned
    CString m_strTitle;
    BOOL m_bMaximize = FALSE;
    CComboBox m_cboVersion;

    // For the launch log and the event reports; none of it changes what the dialog does, but
    // for the message shown when Pro Tools' process ends early.
    bool m_bLaunched = false;                  // the shell has been asked to start Pro Tools
    const char* m_pszExitReason = nullptr;     // set when the dialog closes itself
    const char* m_pszHandoverReason = nullptr; // why the hand-over timer runs
    std::uint32_t m_nShellMillis = 0;          // when the shell started Pro Tools
    platform::StartedProcess m_process;        // Pro Tools' process, while its end is awaited
    CString m_strDialogCaption;                // Pro Tools' dialog seen last, while it is up
    bool m_bDialogUp = false;
};
