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
#   - safe exception handlers on 32-bit programs: this linker writes no SafeSEH table, so the
#     image must say it uses no handler at all (NO_SEH; link with --no-seh);
#   - the stack protector: the guard of platform/win32/stack_guard.cpp, which starts as the
#     Windows compilers' unset security cookie (0x2B992DDFA232 on x64, 0xBB40E64E on x86) in a
#     writable section, and code that reads it (a protected function reads it on entry and again
#     before it returns; on x64 through the pointer to it that the compiler keeps in .rdata, which
#     it may load once for both), the start-up's one store into it aside. A stripped program has no symbols to name it, so it is found by that value
#     and its readers counted in the disassembly; libssp's own guard (zero in .bss, seeded through
#     CryptAcquireContext) cannot be told from other data that way, and fails the check;
#   - a manifest that asks for asInvoker and names Windows 7, 8, 8.1 and 10/11 as supported;
#   - DLLs from the system folder only: every static import a KnownDLL of every supported Windows
#     (the loader takes those from the system folder and nowhere else) or an API set; the common
#     controls (COMCTL32) only when the manifest asks for version 6, which Windows then takes from
#     its side-by-side store; and the program asks for SetDefaultDllDirectories (which it looks up
#     by name, so that it still starts on a Windows 7 without that function): what it loads after
#     that call comes from the system folder, whatever name it gives. (A load configuration's DependentLoadFlags would make other static
#     imports safe on Windows 10 1607 and later, but this linker, binutils 2.40, writes no load
#     configuration.) A MinGW runtime DLL fails here too: it would not be on the machine;
#   - a version block with the product name, product version and company.
# It reads the headers itself (od, perl) and the code and resources through objdump and windres,
# so it needs nothing from Windows.
#   scripts/check_hardening.sh <program.exe>...
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: $0 <program.exe>..." >&2; exit 2; }

objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres

# The KnownDLLs of every supported Windows, 7 to 11 (HKLM\SYSTEM\CurrentControlSet\Control\
# Session Manager\KnownDLLs), and ntdll, which every process has loaded first: lower case.
declare -A known_dll=()
for dll in advapi32 clbcatq comdlg32 difxapi gdi32 imagehlp imm32 kernel32 msctf msvcrt normaliz \
    nsi ntdll ole32 oleaut32 psapi rpcrt4 sechost setupapi shell32 shlwapi user32 wldap32 ws2_32; do
    known_dll[$dll.dll]=1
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

# The number of instructions that read the stack guard (see above).
stack_guard_reads() {
    local exe=$1 addresses
    addresses=$(perl -e '
        open my $in, "<:raw", $ARGV[0] or exit; local $/; my $d = <$in>;
        my $pe = unpack "V", substr $d, 60, 4;
        my ($sections, $optional_size) = unpack "v x12 v", substr $d, $pe + 6, 16;
        my $optional = $pe + 24;
        my $wide = unpack("v", substr $d, $optional, 2) == 0x20b;
        my $base = $wide ? unpack("Q<", substr $d, $optional + 24, 8)
                         : unpack("V", substr $d, $optional + 28, 4);
        my ($word, $size, $cookie) = $wide ? ("Q<", 8, 0x00002B992DDFA232) : ("V", 4, 0xBB40E64E);
        my (@all, $guard);
        for my $i (0 .. $sections - 1) {
            my ($va, $raw_size, $raw) = unpack "x12 V V V", substr $d, $optional + $optional_size + 40 * $i, 24;
            my $flags = unpack "V", substr $d, $optional + $optional_size + 40 * $i + 36, 4;
            push @all, [$va, $raw_size, $raw];
            next unless ($flags & 0x80000000) && !($flags & 0x20000000);
            for (my $at = 0; !defined $guard && $at + $size <= $raw_size; $at += $size) {
                $guard = $base + $va + $at
                    if unpack($word, substr $d, $raw + $at, $size) == $cookie;
            }
        }
        exit unless defined $guard;
        my @found = ($guard);
        if ($wide) { # the pointers to it that x64 code loads it through
            for my $s (@all) {
                my ($va, $raw_size, $raw) = @$s;
                for (my $at = 0; $at + 8 <= $raw_size; $at += 8) {
                    push @found, $base + $va + $at
                        if unpack("Q<", substr $d, $raw + $at, 8) == $guard;
                }
            }
        }
        printf "%x\n", $_ for @found;' "$exe")
    if [ -z "$addresses" ]; then
        echo 0
        return
    fi
    # An instruction that names one of them, other than a store into it (AT&T syntax: the
    # destination last; on x64 the address is the comment after a %rip-relative operand).
    "$objdump" -d "$exe" | perl -ne '
        BEGIN { %at = map { $_ => 1 } split " ", shift @ARGV; }
        next unless /^\s*[0-9a-f]+:\t[^\t]*\t(\S+)\s+(.*)$/; my $operands = $2;
        if ($operands =~ /#\s*(?:0x)?([0-9a-f]+)/ && $at{$1}) { $n++ unless $operands =~ /,[^,]*\(%rip\)\s*#/; next; }
        while ($operands =~ /0x([0-9a-f]+)/g) { if ($at{$1}) { $n++ unless $operands =~ /,0x$1\s*$/; last; } }
        END { print $n + 0, "\n"; }' "$(tr '\n' ' ' <<<"$addresses")"
}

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
    if [ $sixty_four = no ] && ! ((dll_characteristics & 0x400)); then
        problem "safe exception handlers missing (no SafeSEH table and NO_SEH off; link with --no-seh)"
    fi

    local guard_reads
    guard_reads=$(stack_guard_reads "$exe")
    ((guard_reads >= 1)) ||
        problem "stack protector missing ($guard_reads reads of the stack guard; build with -fstack-protector-strong and platform/win32/stack_guard.cpp)"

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

    local dll imports common_controls6=no
    grep -q 'name="Microsoft.Windows.Common-Controls"[^>]*version="6\.' <<<"$manifest" &&
        common_controls6=yes
    imports=$("$objdump" -p "$exe")
    while read -r dll; do
        if [[ ${dll,,} == comctl32.dll ]]; then
            [ $common_controls6 = yes ] ||
                problem "imports $dll without the manifest's dependency on the common controls 6, so Windows looks for it in the program's folder first"
        elif [[ -z ${known_dll[${dll,,}]:-} && ${dll,,} != api-ms-win-* ]]; then
            problem "imports $dll, which is not a KnownDLL: Windows looks for it in the program's folder first (load it at run time from the system folder)"
        fi
    done < <(sed -n 's/^\tDLL Name: //p' <<<"$imports")
    grep -qa SetDefaultDllDirectories "$exe" ||
        problem "never asks for SetDefaultDllDirectories, so DLLs loaded later are looked for in the program's folder"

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
