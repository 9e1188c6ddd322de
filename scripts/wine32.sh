#!/usr/bin/env bash
# Sets up a 32-bit Wine that runs on a 64-bit-only kernel, for the 32-bit end-to-end tests.
#
# Such kernels refuse every 32-bit Linux program, so Debian's wine32 cannot be installed and run
# the usual way. Instead its i386 packages are unpacked (never installed) into one folder, the
# root, and run under qemu's user-mode emulation (qemu-user 10 from the backports: older ones
# spend about a minute per Wine process probing the address space). The machine's apt sources,
# its installed packages and the 64-bit Wine stay as they were: the packages are fetched through
# a private, temporary apt configuration and only the root is written.
#
# The root is kept outside any build folder, so that every checkout and build of the machine
# shares it: /var/cache/kelvara/wine32 (KELVARA_WINE32_ROOT names another). A later run finds it
# ready and does nothing; it is made again only when the machine's 64-bit Wine changed version,
# since the 32-bit side must talk to the same wineserver.
#
# What it leaves in the root:
#   bin/wine32                    runs a Windows program: qemu-i386 -L <root> <root>/usr/lib/wine/wine
#   usr/lib/wine/wine-preloader   starts every process Wine itself starts, under the same qemu
#   usr/lib/wine/wineserver       the machine's 64-bit wineserver (same version, same protocol)
#
# usage: scripts/wine32.sh            (as root, or through sudo)
#        scripts/wine32.sh --print-root
set -euo pipefail

root=${KELVARA_WINE32_ROOT:-/var/cache/kelvara/wine32}
if [ "${1:-}" = "--print-root" ]; then
    echo "$root"
    exit 0
fi

host_wine=$(dpkg-query -W -f='${Version}' wine64 2>/dev/null || true)
if [ -z "$host_wine" ]; then
    echo "wine32: the 64-bit Wine (package wine64) is not installed" >&2
    exit 1
fi
stamp="$root/.kelvara-wine32"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "wine $host_wine, layout 4" ] && [ -x "$root/bin/wine32" ]; then
    echo "wine32: reusing $root (Wine $host_wine)"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    exec sudo KELVARA_WINE32_ROOT="$root" "$0" "$@"
fi

