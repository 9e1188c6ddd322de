// A program started from a folder that holds planted DLLs named after Windows DLLs that are not
// KnownDLLs, as anyone who can write to an unpacked portable zip could put there, with Wine told
// to prefer such native DLLs as Windows does (WINEDLLOVERRIDES, which CMakeLists.txt sets): none
// of them may be loaded into the program. The folder is also the program's current folder, as
// when it is started from Explorer.
//
//   planted_dlls.exe <marker.dll> <dll,dll...> <window|exit> <clean|loaded> <program.exe>
//   [arguments...]
//
// window: the program shows a window; each of its windows' controls is asked for its accessible
// object (which loads oleacc in the settings picture) and the program is then ended. exit: the
// program must end by itself with 0. clean: no planted DLL may be loaded; loaded: the control
// program, which must load every one of them.
//
// version.dll is planted for the control only: Wine's own user32.dll imports it (and zlib1.dll),
// so under Wine a version.dll beside any program that uses user32 is loaded before the program's
// first line. Windows' user32 is a KnownDLL and imports neither; that the programs do not import
// version.dll themselves is scripts/check_hardening.sh's to see.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/testsupport/files.h"
#include "tools/testsupport/processes.h"

namespace {

// The placement step writes here; the file is put back as it was.
const char kPlacementFile[] = "C:\\ProToolsScrn.grb";

struct WindowsOf {
    DWORD pid;
    int windows = 0;
};

BOOL CALLBACK AskControl(HWND control, LPARAM) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(control, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT),
                        SMTO_ABORTIFHUNG, 2000, &answer);
    return TRUE;
}

BOOL CALLBACK AskWindow(HWND window, LPARAM param) {
    auto* of = reinterpret_cast<WindowsOf*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != of->pid || !IsWindowVisible(window))
        return TRUE;
    ++of->windows;
    AskControl(window, 0);
    EnumChildWindows(window, AskControl, 0);
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: planted_dlls.exe <marker.dll> <dll,dll...> <window|exit> "
                             "<clean|loaded> <program.exe> [arguments...]\n");
        return 2;
    }
    std::string marker = testsupport::WindowsPath(argv[1]), mode = argv[3], expect = argv[4];
    std::vector<std::string> planted;
    for (std::string names = argv[2]; !names.empty();) {
        size_t comma = names.find(',');
        planted.push_back(names.substr(0, comma));
        names = comma == std::string::npos ? "" : names.substr(comma + 1);
    }
    std::string program = testsupport::WindowsPath(argv[5]);
    std::string arguments;
    for (int i = 6; i < argc; ++i)
        arguments += (i > 6 ? " " : "") + std::string(argv[i]);

    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::string folder = std::string(temp) + "planted-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string copy = folder + "\\" + testsupport::FileNameOf(program);
    bool ready = CopyFileA(program.c_str(), copy.c_str(), FALSE) != 0;
    for (const std::string& dll : planted)
        ready = ready && CopyFileA(marker.c_str(), (folder + "\\" + dll).c_str(), FALSE) != 0;
    if (!ready) {
        std::printf("FAIL: could not set up %s (error %lu)\n", folder.c_str(), GetLastError());
        return 1;
    }
    std::string log = folder + "\\loaded.txt";
    SetEnvironmentVariableA("PLANTED_DLL_LOG", log.c_str());

    std::string placementBefore = testsupport::ReadFileText(kPlacementFile);
    bool placementExisted = testsupport::FileExists(kPlacementFile);

    bool ran = false;
    testsupport::Process process = testsupport::StartProcess(copy, arguments);
    if (!process.Started()) {
        std::printf("FAIL: %s did not start (error %lu)\n", copy.c_str(), process.error);
    } else if (mode == "window") {
        WaitForInputIdle(process.handle, 15000);
        WindowsOf of{process.pid};
        for (int tries = 0; tries < 100 && of.windows == 0 && process.Running(); ++tries) {
            Sleep(100);
            EnumWindows(AskWindow, reinterpret_cast<LPARAM>(&of));
        }
        Sleep(500); // what the questions loaded has run its DllMain
        // A window seen, or (Kelvara handing over to the Pro Tools it started) an end of its own.
        ran = of.windows > 0 || (!process.Running() && process.ExitCode() == 0);
        std::printf("%s showed %d window(s)\n", testsupport::FileNameOf(program).c_str(),
                    of.windows);
        // What it started (Kelvara starts the Pro Tools it finds) would outlive the test.
        testsupport::EndChildrenOf(process.pid);
        process.End();
    } else {
        ran = process.WaitExit(30000) && process.ExitCode() == 0;
        // What it started (Kelvara starts the Pro Tools it finds) would outlive the test.
        testsupport::EndChildrenOf(process.pid);
        std::printf("%s ended with %lu\n", testsupport::FileNameOf(program).c_str(),
                    process.ExitCode());
        process.End();
    }
    process.Close();

    if (placementExisted) {
        testsupport::WriteFileBytes(kPlacementFile, placementBefore.data(), placementBefore.size());
    } else {
        DeleteFileA(kPlacementFile);
    }

    std::string loaded = testsupport::ReadFileText(log);
    testsupport::RemovePath(folder);
    std::string loadedLower = loaded;
    for (char& c : loadedLower)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));

    if (!loaded.empty())
        std::printf("planted DLLs loaded:\n%s", loaded.c_str());
    bool ok;
    if (expect == "loaded") {
        ok = true;
        for (const std::string& dll : planted)
            ok = ok && loadedLower.find("\\" + dll + " loaded") != std::string::npos;
        std::printf("%s: the control program %s the planted DLLs\n", ok ? "ok" : "FAIL",
                    ok ? "loaded" : "did not load");
    } else {
        ok = ran && loaded.empty();
        if (!ran)
            std::printf("FAIL: %s did not run as it should\n",
                        testsupport::FileNameOf(program).c_str());
        else
            std::printf("%s: %s\n", ok ? "ok" : "FAIL",
                        ok ? "no planted DLL was loaded" : "a planted DLL was loaded");
    }
    // The result is out: the driver ends at once, without the DLLs' detach. Under load the
    // emulated 32-bit Wine once hung in this driver's ordinary exit, after its last line, until
    // the case's time ran out.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), ok ? 0 : 1);
    return ok ? 0 : 1;
}
