// The sign-in start's Run values that KelvaraConfig and Kelvara Settings both meet, with what each
// tells of them: one table, so that the two programs are held to the same cases. The launcher of
// both is C:\Program Files\Kelvara\Kelvara.exe, beside KelvaraConfig.exe and KelvaraSettings.exe.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

constexpr const char kRunValuesKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char kRunValuesKey32[] =
    "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char kRunLauncher[] = "C:\\Program Files\\Kelvara\\Kelvara.exe";

enum class RunHive { kUser, kMachine, kMachine32 };

struct RunValueRow {
    const char* name;
    RunHive hive;
    std::optional<std::string> value; // none: a number, not a string
    std::vector<std::string> files;   // there before the program starts
    // KelvaraConfig show: the Autostart line, and the line below it ("" when none).
    std::string showLine;
    std::string showNote;
    // Kelvara Settings: the box as the window opens, and the line below it for this user's value
    // and for the machine's.
    bool ticked;
    std::string windowNote;
    std::string windowMachine;
};

inline std::string RunValuePathText() {
    return "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run value "
           "\"Kelvara\"";
}

inline std::vector<RunValueRow> RunValueRows() {
    const std::string launcher = kRunLauncher;
    const std::string quoted = "\"" + launcher + "\"";
    const std::string userKey =
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    const std::string userWhere = "This user's sign-in start (" + RunValuePathText() + ")";
    const std::string off = "\"KelvaraConfig set autostart off\" removes it.";
    const std::string missing = [&](const std::string& program) {
        return userWhere + " names " + program + ", which is not there, so it starts nothing; " +
               off;
    }("C:\\Program Files\\Kelvara\\Kelvara.exe");
    auto other = [&](const std::string& program) {
        return userWhere + " starts " + program + ", not the launcher beside KelvaraConfig.exe (" +
               launcher + "); \"KelvaraConfig set autostart on\" points it at that launcher, " +
               off;
    };
    auto otherInWindow = [](const std::string& program) {
        return "This user's sign-in start names " + program +
               ", not the Kelvara.exe beside this program; untick and apply to remove it, then "
               "tick to start this one.";
    };
    auto missingInWindow = [](const std::string& program) {
        return "This user's sign-in start names " + program +
               ", which is not there; untick to remove it.";
    };
    auto machineMissing = [&](const char* view, const char* regView) {
        return std::string("The machine's sign-in start for every user (HKEY_LOCAL_MACHINE\\"
                           "Software\\Microsoft\\Windows\\CurrentVersion\\Run value \"Kelvara\"") +
               view + ") names " + launcher +
               ", which is not there, so it starts nothing; only an administrator can remove it: "
               "by uninstalling the package that wrote it, or with reg delete \"HKLM\\Software\\"
               "Microsoft\\Windows\\CurrentVersion\\Run\" /v \"Kelvara\" /f" +
               regView + ".";
    };
    const std::string machineMissingInWindow =
        "The machine's sign-in start for every user names " + launcher +
        ", which is not there; only an administrator can remove it (uninstall, or reg delete).";
    return {
        {"quoted, there",
         RunHive::kUser,
         quoted,
         {launcher},
         "on, for this user (" + userKey + ": " + quoted + ")",
         "",
         true,
         "",
         ""},
        {"quoted, missing",
         RunHive::kUser,
         quoted,
         {},
         "off",
         missing,
         true,
         missingInWindow(launcher),
         ""},
        {"quoted with arguments, missing",
         RunHive::kUser,
         std::string("\"C:\\Old Studio\\Kelvara.exe\" /quiet"),
         {},
         "off",
         userWhere +
             " names C:\\Old Studio\\Kelvara.exe, which is not there, so it starts "
             "nothing; " +
             off,
         true,
         missingInWindow("C:\\Old Studio\\Kelvara.exe"),
         ""},
        {"unquoted with spaces, there",
         RunHive::kUser,
         launcher,
         {launcher},
         "on, for this user (" + userKey + ": " + launcher + ")",
         "",
         true,
         "",
         ""},
        {"unquoted with spaces, missing",
         RunHive::kUser,
         launcher,
         {},
         "off",
         missing,
         true,
         missingInWindow(launcher),
         ""},
        // Windows tries C:\Program.exe first, and starts it when it is there.
        {"unquoted with spaces, a shorter path there",
         RunHive::kUser,
         launcher,
         {launcher, "C:\\Program.exe"},
         "on, for this user (" + userKey + ": " + launcher + ")",
         other("C:\\Program.exe"),
         true,
         otherInWindow("C:\\Program.exe"),
         ""},
        {"unquoted without its extension",
         RunHive::kUser,
         std::string("C:\\Program Files\\Kelvara\\Kelvara"),
         {launcher},
         "on, for this user (" + userKey + ": C:\\Program Files\\Kelvara\\Kelvara)",
         "",
         true,
         "",
         ""},
        {"empty",
         RunHive::kUser,
         std::string(),
         {launcher},
         "off",
         userWhere + " holds no program, so it starts nothing; " + off,
         true,
         "This user's sign-in start (the Run value \"Kelvara\") holds no program; untick to "
         "remove it.",
         ""},
        {"a number",
         RunHive::kUser,
         std::nullopt,
         {launcher},
         "on, for this user (" + userKey + ": a value that is not a REG_SZ string)",
         userWhere + " is not a REG_SZ string, so KelvaraConfig cannot tell what it starts; " + off,
         true,
         "This user's sign-in start (the Run value \"Kelvara\") is not a plain string (REG_SZ), "
         "so what it starts cannot be told; untick to remove it.",
         ""},
        {"another program",
         RunHive::kUser,
         std::string("\"C:\\Other\\Kelvara.exe\""),
         {launcher, "C:\\Other\\Kelvara.exe"},
         "on, for this user (" + userKey + ": \"C:\\Other\\Kelvara.exe\")",
         other("C:\\Other\\Kelvara.exe"),
         true,
         otherInWindow("C:\\Other\\Kelvara.exe"),
         ""},
        {"a bare name Windows looks up",
         RunHive::kUser,
         std::string("studio.exe /s"),
         {launcher},
         "on, for this user (" + userKey + ": studio.exe /s)",
         other("studio.exe"),
         true,
         otherInWindow("studio.exe"),
         ""},
        {"machine's, missing",
         RunHive::kMachine,
         quoted,
         {},
         "off",
         machineMissing("", ""),
         false,
         "",
         machineMissingInWindow},
        {"machine's in the 32-bit view, missing",
         RunHive::kMachine32,
         quoted,
         {},
         "off",
         machineMissing(", 32-bit view", " /reg:32"),
         false,
         "",
         machineMissingInWindow},
    };
}

} // namespace testsupport
