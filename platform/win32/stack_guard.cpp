// The stack protector's guard and its failure ends, for the shipped programs.
//
// GCC's -fstack-protector-strong puts __stack_chk_guard's value beside the return address of every
// function with a local array or a local whose address is taken, and calls __stack_chk_fail when
// it finds it changed on return; _FORTIFY_SOURCE's checks call __chk_fail when a copy would
// overrun its buffer. The support library that would bring these (libssp) seeds the guard through
// CryptAcquireContext, which loads a cryptographic provider DLL and its registry settings before
// the program's first line: too slow for a launcher that starts Pro Tools. They are defined here
// instead, so that libssp's guard is never linked; its checked copies (__memcpy_chk, ...) still
// are, and fail through __chk_fail below.
//
// The guard starts as the Windows compilers' value of a security cookie not yet set (which
// scripts/check_hardening.sh finds in the file, to count the code that reads it) and is mixed at
// start-up from what differs between processes, without loading anything; a process ends at
// once, without running any handler, when a check fails. This file
// is compiled without the protector and outside link-time optimisation (CMakeLists.txt): the
// guard is referenced only by the code that the optimiser generates at the end.
#include "platform/win32/win32_api.h"

#include <cstdint>

namespace {

// The security cookie's value before it is set, as Windows' loader and compilers know it.
#ifdef _WIN64
constexpr std::uintptr_t kUnsetCookie = 0x00002B992DDFA232ULL;
#else
constexpr std::uintptr_t kUnsetCookie = 0xBB40E64EUL;
#endif

// __fastfail's codes (winnt.h's FAST_FAIL_*).
constexpr unsigned kFastFailStackCookie = 2;
constexpr unsigned kFastFailRangeCheck = 8;

[[noreturn]] void FailFast(unsigned code) {
    // __fastfail: from Windows 8 on the process ends at once with STATUS_STACK_BUFFER_OVERRUN,
    // reported to Windows Error Reporting, no handler of the program run; before, an exception
    // that ends it.
    __asm__ volatile("int $0x29" : : "c"(code) : "memory");
    ::TerminateProcess(::GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
    __builtin_unreachable();
}

} // namespace

extern "C" {

// Not const: SeedStackGuard below writes it before any protected function runs.
std::uintptr_t __stack_chk_guard = kUnsetCookie; // NOLINT(bugprone-reserved-identifier)

[[noreturn]] void __stack_chk_fail() { // NOLINT(bugprone-reserved-identifier)
    FailFast(kFastFailStackCookie);
}

[[noreturn]] void __chk_fail() { // NOLINT(bugprone-reserved-identifier)
    FailFast(kFastFailRangeCheck);
}

} // extern "C"

namespace {

// The first constructor to run, before any function the protector guards. The sources, as the
// Windows compilers' own start-up mixes them: the time, the process and thread, the performance
// counter, the processor's time stamp, and where ASLR put the stack and the image.
__attribute__((constructor(101), no_stack_protector)) void SeedStackGuard() {
    FILETIME now = {};
    ::GetSystemTimeAsFileTime(&now);
    LARGE_INTEGER counter = {};
    ::QueryPerformanceCounter(&counter);
    std::uint64_t mixed =
        (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) ^ now.dwLowDateTime;
    mixed ^= static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32;
    mixed ^= ::GetCurrentThreadId();
    mixed ^= static_cast<std::uint64_t>(counter.QuadPart) << 32 ^
             static_cast<std::uint64_t>(counter.QuadPart);
    mixed ^= __builtin_ia32_rdtsc();
    int onStack = 0;
    mixed ^= reinterpret_cast<std::uintptr_t>(&onStack);
    mixed ^= reinterpret_cast<std::uintptr_t>(&SeedStackGuard) << 16;
    std::uintptr_t guard = static_cast<std::uintptr_t>(mixed ^ (mixed >> 32));
#ifdef _WIN64
    guard &= 0x0000FFFFFFFFFFFFULL; // as Windows keeps a 64-bit cookie: the top 16 bits clear
#endif
    if (guard == 0 || guard == kUnsetCookie)
        guard = kUnsetCookie + 1;
    __stack_chk_guard = guard;
}

} // namespace
