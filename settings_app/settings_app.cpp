#include "settings_app/settings_app.h"

#include <cstring>
#include <vector>

#include "model/number_text.h"
#include "placement_step/placement_step.h"
#include "platform/backend.h"
#include "platform/code_page.h"
#include "platform/command_words.h"
#include "platform/instance.h"
#include "platform/shell.h"
#include "platform/string_table.h"
#include "settings_window/settings_dlg.h"
#include "settings_window/settings_texts.h"
#include "setup/app_settings.h"

namespace {

constexpr int kExitUsage = 2;

// "--app NAME" or nothing; false with the reason otherwise.
bool ParseWords(int count, const char* const* words, CString* app, CString* problem) {
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(words[i], setup::kAppOption) != 0) {
            *problem = platform::FormatText(IDS_UNKNOWN_WORD, {words[i]});
            return false;
        }
        if (i + 1 >= count) {
            *problem = platform::LoadText(IDS_APP_NEEDS_NAME);
            return false;
        }
        *app = words[++i];
        CString fault = setup::AppNameFault(*app);
        if (!fault.IsEmpty()) {
            *problem = platform::FormatText(IDS_APP_NAME_REFUSED, {*app, fault});
            return false;
        }
    }
    return true;
}

// Why a word of the command line is refused: the character the ANSI code page cannot hold, named.
CString RefusedWordText(const platform::RefusedWord& refused) {
    const CString character = platform::CodePointText(refused.found.codePoint);
    if (refused.found.loneSurrogate)
        return platform::FormatText(IDS_WORD_LONE_SURROGATE, {refused.marked, character});
    return platform::FormatText(
        IDS_WORD_NOT_IN_CODE_PAGE,
        {refused.marked, character, UnsignedText(platform::AnsiCodePage())});
}

} // namespace

BOOL CSettingsApp::InitInstance() {
    // Titled as the window is, not by the executable's file name.
    m_strAppName = platform::FormatText(IDS_WINDOW_CAPTION, {setup::kDefaultApp});
    m_pszAppName = m_strAppName.GetString();
    // The words from the UTF-16 command line, each exactly in the code page the settings are
    // read in, or refused: a look-alike of a launcher's name would open another's settings.
    std::vector<CString> texts;
    platform::RefusedWord refused;
    const bool exact = platform::ExactCommandWords(&texts, &refused);
    std::vector<const char*> words;
    for (const CString& text : texts)
        words.push_back(text.GetString());
    const int count = static_cast<int>(words.size());
    // The elevated step runs before any window or setting: the administrator's account is not
    // necessarily the studio user's, so it must not read or create any of that user's settings.
    // A word it cannot take exactly is no placement: the step refuses it, without a window.
    const char* stepArgument = nullptr;
    if (placement_step::IsStepCommand(count, words.data(), &stepArgument)) {
        m_status = placement_step::RunStep(exact ? stepArgument : nullptr);
        return FALSE;
    }
    CString app = setup::kDefaultApp;
    CString problem;
    if (!exact)
        problem = RefusedWordText(refused);
    if (!exact || !ParseWords(count, words.data(), &app, &problem)) {
        AfxMessageBox(platform::FormatText(IDS_COMMAND_LINE_REFUSED, {problem}), kMbIconStop);
        m_status = kExitUsage;
        return FALSE;
    }
    // The window's caption, which names its launcher.
    m_strAppName = platform::FormatText(IDS_WINDOW_CAPTION, {app});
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
