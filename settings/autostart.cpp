#include "settings/autostart.h"

#include <cstring>

#include "model/editions.h"
#include "platform/file_info.h"
#include "platform/mbstring.h"
#include "platform/program_path.h"
#include "platform/registry.h"
#include "settings/settings_reader.h"

namespace settings {
namespace {

// The Run key below HKEY_CURRENT_USER\Software, which Key::OpenSoftware opens.
constexpr const char kRunBelowSoftware[] = "Microsoft\\Windows\\CurrentVersion\\Run";

// Present when the key holds a value of that name, whatever its type; told against the launcher
// when it is text.
RunValue ReadRunValue(const platform::registry::Key& key, const char* name,
                      const CString& launcher) {
    RunValue value;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    if (key.QueryValue(name, &type, nullptr, &size) != platform::registry::Result::kOk)
        return value;
    CString command;
    if (ReadStringValue(key, name, &command) == Lookup::kStored) {
        value = TellRunValue(command, launcher, platform::KindOf);
    } else {
        value.start = RunStart::kNotText;
    }
    value.present = true;
    return value;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The name Windows starts for a file name written without an extension.
CString WithExtension(const CString& name) {
    CString file = GetFilePart(name);
    for (int i = 0; i < file.GetLength(); ++i) {
        if (file[i] == '.')
            return name;
    }
    return name + ".exe";
}

bool EndsWithExe(const CString& name) {
    constexpr int kExeLength = 4;
    return name.GetLength() >= kExeLength &&
           EqualsIgnoreCase(name.Mid(name.GetLength() - kExeLength), ".exe");
}

// A name with neither a drive nor a folder, which Windows looks up on the search path.
bool IsBareName(const CString& program) {
    for (int i = 0; i < program.GetLength(); ++i) {
        if (program[i] == '\\' || program[i] == ':' || program[i] == '/')
            return false;
    }
    return true;
}

} // namespace

CString RunCommandProgram(const CString& command, PathKindQuery kindOf) {
    int first = 0;
    while (first < command.GetLength() && IsBlank(command[first]))
        ++first;
    CString line = command.Mid(first);
    if (line.IsEmpty())
        return CString();
    if (line[0] == '"') {
        int end = 1;
        while (end < line.GetLength() && line[end] != '"')
            ++end;
        CString quoted = line.Mid(1).Left(end - 1);
        return quoted.IsEmpty() ? CString() : WithExtension(quoted);
    }
    // Unquoted, a space may be part of the path or end it: Windows tries each run of words in
    // turn, the shortest first, and starts the first that is a file.
    CString firstExe;
    for (int end = 1; end <= line.GetLength(); ++end) {
        if (end < line.GetLength() && !IsBlank(line[end]))
            continue;
        if (IsBlank(line[end - 1]))
            continue;
        CString candidate = WithExtension(line.Left(end));
        if (kindOf(candidate) == platform::PathKind::kFile)
            return candidate;
        if (firstExe.IsEmpty() && EndsWithExe(line.Left(end)))
            firstExe = candidate;
    }
    return firstExe.IsEmpty() ? WithExtension(line) : firstExe;
}

RunValue TellRunValue(const CString& command, const CString& launcher, PathKindQuery kindOf) {
    RunValue value;
    value.present = true;
    value.command = command;
    value.program = RunCommandProgram(command, kindOf);
    // A bare name is looked up on the search path, which is not asked here: another program.
    if (value.program.IsEmpty())
        value.start = RunStart::kEmpty;
    else if (!IsBareName(value.program) && kindOf(value.program) != platform::PathKind::kFile)
        value.start = RunStart::kMissing;
    else if (EqualsIgnoreCase(value.program, launcher))
        value.start = RunStart::kLauncher;
    else
        value.start = RunStart::kOther;
    return value;
}

Autostart ReadAutostart(const char* application) {
    Autostart found;
    found.launcher = LauncherBesideThisProgram(application);
    platform::registry::Key software;
    platform::registry::Key run;
    if (!software.OpenSoftware())
        found.perUserUnreadable = true;
    else if (run.OpenForReading(software, kRunBelowSoftware))
        found.perUser = ReadRunValue(run, application, found.launcher);
    // An installer of either build writes the machine's entry in its own view; Windows starts
    // the entries of both.
    const platform::registry::MachineView views[] = {platform::registry::MachineView::k64Bit,
                                                     platform::registry::MachineView::k32Bit};
    for (platform::registry::MachineView view : views) {
        platform::registry::Key machine;
        if (found.allUsers.present || !machine.OpenMachineForReading(kRunKey, view))
            continue;
        found.allUsers = ReadRunValue(machine, application, found.launcher);
        found.allUsersIn32BitView =
            found.allUsers.present && view == platform::registry::MachineView::k32Bit;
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
