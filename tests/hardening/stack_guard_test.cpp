// The stack protector at run time, with the shipped programs' guard
// (platform/win32/stack_guard.cpp) and their compile options: a copy that overruns a guarded buffer
// must end the process at once with STATUS_STACK_BUFFER_OVERRUN, not return; one that stays inside
// must return normally; and the guard must be seeded anew in every process, not left at its initial
// value.
//
//   stack_guard_test.exe          runs the cases below, each in a process of its own
//   stack_guard_test.exe <case>   one case: overrun, fits, guard
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/testsupport/processes.h"

extern "C" std::uintptr_t __stack_chk_guard; // NOLINT(bugprone-reserved-identifier)

namespace {

#ifdef _WIN64
constexpr std::uintptr_t kUnsetCookie = 0x00002B992DDFA232ULL;
#else
constexpr std::uintptr_t kUnsetCookie = 0xBB40E64EUL;
#endif

// The exit code a guard gives: its bits folded into 31.
DWORD Fold(std::uintptr_t guard) {
    std::uint64_t wide = guard;
    return static_cast<DWORD>((wide ^ (wide >> 31) ^ (wide >> 62)) & 0x7fffffff);
}

volatile std::size_t g_length = 8;

__attribute__((noinline)) int Copy(const char* text) {
    char buffer[16];
    std::memcpy(buffer, text, g_length);
    return buffer[0] + buffer[g_length / 2];
}

int RunCase(const std::string& name) {
    char text[256];
    std::memset(text, 'A', sizeof text);
    if (name == "overrun") {
        g_length = sizeof text;
        Copy(text);
        return 3; // the protector did not stop it
    }
    if (name == "fits")
        return Copy(text) == 2 * 'A' ? 0 : 4;
    if (name == "guard")
        return static_cast<int>(Fold(__stack_chk_guard));
    return 2;
}

DWORD RunChild(const char* self, const char* name) {
    testsupport::Process child = testsupport::StartProcess(self, name);
    DWORD code = child.WaitExit(30000) ? child.ExitCode() : STILL_ACTIVE;
    child.End();
    child.Close();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return RunCase(argv[1]);
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    int failures = 0;
    auto check = [&failures](bool ok, const char* what, DWORD code) {
        std::printf("%s: %s (exit code 0x%08lx)\n", ok ? "ok" : "FAIL", what, code);
        failures += ok ? 0 : 1;
    };
    DWORD overrun = RunChild(self, "overrun");
    bool stopped = overrun == static_cast<DWORD>(STATUS_STACK_BUFFER_OVERRUN);
#ifndef _WIN64
    // The 32-bit Wine of these tests runs under qemu's user-mode emulation, which turns the
    // __fastfail instruction (int 0x29) into an illegal instruction; Windows and the 64-bit Wine
    // end the process with STATUS_STACK_BUFFER_OVERRUN. Either way it ends there, before the
    // overrun function returns.
    stopped = stopped || overrun == static_cast<DWORD>(STATUS_ILLEGAL_INSTRUCTION);
#endif
    check(stopped, "an overrun ends the process at once (STATUS_STACK_BUFFER_OVERRUN)", overrun);
    DWORD fits = RunChild(self, "fits");
    check(fits == 0, "a copy that fits returns normally", fits);
    DWORD first = RunChild(self, "guard");
    DWORD second = RunChild(self, "guard");
    check(first != Fold(kUnsetCookie) && second != Fold(kUnsetCookie) && first != second,
          "each process seeds its own guard", second);
    return failures == 0 ? 0 : 1;
}
