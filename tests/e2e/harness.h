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

using testsupport::caption;
using testsupport::className;
using testsupport::comboCount;
using testsupport::comboRow;
using testsupport::comboSelection;
using testsupport::controlText;
using testsupport::fileExists;
using testsupport::fileNameOf;
using testsupport::findLauncherDialog;
using testsupport::findMessageBox;
using testsupport::findOwnedDialog;
using testsupport::findVisibleWindow;
using testsupport::folderOf;
using testsupport::itemText;
using testsupport::kAppName;
using testsupport::kPlacementFile;
using testsupport::makeFolders;
using testsupport::postCommand;
using testsupport::Process;
using testsupport::processAlive;
using testsupport::processOf;
using testsupport::readFileText;
using testsupport::readPlacement;
using testsupport::readSetting;
using testsupport::readSettingBytes;
using testsupport::RegValue;
using testsupport::removePath;
using testsupport::sameRect;
using testsupport::settingsExist;
using testsupport::settingsPath;
using testsupport::settingsValueCount;
using testsupport::showRect;
using testsupport::topLevelWindows;
using testsupport::visibleWindowsOfClass;
using testsupport::windowRect;
using testsupport::windowsPath;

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

// ---- keys -------------------------------------------------------------------------------

// Types a key into `window` as a user does (foreground, then the input queue); a failure to
// bring the window to the foreground is a failed check.
void pressKey(HWND window, WORD virtualKey);

// ---- settings (reported when they cannot be written) ------------------------------------

void writeSettingText(const std::string& app, const char* name, const std::string& value);
void writeSettingNumber(const std::string& app, const char* name, DWORD value);
void writeSettingRaw(const std::string& app, const char* name, DWORD type, const void* data,
                     DWORD size);
// Checks that a value is a REG_SZ with this text / a REG_DWORD with this number / absent.
bool expectSettingText(const std::string& app, const char* name, const std::string& expected);
bool expectSettingTextNoCase(const std::string& app, const char* name, const std::string& expected);
bool expectSettingNumber(const std::string& app, const char* name, DWORD expected);
bool expectSettingAbsent(const std::string& app, const char* name);

// ---- files ------------------------------------------------------------------------------

// Writes a file; a failure is a failed check.
bool writeFileBytes(const std::string& path, const void* data, size_t size);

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
    // Starts a program (standard handles on NUL); ended at the end of the case.
    Process start(const std::string& exePath, const std::string& arguments = "");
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
