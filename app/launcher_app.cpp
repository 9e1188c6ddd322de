#include "app/launcher_app.h"

#include "launch_log/log_text.h"
#include "launcher/launcher_dlg.h"
#include "model/editions.h"
#include "model/number_text.h"
#include "platform/instance.h"
#include "platform/shell.h"
#include "platform/string_table.h"
#include "platform/system.h"
#include "res/resource.h"
#include "settings/settings_names.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"

#include <cstddef>

namespace {

// One launcher per user session, whatever its executable is called: a second one started while
// the first waits for Pro Tools would start Pro Tools again.
constexpr const char kSessionLock[] = "Local\\Kelvara.Launcher";

// The launch log's word for each settings::Origin, in the enumeration's order.
const char* OriginWord(settings::Origin origin) {
    static const char* const kWords[] = {"stored", "default", "unusable", "unreadable", "policy"};
    static_assert(sizeof kWords / sizeof kWords[0] == std::size_t{settings::kOriginCount},
                  "one word per origin");
    return kWords[static_cast<int>(origin)];
}

// The run's start line, and the event reports of what the read of the settings found.
void RecordStart(LaunchLog& log, RunEvents& events, const settings::Effective& read) {
    events.SettingsRead(read);
    if (!log.IsOn())
        return;
    CString text[settings::kValueCount];
    LoggedSetting logged[settings::kValueCount] = {};
    for (const settings::ValueRow& row : settings::kValues) {
        const int i = static_cast<int>(row.id);
        text[i] = settings::ValueText(row.id, read[row.id]);
        logged[i] = {row.logWord, row.kind == settings::Kind::kText, text[i],
                     OriginWord(read[row.id].origin)};
    }
    // Stamped with the run's start, whenever the values it tells of were read.
    log.WriteStamped(log.BegunAt(), kLogStart,
                     StartDetails(KELVARA_VERSION_TEXT, logged, settings::kValueCount));
}

// The dialog's read of the settings, handed on to the start record.
class DialogStartRecord final : public CLauncherDlg::StartRecord {
public:
    DialogStartRecord(LaunchLog& log, RunEvents& events) : m_log(log), m_events(events) {}
    ~DialogStartRecord() = default;
    DialogStartRecord(const DialogStartRecord&) = delete;
    DialogStartRecord& operator=(const DialogStartRecord&) = delete;

    void SettingsRead(const settings::Effective& read) override {
        RecordStart(m_log, m_events, read);
        m_bTold = true;
    }
    bool Told() const { return m_bTold; }

private:
    LaunchLog& m_log;
    RunEvents& m_events;
    bool m_bTold = false;
};

} // namespace

BOOL CLauncherApp::InitInstance() {
    platform::InitCommonControls();
    CWinApp::InitInstance();
    // Nothing of the log is written before the shell has been asked to start Pro Tools (the
    // dialog releases it then), nor reported to the event log (RunEvents holds its reports).
    m_log.Hold(m_pszAppName);
    RunEvents events(m_pszAppName);

    platform::SingleInstance instance;
    if (!instance.Acquire(kSessionLock)) {
        // The launcher that runs already is the one the user wants to see.
        RecordStart(m_log, events, ReadForTheRecord());
        m_log.Write(kLogAnotherLauncher, "another launcher is running; brought it to the front");
        platform::BringMarkedWindowToFront(CLauncherDlg::kWindowMark);
        RecordExit(events, kExitAnotherLauncher);
        return FALSE;
    }

    // The launcher's reads make its keys, as the dialog's writes need them.
    SettingsReader reader(m_pszAppName, SettingsReader::MissingKeys::kCreate);
    CString exeName = reader.Read(settings::Id::kExecutable).text;
    if (CWnd::FindWindow(GetMainWndClass(exeName))) {
        RecordStart(m_log, events, ReadForTheRecord());
        // The box holds the lock while it is up: marked as the dialog is, so that a second
        // launcher brings it to the front rather than ending unseen.
        platform::MarkNewWindowsScope markTheBox(CLauncherDlg::kWindowMark);
        m_log.Write(kLogProToolsRunning, "Pro Tools is already running; refusal shown");
        m_log.Release(); // nothing will be started: the log is not held while the box is up
        AfxMessageBox(platform::LoadText(IDS_PRO_TOOLS_RUNNING), kMbOk);
        RecordExit(events, kExitProToolsRunning, exeName);
        return FALSE;
    }

    SettingsStore store;
    store.SetRoot(m_pszAppName);
    DialogStartRecord startRecord(m_log, events);
    CLauncherDlg dlg(reader, store, m_log, events, &startRecord);
    m_pMainWnd = &dlg;
    int result = dlg.DoModal();
    m_pMainWnd = nullptr; // never outlives the dialog, even when it could not be created
    if (!startRecord.Told())
        RecordStart(m_log, events, ReadForTheRecord()); // the dialog never started
    RecordExit(events, result == -1 ? kExitNoWindow : dlg.ExitReason());
    return FALSE;
}

settings::Effective CLauncherApp::ReadForTheRecord() const {
    // Read for the records only, so nothing is created: the keys are the dialog's to make. The
    // event reports tell an administrator of unusable values, also when the log is off.
    return SettingsReader(m_pszAppName).ReadEffective();
}

void CLauncherApp::RecordExit(RunEvents& events, const char* reason, const CString& executable) {
    m_log.Write(kLogExit, ExitDetails(reason, platform::MillisSinceProcessStart()));
    m_log.Release();
    events.Ended(reason, executable);
}
