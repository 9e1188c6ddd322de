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
#   and the key itself removed on uninstall (wixl writes neither form).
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
msibuild "$msi" -q "UPDATE \`Registry\` SET \`Value\` = '#%[#KelvaraExe]' WHERE \`Component_\` = 'EventSource' AND \`Name\` = 'EventMessageFile'"
msibuild "$msi" -q "INSERT INTO \`Registry\` (\`Registry\`, \`Root\`, \`Key\`, \`Name\`, \`Component_\`) VALUES ('EventSourceKey', 2, '$event_key', '-', 'EventSource')"

secure=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^SecureCustomProperties\t//p')
secure="${secure:+$secure;}PROGRAM_FOLDER;PROGRAM_EXECUTABLE;PROGRAM_DELAY;MAXIMIZE;AUTOSTART"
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
    '-= EventMessageFile=#%[#KelvaraExe] TypesSupported=#7 ' ]; then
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
