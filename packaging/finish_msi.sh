#!/usr/bin/env bash
# Finishes an installer that wixl built from kelvara.wxs, with what wixl cannot express:
# - the condition of each component that writes an administrator's value: it is installed only
#   when its property is given (an empty property counts as not given), and a full removal
#   always takes it away (Windows Installer evaluates the condition then too, and leaves a
#   component whose condition is false where it is);
# - the remembering of the values an earlier package was given: its searches look in the
#   registry view the package writes (64-bit for the x64 package), and its property settings
#   run right after those searches, before the values are checked;
# - the deployment properties as secure ones, so that Windows Installer hands them from the
#   command line to the installing service also when the install is elevated for a user;
# - the event log's source key: its EventMessageFile as REG_EXPAND_SZ, as Event Viewer expects it,
#   and the key itself removed on uninstall (wixl writes neither form);
# - the registry root that the installation decides (HKEY_LOCAL_MACHINE per machine, what WiX
#   calls HKMU) as the Registry table's -1: wixl writes its own number for it, 4, which Windows
#   Installer does not define;
# - property-setting custom actions (type 51) without the no-impersonation flag, which Windows
#   Installer defines for deferred actions only (wixl sets it on every action);
# - the upgrade's versions: a package removes an installed product of its own version too
#   (WiX's AllowSameVersionUpgrades, which wixl does not know), and detects one of the same
#   first three fields for the launch condition that compares the fourth;
# - the removal of the user's sign-in start, run from the system folder (wixl cannot write a
#   custom action that runs a program from a folder);
# - in the x86 package, component codes of its own for what it installs under Program Files:
#   the x64 package installs the same components, 64-bit, under the 64-bit Program Files, and a
#   component code names one place (the x86 codes are derived from the source's).
#   packaging/finish_msi.sh <package.msi>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <package.msi>" >&2; exit 2; }
msi=$1

condition() { # condition <component> <condition>
    msibuild "$msi" -q "UPDATE \`Component\` SET \`Condition\` = '$2' WHERE \`Component\` = '$1'"
}
condition PolicyProgramFolder 'PROGRAM_FOLDER OR REMOVE~="ALL"'
condition PolicyProgramExecutable 'PROGRAM_EXECUTABLE OR REMOVE~="ALL"'
condition PolicyProgramDelay 'PROGRAM_DELAY OR REMOVE~="ALL"'
condition PolicyMaximize 'MAXIMIZE OR REMOVE~="ALL"'
condition Autostart 'AUTOSTART = 1 OR REMOVE~="ALL"'

# The package's platform, from its summary information ("x64;1033" or "Intel;1033").
# (Read whole before matching: a reader that stops at its match would end msiinfo with SIGPIPE,
# which pipefail turns into "not x64".)
summary=$(msiinfo suminfo "$msi")
if grep -q '^Template: x64;' <<<"$summary"; then
    msibuild "$msi" -q "UPDATE \`RegLocator\` SET \`Type\` = 18 WHERE \`Type\` = 2"
fi
sequence=51
for action in RememberProgramFolder RememberProgramExecutable RememberProgramDelay \
    RememberMaximize RememberAutostart; do
    msibuild "$msi" -q "UPDATE \`InstallExecuteSequence\` SET \`Sequence\` = $sequence WHERE \`Action\` = '$action'"
    sequence=$((sequence + 1))
done

event_key='SYSTEM\CurrentControlSet\Services\EventLog\Application\Kelvara'
msibuild "$msi" -q "UPDATE \`Registry\` SET \`Key\` = '$event_key' WHERE \`Component_\` = 'EventSource'"
msibuild "$msi" -q "UPDATE \`Registry\` SET \`Value\` = '#%[#KelvaraEventsDll]' WHERE \`Component_\` = 'EventSource' AND \`Name\` = 'EventMessageFile'"
msibuild "$msi" -q "INSERT INTO \`Registry\` (\`Registry\`, \`Root\`, \`Key\`, \`Name\`, \`Component_\`) VALUES ('EventSourceKey', 2, '$event_key', '-', 'EventSource')"

msibuild "$msi" -q "UPDATE \`Registry\` SET \`Root\` = -1 WHERE \`Root\` = 4"
msibuild "$msi" -q "UPDATE \`CustomAction\` SET \`Type\` = 51 WHERE \`Type\` = 2099"

# The Upgrade table: its key holds the attributes, so a row is replaced, not updated.
product_version=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
upgrade_code=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^UpgradeCode\t//p')
upgrade_row() { # upgrade_row <VersionMin or empty> <VersionMax or empty> <attributes> <property>
    local columns="\`UpgradeCode\`" values="'$upgrade_code'"
    [ -z "$1" ] || { columns+=", \`VersionMin\`"; values+=", '$1'"; }
    [ -z "$2" ] || { columns+=", \`VersionMax\`"; values+=", '$2'"; }
    msibuild "$msi" -q "INSERT INTO \`Upgrade\` ($columns, \`Attributes\`, \`ActionProperty\`) VALUES ($values, $3, '$4')"
}
# Older or the same version (up to this one, inclusive), removed, features migrated (1 + 512).
msibuild "$msi" -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'"
upgrade_row "" "$product_version" 513 WIX_UPGRADE_DETECTED
# The same first three fields (from and to this version, inclusive), only detected (2 + 256 + 512).
upgrade_row "$product_version" "$product_version" 770 SAME_RELEASE_DETECTED

