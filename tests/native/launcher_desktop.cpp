#include "tests/native/launcher_desktop.h"

#include "res/resource.h"

namespace testsupport {

void PrepareLauncherDesktop(platform::sim::Desktop& desktop) {
    using platform::sim::ControlKind;
    desktop.modulePath = kLauncherPath;
    desktop.AddFolder(desktop.localAppData); // a user profile has it; the launcher makes its own
    // Only the controls the program addresses, in the template's order; the launcher's list
    // and Browse button are its tab stops, the About box's OK button its only one.
    desktop.templates[IDD_LAUNCHER_DIALOG] =
        platform::sim::DialogTemplate{"Kelvara",
                                      {{IDC_MESSAGE, ControlKind::kStatic, "", false},
                                       {IDC_VERSION, ControlKind::kComboBox, "", true},
                                       {IDC_BROWSE, ControlKind::kButton, "Browse...", true},
                                       {IDC_PATH, ControlKind::kStatic, "Static", false}}};
    desktop.templates[IDD_ABOUTBOX] =
        platform::sim::DialogTemplate{"About Kelvara", {{IDOK, ControlKind::kButton, "OK", true}}};
    desktop.stringTable[IDS_ABOUTBOX] = "&About Kelvara...";
}

platform::sim::DialogRecord* LauncherDialog(platform::sim::Desktop& desktop) {
    return desktop.Dialogs().empty() ? nullptr : &desktop.Dialogs().front();
}

} // namespace testsupport
