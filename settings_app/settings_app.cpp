#include "settings_app/settings_app.h"

#include <cstring>

#include "placement_step/placement_step.h"
#include "platform/backend.h"
#include "platform/command_words.h"
#include "platform/instance.h"
#include "platform/shell.h"
#include "settings_window/settings_dlg.h"
#include "setup/app_settings.h"

namespace {

constexpr int kExitUsage = 2;
// What the program's message boxes are titled before the window names its launcher.
constexpr const char kProgramTitle[] = "Kelvara Settings";

// "--app NAME" or nothing; false with the reason otherwise.
bool ParseWords(int count, const char* const* words, CString* app, CString* problem) {
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(words[i], setup::kAppOption) != 0) {
            *problem = CString("Unknown word \"") + words[i] + "\".";
            return false;
        }
        if (i + 1 >= count) {
            *problem = "--app needs the launcher's name.";
            return false;
        }
        *app = words[++i];
        CString fault = setup::AppNameFault(*app);
        if (!fault.IsEmpty()) {
            *problem = CString("--app ") + *app + ": " + fault + ".";
            return false;
        }
    }
    return true;
}

} // namespace

BOOL CSettingsApp::InitInstance() {
    // Titled as the window is, not by the executable's file name.
    m_strAppName = kProgramTitle;
    m_pszAppName = m_strAppName.GetString();
    int count = 0;
    const char* const* words = platform::CommandWords(&count);
    // The elevated step runs before any window or setting: the administrator's account is not
    // necessarily the studio user's, so it must not read or create any of that user's settings.
    const char* stepArgument = nullptr;
    if (placement_step::IsStepCommand(count, words, &stepArgument)) {
        m_status = placement_step::RunStep(stepArgument);
        return FALSE;
    }
    CString app = setup::kDefaultApp;
    CString problem;
    if (!ParseWords(count, words, &app, &problem)) {
        AfxMessageBox(problem + "\n\nUsage: KelvaraSettings [--app NAME]\nNAME is the launcher's "
                                "file name without .exe when Kelvara.exe was renamed.",
                      kMbIconStop);
        m_status = kExitUsage;
        return FALSE;
    }
    m_strAppName = app + " Settings"; // the window's caption, which names its launcher
    m_pszAppName = m_strAppName.GetString();
    // One window per launcher's settings in the session: a second start shows the first, with
    // what was typed there, and ends. The elevated step above runs while the window is open, and
    // the settings of another launcher open a window of their own.
    platform::SingleInstance instance;
    const CString mark = CSettingsDlg::WindowMark(app);
    if (!instance.Acquire(CString("Local\\") + mark)) {
        platform::BringMarkedWindowToFront(mark);
        return FALSE;
    }
    platform::InitCommonControls();
    CPictureCtrl::Register(); // the desktop picture's class, which the window's template names
    CSettingsDlg dlg(app, platform::backend::ModulePath());
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
