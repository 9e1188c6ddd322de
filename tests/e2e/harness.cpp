// Tools of the end-to-end driver; see harness.h.
#include "harness.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace e2e {

const char kDefaultFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";

namespace {

// Only Fail adds to this and nothing resets it, so a failure reported while a Scene is being
// destroyed still counts.
int g_failures = 0;

// Every executable file name that a case runs; a sweep ends such processes left over by a
// case that was stopped half-way.
const std::vector<std::string> kProgramNames = {
    std::string(kAppName) + ".exe",
    "Launcher.exe",
    "ProTools.exe",
    "ProToolsLE.exe",
    "Other.exe",
    "Custom.exe",
    "PTProTools.exe",
};

const char kCasesRoot[] = "C:\\kelvara-e2e\\";

// The caller owns args and must pair va_start with va_end. The flush puts each line out at once,
// so the output so far survives if the driver is killed.
void Vprint(const char* prefix, const char* fmt, va_list args) {
    std::fputs(prefix, stdout);
    std::vfprintf(stdout, fmt, args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

std::string Describe(const RegValue& v) {
    if (v.present && v.type == REG_SZ)
        return "REG_SZ " + Quoted(v.text);
    return testsupport::DescribeSetting(v);
}

} // namespace

// ---- reporting --------------------------------------------------------------------------

int Failures() {
    return g_failures;
}

void Note(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    Vprint("  ", fmt, args);
    va_end(args);
}

// Does not throw or return a verdict: a caller that cannot go on after a failure has to return by
// itself.
void Fail(const char* fmt, ...) {
    ++g_failures;
    va_list args;
    va_start(args, fmt);
    Vprint("FAIL: ", fmt, args);
    va_end(args);
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // The bytes are read as unsigned. As a signed char, 0xE9 would be negative, pass the c < 0x20
    // test and be escaped instead of copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                // The longest result is four characters and the terminator, such as \x07 for byte
                // 7.
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// The result lets a caller skip later checks that make sense only if this one held.
bool ExpectText(const std::string& what, const std::string& expected, const std::string& actual) {
    if (expected == actual)
        return true;
    Fail("%s: expected %s, got %s", what.c_str(), Quoted(expected).c_str(), Quoted(actual).c_str());
    return false;
}

bool ExpectTextNoCase(const std::string& what, const std::string& expected,
                      const std::string& actual) {
    if (SameNoCase(expected, actual))
        return true;
    Fail("%s: expected %s (letter case aside), got %s", what.c_str(), Quoted(expected).c_str(),
         Quoted(actual).c_str());
    return false;
}

bool ExpectNumber(const std::string& what, long long expected, long long actual) {
    if (expected == actual)
        return true;
    Fail("%s: expected %lld, got %lld", what.c_str(), expected, actual);
    return false;
}

bool ExpectTrue(const std::string& what, bool condition) {
    if (!condition)
        Fail("%s", what.c_str());
    return condition;
}

// Both limits are included: with 500 to 2500, exactly 2500 passes.
bool ExpectBetween(const std::string& what, double low, double high, double actual) {
    if (actual >= low && actual <= high)
        return true;
    Fail("%s: expected %.0f to %.0f ms, got %.0f ms", what.c_str(), low, high, actual);
    return false;
}

// ---- time -------------------------------------------------------------------------------

double NowMs() {
    // Asked for once, at the first call; the counter's frequency does not change while the system
    // runs.
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    // Converting to double before multiplying avoids a 64-bit overflow. At 10,000,000 ticks a
    // second, 25,000,000 ticks give 2500 ms.
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Reads both clocks back to back and takes the stamp's age off the present NowMs(). A stamp 50,000
// units old is 5 ms old, so at NowMs() 1200 it becomes 1195. Any delay between the two readings
// would go straight into the result.
double SystemTimeToNowMs(unsigned long long fileTime) {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    double nowMs = NowMs();
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    unsigned long long nowTime =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // Both clocks run at the same rate; only the difference matters, and it may be negative.
    return nowMs - (static_cast<double>(nowTime) - static_cast<double>(fileTime)) / 10000.0;
}

// ms must not be negative: -1 would become 0xFFFFFFFF, which Sleep takes as forever.
void SleepMs(int ms) {
    Sleep(static_cast<DWORD>(ms));
}

// done() is tested before the clock, so it runs at least once even with a timeout of 0, and once
// more after the last sleep. With a timeout of 50 and a poll of 20 it is tested at about 0, 20, 40
// and 60 ms, so the wait can overrun by one poll.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs) {
    double end = NowMs() + timeoutMs;
    for (;;) {
        if (done())
            return true;
        if (NowMs() >= end)
            return false;
        SleepMs(pollMs);
    }
}

// ---- windows ----------------------------------------------------------------------------

std::string SettledText(HWND hwnd, int timeoutMs) {
    std::string text;
    // The lambda stores each reading in text as it tests it, so the caption returned is the very
    // one that ended the wait.
    WaitUntil([&] { return !(text = Caption(hwnd)).empty(); }, timeoutMs);
    return text;
}

std::string DescribeWindow(HWND hwnd) {
    // One handle, read once: the window may go while it is described, and three separate
    // look-ups of "the foreground window" could describe three different windows.
    if (!hwnd)
        return "no window";
    std::string out = ClassName(hwnd) + " " + Quoted(Caption(hwnd));
    // A window without such a control gives null here, and the "saying" part is left out.
    if (HWND text = GetDlgItem(hwnd, 0xFFFF)) // a message box's text
        out += " saying " + Quoted(Caption(text));
    return out + " of process " + std::to_string(ProcessOf(hwnd));
}

// ---- keys -------------------------------------------------------------------------------

void PressKey(HWND window, WORD virtualKey) {
    // The foreground window is looked up after the attempt failed, so it may no longer be the one
    // that was in the way.
    if (!testsupport::TypeKey(window, virtualKey))
        Fail("could not type key 0x%02x into %s: it did not come to the foreground "
             "(the foreground window is %s)",
             virtualKey, DescribeWindow(window).c_str(),
             DescribeWindow(GetForegroundWindow()).c_str());
}

// ---- settings ---------------------------------------------------------------------------

void WriteSettingRaw(const std::string& app, const char* name, DWORD type, const void* data,
                     DWORD size) {
    // The qualifier matters: without it this function would call itself.
    if (!testsupport::WriteSettingRaw(app, name, type, data, size))
        Fail("cannot store the setting %s in %s", name, SettingsPath(app).c_str());
}

void WriteSettingText(const std::string& app, const char* name, const std::string& value) {
    // The size of a REG_SZ includes its terminating zero: "Custom.exe" is stored as 11 bytes.
    WriteSettingRaw(app, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

// folder must exist and end in a backslash. No Scene records the file, so it is cleaned up only
// inside a case's folder or in kDefaultFolder, where Sweep deletes ProTools.exe.
void StoreProgramThatIsNone(const std::string& folder) {
    WriteFileBytes(folder + "ProTools.exe", "not a program\r\n", 15);
    WriteSettingText(kAppName, "Program Folder", folder);
    WriteSettingText(kAppName, "Program Executable", "ProTools.exe");
}

void WriteSettingNumber(const std::string& app, const char* name, DWORD value) {
    WriteSettingRaw(app, name, REG_DWORD, &value, sizeof value);
}

bool ExpectSettingText(const std::string& app, const char* name, const std::string& expected) {
    RegValue v = ReadSetting(app, name);
    std::string what = std::string("setting \"") + name + "\" of " + app;
    // The type has to match too: the same text stored as REG_EXPAND_SZ fails.
    if (v.present && v.type == REG_SZ && v.text == expected)
        return true;
    Fail("%s: expected REG_SZ %s, got %s", what.c_str(), Quoted(expected).c_str(),
         Describe(v).c_str());
    return false;
}

bool ExpectSettingTextNoCase(const std::string& app, const char* name,
                             const std::string& expected) {
    RegValue v = ReadSetting(app, name);
    std::string what = std::string("setting \"") + name + "\" of " + app;
    if (v.present && v.type == REG_SZ && SameNoCase(v.text, expected))
        return true;
    Fail("%s: expected REG_SZ %s (letter case aside), got %s", what.c_str(),
         Quoted(expected).c_str(), Describe(v).c_str());
    return false;
}

bool ExpectSettingNumber(const std::string& app, const char* name, DWORD expected) {
    RegValue v = ReadSetting(app, name);
    std::string what = std::string("setting \"") + name + "\" of " + app;
    // The size is checked as well, because the registry accepts a REG_DWORD of any length.
    if (v.present && v.type == REG_DWORD && v.size == 4 && v.number == expected)
        return true;
    Fail("%s: expected REG_DWORD %lu, got %s", what.c_str(), static_cast<unsigned long>(expected),
         Describe(v).c_str());
    return false;
}

bool ExpectSettingAbsent(const std::string& app, const char* name) {
    RegValue v = ReadSetting(app, name);
    if (!v.present)
        return true;
    Fail("setting \"%s\" of %s: expected none, got %s", name, app.c_str(), Describe(v).c_str());
    return false;
}

// ---- files ------------------------------------------------------------------------------

bool WriteFileBytes(const std::string& path, const void* data, size_t size) {
    if (testsupport::WriteFileBytes(path, data, size))
        return true;
    Fail("cannot write %s (error %lu)", path.c_str(), GetLastError());
    return false;
}

// ---- Scene ------------------------------------------------------------------------------

Scene::Scene(const Options& opts, const std::string& caseName)
    : options(opts), m_folder(std::string(kCasesRoot) + caseName + "\\") {
    // Leftover processes go first, since a running program's file cannot be deleted. Removing the
    // folder before making it again keeps old start logs from being counted as this case's.
    Sweep();
    RemovePath(m_folder);
    MakeFolders(m_folder);
    MakeFolders(kDefaultFolder);
    UseSettings(kAppName);
}

// The order matters: processes end before their files are removed, and the case folder goes last
// because the start logs read here lie in it.
Scene::~Scene() {
    for (Process& p : m_processes) {
        p.End();
        p.Close();
    }
    for (const std::string& name : m_standInNames)
        for (DWORD pid : StandInStarts(name))
            testsupport::EndProcess(pid);
    Sweep();
    for (const std::string& path : m_installed)
        RemovePath(path);
    for (const std::string& app : m_apps)
        testsupport::ResetSettings(app);
    RemovePath(m_folder);
}

// Works from fixed names and paths alone, so it also clears up after a run that never reached its
// destructor. For the same reason it would end and delete a real Pro Tools in the default folder.
// A case that runs a program under a new name needs that name in kProgramNames.
void Scene::Sweep() {
    testsupport::EndProcessesNamed(kProgramNames);
    for (const char* name : {"ProTools.exe", "ProToolsLE.exe"}) {
        RemovePath(std::string(kDefaultFolder) + name);
        RemovePath(std::string(kDefaultFolder) + name + ".ini");
    }
    RemovePath(kPlacementFile);
}

// A repeated call returns early, so settings written since the first one survive. The name is
// recorded before the deletion, so the destructor tries again even if this attempt fails.
void Scene::UseSettings(const std::string& app) {
    for (const std::string& known : m_apps)
        if (known == app)
            return;
    m_apps.push_back(app);
    if (!testsupport::ResetSettings(app))
        Fail("cannot delete the settings of %s", app.c_str());
}

std::string Scene::StartLogOf(const std::string& name) const {
    return m_folder + name + ".starts";
}

// where must end in a backslash, as the name is simply appended. An existing file there is
// overwritten.
std::string Scene::InstallStandIn(const std::string& where, const std::string& name,
                                  const std::string& iniLines) {
    MakeFolders(where);
    std::string exe = where + name;
    if (!CopyFileA(options.standIn.c_str(), exe.c_str(), FALSE))
        Fail("cannot copy the stand-in %s to %s (error %lu)", options.standIn.c_str(), exe.c_str(),
             GetLastError());
    // The line break in front of start_log closes the caller's last line, so iniLines needs none
    // at its end.
    std::string ini = iniLines + "\r\nstart_log = " + StartLogOf(name) +
                      "\r\nwindow_log = " + WindowLogOf(name) + "\r\n";
    WriteFileBytes(exe + ".ini", ini.data(), ini.size());
    // Recorded even when the copy failed, so that whatever did get written is removed.
    m_installed.push_back(exe);
    m_installed.push_back(exe + ".ini");
    m_standInNames.push_back(name);
    return exe;
}

std::vector<DWORD> Scene::StandInStarts(const std::string& name) const {
    std::vector<DWORD> pids;
    for (const testsupport::StartStamp& stamp : testsupport::ReadStartLog(StartLogOf(name)))
        pids.push_back(stamp.pid);
    return pids;
}

std::string Scene::WindowLogOf(const std::string& name) const {
    return m_folder + name + ".windows";
}

std::vector<double> Scene::StandInWindowsShown(const std::string& name) const {
    std::vector<double> moments;
    // The window log has the same record format as the start log, so one reader serves both.
    for (const testsupport::StartStamp& stamp : testsupport::ReadStartLog(WindowLogOf(name)))
        moments.push_back(SystemTimeToNowMs(stamp.time));
    return moments;
}

double Scene::FirstStandInStart() const {
    double first = -1;
    for (const std::string& name : m_standInNames)
        for (const testsupport::StartStamp& stamp : testsupport::ReadStartLog(StartLogOf(name))) {
            double at = SystemTimeToNowMs(stamp.time);
            // A negative first means nothing has been found yet. Logs giving 5200 and then 4800
            // yield 4800.
            if (first < 0 || at < first)
                first = at;
        }
    return first;
}

// A program that did not start is reported and not recorded, but p is still returned, so callers
// must check it before relying on a process id.
Process Scene::Start(const std::string& exePath, const std::string& arguments) {
    Process p = testsupport::StartProcess(exePath, arguments);
    if (!p.Started())
        Fail("cannot start %s (error %lu)", exePath.c_str(), static_cast<unsigned long>(p.error));
    else
        m_processes.push_back(p);
    return p;
}

// The copy goes away with the case folder and needs no entry in m_installed. Kelvara takes its
// application name from its file name, so a case using "Launcher.exe" also calls
// UseSettings("Launcher").
std::string Scene::CopyKelvaraAs(const std::string& fileName) {
    std::string path = m_folder + fileName;
    if (!CopyFileA(options.kelvara.c_str(), path.c_str(), FALSE))
        Fail("cannot copy %s to %s (error %lu)", options.kelvara.c_str(), path.c_str(),
             GetLastError());
    return path;
}

// Needs no record of its own: Sweep removes this file at both ends of a case.
void Scene::WritePlacementFile(const void* data, size_t size) {
    WriteFileBytes(kPlacementFile, data, size);
}

} // namespace e2e
