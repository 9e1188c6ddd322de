#!/usr/bin/env bash
# scripts/check_hardening.sh against small programs built to break one rule each: it must pass
# a program that keeps every rule (64-bit, and 32-bit, where high-entropy ASLR does not apply and
# the image must declare that it uses no exception handler), and name exactly the rule each other
# program breaks. Needs only the MinGW compilers.
#   tests/hardening/test.sh
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
top=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A local array, which the stack protector guards; the DLL search restricted as the programs do
# it (by name), unless LEAVE_DLL_SEARCH.
cat >"$work/program.c" <<'EOF'
#include <windows.h>
static int NameLength(void)
{
    char name[MAX_PATH];
    return (int)GetModuleFileNameA(NULL, name, sizeof name);
}
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR line, int show)
{
    (void)instance; (void)previous; (void)line; (void)show;
#ifndef LEAVE_DLL_SEARCH
    typedef BOOL(WINAPI * SetDirectories)(DWORD);
    SetDirectories set = (SetDirectories)(void (*)(void))GetProcAddress(
        GetModuleHandleA("kernel32.dll"), "SetDefaultDllDirectories");
    if (set)
        set(LOAD_LIBRARY_SEARCH_SYSTEM32);
#endif
    return MessageBoxA(NULL, "hardening", "test", MB_OK) == IDOK && NameLength() > 0 ? 0 : 1;
}
EOF
# A section with the write and execute flags, as a careless assembler stub would make.
cat >"$work/writable_code.c" <<'EOF'
__asm__(".section .wxcode,\"wx\"\n\t.byte 0xc3\n\t.text");
EOF
cat >"$work/helper.c" <<'EOF'
__declspec(dllexport) int helper(void) { return 1; }
EOF
cat >"$work/uses_helper.c" <<'EOF'
__declspec(dllimport) int helper(void);
int use_helper(void) { return helper(); }
EOF
# Windows' own DLLs that are not KnownDLLs, imported.
cat >"$work/uses_version.c" <<'EOF'
#include <windows.h>
DWORD use_version(void) { DWORD ignored; return GetFileVersionInfoSizeA("x.exe", &ignored); }
EOF
cat >"$work/uses_common_controls.c" <<'EOF'
#include <windows.h>
#include <commctrl.h>
void use_common_controls(void) { InitCommonControls(); }
EOF

# manifest <level> <supportedOS ids...>
manifest() {
    local level=$1 id
    shift
    echo '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    echo '<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">'
    echo '<trustInfo xmlns="urn:schemas-microsoft-com:asm.v3"><security><requestedPrivileges>'
    echo "<requestedExecutionLevel level=\"$level\" uiAccess=\"false\"/>"
    echo '</requestedPrivileges></security></trustInfo>'
    echo '<compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1"><application>'
    for id in "$@"; do echo "<supportedOS Id=\"{$id}\"/>"; done
    echo '</application></compatibility></assembly>'
}
win7=35138b9a-5d96-4fbd-8e2d-a2440225f93a win8=4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38
win81=1f676c76-80e1-4239-95bb-83d0f6d0da78 win10=8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a
manifest asInvoker $win7 $win8 $win81 $win10 >"$work/good.manifest"
# The same with the dependency on the common controls 6, which Windows takes from its side-by-side
# store.
sed 's|</assembly>|<dependency><dependentAssembly><assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/></dependentAssembly></dependency></assembly>|' \
    "$work/good.manifest" >"$work/common_controls6.manifest"
manifest requireAdministrator $win7 $win8 $win81 $win10 >"$work/administrator.manifest"
manifest asInvoker $win7 $win8 $win81 >"$work/no_windows10.manifest"

# resources <name> <manifest or ""> <version values...>
resources() {
    local name=$1 manifest_file=$2 value
    shift 2
    {
        echo '#include <windows.h>'
        [ -z "$manifest_file" ] || echo "1 RT_MANIFEST \"$work/$manifest_file\""
        echo '1 VERSIONINFO FILEVERSION 1,0,0,0 PRODUCTVERSION 1,0,0,0 BEGIN'
        echo 'BLOCK "StringFileInfo" BEGIN BLOCK "040904b0" BEGIN'
        for value in "$@"; do echo "VALUE $value"; done
        echo 'END END BLOCK "VarFileInfo" BEGIN VALUE "Translation", 0x409, 1200 END END'
    } >"$work/$name.rc"
}
full_version=('"CompanyName", "Test Company"' '"ProductName", "Test"' '"ProductVersion", "1.0.0.0"')
resources good good.manifest "${full_version[@]}"
resources common_controls6 common_controls6.manifest "${full_version[@]}"
resources administrator administrator.manifest "${full_version[@]}"
resources no_windows10 no_windows10.manifest "${full_version[@]}"
resources no_manifest "" "${full_version[@]}"
resources no_company good.manifest '"ProductName", "Test"' '"ProductVersion", "1.0.0.0"'

