#!/usr/bin/env bash
# Writes the Windows Package Manager (winget) manifests of a release from its built installers:
#   scripts/winget_manifest.sh --out DIR VERSION MSI...
# into DIR/manifests/q/QuorvaneSoftware/Kelvara/VERSION/, the community repository's layout, as
# the three files of a multi-file manifest at manifest schema 1.12.0:
#   QuorvaneSoftware.Kelvara.yaml                the version file
#   QuorvaneSoftware.Kelvara.locale.en-US.yaml   the default locale: publisher, name, licence,
#                                                descriptions
#   QuorvaneSoftware.Kelvara.installer.yaml      one installer per MSI: its architecture, SHA-256,
#                                                product and upgrade codes, per-machine scope and
#                                                the silent switches
# scripts/package.sh calls it once the installers are final (signed, when they are signed).
# Everything the manifests say of an installer is read from that MSI: the architecture from its
# summary information, the codes, version, name, publisher, language and scope from its Property
# table, the SHA-256 from its bytes. The manifests hold no date and no path of the build, so the
# same installers give the same bytes.
#
# Where the installers will be downloaded from is not known here: each InstallerUrl is a
# placeholder under the reserved top-level domain .invalid (RFC 2606), which never resolves, for
# the publisher to replace; with KELVARA_DOWNLOAD_URL set (https://, the folder the packages are
# published in), the manifests name the installers there instead. docs/releases.md, "winget".
set -euo pipefail

identifier=QuorvaneSoftware.Kelvara
schema=1.12.0
placeholder=https://replace-with-the-download-address.invalid

out=""
while [ $# -gt 0 ]; do
    case $1 in
        --out) out=$2; shift 2 ;;
        *) break ;;
    esac
done
if [ -z "$out" ] || [ $# -lt 2 ]; then
    echo "usage: $0 --out DIR VERSION MSI..." >&2
    exit 2
fi
version=$1
shift
msis=("$@")

die() { echo "winget manifest: $*" >&2; exit 1; }

base=${KELVARA_DOWNLOAD_URL:-$placeholder}
base=${base%/}
case $base in
    https://?*) ;;
    *) die "KELVARA_DOWNLOAD_URL must be an https:// address, not \"$base\"" ;;
esac

# property <msi> <name>: the value of one row of the installer's Property table.
property() {
    local value
    value=$(msiinfo export "$1" Property | tr -d '\r' | tail -n +4 |
        awk -F'\t' -v name="$2" '$1 == name { print $2; found = 1 } END { exit !found }') ||
        die "$1 has no property $2"
    case $value in
        *[[:cntrl:]]*) die "$1: the property $2 holds a control character" ;;
    esac
    printf '%s\n' "$value"
}
# architecture <msi>: winget's name for the platform in the summary information's template.
architecture() {
    local template
    template=$(msiinfo suminfo "$1" | sed -n 's/^Template: //p')
    case ${template%%;*} in
        x64) echo x64 ;;
        Intel) echo x86 ;;
        Arm64) echo arm64 ;;
        *) die "$1 is for the platform \"${template%%;*}\", which winget does not install" ;;
    esac
}
# scalar <text>: the text as a YAML scalar that every YAML reader takes as that string: plain
# when it cannot be mistaken for a number, a truth value or syntax, else single-quoted.
scalar() {
    case $1 in
        *[[:cntrl:]]*) die "a value with a control character: \"$1\"" ;;
    esac
    if [[ $1 =~ ^[A-Za-z][A-Za-z0-9._-]*( [A-Za-z0-9._-]+)*$ ]] &&
        ! [[ ${1,,} =~ ^(y|n|yes|no|true|false|on|off|null)$ ]]; then
        printf '%s' "$1"
    else
        printf "'%s'" "${1//\'/\'\'}"
    fi
}

# What every installer of a release shares, taken from the first and held against the others.
[ -f "${msis[0]}" ] || die "no installer ${msis[0]}"
shared=(ProductVersion UpgradeCode ProductName Manufacturer ProductLanguage ALLUSERS)
declare -A release=()
for name in "${shared[@]}"; do
    release[$name]=$(property "${msis[0]}" "$name")
done
declare -A seen=() product_code=()
for msi in "${msis[@]}"; do
    [ -f "$msi" ] || die "no installer $msi"
    for name in "${shared[@]}"; do
        value=$(property "$msi" "$name")
        [ "$value" = "${release[$name]}" ] ||
            die "$msi has $name \"$value\", ${msis[0]} \"${release[$name]}\": not one release"
    done
    arch=$(architecture "$msi")
    [ -z "${seen[$arch]:-}" ] || die "$msi and ${seen[$arch]} are both for $arch"
    seen[$arch]=$msi
    product_code[$arch]=$(property "$msi" ProductCode)
