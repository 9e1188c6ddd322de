#!/usr/bin/env bash
# The release packages as a studio meets them: the zips and installers hold exactly what
# release.list says a release carries (files, machine types, Start-menu shortcuts, the installed
# files under Program Files), and under Wine each installer (x64 under the 64-bit
# msiexec, x86 under the 32-bit one in a 32-bit prefix) installs silently with its Start-menu
# shortcuts on the installed programs; a value Kelvara could not use in a deployment property
# fails the install and writes nothing, and the install without properties writes no policy;
# the installed KelvaraConfig imports the shipped kelvara-settings.reg, the installed Kelvara
# then starts the Pro Tools that file names (our stand-in) and hands over; a package with only
# the fourth version field higher replaces it (one product registered, its files) and, given
# AUTOSTART=1 PROGRAM_DELAY=3 MAXIMIZE=1, writes those policies and the sign-in start, and the
# installed Kelvara then counts down from the policy's 3 for a user whose own delay is 0 (the
# tools' observe.exe reads its captions); the release again is refused, the same version built
# from another commit and then a newer build field replace it, keeping the remembered values,
# and the fourth-field package over that is refused; uninstalling removes the files, the
# shortcuts, exactly the values the package wrote and the removing user's sign-in start that
# names the removed Kelvara.exe, and leaves every user's settings alone; a later package keeps
# the values an earlier one was given. The installers' tables are checked against the Windows
# Installer documentation first (tests/package/msi_tables.sh).
#
# usage: tests/package/test.sh [x64|x86]   (after scripts/package.sh, the win64 and win32 builds
#                                           of the test tools and scripts/wine32.sh)
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
top=$PWD
packages=$top/build/package
upgrade=$top/build/package-upgrade
arches=(x64 x86)
[ $# -eq 0 ] || arches=("$@")

# shellcheck source=tests/package/checks.sh
. tests/package/checks.sh

# What the release carries as release.list states it: never what a build happened to produce.
[ -n "$version" ] || { echo "package tests: CMakeLists.txt states no KELVARA_PROJECT_VERSION"; exit 1; }
programs=() files=() installed_extra=() shortcuts=()
while IFS= read -r line; do
    case $line in
        '#'* | '') ;;
        'program '*) programs+=("${line#program }") ;;
        'file '*) files+=("${line#file }") ;;
        'installed '*) installed_extra+=("${line#installed }") ;;
        'shortcut '*) shortcuts+=("${line#shortcut }") ;;
        *) echo "package tests: release.list: what is \"$line\"?"; exit 1 ;;
    esac
done <tests/package/release.list
sorted() { printf '%s\n' "$@" | LC_ALL=C sort; }
in_zip=$(sorted "${programs[@]}" "${files[@]}")
in_program_files=$(sorted "${programs[@]}" "${files[@]}" "${installed_extra[@]}")
declare -A zipname=([x64]=win64 [x86]=win32) machine=([x64]=x86-64 [x86]=i386)
release_files=$(sorted "Kelvara-$version-win64.zip" "Kelvara-$version-win32.zip" \
    "Kelvara-$version-x64.msi" "Kelvara-$version-x86.msi")

# The machine a PE file is built for, from its COFF header: i386 or x86-64.
pe_machine() {
    local at machine
    [ -f "$1" ] || { echo "no such file"; return; }
    at=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    [ "$(od -An -c -j"$at" -N2 "$1" | tr -d ' ')" = PE ] || { echo "not a PE file"; return; }
    machine=$(od -An -tx2 -j$((at + 4)) -N2 "$1" | tr -d ' ')
    case $machine in
        014c) echo i386 ;;
        8664) echo x86-64 ;;
        *) echo "machine $machine" ;;
    esac
}
# msi_rows <msi> <table>: the table's rows, tab-separated (msiinfo's three header lines left out).
msi_rows() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
# product_code <msi>: the installer's ProductCode property.
product_code() { msi_rows "$1" Property | awk -F'\t' '$1 == "ProductCode" { print $2 }'; }
# The long half of an installer's "SHORT~1|Long name" name.
long_name='function long(n) { sub(/^[^|]*\|/, "", n); return n }'
# msi_installed <msi>: each file the installer puts under its INSTALLDIR, as a relative path.
msi_installed() {
    awk -F'\t' "$long_name"'
        FNR == 1 { table++ }
        table == 1 { parent[$1] = $2; name[$1] = long($3); next }
        table == 2 { folder[$1] = $3; next }
        { d = folder[$2]; path = long($3)
          while (d != "INSTALLDIR" && d != "") { path = name[d] "/" path; d = parent[d] }
          if (d == "INSTALLDIR") print path }' \
        <(msi_rows "$1" Directory) <(msi_rows "$1" Component) <(msi_rows "$1" File) |
        LC_ALL=C sort
}
# msi_shortcuts <msi>: "name|target" for each Start-menu shortcut.
msi_shortcuts() {
    msi_rows "$1" Shortcut | awk -F'\t' "$long_name"'
        $2 == "ProgramMenuFolder" { print long($3) "|" $5 }' | LC_ALL=C sort
}