# The stack protector with the programs' own guard (platform/win32/stack_guard.cpp), built as
# CMakeLists.txt builds it.
protector64="-fstack-protector-strong $work/x86_64/stack_guard.o"
protector32="-fstack-protector-strong $work/i686/stack_guard.o"
hardened="-Wl,--dynamicbase -Wl,--nxcompat -Wl,--tsaware"
hardened64="$hardened -Wl,--high-entropy-va $protector64"
hardened32="$hardened -Wl,--no-seh $protector32"
# name | machine | resources | extra sources | compile and link flags | the checker's lines, ";"
# between (without a dynamic base, or without relocations, this linker also drops the
# high-entropy flag)
cases=(
    "hardened 64-bit|x86_64|good||$hardened64|"
    "hardened 32-bit|i686|good||$hardened32|"
    "no dynamic base|x86_64|good||$hardened64 -Wl,--disable-dynamicbase|ASLR missing;high-entropy ASLR missing"
    "no relocations|x86_64|good||$hardened64 -Wl,--disable-reloc-section|ASLR missing;no base relocations;high-entropy ASLR missing"
    "no high-entropy ASLR|x86_64|good||$hardened $protector64 -Wl,--disable-high-entropy-va|high-entropy ASLR missing"
    "no DEP|x86_64|good||$hardened64 -Wl,--disable-nxcompat|DEP missing"
    "no terminal-server awareness|i686|good||-Wl,--dynamicbase -Wl,--nxcompat -Wl,--no-seh $protector32|terminal-server awareness missing"
    "writable code|x86_64|good|writable_code.c|$hardened64|section .wxcode is both writable and executable"
    "32-bit exception handlers unchecked|i686|good||$hardened $protector32|safe exception handlers missing"
    "no stack protector 64-bit|x86_64|good||$hardened -Wl,--high-entropy-va $work/x86_64/stack_guard.o|stack protector missing (0 reads"
    "no stack protector 32-bit|i686|good||$hardened -Wl,--no-seh $work/i686/stack_guard.o|stack protector missing (0 reads"
    "libssp's guard|x86_64|good||$hardened -Wl,--high-entropy-va -fstack-protector-strong -static|stack protector missing (0 reads"
    "administrator manifest|x86_64|administrator||$hardened64|not asInvoker alone"
    "no manifest|x86_64|no_manifest||$hardened64|no manifest"
    "Windows 10 not supported|x86_64|no_windows10||$hardened64|does not name Windows 10 and 11"
    "a DLL of its own|x86_64|good|uses_helper.c|$hardened64 -L$work/x86_64 -lhelper|imports helper.dll, which is not a KnownDLL"
    "version.dll imported|x86_64|good|uses_version.c|$hardened64 -lversion|imports VERSION.dll, which is not a KnownDLL"
    "common controls without their manifest|x86_64|good|uses_common_controls.c|$hardened64 -lcomctl32|imports COMCTL32.dll without the manifest's dependency"
    "common controls 6 from the side-by-side store|i686|common_controls6|uses_common_controls.c|$hardened32 -lcomctl32|"
    "DLL search not restricted|x86_64|good||$hardened64 -DLEAVE_DLL_SEARCH|never asks for SetDefaultDllDirectories"
    "no company|x86_64|no_company||$hardened64|no CompanyName"
)

for machine in x86_64 i686; do
    mkdir -p "$work/$machine"
    "$machine-w64-mingw32-gcc" -shared -o "$work/$machine/helper.dll" "$work/helper.c" \
        -Wl,--out-implib,"$work/$machine/libhelper.a" || exit 1
    "$machine-w64-mingw32-g++" -std=c++17 -Os -fno-exceptions -fno-rtti -fno-stack-protector \
        -c -o "$work/$machine/stack_guard.o" "$top/platform/win32/stack_guard.cpp" -I"$top" || exit 1
done

for entry in "${cases[@]}"; do
    IFS='|' read -r name machine rc extra flags expected <<<"$entry"
    exe="$work/$machine/${name// /_}.exe"
    # shellcheck disable=SC2086
    if ! "$machine-w64-mingw32-windres" "$work/$rc.rc" -O coff -o "$work/$machine/$rc.res" ||
        ! "$machine-w64-mingw32-gcc" -Os -s -mwindows -o "$exe" "$work/program.c" \
            ${extra:+"$work/$extra"} "$work/$machine/$rc.res" $flags; then
        echo "FAIL $name: the program could not be built"
        failures=$((failures + 1))
        continue
    fi
    output=$("$top/scripts/check_hardening.sh" "$exe")
    status=$?
    reported=$(sed -n "s|^FAIL $exe: ||p" <<<"$output")
    if [ -z "$expected" ]; then
        if [ $status = 0 ] && [ -z "$reported" ]; then
            echo "ok: $name passes"
        else
            echo "FAIL: $name should pass, but: $reported"
            failures=$((failures + 1))
        fi
        continue
    fi
    ok=yes
    [ $status != 0 ] || ok=no
    IFS=';' read -r -a lines <<<"$expected"
    [ "$(grep -c . <<<"$reported")" = "${#lines[@]}" ] || ok=no
    for line in "${lines[@]}"; do
        grep -qF "$line" <<<"$reported" || ok=no
    done
    if [ $ok = yes ]; then
        echo "ok: $name fails with: $reported"
    else
        echo "FAIL: $name should fail with exactly \"$expected\" (status $status): $reported"
        failures=$((failures + 1))
    fi
done

echo "hardening check tests: $failures failed"
[ $failures = 0 ]
