// `show`: everything Kelvara would do at its next start, as far as settings and files decide it.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "config/placement_sense.h"
#include "config/policy_text.h"
#include "model/editions.h"
#include "model/number_text.h"
#include "platform/file.h"
#include "platform/wnd.h"
#include "settings/settings_reader.h"
#include "settings/autostart.h"
#include "settings/reg_file.h"
#include "settings/settings_names.h"
#include "setup/app_settings.h"
#include "setup/capture.h"

#include <algorithm>
#include <cstring>

namespace config {
namespace {

using settings::Origin;

CString OriginText(Origin origin, const CString& app) {
    switch (origin) {
    case Origin::kPolicy:
        return CString("(") + setup::PolicyWhere(app) + ")";
    case Origin::kStored:
        return "(stored)";
    case Origin::kDefault:
        return "(default)";
    case Origin::kUnusable:
        return "(unusable: stored with the wrong type, treated as missing; default used)";
    case Origin::kUnreadable:
        break;
    }
    return "(default: the registry refused the read)";
}

CString DelayText(unsigned stored) {
    int used = settings::ClampDelay(static_cast<int>(stored));
    CString text = UnsignedText(stored);
    if (static_cast<unsigned>(used) != stored)
        text += CString(", used as ") + SignedText(used);
    if (used == 0)
        return text + ": waits for the Pro Tools window";
    return text + ": counts down " + SignedText(used) + " seconds";
}

CString MaximizeText(unsigned value) {
    return CString(value ? "on (" : "off (") + UnsignedText(value) + ")";
}

// A value in show's words: the delay and Maximize as Kelvara uses them, any other as stored.
CString ValueWords(const settings::ValueRow& row, const settings::Setting& value) {
    switch (row.id) {
    case settings::Id::kDelay:
        return DelayText(value.number);
    case settings::Id::kMaximize:
        return MaximizeText(value.number);
    default:
        break;
    }
    return row.kind == settings::Kind::kText ? QuotedPart(value.text, kMaxProgramPath)
                                             : UnsignedText(value.number);
}

CString ProgramText(const LaunchTarget& target, const CString& storedPath) {
    if (target.fault != ProgramFault::kNone && !target.found)
        return QuotedPart(storedPath, kMaxProgramPath) +
               " (not usable: " + setup::ProgramFaultText(target.fault) +
               "; Kelvara will ask which edition to start and where)";
    if (target.fault != ProgramFault::kNone)
        return target.fullPath + " (exists; " + QuotedPart(storedPath, kMaxProgramPath) +
               " is not usable: " + setup::ProgramFaultText(target.fault) +
               "; so Kelvara starts Pro Tools LE from the same folder)";
    // Beside a missing program Kelvara looks only for Pro Tools LE: beside a missing Pro Tools
    // LE there is nothing else to look for.
    if (!target.found && EditionFromFileName(target.exeName) == 1)
        return storedPath +
               " (missing: Kelvara will ask which edition to start and where; "
               "beside a missing " +
               kEditions[1].exeName + " it looks for no other edition)";
    if (!target.found)
        return storedPath + " (missing, and no " + kEditions[1].exeName +
               " beside it: Kelvara will ask which edition to start and where)";
    if (target.fellBackToLe)
        return target.fullPath + " (exists; " + storedPath +
               " is missing, so Kelvara starts Pro Tools LE from the same folder)";
    return target.fullPath + " (exists)";
}

CString EditionText(const LaunchTarget& target) {
    if (!target.found)
        return CString("chosen at Kelvara's prompt (") + kEditions[0].label + ": " +
               kEditions[0].wndClass + ", " + kEditions[1].label + ": " + kEditions[1].wndClass +
               ")";
    int edition = EditionFromFileName(target.exeName);
    CString label = edition >= 0 ? CString(kEditions[edition].label)
                                 : CString("unknown (") + target.exeName + ")";
    return label + "; Kelvara watches for window class " + target.wndClass;
}

CString RunningText(const LaunchTarget& target) {
    for (int i = 0; i < kEditionCount; ++i) {
        const char* wndClass = kEditions[i].wndClass;
        if (target.found && target.wndClass != CString(wndClass))
            continue;
        if (CWnd::FindWindow(wndClass))
            return CString("running (a ") + wndClass + " window exists)";
    }
    return "not running";
}

CString CommandText(const settings::RunValue& value) {
    return value.start == settings::RunStart::kNotText
               ? CString("a value that is not a REG_SZ string")
               : value.command;
}

// The first line says whether a start at sign-in happens; a value that starts nothing, or
// something else than the launcher beside KelvaraConfig.exe, is told on a line of its own below.
CString AutostartText(const CString& app) {
    settings::Autostart autostart = settings::ReadAutostart(app);
    const bool perUserOn = autostart.perUser.present && !autostart.perUser.StartsNothing();
    const bool allUsersOn = autostart.allUsers.present && !autostart.allUsers.StartsNothing();
    CString perUser = CString("for this user (HKEY_CURRENT_USER\\") + settings::kRunKey + ": " +
                      CommandText(autostart.perUser) + ")";
    CString allUsers = CString("for every user (HKEY_LOCAL_MACHINE\\") + settings::kRunKey + ": " +
                       CommandText(autostart.allUsers) + ")";
    CString text;
    if (perUserOn && allUsersOn)
        text = CString("on, ") + perUser + " and " + allUsers;
    else if (perUserOn)
        text = CString("on, ") + perUser;
    else if (allUsersOn)
        text = CString("on, ") + allUsers;
    else if (autostart.perUserUnreadable)
        text = "off for every user; this user's Run key could not be read";
    else
        text = "off";
    const CString notes[] = {PerUserRunNote(autostart, app), MachineRunNote(autostart, app)};
    for (const CString& note : notes) {
        if (!note.IsEmpty())
            text += CString("\n            ") + note;
    }
    return text;
}

} // namespace

int RunShow(const CommandLine& line) {
    settings::Effective e = setup::ReaderFor(line.app).ReadEffective();
    const CString& folder = e[settings::Id::kFolder].text;
    const CString& exeName = e[settings::Id::kExecutable].text;
    LaunchTarget target = ResolveLaunchTarget(folder, exeName, platform::PathExists);
    PlacementFile placement = setup::ReadPlacementFile(kPlacementFilePath);

    CString text = CString("Settings of ") + line.app + " for this user (" +
                   settings::SectionKeyPath(line.app) + "):\n";
    // Each value in the table's order, its words lined up after the longest name.
    int widest = 0;
    for (const settings::ValueRow& row : settings::kValues)
        widest = std::max(widest, static_cast<int>(std::strlen(row.name)));
    for (const settings::ValueRow& row : settings::kValues) {
        CString padding = " ";
        for (int i = static_cast<int>(std::strlen(row.name)); i < widest; ++i)
            padding += " ";
        text += CString("  ") + row.name + ":" + padding + ValueWords(row, e[row.id]) + " " +
                OriginText(e[row.id].origin, line.app) + "\n";
    }
    text += CString("Program:    ") + ProgramText(target, folder + exeName) + "\n";
    text += CString("Edition:    ") + EditionText(target) + "\n";
    const PlacementSense sense = placement.state == PlacementFileState::kApplies
                                     ? SenseOf(placement.record)
                                     : PlacementSense::kPlacement;
    text += CString("Placement:  ") + kPlacementFilePath + ": " +
            (sense == PlacementSense::kPlacement
                 ? setup::PlacementFileText(placement)
                 : UnsignedText(static_cast<std::uint32_t>(placement.size)) + " bytes, " +
                       NoPlacementText(placement, sense, true));
    if (!e[settings::Id::kMaximize].number && placement.state == PlacementFileState::kApplies &&
        sense == PlacementSense::kPlacement)
        text += " (Maximize is off: not used)";
    text += "\n";
    text += CString("Pro Tools:  ") + RunningText(target) + "\n";
    text += CString("Autostart:  ") + AutostartText(line.app);
    Say(text);
    return kExitDone;
}

} // namespace config
