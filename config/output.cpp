#include "config/output.h"

#include "model/placement_record.h"
#include "platform/console.h"
#include "settings/settings_names.h"

namespace config {
namespace {

constexpr const char kUsage[] =
    "Usage: KelvaraConfig <command> [--app NAME]\n"
    "\n"
    "Sets up Kelvara, the Pro Tools launcher, for the current Windows user.\n"
    "\n"
    "Commands:\n"
    "  show                    the settings as Kelvara reads them, the program it starts,\n"
    "                          the placement file and whether Pro Tools is running\n"
    "  set delay N             count down N seconds (0 to %d) instead of waiting for the\n"
    "                          Pro Tools window; 0 waits for the window\n"
    "  set maximize on|off     once Pro Tools is up, give its window the stored placement\n"
    "  set exe PATH            start this ProTools.exe or ProToolsLE.exe\n"
    "  find [--use N]          list the Pro Tools programs on this machine (App Paths,\n"
    "                          uninstall entries, Avid and Digidesign under Program Files);\n"
    "                          --use N stores entry N as set exe would\n"
    "  set autostart on|off    start the launcher beside KelvaraConfig.exe when this user\n"
    "                          signs in\n"
    "  capture [--to FILE]     store the placement of the running Pro Tools window, with\n"
    "                          the monitors it is on, in %s (or in FILE);\n"
    "                          it replaces the one captured on the same monitors before\n"
    "  placement show [FILE]   decode a placement file (default %s) and\n"
    "                          list its placements, one for each desktop captured on\n"
    "  placement check [FILE]  exit status 0 when the file is a placement Kelvara applies\n"
    "                          and, where it kept the desktops, one was captured on this\n"
    "                          desktop; 1 otherwise\n"
    "  placement remove N      remove placement N (as placement show numbers them) from\n"
    "                          %s\n"
    "  export [FILE]           the settings as a .reg file (standard output without FILE)\n"
    "  import FILE             apply a file made by export\n"
    "  log [--runs N]          what Kelvara did at its last start (or its last N starts),\n"
    "                          from its launch log in %%LOCALAPPDATA%%\\Kelvara\n"
    "  help                    this text (also --help or /?)\n"
    "\n"
    "Options:\n"
    "  --app NAME              the launcher's file name without .exe when Kelvara.exe was\n"
    "                          renamed: its settings live under that name (default Kelvara)\n"
    "\n"
    "Exit status: 0 done; 1 the action failed (standard error says why);\n"
    "2 the command line was wrong.\n";

} // namespace

void Say(const CString& text) {
    platform::WriteStandardOutput(text + "\n");
}

void Complain(const char* command, const CString& message) {
    CString line("KelvaraConfig: ");
    if (command && *command)
        line += CString(command) + ": ";
    platform::WriteStandardError(line + message + "\n");
}

void ShowUsage() {
    CString usage;
    usage.Format(kUsage, settings::kMaxDelay, kPlacementFilePath, kPlacementFilePath,
                 kPlacementFilePath);
    platform::WriteStandardOutput(usage);
}

void PointToHelp(const CString& suggestion) {
    CString text = suggestion.IsEmpty() ? CString() : suggestion + "\n";
    platform::WriteStandardError(text + "See KelvaraConfig --help for every command and option.\n");
}

void ShowCommandUsage(const char* usage) {
    platform::WriteStandardError(CString("\nUsage: KelvaraConfig ") + usage);
}

} // namespace config
