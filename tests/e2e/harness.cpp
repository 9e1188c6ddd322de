// Tools of the end-to-end driver; see harness.h.
#include "harness.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace e2e {

const char kDefaultFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";

namespace {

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

void vprint(const char* prefix, const char* fmt, va_list args) {
    std::fputs(prefix, stdout);
    std::vfprintf(stdout, fmt, args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool sameNoCase(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

std::string describe(const RegValue& v) {
    if (v.present && v.type == REG_SZ)
        return "REG_SZ " + quoted(v.text);
    return testsupport::describeSetting(v);
}

} // namespace

// ---- reporting --------------------------------------------------------------------------

int failures() {
    return g_failures;
}

void note(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vprint("  ", fmt, args);
    va_end(args);
}

void fail(const char* fmt, ...) {
    ++g_failures;
    va_list args;
    va_start(args, fmt);
    vprint("FAIL: ", fmt, args);
    va_end(args);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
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

bool expectText(const std::string& what, const std::string& expected, const std::string& actual) {
    if (expected == actual)
        return true;
    fail("%s: expected %s, got %s", what.c_str(), quoted(expected).c_str(), quoted(actual).c_str());
    return false;
}

bool expectTextNoCase(const std::string& what, const std::string& expected,
                      const std::string& actual) {
    if (sameNoCase(expected, actual))
        return true;
    fail("%s: expected %s (letter case aside), got %s", what.c_str(), quoted(expected).c_str(),
         quoted(actual).c_str());
    return false;
}

bool expectNumber(const std::string& what, long long expected, long long actual) {
    if (expected == actual)
        return true;
    fail("%s: expected %lld, got %lld", what.c_str(), expected, actual);
    return false;
}

bool expectTrue(const std::string& what, bool condition) {
    if (!condition)
        fail("%s", what.c_str());
    return condition;
}

bool expectBetween(const std::string& what, double low, double high, double actual) {
    if (actual >= low && actual <= high)
        return true;
    fail("%s: expected %.0f to %.0f ms, got %.0f ms", what.c_str(), low, high, actual);
    return false;
}

// ---- time -------------------------------------------------------------------------------

double nowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void sleepMs(int ms) {
    Sleep(static_cast<DWORD>(ms));
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs) {
    double end = nowMs() + timeoutMs;
    for (;;) {
        if (done())
            return true;
        if (nowMs() >= end)
            return false;
        sleepMs(pollMs);
    }
}

// ---- keys -------------------------------------------------------------------------------

void pressKey(HWND window, WORD virtualKey) {
    if (!testsupport::typeKey(window, virtualKey))
        fail("could not type key 0x%02x into %s %s: it did not come to the foreground "
             "(the foreground window is %s %s)",
             virtualKey, className(window).c_str(), quoted(caption(window)).c_str(),
             className(GetForegroundWindow()).c_str(),
             quoted(caption(GetForegroundWindow())).c_str());
}

// ---- settings ---------------------------------------------------------------------------

void writeSettingRaw(const std::string& app, const char* name, DWORD type, const void* data,
                     DWORD size) {
    if (!testsupport::writeSettingRaw(app, name, type, data, size))
        fail("cannot store the setting %s in %s", name, settingsPath(app).c_str());
}

void writeSettingText(const std::string& app, const char* name, const std::string& value) {
    writeSettingRaw(app, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void writeSettingNumber(const std::string& app, const char* name, DWORD value) {
    writeSettingRaw(app, name, REG_DWORD, &value, sizeof value);
}

bool expectSettingText(const std::string& app, const char* name, const std::string& expected) {
    RegValue v = readSetting(app, name);
    std::string what = std::string("setting \"") + name + "\" of " + app;
    if (v.present && v.type == REG_SZ && v.text == expected)
        return true;
    fail("%s: expected REG_SZ %s, got %s", what.c_str(), quoted(expected).c_str(),
         describe(v).c_str());
    return false;
}

bool expectSettingTextNoCase(const std::string& app, const char* name,
                             const std::string& expected) {
    RegValue v = readSetting(app, name);
    std::string what = std::string("setting \"") + name + "\" of " + app;
    if (v.present && v.type == REG_SZ && sameNoCase(v.text, expected))
        return true;
    fail("%s: expected REG_SZ %s (letter case aside), got %s", what.c_str(),
         quoted(expected).c_str(), describe(v).c_str());
    return false;
}

bool expectSettingNumber(const std::string& app, const char* name, DWORD expected) {
    RegValue v = readSetting(app, name);
    std::string what = std::string("setting \"") + name + "\" of " + app;
    if (v.present && v.type == REG_DWORD && v.size == 4 && v.number == expected)
        return true;
    fail("%s: expected REG_DWORD %lu, got %s", what.c_str(), static_cast<unsigned long>(expected),
         describe(v).c_str());
    return false;
}

bool expectSettingAbsent(const std::string& app, const char* name) {
    RegValue v = readSetting(app, name);
    if (!v.present)
        return true;
    fail("setting \"%s\" of %s: expected none, got %s", name, app.c_str(), describe(v).c_str());
    return false;
}

// ---- files ------------------------------------------------------------------------------

bool writeFileBytes(const std::string& path, const void* data, size_t size) {
    if (testsupport::writeFileBytes(path, data, size))
        return true;
    fail("cannot write %s (error %lu)", path.c_str(), GetLastError());
    return false;
}

// ---- Scene ------------------------------------------------------------------------------

Scene::Scene(const Options& opts, const std::string& caseName)
    : options(opts), folder_(std::string(kCasesRoot) + caseName + "\\") {
    sweep();
    removePath(folder_);
    makeFolders(folder_);
    makeFolders(kDefaultFolder);
    useSettings(kAppName);
}

Scene::~Scene() {
    for (Process& p : processes_) {
        p.end();
        p.close();
    }
    for (const std::string& name : standInNames_)
        for (DWORD pid : standInStarts(name))
            testsupport::endProcess(pid);
    sweep();
    for (const std::string& path : installed_)
        removePath(path);
    for (const std::string& app : apps_)
        testsupport::resetSettings(app);
    removePath(folder_);
}

void Scene::sweep() {
    testsupport::endProcessesNamed(kProgramNames);
    for (const char* name : {"ProTools.exe", "ProToolsLE.exe"}) {
        removePath(std::string(kDefaultFolder) + name);
        removePath(std::string(kDefaultFolder) + name + ".ini");
    }
    removePath(kPlacementFile);
}

void Scene::useSettings(const std::string& app) {
    for (const std::string& known : apps_)
        if (known == app)
            return;
    apps_.push_back(app);
    if (!testsupport::resetSettings(app))
        fail("cannot delete the settings of %s", app.c_str());
}

std::string Scene::startLogOf(const std::string& name) const {
    return folder_ + name + ".starts";
}

std::string Scene::installStandIn(const std::string& where, const std::string& name,
                                  const std::string& iniLines) {
    makeFolders(where);
    std::string exe = where + name;
    if (!CopyFileA(options.standIn.c_str(), exe.c_str(), FALSE))
        fail("cannot copy the stand-in %s to %s (error %lu)", options.standIn.c_str(), exe.c_str(),
             GetLastError());
    std::string ini = iniLines + "\r\nstart_log = " + startLogOf(name) + "\r\n";
    writeFileBytes(exe + ".ini", ini.data(), ini.size());
    installed_.push_back(exe);
    installed_.push_back(exe + ".ini");
    standInNames_.push_back(name);
    return exe;
}

std::vector<DWORD> Scene::standInStarts(const std::string& name) const {
    std::vector<DWORD> pids;
    for (const testsupport::StartStamp& stamp : testsupport::readStartLog(startLogOf(name)))
        pids.push_back(stamp.pid);
    return pids;
}

Process Scene::start(const std::string& exePath, const std::string& arguments) {
    Process p = testsupport::startProcess(exePath, arguments);
    if (!p.started())
        fail("cannot start %s (error %lu)", exePath.c_str(), static_cast<unsigned long>(p.error));
    else
        processes_.push_back(p);
    return p;
}

std::string Scene::copyKelvaraAs(const std::string& fileName) {
    std::string path = folder_ + fileName;
    if (!CopyFileA(options.kelvara.c_str(), path.c_str(), FALSE))
        fail("cannot copy %s to %s (error %lu)", options.kelvara.c_str(), path.c_str(),
             GetLastError());
    return path;
}

void Scene::writePlacementFile(const void* data, size_t size) {
    writeFileBytes(kPlacementFile, data, size);
}

} // namespace e2e
