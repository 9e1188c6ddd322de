#!/usr/bin/env bash
# Builds the release packages into build/package/ (or --out DIR):
#   Kelvara-<version>-win64.zip, -win32.zip   Kelvara.exe, KelvaraConfig.exe,
#                                             KelvaraSettings.exe, KelvaraEvents.dll,
#                                             Kelvara Guide.html,
#                                             kelvara-settings.reg, kelvara.admx,
#                                             <language>/kelvara.adml (en-US, ja-JP,
#                                             de-DE, fr-FR), kelvara-events.xml,
#                                             kelvara-subscription.xml
#   Kelvara-<version>-x64.msi, -x86.msi       per-machine installers (wixl)
#   SHA256SUMS                                of the four
# The version is the project's (CMakeLists.txt). --version V builds as another version and
# --only x64|x86 one architecture: both exist for the packaging tests' upgrade package, which
# also passes --builds DIR: the build folders (DIR/build-<arch>) of an earlier packaging to build
# in again, so that only what the version changes is compiled anew (default: the --out folder).
# --commit HASH derives the installers' codes as if the packages were built from that commit:
# the packaging tests' same-version rebuild of another commit (the files stay this commit's).
#
# The version has four fields, major.minor.build.fourth, at most 255.255.65535.65535 (Windows
# Installer's limits). Each release replaces the one before (docs/releases.md, "Versions and
# upgrades"): an installer removes an installed Kelvara of an older or the same version, and
# refuses a newer one, the fourth field included.
#
# The packages are reproducible: the same commit gives the same bytes, whatever the folder and
# the time of the build. Every time in them is the commit's (SOURCE_DATE_EPOCH, when not given):
# the programs' PE time stamps, the zip entries' times, the installers' summary information and
# cabinet; the installer's package code follows from the version, the machine and the commit,
# and so does its product code (tests/package/reproducible.sh checks it).
#
# Signing: with KELVARA_SIGN_PFX (a PKCS#12 file holding the certificate and its key) and
# KELVARA_SIGN_PASSWORD_FILE (a file holding its password) set, the programs are signed before
# they go into the packages, and then the installers (Authenticode, SHA-256); with
# KELVARA_SIGN_TIMESTAMP_URL also set, each signature gets an RFC 3161 time stamp from there.
# The password is read from its file by the tools themselves and is never on a command line.
# Without them the packages are unsigned.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

out=build/package
override=""
only=""
builds=""
commit=""
while [ $# -gt 0 ]; do
    case $1 in
        --out) out=$2; shift 2 ;;
        --version) override=$2; shift 2 ;;
        --only) only=$2; shift 2 ;;
        --builds) builds=$2; shift 2 ;;
        --commit) commit=$2; shift 2 ;;
        *) echo "usage: $0 [--out DIR] [--version X.Y.Z.W] [--only x64|x86] [--builds DIR] [--commit HASH]" >&2
           exit 2 ;;
    esac
done

scripts/deps.sh wixl msitools zip unzip faketime

# Every time in the packages is the commit's. Times in zip entries are local times: UTC for all.
export TZ=UTC
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH
[ -n "$commit" ] || commit=$(git rev-parse HEAD 2>/dev/null || echo "no commit")
# The installers' upgrade code (packaging/kelvara.wxs) names the product across versions; the
# other codes are name-based UUIDs within it.
upgrade_code=6F1C3E52-8A47-4B0D-9C2E-5D83A1B7F240

signing=no
if [ -n "${KELVARA_SIGN_PFX:-}${KELVARA_SIGN_PASSWORD_FILE:-}" ]; then
    if [ ! -r "${KELVARA_SIGN_PFX:-}" ] || [ ! -r "${KELVARA_SIGN_PASSWORD_FILE:-}" ]; then
        echo "package: signing needs both KELVARA_SIGN_PFX and KELVARA_SIGN_PASSWORD_FILE, readable" >&2
        exit 2
    fi
    scripts/deps.sh osslsigncode
    signing=yes
fi

# One release build per architecture: size-optimised, stripped, no test programs.
declare -A toolchain=([x64]=cmake/mingw-w64-x86_64.cmake [x86]=cmake/mingw-w64-i686.cmake)
declare -A zipname=([x64]=win64 [x86]=win32)
# Every package carries all three programs; a program that does not build stops the packaging.
programs=(Kelvara.exe KelvaraConfig.exe KelvaraSettings.exe)
# The event log's message file beside them: built, shipped and signed like them, but it holds
# resources only, so the hardening rules for code do not apply to it.
message_file=KelvaraEvents.dll
# The administrative template's languages, each a folder as in PolicyDefinitions.
template_languages=(en-US ja-JP de-DE fr-FR)
arches=(x64 x86)
[ -n "$only" ] && arches=("$only")

mkdir -p "$out"
out=$(cd "$out" && pwd)
[ $signing = no ] || packaging/sign.sh --check "$out/signing.log" || exit 1
builds=$(cd "${builds:-$out}" && pwd)
rm -f "$out"/Kelvara-*.zip "$out"/Kelvara-*.msi "$out"/SHA256SUMS
stage="$out/stage"
rm -rf "$stage"