# The user's sign-in start: the system's reg.exe, deferred (1024) in the user's name (also on a
# terminal server, 16384), its exit status ignored (64), from a folder (34).
if grep -q '^Template: x64;' <<<"$summary"; then system=System64Folder; else system=SystemFolder; fi
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
msibuild "$msi" -q "INSERT INTO \`CustomAction\` (\`Action\`, \`Type\`, \`Source\`, \`Target\`) VALUES ('ForgetSignInStart', 17506, '$system', '\"[$system]reg.exe\" delete \"$run_key\" /v Kelvara /f')"
after=$(msiinfo export "$msi" InstallExecuteSequence | tr -d '\r' | awk -F'\t' '$1 == "RemoveRegistryValues" { print $3 }')
msibuild "$msi" -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('ForgetSignInStart', 'REMOVE~=\"ALL\" AND NOT UPGRADINGPRODUCTCODE AND USER_SIGN_IN_START AND (USER_SIGN_IN_START ~= THIS_SIGN_IN_START OR USER_SIGN_IN_START ~= THIS_PROGRAM OR USER_SIGN_IN_START ~= THIS_OPEN_SIGN_IN_START)', $((after + 1)))"

if grep -q '^Template: Intel;' <<<"$summary"; then
    msiinfo export "$msi" Directory | tr -d '\r' | tail -n +4 >"$msi.directories"
    while IFS=$'\t' read -r component code _; do
        code=${code#\{}
        x86=$("$(dirname "$0")/name_uuid.sh" "${code%\}}" "x86")
        msibuild "$msi" -q "UPDATE \`Component\` SET \`ComponentId\` = '{$x86}' WHERE \`Component\` = '$component'"
    done < <(msiinfo export "$msi" Component | tr -d '\r' | tail -n +4 |
        awk -F'\t' -v directories="$msi.directories" '
            BEGIN { while ((getline line < directories) > 0) { split(line, d, "\t"); parent[d[1]] = d[2] } }
            { f = $3; while (f != "" && f != "ProgramFilesFolder") f = parent[f]
              if (f == "ProgramFilesFolder") print $1 "\t" $2 "\t" $3 }')
    rm -f "$msi.directories"
fi

secure=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^SecureCustomProperties\t//p')
secure="${secure:+$secure;}SAME_RELEASE_DETECTED;PROGRAM_FOLDER;PROGRAM_EXECUTABLE;PROGRAM_DELAY;MAXIMIZE;AUTOSTART"
msibuild "$msi" -q "UPDATE \`Property\` SET \`Value\` = '$secure' WHERE \`Property\` = 'SecureCustomProperties'"

# Every change must have landed: a renamed component would otherwise install always.
for component in PolicyProgramFolder PolicyProgramExecutable PolicyProgramDelay PolicyMaximize \
    Autostart; do
    if ! msiinfo export "$msi" Component | tr -d '\r' |
        awk -F'\t' -v c="$component" '$1 == c && $5 != "" { found = 1 } END { exit !found }'; then
        echo "finish_msi: $msi has no condition on component $component" >&2
        exit 1
    fi
done
if [ "$(msiinfo export "$msi" Registry | tr -d '\r' | awk -F'\t' '$6 == "EventSource" { print $4 "=" $5 }' | LC_ALL=C sort | tr '\n' ' ')" != \
    '-= EventMessageFile=#%[#KelvaraEventsDll] TypesSupported=#7 ' ]; then
    echo "finish_msi: $msi does not register the event source as it should" >&2
    exit 1
fi
sequence_of() {
    msiinfo export "$msi" InstallExecuteSequence | tr -d '\r' | awk -F'\t' -v a="$1" '$1 == a { print $3 }'
}
if [ "$(sequence_of RememberAutostart)" -ge "$(sequence_of LaunchConditions)" ] ||
    [ "$(sequence_of RememberProgramFolder)" -le "$(sequence_of AppSearch)" ]; then
    echo "finish_msi: $msi does not take the remembered values between AppSearch and LaunchConditions" >&2
    exit 1
fi
rows() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
if [ -n "$(rows Registry | awk -F'\t' '$2 !~ /^(-1|0|1|2|3)$/')" ]; then
    echo "finish_msi: $msi has registry rows under a root Windows Installer does not define:" >&2
    rows Registry | awk -F'\t' '$2 !~ /^(-1|0|1|2|3)$/ { print "  " $1 " root " $2 }' >&2
    exit 1
fi
while IFS=$'\t' read -r action type _; do
    if ((type & 2048 && !(type & 1024))); then
        echo "finish_msi: $msi has an immediate custom action marked to run without impersonation: $action" >&2
        exit 1
    fi
done < <(rows CustomAction)
if [ "$(rows Upgrade | awk -F'\t' '{ print $2 "-" $3 ":" $5 ":" $7 }' | LC_ALL=C sort | tr '\n' ' ')" != \
    "-$product_version:513:WIX_UPGRADE_DETECTED $product_version-$product_version:770:SAME_RELEASE_DETECTED $product_version-:2:WIX_DOWNGRADE_DETECTED " ]; then
    echo "finish_msi: $msi does not upgrade by the version rule" >&2
    exit 1
fi
if [ "$(sequence_of ForgetSignInStart)" != "$((after + 1))" ]; then
    echo "finish_msi: $msi does not remove the user's sign-in start" >&2
    exit 1
fi
