#!/usr/bin/env bash
# Holds each Windows executable to the hardening rules that binary analysers check before an IT
# department approves a program, and prints one line for each rule a file breaks:
#   - ASLR: DYNAMIC_BASE set, relocations kept (a base relocation table, and the "relocations
#     stripped" flag off), or Windows could not move the image after all;
#   - high-entropy ASLR (HIGH_ENTROPY_VA) on 64-bit programs;
#   - DEP: NX_COMPAT set;
#   - terminal-server awareness (TERMINAL_SERVER_AWARE): without it a Remote Desktop host
#     applies its compatibility shims (MinGW's linker leaves it off unless asked);
#   - no section both writable and executable;
#   - a manifest that asks for asInvoker and names Windows 7, 8, 8.1 and 10/11 as supported;
#   - imports from Windows' own DLLs only (a MinGW runtime DLL would not be on the machine);
#   - a version block with the product name, product version and company.
# It reads the headers itself (od) and the resources through windres, so it needs nothing from
# Windows.
#   scripts/check_hardening.sh <program.exe>...
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: $0 <program.exe>..." >&2; exit 2; }

objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres

# The DLLs every supported Windows has in its system folder, lower case.
declare -A system_dll=()
for dll in advapi32 comctl32 comdlg32 crypt32 dwmapi gdi32 kernel32 msvcrt ntdll ole32 oleaut32 \
    shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32; do
    system_dll[$dll.dll]=1
done
# supportedOS ids from Windows 7 on; Vista's may be there too.
declare -A supported_os=(
    ["Windows 7"]=35138b9a-5d96-4fbd-8e2d-a2440225f93a
    ["Windows 8"]=4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38
    ["Windows 8.1"]=1f676c76-80e1-4239-95bb-83d0f6d0da78
    ["Windows 10 and 11"]=8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a)

# Little-endian unsigned numbers at a file offset.
u16() { od -An -tu2 -j"$2" -N2 "$1" | tr -d ' '; }
u32() { od -An -tu4 -j"$2" -N4 "$1" | tr -d ' '; }

problems=0
check_file() {
    local exe=$1 name=${1##*/} broken=0
    problem() { echo "FAIL $exe: $*"; broken=1; }
    if [ ! -f "$exe" ] || [ "$(od -An -c -N2 "$exe" | tr -d ' ')" != MZ ]; then
        echo "FAIL $exe: not a Windows executable"
        problems=$((problems + 1))
        return
    fi
    local pe optional magic dll_characteristics characteristics
    pe=$(u32 "$exe" 60)
    if [ "$(od -An -c -j"$pe" -N2 "$exe" | tr -d ' ')" != PE ]; then
        echo "FAIL $exe: not a PE file"
        problems=$((problems + 1))
        return
    fi
    characteristics=$(u16 "$exe" $((pe + 22)))
    optional=$((pe + 24))
    magic=$(u16 "$exe" "$optional")
    dll_characteristics=$(u16 "$exe" $((optional + 70)))
    local sixty_four=no data_directories
    if [ "$magic" = 523 ]; then # 0x20b, PE32+
        sixty_four=yes
        data_directories=$((optional + 112))
    else
        data_directories=$((optional + 96))
    fi

    ((dll_characteristics & 0x40)) || problem "ASLR missing (DYNAMIC_BASE off; link with --dynamicbase)"
    if ((characteristics & 0x1)) || [ "$(u32 "$exe" $((data_directories + 5 * 8 + 4)))" = 0 ]; then
        problem "no base relocations, so ASLR cannot move the image (keep the .reloc section)"
    fi
    if [ $sixty_four = yes ] && ! ((dll_characteristics & 0x20)); then
        problem "high-entropy ASLR missing (HIGH_ENTROPY_VA off; link with --high-entropy-va)"
    fi
    ((dll_characteristics & 0x100)) || problem "DEP missing (NX_COMPAT off; link with --nxcompat)"
    ((dll_characteristics & 0x8000)) ||
        problem "terminal-server awareness missing (TERMINAL_SERVER_AWARE off; link with --tsaware)"

    # The section table: 40 bytes a section, the flags at offset 36.
    local sections table section flags section_name
    sections=$(u16 "$exe" $((pe + 6)))
    table=$((optional + $(u16 "$exe" $((pe + 20)))))
    for ((section = 0; section < sections; section++)); do
        flags=$(u32 "$exe" $((table + section * 40 + 36)))
        if ((flags & 0x80000000)) && ((flags & 0x20000000)); then
            section_name=$(dd if="$exe" bs=1 skip=$((table + section * 40)) count=8 2>/dev/null | tr -d '\0')
            problem "section $section_name is both writable and executable"
        fi
    done

    local manifest os
    manifest=$(perl -0777 -ne 'print "$1\n" while /(<assembly\b.*?<\/assembly>)/sg' "$exe")
    if [ -z "$manifest" ]; then
        problem "no manifest"
    else
        local levels
        levels=$(grep -o 'requestedExecutionLevel[^>]*level="[^"]*"' <<<"$manifest" |
            sed 's/.*level="\([^"]*\)"/\1/' | sort -u | tr '\n' ' ')
        [ "$levels" = "asInvoker " ] ||
            problem "the manifest asks for execution level \"${levels% }\", not asInvoker alone"
        for os in "Windows 7" "Windows 8" "Windows 8.1" "Windows 10 and 11"; do
            grep -qi "supportedOS Id=\"{${supported_os[$os]}}\"" <<<"$manifest" ||
                problem "the manifest does not name $os as supported (supportedOS)"
        done
    fi

    local dll
    while read -r dll; do
        [[ -n ${system_dll[${dll,,}]:-} || ${dll,,} == api-ms-win-* ]] ||
            problem "imports $dll, which is not a Windows system DLL"
    done < <("$objdump" -p "$exe" | sed -n 's/^\tDLL Name: //p')

    local resources value
    resources=$("$windres" -i "$exe" -O rc 2>/dev/null)
    for value in ProductName ProductVersion CompanyName; do
        grep -qE "^ *VALUE \"$value\", \"[^\"]+\"" <<<"$resources" ||
            problem "the version block has no $value"
    done

    [ $broken = 1 ] && problems=$((problems + 1))
    [ $broken = 1 ] || echo "ok $exe: hardened ($name)"
}

for exe in "$@"; do
    check_file "$exe"
done
if [ $problems -gt 0 ]; then
    echo "check_hardening: $problems of $# executables break the rules above"
    exit 1
fi