for arch in "${arches[@]}"; do
    build="$builds/build-$arch"
    log="$out/build-$arch.log"
    if ! cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/${toolchain[$arch]}" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DKELVARA_E2E=OFF \
        -DKELVARA_VERSION_OVERRIDE="$override" >"$log" 2>&1; then
        tail -n 30 "$log"
        echo "package: the $arch build could not be configured (log: $log)" >&2
        exit 1
    fi
    # Linked anew every time: the time stamp they carry is this commit's.
    rm -f "${programs[@]/#/$build/}" "$build/$message_file"
    if ! cmake --build "$build" -j 2 --target "${programs[@]%.exe}" "${message_file%.dll}" \
        >>"$log" 2>&1; then
        tail -n 30 "$log"
        echo "package: the $arch build failed (log: $log)" >&2
        exit 1
    fi
    version=$(sed -n 's/^#define KELVARA_VERSION_TEXT "\(.*\)"$/\1/p' \
        "$build/generated/kelvara_version.h")
    IFS=. read -r major minor build_field fourth rest <<<"$version."
    if ! [[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || [ -n "$rest" ] ||
        ((10#$major > 255 || 10#$minor > 255 || 10#$build_field > 65535 || 10#$fourth > 65535)); then
        echo "package: version $version is not major.minor.build.fourth within 255.255.65535.65535" >&2
        exit 2
    fi
    # Nothing ships that IT's binary analysers would turn away.
    if ! scripts/check_hardening.sh "${programs[@]/#/$build/}" >>"$log"; then
        grep '^FAIL' "$log" >&2
        echo "package: the $arch programs break the hardening rules (log: $log)" >&2
        exit 1
    fi

    # What goes into the package, with Windows line ends for the texts.
    files="$stage/$arch"
    mkdir -p "$files"
    for language in "${template_languages[@]}"; do mkdir -p "$files/$language"; done
    for program in "${programs[@]}" "$message_file"; do
        if [ $signing = yes ]; then
            packaging/sign.sh "$build/$program" "$files/$program" "$out/signing.log" || exit 1
        else
            cp "$build/$program" "$files/"
        fi
    done
    # The studio guide as one page with its pictures in it (scripts/studio_guide.sh).
    scripts/studio_guide.sh "$version" | sed 's/$/\r/' >"$files/Kelvara Guide.html"
    sed 's/$/\r/' packaging/kelvara-settings.reg >"$files/kelvara-settings.reg"
    # The administrative template as Windows ships its own: UTF-8 with Windows line ends.
    sed 's/$/\r/' packaging/kelvara.admx >"$files/kelvara.admx"
    for language in "${template_languages[@]}"; do
        sed 's/$/\r/' "packaging/$language/kelvara.adml" >"$files/$language/kelvara.adml"
    done
    # The Event Viewer view and the forwarding subscription of the event log's reports.
    sed 's/$/\r/' packaging/kelvara-events.xml >"$files/kelvara-events.xml"
    sed 's/$/\r/' packaging/kelvara-subscription.xml >"$files/kelvara-subscription.xml"
    # The same bytes from the same sources: the commit's time and fixed modes for every file
    # (the zip keeps both, the installer's cabinet the times).
    chmod 0755 "${programs[@]/#/$files/}" "$files/$message_file"
    chmod 0644 "$files"/*.html "$files"/*.reg "$files"/*.admx "$files"/*.xml "$files"/*-*/*
    touch -d "@$SOURCE_DATE_EPOCH" "$files"/* "$files"/*-*/*

    zip="$out/Kelvara-$version-${zipname[$arch]}.zip"
    # Entries in this order, without extra fields (owner ids, extra times), without folders.
    (cd "$files" && zip -q -X -D "$zip" "${programs[@]}" "$message_file" "Kelvara Guide.html" kelvara-settings.reg \
        kelvara.admx "${template_languages[@]/%//kelvara.adml}" kelvara-events.xml \
        kelvara-subscription.xml)
    msi="$out/Kelvara-$version-$arch.msi"
    # A major upgrade needs a new product code for each package that replaces another: one per
    # version, machine and commit, so that a rebuild of the same version from another commit
    # replaces the installed one too, and the same commit keeps its code. wixl takes the files'
    # paths relative to the folder it runs in, and writes the clock's time into the summary
    # information: it runs at the commit's time.
    product_code=$(packaging/name_uuid.sh "$upgrade_code" "Kelvara product $version $arch $commit")
    (cd "$files" && faketime -f "$(date -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" \
        wixl -a "$arch" -D Arch="$arch" -D Version="$version" \
        -D VersionFourthField="$((10#$fourth))" -D ProductCode="$product_code" \
        -D Bin=. -D Doc=. -o "$msi" "$top/packaging/kelvara.wxs")
    packaging/finish_msi.sh "$msi"
    # The package code (wixl draws one at random): one per version, machine and commit.
    package_code=$(packaging/name_uuid.sh "$upgrade_code" "Kelvara package $version $arch $commit")
    msibuild "$msi" -s "Kelvara $version: starts Pro Tools" "Quorvane Software" \
        "$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')" "{$package_code}"
    if [ $signing = yes ]; then
        packaging/sign.sh "$msi" "$msi.signed" "$out/signing.log" || exit 1
        mv "$msi.signed" "$msi"
    fi
done

(cd "$out" && sha256sum Kelvara-*.zip Kelvara-*.msi >SHA256SUMS)
# The winget manifests, from the installers as they ship (docs/releases.md, "winget").
scripts/winget_manifest.sh --out "$out/winget" "$version" "$out"/Kelvara-"$version"-*.msi
rm -rf "$stage"
echo "packages in $out:"
(cd "$out" && ls -l Kelvara-*.zip Kelvara-*.msi SHA256SUMS | awk '{print "  " $5 "  " $9}')
