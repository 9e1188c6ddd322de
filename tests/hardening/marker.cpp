// A stand-in for a DLL that someone planted beside a program: when any process loads it, it adds
// one line, its own path and the program's, to the file that PLANTED_DLL_LOG names. It exports
// nothing, so a program that imports from it statically fails at its first call into it.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    char log[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("PLANTED_DLL_LOG", log, sizeof log);
    if (length == 0 || length >= sizeof log)
        return TRUE;
    char dll[MAX_PATH] = {};
    char program[MAX_PATH] = {};
    GetModuleFileNameA(self, dll, sizeof dll);
    GetModuleFileNameA(nullptr, program, sizeof program);
    char line[3 * MAX_PATH];
    int size = wsprintfA(line, "%s loaded into %s\r\n", dll, program);
    HANDLE file = CreateFileA(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, line, static_cast<DWORD>(size), &written, nullptr);
        CloseHandle(file);
    }
    return TRUE;
}
