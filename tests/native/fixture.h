// A whole run of the program on a fresh simulated desktop.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/launcher_app.h"
#include "settings/settings_names.h"
#include "launcher/launcher_dlg.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"
#include "platform/sim/desktop.h"
#include "tests/native/known_paths.h"
#include "res/resource.h"
#include "tests/native/launcher_desktop.h"

namespace testsupport {

class LauncherRun : public ::testing::Test {
protected:
    LauncherRun() { PrepareLauncherDesktop(m_desktop); }

    // Runs the program from its entry to its exit (or to the desktop's deadline).
    void RunProgram() {
        CLauncherApp app;
        app.Run();
    }

    // Runs one launcher dialog by itself, inside an application named as at start-up; the
    // dialog, made with m_reader and m_settings, stays for the test to look at what it chose.
    void RunDialog(CLauncherDlg& dlg) {
        CLauncherApp app;
        app.InitApplication();
        m_reader = SettingsReader(app.m_pszAppName, SettingsReader::MissingKeys::kCreate);
        m_settings.SetRoot(app.m_pszAppName);
        app.m_pMainWnd = &dlg;
        dlg.DoModal();
        app.m_pMainWnd = nullptr;
    }

    // The launcher dialog as it was run; fails the test when none was opened.
    platform::sim::DialogRecord& Dialog() {
        platform::sim::DialogRecord* launcher = LauncherDialog(m_desktop);
        EXPECT_NE(launcher, nullptr) << "the launcher dialog never opened";
        static platform::sim::DialogRecord none;
        return launcher ? *launcher : none;
    }

    std::string Text(int controlId) {
        const platform::sim::Control* control = Dialog().Find(controlId);
        return control ? control->text : "<no control>";
    }

    // Stores "Program Folder" and "Program Executable"; a null one is left unstored.
    void StoreLocation(const char* folder, const char* exe) {
        if (folder)
            m_desktop.SetString(kSection, "Program Folder", folder);
        if (exe)
            m_desktop.SetString(kSection, "Program Executable", exe);
    }

    // Pro Tools installed at path; once started it shows its main window after mainAfter ms.
    void InstallProTools(const std::string& path, platform::sim::Millis mainAfter = 0,
                         const std::string& mainClass = "DigiAppWndClass") {
        m_desktop.AddFile(path, platform::sim::Bytes("MZ"));
        m_desktop.programs[platform::sim::Lower(path)].push_back(
            platform::sim::ProgramWindow{mainClass, mainAfter});
    }

    platform::sim::Desktop m_desktop;
    // The reader and the store a dialog under test is made with; rooted as the application's when
    // it runs.
    SettingsReader m_reader{""};
    SettingsStore m_settings;
    // The log a dialog under test is handed; never opened, so it writes nothing.
    LaunchLog m_log;
    // The event reports it is handed: they report to the simulated Application log.
    RunEvents m_events{"Kelvara"};
};

} // namespace testsupport
