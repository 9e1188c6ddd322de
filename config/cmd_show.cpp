// `show`: everything Kelvara would do at its next start, as far as settings and files decide it.
#include "config/commands.h"
#include "config/config_resource.h"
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
        return Text(IDS_ORIGIN_POLICY, {setup::PolicyWhere(app)});
    case Origin::kStored:
        return Text(IDS_ORIGIN_STORED);
    case Origin::kDefault:
        return Text(IDS_ORIGIN_DEFAULT);
    case Origin::kUnusable:
        return Text(IDS_ORIGIN_UNUSABLE);
    case Origin::kUnreadable:
        break;
    }
    return Text(IDS_ORIGIN_UNREADABLE);
}

CString DelayText(unsigned stored) {
    int used = settings::ClampDelay(static_cast<int>(stored));
    const bool clamped = static_cast<unsigned>(used) != stored;
    if (used == 0)
        return Text(clamped ? IDS_DELAY_WAITS_USED_AS : IDS_DELAY_WAITS,
                    {UnsignedText(stored), SignedText(used)});
    return Text(clamped ? IDS_DELAY_COUNTS_USED_AS : IDS_DELAY_COUNTS,
                {UnsignedText(stored), SignedText(used)});
}

CString MaximizeText(unsigned value) {
    return Text(value ? IDS_MAXIMIZE_VALUE_ON : IDS_MAXIMIZE_VALUE_OFF, {UnsignedText(value)});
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
        return Text(IDS_PROGRAM_NOT_USABLE, {QuotedPart(storedPath, kMaxProgramPath),
                                             setup::ProgramFaultText(target.fault)});
    if (target.fault != ProgramFault::kNone)
        return Text(IDS_PROGRAM_NOT_USABLE_LE_BESIDE,
                    {target.fullPath, QuotedPart(storedPath, kMaxProgramPath),
                     setup::ProgramFaultText(target.fault)});
    // Beside a missing program Kelvara looks only for Pro Tools LE: beside a missing Pro Tools
    // LE there is nothing else to look for.
    if (!target.found && EditionFromFileName(target.exeName) == 1)
        return Text(IDS_PROGRAM_LE_MISSING, {storedPath, kEditions[1].exeName});
    if (!target.found)
        return Text(IDS_PROGRAM_MISSING, {storedPath, kEditions[1].exeName});
    if (target.fellBackToLe)
        return Text(IDS_PROGRAM_MISSING_LE_BESIDE, {target.fullPath, storedPath});
    return Text(IDS_PROGRAM_EXISTS, {target.fullPath});
}

CString EditionText(const LaunchTarget& target) {
    if (!target.found)
        return Text(IDS_EDITION_AT_PROMPT, {kEditions[0].label, kEditions[0].wndClass,
                                            kEditions[1].label, kEditions[1].wndClass});
    int edition = EditionFromFileName(target.exeName);
    CString label = edition >= 0 ? CString(kEditions[edition].label)
                                 : Text(IDS_EDITION_UNKNOWN, {target.exeName});
    return Text(IDS_EDITION_WATCHED, {label, target.wndClass});
}

CString RunningText(const LaunchTarget& target) {
    for (int i = 0; i < kEditionCount; ++i) {
        const char* wndClass = kEditions[i].wndClass;
        if (target.found && target.wndClass != CString(wndClass))
            continue;
        if (CWnd::FindWindow(wndClass))
            return Text(IDS_SHOW_PRO_TOOLS_RUNNING, {wndClass});
    }
    return Text(IDS_PRO_TOOLS_NOT_RUNNING);
}

CString CommandText(const settings::RunValue& value) {
    return value.start == settings::RunStart::kNotText ? Text(IDS_RUN_VALUE_NOT_TEXT)
                                                       : value.command;
}

// The first line says whether a start at sign-in happens; a value that starts nothing, or
// something else than the launcher beside KelvaraConfig.exe, is told on a line of its own below.
CString AutostartText(const CString& app) {
    settings::Autostart autostart = settings::ReadAutostart(app);
    const bool perUserOn = autostart.perUser.present && !autostart.perUser.StartsNothing();
    const bool allUsersOn = autostart.allUsers.present && !autostart.allUsers.StartsNothing();
    CString perUser =
        Text(IDS_AUTOSTART_THIS_USER, {settings::kRunKey, CommandText(autostart.perUser)});
    CString allUsers =
        Text(IDS_AUTOSTART_EVERY_USER, {settings::kRunKey, CommandText(autostart.allUsers)});
    CString text;
    if (perUserOn && allUsersOn)
        text = Text(IDS_AUTOSTART_ON_BOTH, {perUser, allUsers});
    else if (perUserOn)
        text = Text(IDS_AUTOSTART_ON, {perUser});
    else if (allUsersOn)
        text = Text(IDS_AUTOSTART_ON, {allUsers});
    else if (autostart.perUserUnreadable)
        text = Text(IDS_AUTOSTART_OFF_UNREADABLE);
    else
        text = Text(IDS_AUTOSTART_OFF);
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

    CString text =
        Text(IDS_SHOW_SETTINGS_OF, {line.app, settings::SectionKeyPath(line.app)}) + "\n";
    // Each value in the table's order, its words lined up after the longest name.
    int widest = 0;
    for (const settings::ValueRow& row : settings::kValues)
        widest = std::max(widest, static_cast<int>(std::strlen(row.name)));
    for (const settings::ValueRow& row : settings::kValues) {
        CString padding = " ";
        for (int i = static_cast<int>(std::strlen(row.name)); i < widest; ++i)
            padding += " ";
        text += Text(IDS_SHOW_VALUE, {row.name, padding, ValueWords(row, e[row.id]),
                                      OriginText(e[row.id].origin, line.app)}) +
                "\n";
    }
    text += Text(IDS_SHOW_PROGRAM, {ProgramText(target, folder + exeName)}) + "\n";
    text += Text(IDS_SHOW_EDITION, {EditionText(target)}) + "\n";
    const PlacementSense sense = placement.state == PlacementFileState::kApplies
                                     ? SenseOf(placement.record)
                                     : PlacementSense::kPlacement;
    const CString placementWords =
        sense == PlacementSense::kPlacement
            ? setup::PlacementFileText(placement)
            : Text(IDS_SIZE_THEN, {UnsignedText(static_cast<std::uint32_t>(placement.size)),
                                   NoPlacementText(placement, sense, true)});
    const bool unused = !e[settings::Id::kMaximize].number &&
                        placement.state == PlacementFileState::kApplies &&
                        sense == PlacementSense::kPlacement;
    text += Text(unused ? IDS_SHOW_PLACEMENT_UNUSED : IDS_SHOW_PLACEMENT,
                 {kPlacementFilePath, placementWords}) +
            "\n";
    text += Text(IDS_SHOW_PRO_TOOLS, {RunningText(target)}) + "\n";
    text += Text(IDS_SHOW_AUTOSTART, {AutostartText(line.app)});
    Say(text);
    return kExitDone;
}

} // namespace config
