#!/usr/bin/env bash
# Builds the release packages into build/package/ (or --out DIR):
#   Kelvara-<version>-win64.zip, -win32.zip   Kelvara.exe, KelvaraConfig.exe,
#                                             KelvaraSettings.exe, README.txt,
#                                             kelvara-settings.reg, kelvara.admx,
#                                             en-US/kelvara.adml
#   Kelvara-<version>-x64.msi, -x86.msi       per-machine installers (wixl)
#   SHA256SUMS                                of the four
# The version is the project's (CMakeLists.txt). --version V builds as another version and
# --only x64|x86 one architecture: both exist for the packaging tests' upgrade package, which
# also passes --builds DIR: the build folders (DIR/build-<arch>) of an earlier packaging to build
# in again, so that only what the version changes is compiled anew (default: the --out folder).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

out=build/package
override=""
only=""
builds=""
while [ $# -gt 0 ]; do
    case $1 in
        --out) out=$2; shift 2 ;;
        --version) override=$2; shift 2 ;;
        --only) only=$2; shift 2 ;;
        --builds) builds=$2; shift 2 ;;
        *) echo "usage: $0 [--out DIR] [--version X.Y.Z.W] [--only x64|x86] [--builds DIR]" >&2
           exit 2 ;;
    esac
done

scripts/deps.sh wixl msitools zip unzip

# One release build per architecture: size-optimised, stripped, no test programs.
declare -A toolchain=([x64]=cmake/mingw-w64-x86_64.cmake [x86]=cmake/mingw-w64-i686.cmake)
declare -A zipname=([x64]=win64 [x86]=win32)
# Every package carries all three programs; a program that does not build stops the packaging.
programs=(Kelvara.exe KelvaraConfig.exe KelvaraSettings.exe)
arches=(x64 x86)
[ -n "$only" ] && arches=("$only")

mkdir -p "$out"
out=$(cd "$out" && pwd)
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
    if ! cmake --build "$build" -j 2 --target "${programs[@]%.exe}" >>"$log" 2>&1; then
        tail -n 30 "$log"
        echo "package: the $arch build failed (log: $log)" >&2
        exit 1
    fi
    version=$(sed -n 's/^#define KELVARA_VERSION_TEXT "\(.*\)"$/\1/p' \
        "$build/generated/kelvara_version.h")

    # What goes into the package, with Windows line ends for the texts.
    files="$stage/$arch"
    mkdir -p "$files"
    mkdir -p "$files/en-US"
    for program in "${programs[@]}"; do
        cp "$build/$program" "$files/"
    done
    scripts/studio_readme.sh "$version" | sed 's/$/\r/' >"$files/README.txt"
    sed 's/$/\r/' packaging/kelvara-settings.reg >"$files/kelvara-settings.reg"
    # The administrative template as Windows ships its own: UTF-8 with Windows line ends.
    sed 's/$/\r/' packaging/kelvara.admx >"$files/kelvara.admx"
    sed 's/$/\r/' packaging/en-US/kelvara.adml >"$files/en-US/kelvara.adml"
    # The same bytes from the same sources: fixed times for the archive.
    stamp=$(git log -1 --format=%cI 2>/dev/null || date -Iseconds)
    touch -d "$stamp" "$files"/* "$files"/en-US/*

    zip="$out/Kelvara-$version-${zipname[$arch]}.zip"
    (cd "$files" && zip -q -X -D "$zip" "${programs[@]}" README.txt kelvara-settings.reg \
        kelvara.admx en-US/kelvara.adml)
    msi="$out/Kelvara-$version-$arch.msi"
    # wixl takes the files' paths relative to the folder it runs in.
    (cd "$files" && wixl -a "$arch" -D Arch="$arch" -D Version="$version" -D Bin=. -D Doc=. \
        -o "$msi" "$top/packaging/kelvara.wxs")
    packaging/finish_msi.sh "$msi"
done

(cd "$out" && sha256sum Kelvara-*.zip Kelvara-*.msi >SHA256SUMS)
rm -rf "$stage"
echo "packages in $out:"
(cd "$out" && ls -l Kelvara-*.zip Kelvara-*.msi SHA256SUMS | awk '{print "  " $5 "  " $9}')
