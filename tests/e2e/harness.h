// Tools of the end-to-end driver: checks that report what was expected and what was seen,
// waiting, and a Scene that prepares one case and undoes everything it did when the case ends.
// Looking at other processes' windows, typing keys, the settings, files and processes come
// from the shared test-support library (tools/testsupport); the few that a case must not
// ignore failing are wrapped here so that a failure is reported.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tools/testsupport/app_name.h"
#include "tools/testsupport/files.h"
#include "tools/testsupport/keyboard.h"
#include "tools/testsupport/placement.h"
#include "tools/testsupport/processes.h"
#include "tools/testsupport/settings.h"
#include "tools/testsupport/start_log.h"
#include "tools/testsupport/window_search.h"
#include "tools/testsupport/window_text.h"

namespace e2e {

using testsupport::Caption;
using testsupport::ClassName;
using testsupport::ComboCount;
using testsupport::ComboRow;
using testsupport::ComboSelection;
using testsupport::ControlText;
using testsupport::FileExists;
using testsupport::FileNameOf;
using testsupport::FindLauncherDialog;
using testsupport::FindMessageBox;
using testsupport::FindOwnedDialog;
using testsupport::FindVisibleWindow;
using testsupport::FolderOf;
using testsupport::ItemText;
using testsupport::kAppName;
using testsupport::kPlacementFile;
using testsupport::MakeFolders;
using testsupport::PostCommand;
using testsupport::Process;
using testsupport::ProcessAlive;
using testsupport::ProcessOf;
using testsupport::ReadFileText;
using testsupport::ReadPlacement;
using testsupport::ReadSetting;
using testsupport::ReadSettingBytes;
using testsupport::RegValue;
using testsupport::RemovePath;
using testsupport::SameRect;
using testsupport::SettingsExist;
using testsupport::SettingsPath;
using testsupport::SettingsValueCount;
using testsupport::ShowRect;
using testsupport::TopLevelWindows;
using testsupport::VisibleWindowsOfClass;
using testsupport::WindowRect;
using testsupport::WindowsPath;

// ---- reporting --------------------------------------------------------------------------

// Number of failed checks so far in this run.
int Failures();
// An informational line on standard output.
void Note(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A failed check: counted and printed as "FAIL: ...".
void Fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Text in double quotes with line feeds, carriage returns, tabs and other control bytes
// written as escapes, so that a difference of one space or one line break shows.
std::string Quoted(const std::string& text);

bool ExpectText(const std::string& what, const std::string& expected, const std::string& actual);
bool ExpectTextNoCase(const std::string& what, const std::string& expected,
                      const std::string& actual);
bool ExpectNumber(const std::string& what, long long expected, long long actual);
bool ExpectTrue(const std::string& what, bool condition);
bool ExpectBetween(const std::string& what, double low, double high, double actual);

// ---- time -------------------------------------------------------------------------------

// Milliseconds from a fixed start, with sub-millisecond resolution.
double NowMs();
// A moment another process stamped itself (GetSystemTimePreciseAsFileTime, 100 ns units), on
// the NowMs() scale: what a program wrote about its own timing, free of the driver's lateness.
double SystemTimeToNowMs(unsigned long long fileTime);
void SleepMs(int ms);
// Calls done() every pollMs until it returns true (result true) or timeoutMs has passed.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs = 20);

// ---- windows ----------------------------------------------------------------------------

// "class "caption" [saying "text"] of process <pid>" for one window; "no window" for none.
std::string DescribeWindow(HWND hwnd);
// The text of a window that another process is still filling in: a box or dialog is found as
// soon as it is shown, and its text may arrive a moment later on a busy machine. The text once
// it is there, or "" when none came within timeoutMs.
std::string SettledText(HWND hwnd, int timeoutMs = 2000);

// ---- keys -------------------------------------------------------------------------------

// Types a key into `window` as a user does (foreground, then the input queue); a failure to
// bring the window to the foreground is a failed check.
void PressKey(HWND window, WORD virtualKey);

// ---- settings (reported when they cannot be written) ------------------------------------

void WriteSettingText(const std::string& app, const char* name, const std::string& value);
void WriteSettingNumber(const std::string& app, const char* name, DWORD value);
void WriteSettingRaw(const std::string& app, const char* name, DWORD type, const void* data,
                     DWORD size);
// Checks that a value is a REG_SZ with this text / a REG_DWORD with this number / absent.
bool ExpectSettingText(const std::string& app, const char* name, const std::string& expected);
bool ExpectSettingTextNoCase(const std::string& app, const char* name, const std::string& expected);
bool ExpectSettingNumber(const std::string& app, const char* name, DWORD expected);
bool ExpectSettingAbsent(const std::string& app, const char* name);

// ---- files ------------------------------------------------------------------------------

// Writes a file; a failure is a failed check.
bool WriteFileBytes(const std::string& path, const void* data, size_t size);
// Stores as the program Kelvara starts a ProTools.exe in folder that is no program: the shell
// refuses to start it (result 11).
void StoreProgramThatIsNone(const std::string& folder);

// ---- one case ---------------------------------------------------------------------------

struct Options {
    std::string kelvara; // Windows path of the built Kelvara.exe
    std::string standIn; // Windows path of the built stand-in
    int holdMs = 0;      // for cases that pause for a screenshot
};

extern const char kDefaultFolder[]; // where both editions are looked for by default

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
    const std::string& Folder() const { return m_folder; }

    // Marks an application name whose settings this case uses; they are deleted now and
    // at the end.
    void UseSettings(const std::string& app);
    // Copies the stand-in to folder+name with its ini beside it (the given lines plus a
    // start_log and window_log of this case); returns the full path.
    std::string InstallStandIn(const std::string& folder, const std::string& name,
                               const std::string& iniLines = "");
    // Process ids that the stand-in installed under this name logged at their start.
    std::vector<DWORD> StandInStarts(const std::string& name) const;
    // When those stand-ins had shown their main windows, by their own clock, on the NowMs()
    // scale (one entry per process that got that far).
    std::vector<double> StandInWindowsShown(const std::string& name) const;
    // The first start that any stand-in of this case logged, by its own clock, on the NowMs()
    // scale; -1 when none has started.
    double FirstStandInStart() const;
    // Starts a program (standard handles on NUL); ended at the end of the case.
    Process Start(const std::string& exePath, const std::string& arguments = "");
    // Copies Kelvara.exe to this case's folder under another file name; returns the path.
    std::string CopyKelvaraAs(const std::string& fileName);
    // Writes C:\ProToolsScrn.grb (removed again at the end).
    void WritePlacementFile(const void* data, size_t size);

private:
    std::string StartLogOf(const std::string& name) const;
    std::string WindowLogOf(const std::string& name) const;
    void Sweep();

    std::string m_folder;
    std::vector<std::string> m_apps;
    std::vector<std::string> m_installed;
    std::vector<std::string> m_standInNames;
    std::vector<Process> m_processes;
};

} // namespace e2e
