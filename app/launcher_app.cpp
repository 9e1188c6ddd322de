#include "app/launcher_app.h"

#include "launch_log/log_text.h"
#include "launcher/launcher_dlg.h"
#include "model/editions.h"
#include "model/number_text.h"
#include "platform/instance.h"
#include "platform/shell.h"
#include "platform/system.h"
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

} // namespace

BOOL CLauncherApp::InitInstance() {
    platform::InitCommonControls();
    CWinApp::InitInstance();
    m_log.Open(m_pszAppName);
    RunEvents events(m_pszAppName);
    RecordStart(events);

    platform::SingleInstance instance;
    if (!instance.Acquire(kSessionLock)) {
        // The launcher that runs already is the one the user wants to see.
        m_log.Write(kLogAnotherLauncher, "another launcher is running; brought it to the front");
        platform::BringMarkedWindowToFront(CLauncherDlg::kWindowMark);
        RecordExit(events, kExitAnotherLauncher);
        return FALSE;
    }

    // The launcher's reads make its keys, as the dialog's writes need them.
    SettingsReader reader(m_pszAppName, SettingsReader::MissingKeys::kCreate);
    CString exeName = reader.Read(settings::Id::kExecutable).text;
    if (CWnd::FindWindow(GetMainWndClass(exeName))) {
        // The box holds the lock while it is up: marked as the dialog is, so that a second
        // launcher brings it to the front rather than ending unseen.
        platform::MarkNewWindowsScope markTheBox(CLauncherDlg::kWindowMark);
        m_log.Write(kLogProToolsRunning, "Pro Tools is already running; refusal shown");
        AfxMessageBox("Pro Tools is already running ", kMbOk);
        RecordExit(events, kExitProToolsRunning, exeName);
        return FALSE;
    }

    SettingsStore store;
    store.SetRoot(m_pszAppName);
    CLauncherDlg dlg(reader, store, m_log, events);
    m_pMainWnd = &dlg;
    int result = dlg.DoModal();
    m_pMainWnd = nullptr; // never outlives the dialog, even when it could not be created
    RecordExit(events, result == -1 ? kExitNoWindow : dlg.ExitReason());
    return FALSE;
}

void CLauncherApp::RecordStart(RunEvents& events) {
    // Read for the records only, so nothing is created: the keys are the dialog's to make. The
    // event reports tell an administrator of unusable values, also when the log is off.
    settings::Effective read = SettingsReader(m_pszAppName).ReadEffective();
    events.SettingsRead(read);
    if (!m_log.IsOn())
        return;
    CString text[settings::kValueCount];
    LoggedSetting logged[settings::kValueCount] = {};
    for (const settings::ValueRow& row : settings::kValues) {
        const int i = static_cast<int>(row.id);
        text[i] = settings::ValueText(row.id, read[row.id]);
        logged[i] = {row.logWord, row.kind == settings::Kind::kText, text[i],
                     OriginWord(read[row.id].origin)};
    }
    m_log.Write(kLogStart, StartDetails(KELVARA_VERSION_TEXT, logged, settings::kValueCount));
}

void CLauncherApp::RecordExit(RunEvents& events, const char* reason, const CString& executable) {
    m_log.Write(kLogExit, ExitDetails(reason, platform::MillisSinceProcessStart()));
    events.Ended(reason, executable);
}
