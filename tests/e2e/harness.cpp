// Tools of the end-to-end driver; see harness.h.
#include "harness.h"

#include <tlhelp32.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace e2e {

const char kSection[] = "Pro Tools Location";
const char kDefaultFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";
const char kPlacementFile[] = "C:\\ProToolsScrn.grb";

namespace {

int g_failures = 0;

// Every executable file name that a case runs; a sweep ends such processes left over by a
// case that was stopped half-way.
const std::vector<std::string> kProgramNames = {
    "Kelvara.exe", "Launcher.exe", "ProTools.exe",   "ProToolsLE.exe",
    "Other.exe",   "Custom.exe",   "PTProTools.exe",
};

const char kVendorPath[] = "Software\\Quorvane Software\\";
const char kCasesRoot[] = "C:\\kelvara-e2e\\";

void vprint(const char* prefix, const char* fmt, va_list args) {
    std::fputs(prefix, stdout);
    std::vfprintf(stdout, fmt, args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string typeName(DWORD type) {
    switch (type) {
    case REG_SZ:
        return "REG_SZ";
    case REG_EXPAND_SZ:
        return "REG_EXPAND_SZ";
    case REG_DWORD:
        return "REG_DWORD";
    case REG_QWORD:
        return "REG_QWORD";
    case REG_BINARY:
        return "REG_BINARY";
    case REG_MULTI_SZ:
        return "REG_MULTI_SZ";
    case REG_NONE:
        return "REG_NONE";
    }
    return "type " + std::to_string(type);
}

std::string describe(const RegValue& v) {
    if (!v.present)
        return "absent";
    if (v.type == REG_DWORD)
        return "REG_DWORD " + std::to_string(v.number);
    if (v.type == REG_SZ)
        return "REG_SZ " + quoted(v.text);
    return typeName(v.type) + " of " + std::to_string(v.size) + " bytes";
}

bool sameNoCase(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

std::string narrow(const std::wstring& w) {
    if (w.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_ACP, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, w.c_str(), static_cast<int>(w.size()), &s[0], n, nullptr,
                        nullptr);
    return s;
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

// ---- windows ----------------------------------------------------------------------------

std::string className(HWND hwnd) {
    char name[256] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

std::string caption(HWND hwnd) {
    char text[4096] = "";
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

std::string controlText(HWND hwnd) {
    wchar_t text[4096] = L"";
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, sizeof text / sizeof text[0],
                             reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &got))
        return caption(hwnd);
    return narrow(std::wstring(text, got));
}

DWORD processOf(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

std::vector<HWND> topLevelWindows(DWORD pid) {
    struct Search {
        DWORD pid;
        std::vector<HWND> found;
    } search{pid, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            if (!s->pid || processOf(hwnd) == s->pid)
                s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND findLauncherDialog(DWORD pid) {
    for (HWND hwnd : topLevelWindows(pid))
        if (className(hwnd) == "#32770" && !GetWindow(hwnd, GW_OWNER) && GetDlgItem(hwnd, 1001) &&
            GetDlgItem(hwnd, 1004))
            return hwnd;
    return nullptr;
}

HWND findMessageBox(DWORD pid) {
    for (HWND hwnd : topLevelWindows(pid))
        if (className(hwnd) == "#32770" && !GetDlgItem(hwnd, 1001)) {
            HWND text = GetDlgItem(hwnd, 0xFFFF);
            if (text && className(text) == "Static")
                return hwnd;
        }
    return nullptr;
}

HWND findOwnedDialog(HWND owner, const std::string& title) {
    for (HWND hwnd : topLevelWindows(processOf(owner)))
        if (className(hwnd) == "#32770" && GetWindow(hwnd, GW_OWNER) == owner &&
            caption(hwnd) == title)
            return hwnd;
    return nullptr;
}

HWND findVisibleWindow(const char* windowClass) {
    HWND hwnd = FindWindowA(windowClass, nullptr);
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

int comboCount(HWND combo) {
    DWORD_PTR r = static_cast<DWORD_PTR>(CB_ERR);
    SendMessageTimeoutW(combo, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &r);
    return static_cast<int>(static_cast<LRESULT>(r));
}

int comboSelection(HWND combo) {
    DWORD_PTR r = static_cast<DWORD_PTR>(CB_ERR);
    SendMessageTimeoutW(combo, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &r);
    return static_cast<int>(static_cast<LRESULT>(r));
}

std::string comboRow(HWND combo, int row) {
    DWORD_PTR len = 0;
    if (!SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0, SMTO_ABORTIFHUNG,
                             2000, &len) ||
        static_cast<LRESULT>(len) == CB_ERR)
        return "<no row " + std::to_string(row) + ">";
    std::wstring text(len + 1, L'\0');
    DWORD_PTR got = 0;
    SendMessageTimeoutW(combo, CB_GETLBTEXT, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG, 2000, &got);
    if (static_cast<LRESULT>(got) == CB_ERR)
        return "<no row " + std::to_string(row) + ">";
    text.resize(got);
    return narrow(text);
}

void pressKey(HWND window, UINT virtualKey) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    HWND target = window;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus)
        target = info.hwndFocus;
    LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageA(target, WM_KEYDOWN, virtualKey, scan | 1);
    PostMessageA(target, WM_KEYUP, virtualKey, scan | 1 | (LPARAM(3) << 30));
}

void postCommand(HWND dialog, int id, int code) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// ---- settings ---------------------------------------------------------------------------

std::string settingsPath(const std::string& app) {
    return kVendorPath + app + "\\" + kSection;
}

bool settingsExist(const std::string& app) {
    return settingsValueCount(app) >= 0;
}

int settingsValueCount(const std::string& app) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsPath(app).c_str(), 0, KEY_READ, &key))
        return -1;
    DWORD values = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return static_cast<int>(values);
}

RegValue readSetting(const std::string& app, const char* name) {
    RegValue v;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsPath(app).c_str(), 0, KEY_READ, &key))
        return v;
    BYTE data[4096];
    DWORD size = sizeof data - 1;
    DWORD type = 0;
    if (!RegQueryValueExA(key, name, nullptr, &type, data, &size)) {
        v.present = true;
        v.type = type;
        v.size = size;
        data[size] = 0;
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            v.text = reinterpret_cast<const char*>(data);
        if (type == REG_DWORD && size == 4)
            std::memcpy(&v.number, data, 4);
    }
    RegCloseKey(key);
    return v;
}

bool readSettingBytes(const std::string& app, const char* name, DWORD* type,
                      std::vector<unsigned char>* data) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsPath(app).c_str(), 0, KEY_READ, &key))
        return false;
    DWORD size = 0;
    LONG r = RegQueryValueExA(key, name, nullptr, type, nullptr, &size);
    if (r == ERROR_SUCCESS) {
        data->assign(size + 1, 0);
        r = RegQueryValueExA(key, name, nullptr, type, data->data(), &size);
        data->resize(size);
    }
    RegCloseKey(key);
    return r == ERROR_SUCCESS;
}

