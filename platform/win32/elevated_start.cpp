// Starting a program as administrator on Win32: ShellExecuteEx with the "runas" verb, which shows
// the consent prompt, then a wait on the process it returns. The wait goes on dispatching the
// calling thread's messages, so that its windows keep painting while the step runs.
#include "platform/win32/win32_api.h"

#include <shellapi.h>

#include "platform/elevated_start.h"
#include "platform/win32/scoped.h"

namespace platform {
namespace {

// Without SEE_MASK_FLAG_NO_UI the shell would show its own error box on a failure; the caller
// reports it instead. SEE_MASK_NOASYNC because the caller may end soon after.
bool Start(HWND owner, const char* verb, const char* program, const char* parameters,
           HANDLE* process) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.hwnd = owner;
    info.lpVerb = verb;
    info.lpFile = program;
    info.lpParameters = parameters;
    info.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExA(&info))
        return false;
    *process = info.hProcess;
    return true;
}

// Waits for the process to end while handing on the thread's messages: the owner's dialog stays
// painted and answers the system. Keys go through the dialog's own handling, so Escape and Enter
// reach only what its caller left enabled. A quit request is kept for the caller's loop.
bool WaitDispatching(HWND owner, HANDLE process) {
    bool quit = false;
    int quitCode = 0;
    bool ended = false;
    for (;;) {
        DWORD woke = ::MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) {
            ended = true;
            break;
        }
        if (woke != WAIT_OBJECT_0 + 1)
            break;
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                quitCode = static_cast<int>(msg.wParam);
                continue;
            }
            if (owner && ::IsDialogMessageA(owner, &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    if (quit)
        ::PostQuitMessage(quitCode);
    return ended;
}

} // namespace

ElevatedRun RunElevatedAndWait(HWND owner, const char* program, const char* parameters) {
    ElevatedRun run;
    HANDLE started = nullptr;
    if (!Start(owner, "runas", program, parameters, &started)) {
        run.error = ::GetLastError();
        run.start =
            run.error == ERROR_CANCELLED ? ElevatedStart::kCancelled : ElevatedStart::kFailed;
        return run;
    }
    win32::ScopedHandle process(started);
    if (!process.IsOpen()) {
        // Only a start handed to another program (by DDE) comes back without a process; an
        // .exe never does, but then there is nothing to wait for and no result to report.
        run.error = ERROR_INVALID_HANDLE;
        return run;
    }
    DWORD exitCode = 0;
    bool waited =
        WaitDispatching(owner, process.Get()) && ::GetExitCodeProcess(process.Get(), &exitCode);
    if (!waited)
        run.error = ::GetLastError();
    if (waited) {
        run.start = ElevatedStart::kRan;
        run.exitCode = exitCode;
    }
    return run;
}

} // namespace platform
