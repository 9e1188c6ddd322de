// A simulated machine with Pro Tools installed the ways installers record it: the program file
// with its version block, its App Paths entry and its uninstall entry, in either registry view.
#pragma once

#include <string>
#include <vector>

#include "platform/sim/desktop.h"

namespace testsupport {

enum class View { k64Bit, k32Bit };

class ProToolsMachine {
public:
    explicit ProToolsMachine(platform::sim::Desktop& desktop) : m_desktop(desktop) {}

    // The Program Files folders as 64-bit Windows names them: both in its 64-bit view, the
    // 32-bit one again in its 32-bit view (which Wine leaves out: inWow64View false).
    void NameProgramFiles(const std::string& folder64, const std::string& folder32,
                          bool inWow64View = true) {
        m_desktop.SetMachineString(Key(View::k64Bit, ""), "ProgramFilesDir", folder64);
        m_desktop.SetMachineString(Key(View::k64Bit, ""), "ProgramFilesDir (x86)", folder32);
        if (inWow64View)
            m_desktop.SetMachineString(Key(View::k32Bit, ""), "ProgramFilesDir", folder32);
    }
    // 32-bit Windows: one folder, one view.
    void NameOneProgramFiles(const std::string& folder) {
        m_desktop.SetMachineString(Key(View::k64Bit, ""), "ProgramFilesDir", folder);
    }
    void Install(const std::string& path, std::vector<std::uint16_t> version = {23, 12, 0, 105}) {
        m_desktop.AddFile(path, platform::sim::Bytes("MZ"));
        m_desktop.File(path)->version = std::move(version);
    }
    // App Paths\<exe>: its default value and its "Path" value (none when empty).
    void AppPath(View view, const std::string& exe, const std::string& full,
                 const std::string& folders = "") {
        std::string key = Key(view, "\\App Paths\\" + exe);
        if (!full.empty())
            m_desktop.SetMachineString(key, "", full);
        if (!folders.empty())
            m_desktop.SetMachineString(key, "Path", folders);
    }
    void Uninstall(View view, const std::string& id, const std::string& displayName,
                   const std::string& location) {
        std::string key = Key(view, "\\Uninstall\\" + id);
        m_desktop.SetMachineString(key, "DisplayName", displayName);
        if (!location.empty())
            m_desktop.SetMachineString(key, "InstallLocation", location);
    }

private:
    static std::string Key(View view, const std::string& below) {
        return std::string(view == View::k64Bit ? "SOFTWARE\\" : "SOFTWARE\\WOW6432Node\\") +
               "Microsoft\\Windows\\CurrentVersion" + below;
    }

    platform::sim::Desktop& m_desktop;
};

} // namespace testsupport