done
# Only per-machine installers: the manifests say so, and winget elevates before it runs them.
[ "${release[ALLUSERS]}" = 1 ] || die "the installers are not per machine (ALLUSERS is \"${release[ALLUSERS]}\")"
case ${release[ProductLanguage]} in
    1033) locale=en-US ;;
    *) die "no locale for the installers' language ${release[ProductLanguage]}" ;;
esac

folder="$out/manifests/$(printf '%s' "${identifier:0:1}" | tr '[:upper:]' '[:lower:]')/${identifier//.//}"
rm -rf "$folder"
folder="$folder/$version"
mkdir -p "$folder"

# The header and the lines every file starts and ends with.
head_lines() { # head_lines <manifest type>
    echo "# yaml-language-server: \$schema=https://aka.ms/winget-manifest.$1.$schema.schema.json"
    echo
    echo "PackageIdentifier: $(scalar "$identifier")"
    echo "PackageVersion: $(scalar "$version")"
}
tail_lines() { # tail_lines <manifest type>
    echo "ManifestType: $1"
    echo "ManifestVersion: $schema"
}

{
    head_lines version
    echo "DefaultLocale: $locale"
    tail_lines version
} >"$folder/$identifier.yaml"

{
    head_lines defaultLocale
    echo "PackageLocale: $locale"
    echo "Publisher: $(scalar "${release[Manufacturer]}")"
    echo "PackageName: $(scalar "${release[ProductName]}")"
    echo "License: Proprietary"
    echo "ShortDescription: $(scalar "Starts Pro Tools the same way every time, unattended, on studio machines.")"
    cat <<'EOF'
Description: >-
  Run Kelvara instead of Pro Tools: it refuses to start a second Pro Tools, starts the edition each
  Windows user set, counts the seconds in its caption, can give the Pro Tools window its stored
  placement, and closes once Pro Tools is up. Kelvara Settings and the console program
  KelvaraConfig set it up; administrators set it for every user through the installer's
  properties or Group Policy. Each start leaves its steps in a launch log and its outcome in the
  Windows Application log.
Moniker: kelvara
Tags:
- audio
- launcher
- pro-tools
- recording-studio
InstallationNotes: >-
  Start Kelvara from the Start menu instead of Pro Tools; "Kelvara Settings" there sets it up.
  The studio guide, "Kelvara Guide" in the same Start-menu folder, tells the rest.
EOF
    tail_lines defaultLocale
} >"$folder/$identifier.locale.$locale.yaml"

{
    head_lines installer
    echo "InstallerLocale: $locale"
    echo "Platform:"
    echo "- Windows.Desktop"
    echo "InstallerType: msi"
    echo "Scope: machine"
    echo "InstallModes:"
    echo "- silent"
    echo "- silentWithProgress"
    echo "InstallerSwitches:"
    echo "  Silent: '/qn'"
    echo "  SilentWithProgress: '/qb'"
    echo "UpgradeBehavior: install"
    echo "ElevationRequirement: elevationRequired"
    [ "$base" != "$placeholder" ] ||
        echo "# Each InstallerUrl is a placeholder: replace it with the address the MSI is published at."
    echo "Installers:"
    # In one order, whatever the order of the arguments.
    for arch in x86 x64 arm64; do
        msi=${seen[$arch]:-}
        [ -n "$msi" ] || continue
        echo "- Architecture: $arch"
        echo "  InstallerUrl: $(scalar "$base/$(basename "$msi")")"
        echo "  InstallerSha256: $(scalar "$(sha256sum <"$msi" | cut -c1-64 | tr '[:lower:]' '[:upper:]')")"
        echo "  ProductCode: $(scalar "${product_code[$arch]}")"
        echo "  AppsAndFeaturesEntries:"
        echo "  - DisplayName: $(scalar "${release[ProductName]}")"
        echo "    Publisher: $(scalar "${release[Manufacturer]}")"
        # Apps and features shows the installer's ProductVersion; named only where it is not
        # the release's version, as winget asks.
        [ "${release[ProductVersion]}" = "$version" ] ||
            echo "    DisplayVersion: $(scalar "${release[ProductVersion]}")"
        echo "    ProductCode: $(scalar "${product_code[$arch]}")"
        echo "    UpgradeCode: $(scalar "${release[UpgradeCode]}")"
    done
    tail_lines installer
} >"$folder/$identifier.installer.yaml"

chmod 0644 "$folder"/*.yaml
echo "winget manifests in $folder"
