#!/usr/bin/env bash
# The installers' tables as Windows Installer documents them, in the manner of the ICE validators
# of the Windows SDK: each column holds values its domain allows, every key names a row that
# exists, every component's key path is a row of that component, a component in a user's profile
# folder (the Start-menu shortcuts') has a registry key path under HKEY_CURRENT_USER or the root
# the installation decides (-1), no component code is given to two components, the product's
# version is one Windows Installer can compare, and the Upgrade table removes an older or the
# same version, detects a newer one and a launch condition refuses it.
#
# usage: tests/package/msi_tables.sh <package.msi>...   (prints ok/FAIL lines; exit 1 on a FAIL)
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 2
# shellcheck source=tests/package/checks.sh
. tests/package/checks.sh
[ $# -gt 0 ] || { echo "usage: $0 <package.msi>..." >&2; exit 2; }

# rule <what> <command...>: the rule holds when the command prints nothing; what it prints are
# the rows that break it.
rule() {
    local what=$1 found
    shift
    found=$("$@")
    if [ -z "$found" ]; then
        pass "$name: $what"
    else
        fail "$name: $what"
        sed 's/^/      /' <<<"$found"
    fi
}

# Shared by the awk programs: a bit of a number, a GUID as Windows Installer writes it, the
# version fields (up to three, as upgrades compare them) and their order.
functions='
function bit(v, b) { return int(v / b) % 2 }
function guid(g) {
    return length(g) == 38 && g ~ /^\{[0-9A-F-]+\}$/ && substr(g, 10, 1) substr(g, 15, 1) substr(g, 20, 1) substr(g, 25, 1) == "----" &&
           gsub(/-/, "-", g) == 4
}
function version_ok(v,    f, n) {
    n = split(v, f, ".")
    if (v !~ /^[0-9]+(\.[0-9]+)+$/ || n > 4) return 0
    return f[1] <= 255 && f[2] <= 255 && (n < 3 || f[3] <= 65535) && (n < 4 || f[4] <= 65535)
}
function compare3(a, b,    x, y, i) {
    split(a, x, "."); split(b, y, ".")
    for (i = 1; i <= 3; i++) if (x[i] + 0 != y[i] + 0) return x[i] + 0 < y[i] + 0 ? -1 : 1
    return 0
}
function load(file, key,    line, n, f) {
    while ((getline line < file) > 0) { n = split(line, f, "\t"); rows[file, f[key]] = line }
    close(file)
}'
# tables <awk program> <table>...: the program over the tables' rows, tab-separated, each table
# a file named after it (FILENAME), with the shared functions and the package's properties
# (property["ProductVersion"], ...) and summary ("summary[Template]", ...).
tables() {
    local program=$1
    shift
    (cd "$dir" && awk -F'\t' "$functions"'
        BEGIN {
            while ((getline line < "Property") > 0) { split(line, p, "\t"); property[p[1]] = p[2] }
            while ((getline line < "summary") > 0) {
                i = index(line, ": "); if (i) summary[substr(line, 1, i - 1)] = substr(line, i + 2)
            }
        }
        '"$program" "$@")
}

# The actions Windows Installer defines that these packages may schedule.
STANDARD_ACTIONS=' AppSearch CCPSearch CostFinalize CostInitialize CreateFolders CreateShortcuts
    DeleteServices DuplicateFiles ExecuteAction FileCost FindRelatedProducts InstallFiles
    InstallFinalize InstallInitialize InstallServices InstallValidate LaunchConditions
    MigrateFeatureStates MoveFiles ProcessComponents PublishFeatures PublishProduct RegisterProduct
    RegisterUser RemoveDuplicateFiles RemoveExistingProducts RemoveFiles RemoveFolders
    RemoveRegistryValues RemoveShortcuts ResolveSource RMCCPSearch ScheduleReboot StartServices
    StopServices UnpublishFeatures ValidateProductID WriteRegistryValues WriteEnvironmentStrings
    RemoveEnvironmentStrings InstallAdminPackage InstallExecute InstallExecuteAgain'
STANDARD_ACTIONS=$(echo $STANDARD_ACTIONS)
export STANDARD_ACTIONS

check_package() {
    local msi=$1 table
    name=$(basename "$msi")
    dir=$(mktemp -d)
    for table in Registry Component Shortcut File Directory Property Upgrade LaunchCondition \
        CustomAction InstallExecuteSequence InstallUISequence Feature FeatureComponents Media \
        RegLocator AppSearch ODBCDataSource; do
        msiinfo export "$msi" "$table" 2>/dev/null | tr -d '\r' | tail -n +4 >"$dir/$table"
    done
    msiinfo suminfo "$msi" >"$dir/summary"

    # --- Registry: Root is -1 (HKCU or HKLM by ALLUSERS), 0 HKCR, 1 HKCU, 2 HKLM, 3 HKU -------
    rule "every Registry row's Root is -1, 0, 1, 2 or 3" tables '
        $2 !~ /^(-1|0|1|2|3)$/ { print $1 ": Root " $2 " (" $3 ")" }' Registry
    rule "every Registry row belongs to a component of the package and names a key" tables '
        FILENAME == "Component" { component[$1] = 1; next }
        !($6 in component) { print $1 ": component " $6 " is not in the Component table" }
        $3 == "" { print $1 ": no key" }' Component Registry
    rule "a Registry row named +, - or * carries no value" tables '
        $4 ~ /^[-+*]$/ && $5 != "" { print $1 ": " $4 " with value " $5 }' Registry
    rule "every RegLocator row's Root is 0 to 3 and its Type a documented one" tables '
        $2 !~ /^[0-3]$/ { print $1 ": Root " $2 }
        $5 != "" && $5 !~ /^(0|1|2|16|17|18)$/ { print $1 ": Type " $5 }' RegLocator

    # --- Component ------------------------------------------------------------------------------
    rule "every component code is an upper-case GUID, given to one component only" tables '
        $2 != "" && !guid($2) { print $1 ": " $2 }
        $2 != "" && ($2 in seen) { print $1 " and " seen[$2] ": both " $2 }
        { seen[$2] = $1 }' Component
    rule "every component's Attributes are documented bits, not both run-from-source and optional" tables '
        $4 !~ /^[0-9]+$/ || $4 >= 4096 || (bit($4, 1) && bit($4, 2)) { print $1 ": Attributes " $4 }' Component
    rule "64-bit components only in an x64 package" tables '
        bit($4, 256) && summary["Template"] !~ /^x64;/ { print $1 ": 64-bit in a " summary["Template"] " package" }' Component
    rule "every component's folder is in the Directory table" tables '
        FILENAME == "Directory" { folder[$1] = 1; next }
        !($3 in folder) { print $1 ": folder " $3 }' Directory Component
    rule "every key path is a row of its own component (a registry value, else a file)" tables '
        FILENAME == "Registry" { registry[$1] = $6; next }
        FILENAME == "File" { file[$1] = $2; next }
        FILENAME == "ODBCDataSource" { odbc[$1] = $2; next }
        $6 == "" { next }
        bit($4, 4) { if (registry[$6] != $1) print $1 ": key path " $6 " is not a Registry row of it"; next }
        bit($4, 32) { if (odbc[$6] != $1) print $1 ": key path " $6 " is not an ODBCDataSource row of it"; next }
        file[$6] != $1 { print $1 ": key path " $6 " is not a File row of it" }' \
        Registry File ODBCDataSource Component
    rule "every component is in a feature, and every feature it is in exists" tables '
        FILENAME == "Feature" { feature[$1] = 1; next }
        FILENAME == "FeatureComponents" { if (!($1 in feature)) print $2 ": feature " $1; in_feature[$2] = 1; next }
        !($1 in in_feature) { print $1 ": in no feature" }' Feature FeatureComponents Component
    # The user's profile folders: a component there is installed for each user who uses it, so
    # its key path must be a value each user has (ICE38, ICE43 for shortcuts).
    rule "a component in a profile folder or with a shortcut has a registry key path under HKCU or -1" tables '
        BEGIN { split("ProgramMenuFolder StartMenuFolder StartupFolder DesktopFolder AppDataFolder LocalAppDataFolder PersonalFolder FavoritesFolder SendToFolder TemplateFolder RecentFolder NetHoodFolder PrintHoodFolder MyPicturesFolder", p, " ")
                for (i in p) profile[p[i]] = 1 }
        FILENAME == "Directory" { parent[$1] = $2; next }
        FILENAME == "Registry" { root[$1] = $2; regcomp[$1] = $6; next }
        FILENAME == "Shortcut" { shortcut[$4] = 1; next }
        { d = $3; in_profile = 0
          while (d != "" && !(d in seen_d)) { seen_d[d] = 1; if (d in profile) in_profile = 1; d = parent[d] }
          delete seen_d
          if (!in_profile && !($1 in shortcut)) next
          if (!bit($4, 4) || regcomp[$6] != $1 || (root[$6] != "-1" && root[$6] != "1"))
              print $1 ": key path " ($6 == "" ? "(the folder)" : $6 " under root " root[$6]) }' \
        Directory Registry Shortcut Component

    # --- Shortcut -------------------------------------------------------------------------------
    rule "every shortcut's folder, component and working folder exist, and its target is a file of the package" tables '
        FILENAME == "Directory" { folder[$1] = 1; next }
        FILENAME == "Component" { component[$1] = $3; next }
        FILENAME == "File" { n = $3; sub(/^[^|]*\|/, "", n); file[component[$2] "/" tolower(n)] = 1; next }
        FILENAME == "Feature" { feature[$1] = 1; next }
        !($2 in folder) { print $1 ": folder " $2 }
        !($4 in component) { print $1 ": component " $4 }
        $12 != "" && !($12 in folder) { print $1 ": working folder " $12 }
        $10 != "" && $10 !~ /^(1|3|7)$/ { print $1 ": ShowCmd " $10 }
        $5 ~ /^\[/ { t = $5; d = t; sub(/^\[/, "", d); sub(/\].*/, "", d); f = t; sub(/^\[[^]]*\]/, "", f)
                     if (!((d "/" tolower(f)) in file)) print $1 ": target " t " is no file of the package"; next }
        !($5 in feature) { print $1 ": target " $5 " is neither a feature nor a path" }' \
        Directory Component File Feature Shortcut

    # --- File, Media ----------------------------------------------------------------------------
    rule "every file belongs to a component, with documented attributes, a size and a sequence within the media" tables '
        FILENAME == "Component" { component[$1] = 1; next }
        FILENAME == "Media" { if ($2 > last) last = $2; next }
        !($2 in component) { print $1 ": component " $2 }
        $6 != "" && ($6 !~ /^[0-9]+$/ || $6 >= 32768 || int($6 / 8) % 64 != 0 || bit($6, 2048) || (bit($6, 8192) && bit($6, 16384))) { print $1 ": Attributes " $6 }
        $4 !~ /^[0-9]+$/ { print $1 ": FileSize " $4 }
        $8 < 1 || $8 > last || ($8 in sequence) { print $1 ": Sequence " $8 }
        { sequence[$8] = 1 }
        $3 ~ /[\\\/:*?"<>]/ { print $1 ": file name " $3 }' Component Media File

    # --- Directory ------------------------------------------------------------------------------
    rule "one root folder, TARGETDIR (SourceDir); every other folder's parent exists" tables '
        NR == FNR { folder[$1] = 1; next }
        $2 == "" { roots++; if ($1 != "TARGETDIR" || $3 != "SourceDir") print $1 ": a root other than TARGETDIR" }
        $2 != "" && !($2 in folder) { print $1 ": parent " $2 }
        $3 == "" { print $1 ": no DefaultDir" }
        END { if (roots != 1) print roots + 0 " root folders" }' Directory Directory

    # --- Property and summary information -------------------------------------------------------
    rule "product and upgrade codes are distinct upper-case GUIDs; name, maker and language given" tables '
        END {
            if (!guid(property["ProductCode"])) print "ProductCode " property["ProductCode"]
            if (!guid(property["UpgradeCode"])) print "UpgradeCode " property["UpgradeCode"]
            if (property["ProductCode"] == property["UpgradeCode"]) print "ProductCode is the UpgradeCode"
            if (property["ProductName"] == "" || property["Manufacturer"] == "") print "no ProductName or Manufacturer"
            if (property["ProductLanguage"] !~ /^[0-9]+$/) print "ProductLanguage " property["ProductLanguage"]
        }' Property
    rule "ProductVersion is major.minor.build[.fourth] within 255.255.65535.65535" tables '
        END { if (!version_ok(property["ProductVersion"])) print "ProductVersion " property["ProductVersion"] }' Property
    rule "summary information: platform and language, schema, package code, word count, security" tables '
        END {
            t = summary["Template"]
            if (t !~ /^(x64|Intel|Arm64);[0-9]+$/) print "Template " t
            if (t !~ (";" property["ProductLanguage"] "$")) print "Template " t " is not of language " property["ProductLanguage"]
            split(summary["Version"], pages, " ")
            if (pages[1] + 0 < (t ~ /^x64;/ ? 200 : 100)) print "schema (Page Count) " pages[1] " for " t
            r = summary["Revision number (UUID)"]
            if (!guid(r) || r == property["ProductCode"]) print "package code " r
            split(summary["Source"], words, " "); if (words[1] !~ /^[0-9]+$/ || words[1] > 15) print "Word Count " summary["Source"]
            split(summary["Security"], security, " "); if (security[1] !~ /^(0|2|4)$/) print "Security " summary["Security"]
        }' Property

    # --- Upgrade --------------------------------------------------------------------------------
    rule "Upgrade rows: this product's upgrade code, documented attributes, valid versions, secure public properties" tables '
        BEGIN { n = split(property["SecureCustomProperties"], s, ";"); for (i = 1; i <= n; i++) secure[s[i]] = 1 }
        $1 != property["UpgradeCode"] { print "upgrade code " $1 }
        $5 !~ /^[0-9]+$/ || $5 >= 2048 || int($5 / 8) % 32 != 0 { print $7 ": Attributes " $5 }
        $2 == "" && $3 == "" { print $7 ": neither VersionMin nor VersionMax" }
        ($2 != "" && !version_ok($2)) || ($3 != "" && !version_ok($3)) { print $7 ": versions " $2 " to " $3 }
        $7 !~ /^[A-Z][A-Z0-9_.]*$/ || !($7 in secure) { print $7 ": not a secure public property" }' Upgrade
    # Windows Installer compares the first three fields only, so "older or the same" is up to
    # this version inclusive, and "newer" above it exclusive.
    rule "an older or the same version is removed; no removal reaches a newer one" tables '
        { min = $2 == "" ? "0.0.0" : $2; max = $3 }
        bit($5, 2) { next }
        max == "" || compare3(max, property["ProductVersion"]) > 0 { print $7 ": removes versions above " property["ProductVersion"] }
        compare3(min, "0.0.0") == 0 && max != "" && compare3(max, property["ProductVersion"]) == 0 && bit($5, 512) { found = 1 }
        END { if (!found) print "no row removes every version up to " property["ProductVersion"] " inclusive" }' Upgrade
    rule "a newer version (first three fields) is detected and a launch condition refuses it" tables '
        FILENAME == "LaunchCondition" { refusal = refusal " " $1; next }
        bit($5, 2) && $2 != "" && compare3($2, property["ProductVersion"]) == 0 && !bit($5, 256) && $3 == "" { detect = $7 }
        END { if (detect == "") print "no row detects a version above " property["ProductVersion"]
              else if (index(refusal, "NOT " detect) == 0) print "no launch condition refuses " detect }' LaunchCondition Upgrade
    rule "the same first three fields are detected, for the launch condition that compares the fourth" tables '
        FILENAME == "LaunchCondition" { refusal = refusal " " $1; next }
        bit($5, 2) && compare3($2, property["ProductVersion"]) == 0 && compare3($3, property["ProductVersion"]) == 0 && bit($5, 256) && bit($5, 512) { same = $7 }
        END { if (same == "") print "no row detects " property["ProductVersion"] "'\''s first three fields"
              else if (index(refusal, "NOT " same) == 0) print "no launch condition names " same }' LaunchCondition Upgrade

    # --- LaunchCondition ------------------------------------------------------------------------
    rule "every launch condition has a condition and a message" tables '
        $1 == "" || $2 == "" { print "condition \"" $1 "\" message \"" $2 "\"" }' LaunchCondition

    # --- CustomAction ---------------------------------------------------------------------------
    rule "every custom action's type is documented, with its source in the table it names" tables '
        BEGIN { split("1 2 5 6 7 17 18 19 21 22 23 34 35 37 38 39 50 51 53 54", b, " "); for (i in b) base[b[i]] = 1 }
        FILENAME == "Directory" { folder[$1] = 1; next }
        FILENAME == "File" { file[$1] = 1; next }
        { t = $2 % 64 }
        $2 !~ /^[0-9]+$/ || !(t in base) || $2 >= 32768 { print $1 ": Type " $2; next }
        (bit($2, 2048) || bit($2, 16384) || bit($2, 4096)) && !bit($2, 1024) { print $1 ": Type " $2 " (an in-script option on an immediate action)" }
        (t == 34 || t == 35) && !($3 in folder) { print $1 ": folder " $3 }
        t == 18 && !($3 in file) { print $1 ": file " $3 }
        (t == 51 || t == 50) && $3 !~ /^[A-Za-z_][A-Za-z0-9_.]*$/ { print $1 ": property " $3 }
        t == 19 && $3 != "" { print $1 ": source " $3 " for an error" }' Directory File CustomAction

    # --- InstallExecuteSequence -----------------------------------------------------------------
    rule "every scheduled action is a standard action or a custom action of the package" tables '
        FILENAME == "CustomAction" { custom[$1] = 1; next }
        index(" " ENVIRON["STANDARD_ACTIONS"] " ", " " $1 " ") == 0 && !($1 in custom) { print FILENAME ": " $1 }' \
        CustomAction InstallExecuteSequence InstallUISequence
    rule "the searches, the product detection and the launch conditions in order; the old product removed where Windows Installer allows" tables '
        { at[$1] = $3 }
        END {
            if (!(at["FindRelatedProducts"] < at["LaunchConditions"] && at["AppSearch"] < at["LaunchConditions"])) print "FindRelatedProducts " at["FindRelatedProducts"] ", AppSearch " at["AppSearch"] ", LaunchConditions " at["LaunchConditions"]
            if (at["MigrateFeatureStates"] != "" && at["MigrateFeatureStates"] <= at["CostFinalize"]) print "MigrateFeatureStates before CostFinalize"
            r = at["RemoveExistingProducts"]
            if (r != "" && !((r > at["InstallValidate"] && r < at["InstallInitialize"]) || r > at["InstallFinalize"])) print "RemoveExistingProducts at " r
        }' InstallExecuteSequence
    rule "deferred custom actions run between InstallInitialize and InstallFinalize" tables '
        FILENAME == "CustomAction" { deferred[$1] = bit($2, 1024); next }
        { at[$1] = $3 }
        deferred[$1] { later[$1] = $3 }
        END { for (a in later) if (later[a] <= at["InstallInitialize"] || later[a] >= at["InstallFinalize"]) print a " at " later[a] }' \
        CustomAction InstallExecuteSequence

    rm -rf "$dir"
}

# places <msi>: "<component code><TAB><package><TAB><place>" for each component: its folder as a
# path from a standard folder, its key path (file name, or registry root, key, name) and bitness.
places() {
    local dir table
    dir=$(mktemp -d)
    for table in Directory Component File Registry; do
        msiinfo export "$1" "$table" | tr -d '\r' | tail -n +4 >"$dir/$table"
    done
    (cd "$dir" && awk -F'\t' -v package="$(basename "$1")" '
        function long(n) { sub(/^[^|]*\|/, "", n); return n }
        FILENAME == "Directory" { parent[$1] = $2; name[$1] = long($3); next }
        FILENAME == "File" { file[$1] = long($3); next }
        FILENAME == "Registry" { registry[$1] = $2 ":" $3 "\\" $4; next }
        { d = $3; path = ""
          while (parent[d] != "" && parent[d] != "TARGETDIR") { path = "/" name[d] path; d = parent[d] }
          key = int($4 / 4) % 2 ? "registry " registry[$6] : "file " file[$6]
          print $2 "\t" package "\t" d path " " key (int($4 / 256) % 2 ? " (64-bit)" : " (32-bit)") }' \
        Directory File Registry Component)
    rm -rf "$dir"
}

for msi in "$@"; do
    check_package "$msi"
done
# A component code names one component, one place: packages that share a code (the x64 and x86
# installers of a release) must install it at the same place, with the same key path and bitness.
if [ $# -gt 1 ]; then
    name="the packages together"
    shared() {
        for msi in "$@"; do places "$msi"; done | awk -F'\t' '
            ($1 in place) && place[$1] != $3 { print $1 ": " where[$1] " " place[$1] ", " $2 " " $3 }
            !($1 in place) { place[$1] = $3; where[$1] = $2 }'
    }
    rule "a component code shared by packages names the same place, key path and bitness in each" shared "$@"
fi
echo "installer tables: $failures failed"
[ "$failures" = 0 ]
