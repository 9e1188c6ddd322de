// Tools of the end-to-end driver: checks that report what was expected and what was seen,
// waiting, looking at other processes' windows, the per-user settings, files, processes,
// and a Scene that prepares one case and undoes everything it did when the case ends.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/common/file_text.h"

namespace e2e {

// ---- reporting --------------------------------------------------------------------------

// Number of failed checks so far in this run.
int failures();
// An informational line on standard output.
void note(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A failed check: counted and printed as "FAIL: ...".
void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Text in double quotes with line feeds, carriage returns, tabs and other control bytes
// written as escapes, so that a difference of one space or one line break shows.
std::string quoted(const std::string& text);

bool expectText(const std::string& what, const std::string& expected, const std::string& actual);
bool expectTextNoCase(const std::string& what, const std::string& expected,
                      const std::string& actual);
bool expectNumber(const std::string& what, long long expected, long long actual);
bool expectTrue(const std::string& what, bool condition);
bool expectBetween(const std::string& what, double low, double high, double actual);

// ---- time -------------------------------------------------------------------------------

// Milliseconds from a fixed start, with sub-millisecond resolution.
double nowMs();
void sleepMs(int ms);
// Calls done() every pollMs until it returns true (result true) or timeoutMs has passed.
bool waitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs = 20);

// ---- windows of other processes ---------------------------------------------------------

std::string className(HWND hwnd);
// The caption or text as the window manager keeps it (GetWindowTextA): never blocks.
std::string caption(HWND hwnd);
// The text as the control itself reports it (WM_GETTEXT), for controls such as combo boxes
// whose text lives in a child; falls back to caption() when the owner does not answer.
std::string controlText(HWND hwnd);
DWORD processOf(HWND hwnd);
// Top-level windows of a process (pid 0: of every process), in z order.
std::vector<HWND> topLevelWindows(DWORD pid);
// Kelvara's launcher dialog: a top-level "#32770" of the process with a child 1001.
HWND findLauncherDialog(DWORD pid);
// A message box of the process: a top-level "#32770" with a static child 0xFFFF.
HWND findMessageBox(DWORD pid);
// A top-level "#32770" owned by `owner` whose caption is `title`.
HWND findOwnedDialog(HWND owner, const std::string& title);
// A top-level window of this class, of any process, that is visible.
HWND findVisibleWindow(const char* windowClass);
int comboCount(HWND combo);
int comboSelection(HWND combo);
std::string comboRow(HWND combo, int row);
// Escape or Enter as a user types it: key down and up, posted to the control that has the
// focus in the window's thread (or to the window itself when none has).
void pressKey(HWND window, UINT virtualKey);
// WM_COMMAND with a control id and notification code, posted (a handler that opens a modal
// window must not block the driver).
void postCommand(HWND dialog, int id, int code);

// ---- settings (HKEY_CURRENT_USER\Software\Quorvane Software\<app>\Pro Tools Location) ---

extern const char kSection[];
struct RegValue {
    bool present = false;
    DWORD type = REG_NONE;
    std::string text; // REG_SZ data up to its first zero byte
    DWORD number = 0; // REG_DWORD data
    DWORD size = 0;   // bytes stored
};
std::string settingsPath(const std::string& app);
bool settingsExist(const std::string& app);
// Number of values in the section; -1 when the section key does not exist.
int settingsValueCount(const std::string& app);
RegValue readSetting(const std::string& app, const char* name);
// The type and every stored byte of a value of any size; false when it cannot be read.
bool readSettingBytes(const std::string& app, const char* name, DWORD* type,
                      std::vector<unsigned char>* data);
void writeSettingText(const std::string& app, const char* name, const std::string& value);
void writeSettingNumber(const std::string& app, const char* name, DWORD value);
void writeSettingRaw(const std::string& app, const char* name, DWORD type, const void* data,
                     DWORD size);
// Deletes Software\Quorvane Software\<app> with everything below it.
void deleteSettings(const std::string& app);
// Checks that a value is a REG_SZ with this text / a REG_DWORD with this number / absent.
bool expectSettingText(const std::string& app, const char* name, const std::string& expected);
bool expectSettingTextNoCase(const std::string& app, const char* name, const std::string& expected);
bool expectSettingNumber(const std::string& app, const char* name, DWORD expected);
bool expectSettingAbsent(const std::string& app, const char* name);

// ---- files ------------------------------------------------------------------------------

bool fileExists(const std::string& path);
// Creates a folder and every missing folder above it.
void makeFolders(const std::string& path);
bool writeFileBytes(const std::string& path, const void* data, size_t size);
// Deletes a file or a folder with everything in it; quiet when absent.
void removePath(const std::string& path);
// Folder part with its trailing backslash, and file part, of a path.
std::string folderOf(const std::string& path);
std::string fileNameOf(const std::string& path);
// Backslashes for slashes: CMake hands over paths such as Z:/work/build/Kelvara.exe.
std::string windowsPath(std::string path);

// ---- processes --------------------------------------------------------------------------

struct Process {
    HANDLE handle = nullptr;
    DWORD pid = 0;
    bool running() const;
    // Waits up to ms for the process to end.
    bool waitExit(int ms) const;
};
bool processAlive(DWORD pid);
// Ends a process by id and waits for it to be gone.
void endProcess(DWORD pid);
// Ends every process whose executable file name (letter case ignored) is in the list.
void endProcessesNamed(const std::vector<std::string>& names);

// ---- one case ---------------------------------------------------------------------------

struct Options {
    std::string kelvara; // Windows path of the built Kelvara.exe
    std::string standIn; // Windows path of the built stand-in
    int holdMs = 0;      // for cases that pause for a screenshot
};

extern const char kDefaultFolder[]; // where both editions are looked for by default
extern const char kPlacementFile[];

// Prepares one case on a clean desktop and undoes all it did when destroyed: ends the
// processes it started or that stand-ins logged, deletes the settings of every application
// name it used, the stand-ins it installed, the placement file and its own folder.
class Scene {
public:
    Scene(const Options& options, const std::string& caseName);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Options& options;
    // A folder of this case only, with a trailing backslash.
    const std::string& folder() const { return folder_; }

    // Marks an application name whose settings this case uses; they are deleted now and
    // at the end.
    void useSettings(const std::string& app);
    // Copies the stand-in to folder+name with its ini beside it (the given lines plus a
    // start_log of this case); returns the full path.
    std::string installStandIn(const std::string& folder, const std::string& name,
                               const std::string& iniLines = "");
    // Process ids that the stand-in installed under this name logged at their start.
    std::vector<DWORD> standInStarts(const std::string& name) const;
    // Starts a program (no arguments, standard handles on NUL); ended at the end of the case.
    Process start(const std::string& exePath);
    // Copies Kelvara.exe to this case's folder under another file name; returns the path.
    std::string copyKelvaraAs(const std::string& fileName);
    // Writes C:\ProToolsScrn.grb (removed again at the end).
    void writePlacementFile(const void* data, size_t size);

private:
    std::string startLogOf(const std::string& name) const;
    void sweep();

    std::string folder_;
    std::vector<std::string> apps_;
    std::vector<std::string> installed_;
    std::vector<std::string> standInNames_;
    std::vector<Process> processes_;
};

} // namespace e2e