void writeSettingRaw(const std::string& app, const char* name, DWORD type, const void* data,
                     DWORD size) {
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, settingsPath(app).c_str(), 0, nullptr, 0,
                        KEY_READ | KEY_WRITE, nullptr, &key, nullptr)) {
        fail("cannot create the settings key %s", settingsPath(app).c_str());
        return;
    }
    if (RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size))
        fail("cannot store the setting %s", name);
    RegCloseKey(key);
}

void writeSettingText(const std::string& app, const char* name, const std::string& value) {
    writeSettingRaw(app, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void writeSettingNumber(const std::string& app, const char* name, DWORD value) {
    writeSettingRaw(app, name, REG_DWORD, &value, sizeof value);
}

void deleteSettings(const std::string& app) {
    std::string path = kVendorPath + app;
    LONG r = RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str());
    if (r == ERROR_SUCCESS)
        RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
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

bool fileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void makeFolders(const std::string& path) {
    for (size_t i = 3; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '\\')
            CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
}

bool writeFileBytes(const std::string& path, const void* data, size_t size) {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        fail("cannot write %s (error %lu)", path.c_str(), GetLastError());
        return false;
    }
    DWORD written = 0;
    BOOL ok = WriteFile(f, data, static_cast<DWORD>(size), &written, nullptr);
    CloseHandle(f);
    if (!ok || written != size) {
        fail("cannot write %s", path.c_str());
        return false;
    }
    return true;
}

void removePath(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
        return;
    }
    std::string base = path;
    if (base.back() != '\\')
        base += '\\';
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((base + "*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (std::strcmp(entry.cFileName, ".") && std::strcmp(entry.cFileName, ".."))
                removePath(base + entry.cFileName);
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(base.c_str());
}

std::string folderOf(const std::string& path) {
    size_t cut = path.find_last_of('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string fileNameOf(const std::string& path) {
    size_t cut = path.find_last_of('\\');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string windowsPath(std::string path) {
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// ---- processes --------------------------------------------------------------------------

bool Process::running() const {
    return handle && WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
}

bool Process::waitExit(int ms) const {
    return handle && WaitForSingleObject(handle, static_cast<DWORD>(ms)) == WAIT_OBJECT_0;
}

bool processAlive(DWORD pid) {
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!h)
        return false;
    bool alive = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return alive;
}

void endProcess(DWORD pid) {
    HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (!h)
        return;
    if (WaitForSingleObject(h, 0) == WAIT_TIMEOUT) {
        TerminateProcess(h, 1);
        WaitForSingleObject(h, 5000);
    }
    CloseHandle(h);
}

void endProcessesNamed(const std::vector<std::string>& names) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    std::vector<DWORD> victims;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId())
            continue;
        std::string exe = fileNameOf(entry.szExeFile);
        for (const std::string& name : names)
            if (sameNoCase(exe, name))
                victims.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    for (DWORD pid : victims)
        endProcess(pid);
}

// ---- Scene ------------------------------------------------------------------------------

Scene::Scene(const Options& opts, const std::string& caseName)
    : options(opts), folder_(std::string(kCasesRoot) + caseName + "\\") {
    sweep();
    removePath(folder_);
    makeFolders(folder_);
    makeFolders(kDefaultFolder);
    useSettings("Kelvara");
}

Scene::~Scene() {
    for (const Process& p : processes_) {
        endProcess(p.pid);
        CloseHandle(p.handle);
    }
    for (const std::string& name : standInNames_)
        for (DWORD pid : standInStarts(name))
            endProcess(pid);
    sweep();
    for (const std::string& path : installed_)
        removePath(path);
    for (const std::string& app : apps_)
        deleteSettings(app);
    removePath(folder_);
}

void Scene::sweep() {
    endProcessesNamed(kProgramNames);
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
    deleteSettings(app);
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
    std::string text = readFileText(startLogOf(name));
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        unsigned long long stamp = 0;
        unsigned long pid = 0;
        if (std::sscanf(line.c_str(), "%llu %lu", &stamp, &pid) == 2)
            pids.push_back(static_cast<DWORD>(pid));
        at = end + 1;
    }
    return pids;
}

Process Scene::start(const std::string& exePath) {
    Process p;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE nul =
        CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = si.hStdOutput = si.hStdError = nul;
    PROCESS_INFORMATION pi = {};
    std::string commandLine = "\"" + exePath + "\"";
    std::string workFolder = folderOf(exePath);
    if (!CreateProcessA(exePath.c_str(), &commandLine[0], nullptr, nullptr, TRUE, DETACHED_PROCESS,
                        nullptr, workFolder.empty() ? nullptr : workFolder.c_str(), &si, &pi)) {
        fail("cannot start %s (error %lu)", exePath.c_str(), GetLastError());
    } else {
        CloseHandle(pi.hThread);
        p.handle = pi.hProcess;
        p.pid = pi.dwProcessId;
        processes_.push_back(p);
    }
    if (nul != INVALID_HANDLE_VALUE)
        CloseHandle(nul);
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
