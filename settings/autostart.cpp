#include "settings/autostart.h"

#include <cstring>

#include "model/editions.h"
#include "platform/file_info.h"
#include "platform/program_path.h"
#include "platform/registry.h"
#include "settings/settings_reader.h"

namespace settings {
namespace {

// The Run key below HKEY_CURRENT_USER\Software, which Key::OpenSoftware opens.
constexpr const char kRunBelowSoftware[] = "Microsoft\\Windows\\CurrentVersion\\Run";

// Present when the key holds a value of that name, whatever its type; its text when a string.
bool ReadRunValue(const platform::registry::Key& key, const char* name, CString* command) {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    if (key.QueryValue(name, &type, nullptr, &size) != platform::registry::Result::kOk)
        return false;
    ReadStringValue(key, name, command);
    return true;
}

} // namespace

Autostart ReadAutostart(const char* application) {
    Autostart found;
    platform::registry::Key software;
    platform::registry::Key run;
    if (!software.OpenSoftware())
        found.perUserUnreadable = true;
    else if (run.OpenForReading(software, kRunBelowSoftware))
        found.perUser = ReadRunValue(run, application, &found.perUserCommand);
    // An installer of either build writes the machine's entry in its own view; Windows starts
    // the entries of both.
    const platform::registry::MachineView views[] = {platform::registry::MachineView::k64Bit,
                                                     platform::registry::MachineView::k32Bit};
    for (platform::registry::MachineView view : views) {
        platform::registry::Key machine;
        if (!found.allUsers && machine.OpenMachineForReading(kRunKey, view))
            found.allUsers = ReadRunValue(machine, application, &found.allUsersCommand);
    }
    return found;
}

CString AutostartCommand(const char* launcherPath) {
    return CString("\"") + launcherPath + "\"";
}

bool EnablePerUserAutostart(const char* application, const char* launcherPath) {
    platform::registry::Key software;
    platform::registry::Key run;
    if (!software.OpenSoftware() || !run.Create(software, kRunBelowSoftware))
        return false;
    CString command = AutostartCommand(launcherPath);
    return run.SetValue(application, platform::registry::kString, command.GetString(),
                        static_cast<std::uint32_t>(command.GetLength() + 1));
}

bool DisablePerUserAutostart(const char* application) {
    platform::registry::Key software;
    platform::registry::Key run;
    if (!software.OpenSoftware())
        return false;
    // No Run key: no value to remove.
    if (!run.OpenForReading(software, kRunBelowSoftware))
        return true;
    run.Close();
    return run.Create(software, kRunBelowSoftware) && run.DeleteValue(application);
}

CString LauncherBesideThisProgram(const char* application) {
    // The full form: the path Windows reports may be as the program was started.
    CString folder = GetFolderPart(platform::FullPath(platform::ProgramPath()));
    return folder + (folder.IsEmpty() || folder[folder.GetLength() - 1] == '\\' ? "" : "\\") +
           application + ".exe";
}

} // namespace settings