# --- the packages ----------------------------------------------------------------------------
check "build/package holds the four packages: $(echo $release_files)" \
    [ "$(cd "$packages" && ls Kelvara-*.zip Kelvara-*.msi 2>/dev/null | LC_ALL=C sort)" = "$release_files" ]
check "SHA256SUMS names each of the four packages once, with its sum" \
    bash -c "cd '$packages' && sha256sum --quiet --strict -c SHA256SUMS &&
             [ \"\$(awk '{ print \$2 }' SHA256SUMS | LC_ALL=C sort)\" = \"$release_files\" ]"
unpacked=$(mktemp -d)
for arch in x64 x86; do
    zip="$packages/Kelvara-$version-${zipname[$arch]}.zip"
    msi="$packages/Kelvara-$version-$arch.msi"
    check "the ${zipname[$arch]} zip holds exactly: $(echo $in_zip)" \
        [ "$(unzip -Z1 "$zip" | LC_ALL=C sort)" = "$in_zip" ]
    check "the $arch installer installs exactly: $(echo $in_program_files)" \
        [ "$(msi_installed "$msi")" = "$in_program_files" ]
    expected_shortcuts=$(for shortcut in "${shortcuts[@]}"; do
        echo "${shortcut%%|*}|[INSTALLDIR]${shortcut#*|}"; done | LC_ALL=C sort)
    check "the $arch installer's Start-menu shortcuts are exactly: $(echo $expected_shortcuts)" \
        [ "$(msi_shortcuts "$msi")" = "$expected_shortcuts" ]
    mkdir -p "$unpacked/$arch/zip" "$unpacked/$arch/msi"
    unzip -q "$zip" -d "$unpacked/$arch/zip"
    (cd "$unpacked/$arch/msi" && msiextract "$msi" >/dev/null)
    for exe in "${programs[@]}"; do
        check "the ${zipname[$arch]} zip's $exe is built for ${machine[$arch]}" \
            [ "$(pe_machine "$unpacked/$arch/zip/$exe")" = "${machine[$arch]}" ]
        from_msi=$(find "$unpacked/$arch/msi" -name "$exe")
        check "the $arch installer's $exe is built for ${machine[$arch]}" \
            [ "$(pe_machine "${from_msi:-/dev/null}")" = "${machine[$arch]}" ]
    done
    for template in kelvara.admx en-US/kelvara.adml ja-JP/kelvara.adml de-DE/kelvara.adml \
        fr-FR/kelvara.adml kelvara-events.xml kelvara-subscription.xml; do
        check "the ${zipname[$arch]} zip's $template is packaging/$template with Windows line ends" bash -c \
            "unzip -p '$zip' '$template' | cmp -s - <(sed 's/\$/\r/' 'packaging/$template')"
    done
    for view in kelvara-events.xml kelvara-subscription.xml; do
        check "the ${zipname[$arch]} zip's $view is well-formed XML" bash -c \
            "unzip -p '$zip' '$view' | python3 -c 'import sys, xml.dom.minidom as m; m.parse(sys.stdin.buffer)'"
    done
done
rm -rf "$unpacked"
check "the studio guide in each package: its pictures in it, its links within it (guide.sh)" tests/package/guide.sh
for arch in x64 x86; do
    check "the $arch installer carries version $version" \
        [ "$(msiinfo export "$packages/Kelvara-$version-$arch.msi" Property |
             sed -n 's/^ProductVersion\t//p' | tr -d '\r')" = "$version" ]
    # Under /qn the refusal is in the installer's log and event log (Wine writes neither):
    # each property has a launch condition whose message names it.
    conditions=$(msiinfo export "$packages/Kelvara-$version-$arch.msi" LaunchCondition | tr -d '\r')
    for property in PROGRAM_FOLDER PROGRAM_EXECUTABLE PROGRAM_DELAY MAXIMIZE AUTOSTART; do
        check "the $arch installer refuses a bad $property with a message that names it" \
            awk -F'\t' -v p="$property" \
            'index($1, p) && index($2, p " must be ") == 1 { ok = 1 } END { exit !ok }' \
            <<<"$conditions"
    done
done

# The installers' tables as Windows Installer documents them, each and both together
# (tests/package/msi_tables.sh).
tables=$(bash tests/package/msi_tables.sh "$packages/Kelvara-$version-x64.msi" \
    "$packages/Kelvara-$version-x86.msi")
check "the x64 and x86 installers' tables are as Windows Installer documents them" \
    [ "$(tail -n 1 <<<"$tables")" = "installer tables: 0 failed" ]
grep '^FAIL' -A 20 <<<"$tables" | grep -v '^ok' | sed 's/^/  /'

winpath() { echo "Z:${1//\//\\}"; }

# installer_round <x64|x86>: install, start, upgrade and remove one architecture's installer on
# a Wine desktop of its own (64-bit prefix and Wine, or 32-bit prefix under the 32-bit Wine).
installer_round() {
    local arch=$1 tools state
    echo "-- the $arch installer"
    if [ "$arch" = x64 ]; then
        tools=$top/build/win64/tools
        export KELVARA_WINE=/usr/lib/wine/wine64 KELVARA_WINEARCH=win64
    else
        tools=$top/build/win32/tools
        local wine32_root
        if ! wine32_root=$(scripts/wine32.sh --print-root); then
            fail "no 32-bit Wine"
            return
        fi
        export KELVARA_WINE=$wine32_root/bin/wine32 KELVARA_WINEARCH=win32
    fi
    state=$top/build/package/wine-$arch
    if ! bash tests/e2e/setup.sh "$state" "$tools/keeper.exe" >/dev/null; then
        fail "no $arch desktop"
        return
    fi
    # shellcheck disable=SC2064
    trap "bash tests/e2e/cleanup.sh '$state' '$tools/keeper.exe' >/dev/null 2>&1" EXIT
    cp tests/e2e/wine-run.sh "$state/wine-run.sh"
    run() { timeout 180 bash "$state/wine-run.sh" "$@" </dev/null; }
    # run_msiexec <arguments...>: msiexec as an administrator's script runs it, silently and
    # with a log. Windows Installer refuses an installation that starts while it still finishes
    # the one before with 1618 (ERROR_INSTALL_ALREADY_RUNNING; the shell sees 1618 % 256 = 82);
    # that one is tried again, as the installer's own advice says. Any other failure is told
    # with the log's last error lines and left to the checks after it.
    run_msiexec() {
        local status attempt log="$state/msiexec.log"
        for attempt in 1 2 3 4 5 6; do
            rm -f "$log"
            run msiexec "$@" /qn "/l*v" "$(winpath "$log")" >/dev/null 2>&1
            status=$?
            [ "$status" = 82 ] || break
            echo "note: $arch: msiexec $1 found another installation running (try $attempt); again in 5 s"
            sleep 5
        done
        if [ "$status" != 0 ]; then
            echo "note: $arch: msiexec $* ended with exit status $status"
            [ -f "$log" ] && tr -d '\0\r' <"$log" | grep -a -i -E 'error|return value 3' | tail -n 5
        fi
        return "$status"
    }
    local WINEPREFIX
    WINEPREFIX=$(sed -n 's/^WINEPREFIX=//p' "$state/e2e.env")
    local drive_c=$WINEPREFIX/drive_c
    local installed="$drive_c/Program Files/Kelvara"
    local user
    user=$(ls "$drive_c/users" | awk '$0 != "Public" && $0 != "crashdialog" && !found { print; found = 1 }')
    local menu="$drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    local settings='HKCU\Software\Quorvane Software\Kelvara\Pro Tools Location'
    entries() { # how many installed products are called Kelvara
        run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
            tr -d '\r' | grep -c -E '^\s+DisplayName\s+REG_SZ\s+Kelvara$'
    }
    local zip="$packages/Kelvara-$version-${zipname[$arch]}.zip"

    local policy='HKLM\Software\Policies\Quorvane Software\Kelvara\Pro Tools Location'
    local run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
    local installer_key='HKLM\Software\Quorvane Software\Kelvara Installer'
    local event_source='HKLM\SYSTEM\CurrentControlSet\Services\EventLog\Application\Kelvara'
    # values <key>: "name<TAB>TYPE DATA" for each value of the key; nothing when it is missing.
    # (One reg query per key: under the emulated 32-bit Wine each takes seconds.)
    values() {
        run reg query "$1" 2>/dev/null | tr -d '\r' | awk '
            /^    [^ ]/ { sub(/^    /, ""); n = split($0, part, /    /)
                          if (n >= 2) print part[1] "\t" part[2] (n >= 3 ? " " part[3] : "") }'
    }
    # value <key> <name>: "TYPE DATA" of one value, or nothing when there is none.
    value() { values "$1" | awk -F'\t' -v n="$2" '$1 == n { print $2 }'; }
    # written: every value the deployment properties write, one per line, or nothing.
    written() {
        values "$policy" | awk -F'\t' -v k="$policy" '$1 ~ /^(Program (Folder|Executable|Delay)|Maximize)$/ { print k "\\" $1 }'
        values "$run_key" | awk -F'\t' -v k="$run_key" '$1 == "Kelvara" { print k "\\" $1 }'
        values "$installer_key" | awk -F'\t' -v k="$installer_key" '$1 ~ /^(PROGRAM_(FOLDER|EXECUTABLE|DELAY)|MAXIMIZE|AUTOSTART)$/ { print k "\\" $1 }'
    }
    # written_line: the same on one line, separated by spaces, for a check's name.
    written_line() { written | paste -sd ' ' -; }
    local msi="$packages/Kelvara-$version-$arch.msi"
    local code

    # --- a value Kelvara could not use fails the install, before anything is written ----------
    local bad
    for bad in PROGRAM_DELAY=abc PROGRAM_DELAY=51 PROGRAM_DELAY=-1 'MAXIMIZE=2 PROGRAM_DELAY=3'; do
        # shellcheck disable=SC2086
        run msiexec /i "$(winpath "$msi")" /qn AUTOSTART=1 $bad >/dev/null 2>&1
        code=$?
        check "$arch: msiexec /i AUTOSTART=1 $bad fails (exit $code)" [ "$code" != 0 ]
        check "$arch: ... and installs no file" [ ! -e "$installed/Kelvara.exe" ]
        check "$arch: ... and no product" [ "$(entries)" = 0 ]
        check "$arch: ... and writes no value: $(written_line)" [ -z "$(written)" ]
    done

    # --- install without properties ------------------------------------------------------------
    run_msiexec /i "$(winpath "$msi")"
    check "$arch installed: Program Files\\Kelvara holds exactly: $(echo $in_program_files)" \
        [ "$(cd "$installed" 2>/dev/null && find . -type f -printf '%P\n' | LC_ALL=C sort)" = "$in_program_files" ]
    local f
    for f in "${programs[@]}" "${files[@]}"; do
        check "$arch installed: Program Files\\Kelvara\\$f, as in the package" bash -c \
            "unzip -p '$zip' '$f' | cmp -s - '$installed/$f'"
    done
    for f in kelvara.admx en-US/kelvara.adml ja-JP/kelvara.adml de-DE/kelvara.adml \
        fr-FR/kelvara.adml; do
        check "$arch installed: Program Files\\Kelvara\\PolicyDefinitions\\$f, as in the package" \
            bash -c "unzip -p '$zip' '$f' | cmp -s - '$installed/PolicyDefinitions/$f'"
    done
    # A link stores its target's path as text (ANSI in the link information, UTF-16 in the
    # relative path and working folder): it must name the installed program.
    local shortcut name target
    for shortcut in "${shortcuts[@]}"; do
        name=${shortcut%%|*} target=${shortcut#*|}
        check "$arch: the Start-menu shortcut \"$name\" exists" [ -f "$menu/$name.lnk" ]
        check "$arch: \"$name\" points at C:\\Program Files\\Kelvara\\$target" bash -c \
            "{ strings -a '$menu/$name.lnk'; strings -a -el '$menu/$name.lnk'; } | grep -qiF 'C:\\Program Files\\Kelvara\\$target'"
    done
    # Each shortcut's component has its key path in the installer's key (HKLM for this
    # per-machine install; the 32-bit view on 64-bit Windows, where the components are 32-bit).
    local shortcut_key=$installer_key
    [ "$arch" = x86 ] || shortcut_key='HKLM\Software\WOW6432Node\Quorvane Software\Kelvara Installer'
    local shortcut_values
    shortcut_values=$(values "$shortcut_key" | awk -F'\t' '$1 ~ /Shortcut$/ { print $1 "=" $2 }' | tr '\n' ' ')
    check "$arch: the shortcuts' key paths are written: $shortcut_values" bash -c \
        "grep -qF 'StartMenuShortcut=REG_DWORD 0x1 ' <<<'$shortcut_values ' && grep -qF 'SettingsShortcut=REG_DWORD 0x1 ' <<<'$shortcut_values '"
    check "$arch: one installed product" [ "$(entries)" = 1 ]
    local source_values
    source_values=$(values "$event_source")
    check "$arch: the event source names the installed KelvaraEvents.dll for its messages ($(echo $source_values))" \
        [ "$(awk -F'\t' '$1 == "EventMessageFile" { print $2 }' <<<"$source_values")" = 'REG_EXPAND_SZ C:\Program Files\Kelvara\KelvaraEvents.dll' ]
    check "$arch: ... and supports errors, warnings and information" \
        [ "$(awk -F'\t' '$1 == "TypesSupported" { print $2 }' <<<"$source_values")" = 'REG_DWORD 0x7' ]
    check "$arch: the install without properties writes no policy and no sign-in start: $(written_line)" \
        [ -z "$(written)" ]

    # --- the shipped settings, imported by the installed KelvaraConfig -------------------------
    # kelvara-settings.reg names C:\Program Files\Digidesign\Pro Tools\ProTools.exe: the stand-in
    # goes there, and the installed Kelvara must start it.
    local standin_dir="$drive_c/Program Files/Digidesign/Pro Tools"
    mkdir -p "$standin_dir"
    cp "$tools/ProToolsStandIn.exe" "$standin_dir/ProTools.exe"
    printf 'start_log = C:\\starts.log\nlife_ms = 20000\n' >"$standin_dir/ProTools.exe.ini"
    rm -f "$drive_c/starts.log"
    run 'C:\Program Files\Kelvara\KelvaraConfig.exe' import \
        'C:\Program Files\Kelvara\kelvara-settings.reg' >/dev/null 2>&1
    code=$?
    check "$arch: the installed KelvaraConfig imports the shipped kelvara-settings.reg (exit $code)" \
        [ "$code" = 0 ]
    check "$arch: the import stored the folder the file names" bash -c \
        "bash '$state/wine-run.sh' reg query '$settings' /v 'Program Folder' </dev/null 2>/dev/null | grep -qF 'C:\\Program Files\\Digidesign\\Pro Tools\\'"

    # --- the installed launcher starts that Pro Tools and hands over ---------------------------
    local started took handed_over=no
    started=$(date +%s%N)
    run 'C:\Program Files\Kelvara\Kelvara.exe' >/dev/null 2>&1
    code=$?
    took=$((($(date +%s%N) - started) / 1000000))
    [ "$code" = 0 ] && [ "$took" -ge 3000 ] && handed_over=yes
    check "$arch: the installed Kelvara exits with 0 after the hand-over (exit $code after $took ms)" \
        [ "$handed_over" = yes ]
    check "$arch: it started the Pro Tools that kelvara-settings.reg names, once" \
        [ "$(wc -l <"$drive_c/starts.log" 2>/dev/null)" = 1 ]

    # --- the user's own sign-in start, written by the installed KelvaraConfig -----------------
    local user_run='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
    local sign_in_start='"C:\Program Files\Kelvara\Kelvara.exe"'
    run 'C:\Program Files\Kelvara\KelvaraConfig.exe' set autostart on >/dev/null 2>&1
    check "$arch: KelvaraConfig set autostart on writes the user's sign-in start $sign_in_start" \
        [ "$(value "$user_run" Kelvara)" = "REG_SZ $sign_in_start" ]

    # --- the releases after this one, by the version rule ----------------------------------------
    # A fourth-field-only bump (what Windows Installer alone would not see as newer), the same
    # version built from another commit, and a newer build field; each built in the packaging's
    # build folders, so only what the version changes is compiled anew.
    local fourth same newer removing
    fourth=$(echo "$version" | awk -F. '{printf "%d.%d.%d.%d", $1, $2, $3, $4 + 1}')
    newer=$(echo "$version" | awk -F. '{printf "%d.%d.%d.0", $1, $2, $3 + 1}')
    declare -A release=()
    if scripts/package.sh --out "$upgrade/$arch-fourth" --version "$fourth" --only "$arch" \
        --builds "$packages" >/dev/null 2>&1; then
        release[fourth]="$upgrade/$arch-fourth/Kelvara-$fourth-$arch.msi"
    fi
    if scripts/package.sh --out "$upgrade/$arch-same" --version "$fourth" --only "$arch" \
        --builds "$packages" --commit "another commit than $(git rev-parse HEAD 2>/dev/null)" >/dev/null 2>&1; then
        release[same]="$upgrade/$arch-same/Kelvara-$fourth-$arch.msi"
    fi
    if scripts/package.sh --out "$upgrade/$arch-newer" --version "$newer" --only "$arch" \
        --builds "$packages" >/dev/null 2>&1; then
        release[newer]="$upgrade/$arch-newer/Kelvara-$newer-$arch.msi"
    fi
    for same in fourth same newer; do
        [ -n "${release[$same]:-}" ] || fail "$arch: the $same package (version $fourth or $newer) could not be built"
    done
    check "$arch: the same-version rebuild of another commit has a product code of its own" \
        [ "$(product_code "${release[same]:-/dev/null}")" != "$(product_code "${release[fourth]:-/dev/null}")" ]
    for same in fourth same newer; do
        [ -n "${release[$same]:-}" ] || continue
        check "$arch: the $same package's tables are as Windows Installer documents them" \
            bash tests/package/msi_tables.sh "${release[$same]}" >/dev/null
    done
    # only_registered <msi>: the one Kelvara registered is the product of that package.
    only_registered() {
        local uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
        [ "$(entries)" = 1 ] &&
            run reg query "$uninstall\\$(product_code "$1")" /v DisplayName >/dev/null 2>&1
    }
    # refused <what> <msi>: installing that package over what is installed fails with
    # ERROR_INSTALL_FAILURE (1603) or ERROR_PRODUCT_VERSION (1638) (the shell sees the exit status
    # modulo 256: 67 or 102), by a launch condition whose message is the refusal's, and changes
    # nothing. Wine's log leaves a launch condition's message out, so the condition that failed
    # is read from Wine's own trace of the installer (WINEDEBUG=+msi).
    refused() {
        local before attempt failed trace="$state/msiexec-trace.txt"
        before=$(md5sum <"$installed/Kelvara.exe")
        for attempt in 1 2; do
            # shellcheck disable=SC1091
            (set -a && . "$state/e2e.env" && set +a && export WINEDEBUG=+msi &&
                timeout 180 "${WINE:-/usr/lib/wine/wine64}" msiexec /i "$(winpath "$2")" /qn \
                    </dev/null >/dev/null 2>"$trace")
            code=$?
            # Wine ending msiexec before it ran (see tests/e2e/wine-run.sh): once more.
            grep -aq 'ACTION_LaunchConditions' "$trace" && break
        done
        check "$arch: $1 is refused (exit $code)" grep -qxE '67|102' <<<"$code"
        failed=$(tr -d '\r' <"$trace" | awk '
            /ACTION_LaunchConditions Checking launch conditions/ { on = 1 }
            on && /ACTION_PerformAction Performing action/ { exit }
            on && /MSI_EvaluateConditionW 0 <- L"/ { sub(/.*MSI_EvaluateConditionW 0 <- L"/, ""); sub(/"$/, ""); print; exit }')
        check "$arch: ... by the launch condition \"$failed\", which says: A newer version of Kelvara is already installed." \
            bash -c "msiinfo export '$2' LaunchCondition | tr -d '\r' | awk -F'\t' -v c=\"\$1\" '
                \$1 == c && \$2 == \"A newer version of Kelvara is already installed.\" { ok = 1 } END { exit !ok }'" _ "$failed"
        check "$arch: ... and leaves the installed Kelvara.exe as it was" \
            [ "$(md5sum <"$installed/Kelvara.exe")" = "$before" ]
    }

    # 1.0.0.1 -> 1.0.0.2: the fourth field alone, with the deployment properties given.
    removing=${release[fourth]:-$msi}
    run_msiexec /i "$(winpath "$removing")" AUTOSTART=1 PROGRAM_DELAY=3 MAXIMIZE=1
    check "$arch: the upgrade to $fourth replaced Kelvara.exe with that of version $fourth" bash -c \
        "unzip -p '$upgrade/$arch-fourth/Kelvara-$fourth-${zipname[$arch]}.zip' Kelvara.exe | cmp -s - '$installed/Kelvara.exe'"
    check "$arch: ... and $fourth is the one product registered" only_registered "$removing"
    check "$arch: ... and Program Files\\Kelvara holds exactly: $(echo $in_program_files)" \
        [ "$(cd "$installed" 2>/dev/null && find . -type f -printf '%P\n' | LC_ALL=C sort)" = "$in_program_files" ]
    check "$arch: ... and the installer's key names version $fourth" \
        [ "$(value "$installer_key" ProductVersion)" = "REG_SZ $fourth" ]
    # Windows keeps the user's sign-in start through an upgrade: it removes the older product
    # with UPGRADINGPRODUCTCODE set, which the removal of the sign-in start excludes. Wine's
    # RemoveExistingProducts sets only REMOVE=ALL, so here the older product's removal takes it.
    [ -n "$(value "$user_run" Kelvara)" ] ||
        echo "note: $arch: the upgrade's removal of the older Kelvara took the user's sign-in start (Wine sets no UPGRADINGPRODUCTCODE)"
    # In the 32-bit prefix these are the machine's own keys; on 64-bit Windows the x86 package
    # writes them in the 32-bit view (WOW6432Node), whose Run key Windows runs as well.
    check "$arch: AUTOSTART=1 PROGRAM_DELAY=3 MAXIMIZE=1 write the policy Program Delay = 3" \
        [ "$(value "$policy" 'Program Delay')" = "REG_DWORD 0x3" ]
    check "$arch: ... and the policy Maximize = 1" [ "$(value "$policy" Maximize)" = "REG_DWORD 0x1" ]
    check "$arch: ... and no policy folder or executable" \
        [ -z "$(value "$policy" 'Program Folder')$(value "$policy" 'Program Executable')" ]
    check "$arch: ... and the sign-in start \"C:\\Program Files\\Kelvara\\Kelvara.exe\"" \
        [ "$(value "$run_key" Kelvara)" = 'REG_SZ "C:\Program Files\Kelvara\Kelvara.exe"' ]

    # --- the installed Kelvara takes the administrator's delay over the user's 0 ---------------
    check "$arch: the user's own Program Delay is 0 before the start" \
        [ "$(value "$settings" 'Program Delay')" = "REG_DWORD 0x0" ]
    local observed counts
    # The Pro Tools of the first start may still run (the upgrade can take less than its
    # 20 seconds), and Kelvara would then rightly refuse to start another.
    run taskkill /f /im ProTools.exe >/dev/null 2>&1
    observed=$(run "$(winpath "$tools/observe.exe")" 'C:\Program Files\Kelvara\Kelvara.exe' \
        --dismiss-boxes 2>&1 | tr -d '\r')
    counts=$(sed -n 's/.*caption: "Kelvara - \([0-9]*\)"$/\1/p' <<<"$observed" | tr '\n' ' ')
    check "$arch: the installed Kelvara counts down from the policy's 3 (counts: $counts)" \
        [ "$counts" = "3 2 1 0 " ]
    check "$arch: ... and the user's Program Delay stays 0" \
        [ "$(value "$settings" 'Program Delay')" = "REG_DWORD 0x0" ]

    # --- a downgrade of the fourth field is refused; a rebuild and a newer build replace it ----
    refused "the package of $version over $fourth (the fourth field lower)" "$msi"
    check "$arch: ... and $fourth stays the one product registered" only_registered "$removing"
    if [ -n "${release[same]:-}" ]; then
        removing=${release[same]}
        run_msiexec /i "$(winpath "$removing")"
        check "$arch: the same version built from another commit replaces it: the one product registered" \
            only_registered "$removing"
        check "$arch: ... keeping the remembered Program Delay = 3 and Maximize = 1" \
            [ "$(value "$policy" 'Program Delay')/$(value "$policy" Maximize)" = "REG_DWORD 0x3/REG_DWORD 0x1" ]
        check "$arch: ... and the installer's remembered PROGRAM_DELAY and AUTOSTART" \
            [ "$(value "$installer_key" PROGRAM_DELAY)/$(value "$installer_key" AUTOSTART)" = "REG_SZ 3/REG_SZ 1" ]
    fi
    if [ -n "${release[newer]:-}" ]; then
        local previous=$removing
        removing=${release[newer]}
        run_msiexec /i "$(winpath "$removing")"
        check "$arch: the package of $newer replaces it: the one product registered" only_registered "$removing"
        check "$arch: ... with Kelvara.exe of version $newer" bash -c \
            "unzip -p '$upgrade/$arch-newer/Kelvara-$newer-${zipname[$arch]}.zip' Kelvara.exe | cmp -s - '$installed/Kelvara.exe'"
        refused "the package of $fourth over $newer" "$previous"
        check "$arch: ... and $newer stays the one product registered" only_registered "$removing"
    fi

    # --- uninstall -----------------------------------------------------------------------------
    run 'C:\Program Files\Kelvara\KelvaraConfig.exe' set autostart on >/dev/null 2>&1
    check "$arch: the user's sign-in start names the installed Kelvara.exe before the removal" \
        [ "$(value "$user_run" Kelvara)" = "REG_SZ $sign_in_start" ]
    # A value someone else put beside the package's must stay.
    run reg add "$policy" /v 'Set by hand' /t REG_SZ /d kept /f >/dev/null 2>&1
    run_msiexec /x "$(winpath "$removing")"
    check "$arch uninstalled: the program folder is gone" [ ! -e "$installed/Kelvara.exe" ]
    for shortcut in "${shortcuts[@]}"; do
        check "$arch uninstalled: the shortcut \"${shortcut%%|*}\" is gone" [ ! -e "$menu/${shortcut%%|*}.lnk" ]
    done
    check "$arch uninstalled: no product left" [ "$(entries)" = 0 ]
    check "$arch uninstalled: the event source's key is gone" bash -c \
        "! bash '$state/wine-run.sh' reg query '$event_source' </dev/null >/dev/null 2>&1"
    check "$arch uninstalled: every value the package wrote is gone: $(written_line)" [ -z "$(written)" ]
    check "$arch uninstalled: the value set by hand beside them is still there" \
        [ "$(value "$policy" 'Set by hand')" = "REG_SZ kept" ]
    check "$arch uninstalled: the user's sign-in start that named the removed Kelvara.exe is gone" \
        [ -z "$(value "$user_run" Kelvara)" ]
    check "$arch uninstalled: the user's settings are untouched" bash -c \
        "bash '$state/wine-run.sh' reg query '$settings' /v 'Program Folder' </dev/null 2>/dev/null | grep -qF 'C:\\Program Files\\Digidesign\\Pro Tools\\'"

    # --- an upgrade without the properties keeps those the earlier package was given -----------
    if [ "$removing" != "$msi" ]; then
        run_msiexec /i "$(winpath "$msi")" PROGRAM_DELAY=7 PROGRAM_EXECUTABLE=ProToolsLE.exe
        run_msiexec /i "$(winpath "$removing")" MAXIMIZE=0
        check "$arch: an upgrade given only MAXIMIZE=0 keeps Program Delay = 7 and adds Maximize = 0" \
            [ "$(value "$policy" 'Program Delay')/$(value "$policy" Maximize)" = "REG_DWORD 0x7/REG_DWORD 0x0" ]
        check "$arch: ... and keeps Program Executable = ProToolsLE.exe" \
            [ "$(value "$policy" 'Program Executable')" = "REG_SZ ProToolsLE.exe" ]
        # A copy of the portable zip's programs elsewhere, whose KelvaraConfig names its own
        # Kelvara.exe for the user's sign-in start.
        local elsewhere='"C:\Studio\Kelvara.exe"'
        mkdir -p "$drive_c/Studio"
        cp "$installed/Kelvara.exe" "$installed/KelvaraConfig.exe" "$drive_c/Studio/"
        run 'C:\Studio\KelvaraConfig.exe' set autostart on >/dev/null 2>&1
        check "$arch: a copy's KelvaraConfig writes the user's sign-in start $elsewhere" \
            [ "$(value "$user_run" Kelvara)" = "REG_SZ $elsewhere" ]
        run_msiexec /x "$(winpath "$removing")"
        check "$arch: removing it removes them: $(written_line)" [ -z "$(written)" ]
        check "$arch: ... and leaves a sign-in start that names another Kelvara.exe" \
            [ "$(value "$user_run" Kelvara)" = "REG_SZ $elsewhere" ]
    fi

    bash tests/e2e/cleanup.sh "$state" "$tools/keeper.exe" >/dev/null 2>&1
    trap - EXIT
}

# The rounds run side by side, each on its own desktop (they mostly wait on msiexec and on
# Kelvara's timers); their reports follow one another in the order of the architectures.
rounds=$(mktemp -d)
for arch in "${arches[@]}"; do
    (
        failures=0
        installer_round "$arch" >"$rounds/$arch.log" 2>&1
        echo "$failures" >"$rounds/$arch.failures"
    ) &
done
wait
for arch in "${arches[@]}"; do
    cat "$rounds/$arch.log"
    failures=$((failures + $(cat "$rounds/$arch.failures" 2>/dev/null || echo 1)))
done
rm -rf "$rounds"

echo "package tests: $failures failed"
[ "$failures" = 0 ]