started=$(date +%s)
# The release the machine runs, and the archive its own apt sources name for it.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || { echo "wine32: cannot tell the Debian release" >&2; exit 1; }
mirror=$(
    {
        grep -hE '^\s*deb\s' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -E 's/\[[^]]*\]//' | awk '{print $2}'
        grep -hE '^\s*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}'
    } | awk '!/security/ && NF && !found { print; found = 1 }'
)
mirror=${mirror:-http://deb.debian.org/debian}
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

work=$(mktemp -d /tmp/kelvara-wine32.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/debs"
cat >"$work/sources.list" <<EOF
deb [arch=amd64,i386 signed-by=$keyring] $mirror $codename main
deb [arch=amd64,i386 signed-by=$keyring] $mirror $codename-backports main
EOF
# A private apt: its own source list, lists and cache; i386 known to it alone (dpkg is not told).
apt_private=(-o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=-"
             -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
             -o "APT::Architectures::=amd64" -o "APT::Architectures::=i386"
             -o "APT::Sandbox::User=root" -q)

echo "wine32: fetching the package lists ($mirror $codename, $codename-backports)"
apt-get "${apt_private[@]}" update >"$work/update.log" 2>&1 || {
    cat "$work/update.log" >&2
    exit 1
}

# Every i386 package that installing wine32 (of the 64-bit Wine's version) would bring in, and
# Xinerama, which Wine's X11 driver loads when present (only a recommendation of Wine's): without
# it the 32-bit Wine sees one monitor where the tests give the desktop two.
if ! apt-get "${apt_private[@]}" -s install --no-install-recommends "wine32:i386=$host_wine" \
    libxinerama1:i386 >"$work/plan.txt" 2>&1; then
    cat "$work/plan.txt" >&2
    echo "wine32: apt cannot resolve wine32:i386=$host_wine" >&2
    exit 1
fi
mapfile -t wanted < <(sed -nE 's/^Inst ([^ ]+:i386) (\[[^]]*\] )?\(([^ ]+) .*/\1=\3/p' \
    "$work/plan.txt")
[ ${#wanted[@]} -gt 0 ] || { echo "wine32: no i386 packages in apt's plan" >&2; exit 1; }
echo "wine32: downloading ${#wanted[@]} i386 packages, libz-mingw-w64 and qemu-user"
(
    cd "$work/debs"
    apt-get "${apt_private[@]}" download "${wanted[@]}" libz-mingw-w64 \
        "qemu-user/$codename-backports" >"$work/download.log" 2>&1
) || {
    tail -n 20 "$work/download.log" >&2
    exit 1
}

# Built beside the old root and put in its place at the end: an interrupted run leaves no
# half-made root behind that a later run would take for ready.
new="$root.new"
rm -rf "$new"
mkdir -p "$new/bin" "$work/zlib"
for deb in "$work/debs"/*_i386.deb; do
    dpkg-deb -x "$deb" "$new"
done
# Of qemu-user's emulators only the i386 one is kept.
dpkg-deb -x "$work"/debs/qemu-user_*.deb "$work/qemu"
mkdir -p "$new/qemu/usr/bin"
cp "$work/qemu/usr/bin/qemu-i386" "$new/qemu/usr/bin/"
dpkg-deb -x "$work"/debs/libz-mingw-w64_*.deb "$work/zlib"
qemu="$root/qemu/usr/bin/qemu-i386"

# 1. New processes: Wine starts them as "<bindir>/wine-preloader <bindir>/wine ...", which the
#    kernel would refuse as 32-bit programs; this preloader runs them under qemu instead.
cat >"$new/usr/lib/wine/wine-preloader" <<EOF
#!/bin/sh
WINELOADERNOEXEC=1 WINEDLLPATH="$root/usr/lib/i386-linux-gnu/wine" exec "$qemu" -L "$root" "\$@"
EOF
chmod 755 "$new/usr/lib/wine/wine-preloader"
cat >"$new/bin/wine32" <<EOF
#!/bin/sh
# Runs a 32-bit Windows program under this root's Wine, emulated by qemu.
export WINELOADERNOEXEC=1 WINEDLLPATH="$root/usr/lib/i386-linux-gnu/wine"
# The program started first does not find zlib1.dll among the root's DLLs (the ones it starts
# do); a copy in the prefix's system32 serves both. A prefix that does not exist yet is made
# first, so that the copy is there before the program runs.
system32="\${WINEPREFIX:-\$HOME/.wine}/drive_c/windows/system32"
if [ ! -f "\$system32/zlib1.dll" ]; then
    [ -d "\$system32" ] ||
        "$qemu" -L "$root" "$root/usr/lib/wine/wine" wineboot -i </dev/null >/dev/null 2>&1
    [ -d "\$system32" ] && cp "$root/share/zlib1.dll" "\$system32/zlib1.dll"
fi
exec "$qemu" -L "$root" "$root/usr/lib/wine/wine" "\$@"
EOF
chmod 755 "$new/bin/wine32"

# 2. zlib1.dll, as the package's own set-up step would have placed it: MinGW's i686 build,
#    marked as one of Wine's built-in DLLs.
zlib="$new/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll"
cp "$work/zlib/usr/i686-w64-mingw32/lib/zlib1.dll" "$zlib"
printf 'Wine builtin DLL' | dd of="$zlib" bs=1 seek=64 conv=notrunc status=none
mkdir -p "$new/share"
cp "$work/zlib/usr/i686-w64-mingw32/lib/zlib1.dll" "$new/share/zlib1.dll"

# 3. The root's own library cache, so that Wine finds FreeType (fonts) and the rest.
echo 'include /etc/ld.so.conf.d/*.conf' >"$new/etc/ld.so.conf"
ldconfig -r "$new"

# 4. One wineserver for both sides: the machine's 64-bit one, of the same version.
ln -sfn /usr/lib/wine/wineserver64 "$new/usr/lib/wine/wineserver"

echo "wine $host_wine, layout 4" >"$new/.kelvara-wine32"
rm -rf "$root"
mkdir -p "$(dirname "$root")"
mv "$new" "$root"

# The emulated Wine must make a prefix and run a program that needs the window DLLs (reg.exe
# links user32, which links zlib1.dll) before the root is called ready.
status=0
out=$(WINEPREFIX="$work/prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" \
    timeout 300 "$root/bin/wine32" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' \
    /v CurrentVersion </dev/null 2>&1) || status=$?
WINEPREFIX="$work/prefix" timeout 60 /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
WINEPREFIX="$work/prefix" timeout 60 /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
if [ $status -ne 0 ] || ! grep -q CurrentVersion <<<"$out"; then
    echo "$out" | tail -n 20 >&2
    rm -f "$root/.kelvara-wine32"
    echo "wine32: the 32-bit Wine in $root does not run reg.exe (exit status $status)" >&2
    exit 1
fi
echo "wine32: $root ready after $(($(date +%s) - started)) s ($(du -sm "$root" | cut -f1) MB)"
