// Cases: settings of the wrong type, folders that cannot hold Pro Tools, and a folder stored in
// UTF-16 that the ANSI code page cannot hold.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

// ---- cases: settings of another registry type than Kelvara writes ----------------------

// A value of another type than Kelvara writes counts as missing, so its default applies: the
// run goes as with that value absent. The stand-in at the default place is started and found
// by polling, "Maximize" is off (no waiting for the stand-in's dialog, no placement although
// a placement file is there), and the settings left are the ones Kelvara writes.
struct WrongTypeRow {
    const char* name;
    const char* value; // the setting stored with the wrong type
    DWORD type;
    const char* data; // the bytes stored
    DWORD size;
};

const WrongTypeRow kWrongTypes[] = {
    // Taken as text it would mean a countdown from 5; its bytes as a number, from 50.
    {"bad_delay_string", "Program Delay", REG_SZ, "5", 2},
    // Four bytes, as many as a number has: its bytes as a number would mean a countdown from 50.
    {"bad_delay_string_four_bytes", "Program Delay", REG_SZ, "999", 4},
    // Its bytes taken as text say "C:\", where no Pro Tools is.
    {"bad_folder_dword", "Program Folder", REG_DWORD, "C:\\", 4},
    // Taken as a number it would turn "Maximize" on.
    {"bad_maximize_binary", "Maximize", REG_BINARY, "\x01\x00\x00\x00", 4},
};

void RunWrongType(const Options& options, const WrongTypeRow& row) {
    Scene scene(options, row.name);
    WriteSettingRaw(kAppName, row.value, row.type, row.data, row.size);
    // Its main window comes after the first poll, so that polling shows more than one count;
    // its dialog would hold Kelvara back for eight seconds with "Maximize" on.
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe",
                         "main_delay_ms = 1500\r\ndialog_ms = 8000");
    WritePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    // The window exists before the dialog has set itself up; it is shown once it has, and by
    // then both numbers are written back as read.
    if (!ExpectTrue("the dialog is shown",
                    WaitUntil([&] { return IsWindowVisible(k.dialog) != FALSE; }, 5000)))
        return;
    ExpectSettingNumber(kAppName, "Program Delay", 0);
    ExpectSettingNumber(kAppName, "Maximize", 0);
    Timeline t = Watch(k, kDigiApp, 20000);
    CheckNoStrays(t.strays);
    std::vector<Count> counts = CountsOf(t);
    Note("captions counted %s; main window at %.0f ms, Kelvara ended at %.0f ms",
         ListCounts(counts).c_str(), t.mainSeen - k.started, t.exited - k.started);
    if (!ExpectTrue("Kelvara ended by itself", t.exited >= 0))
        return;
    ExpectCleanExit(k);
    CheckLaunchingLook(t, std::string(kDefaultFolder) + "ProTools.exe", 0);
    if (!ExpectTrue("the stand-in's main window appeared", t.main != nullptr))
        return;
    if (ExpectTrue("polling captions, at least two, got " + ListCounts(counts),
                   counts.size() >= 2)) {
        ExpectNumber("first count (polling counts up from 1)", 1, counts[0].value);
        CheckCountTicks(counts, k, t, scene, 1);
        CheckHandoverDelay("from the last count to the end of Kelvara", counts.back().at, t.exited);
    }
    ExpectTrue("no caption " + Quoted(kWaiting) + " (\"Maximize\" is off)",
               !SeenCaption(t, kWaiting));
    SleepMs(300);
    RECT now;
    GetWindowRect(t.main, &now);
    ExpectTrue("no placement applied: the main window was at " + ShowRect(t.mainFirstRect) +
                   ", now " + ShowRect(now),
               SameRect(now, t.mainFirstRect));
    CheckStandInStarts(scene, "ProTools.exe", 1);
    ExpectSettingText(kAppName, "Program Folder", kDefaultFolder);
    ExpectSettingText(kAppName, "Program Executable", "ProTools.exe");
    ExpectSettingNumber(kAppName, "Program Delay", 0);
    ExpectSettingNumber(kAppName, "Maximize", 0);
}

// ---- cases: a folder that cannot hold Pro Tools -----------------------------------------

// A "Program Folder" under which no Pro Tools can be found, however it is spelt: Kelvara shows
// its prompt and nothing else (no message box, no system error dialog, no crash report), does
// not fall back to the default folder (a stand-in waits there), and leaves the stored folder
// exactly as it was, since it writes the folder only when a launch begins.
enum class BadFolder { kHuge, kMissingDrive };

struct BadFolderRow {
    const char* name;
    BadFolder folder;
};

const BadFolderRow kBadFolders[] = {
    {"bad_folder_64k", BadFolder::kHuge},
    {"bad_folder_no_drive", BadFolder::kMissingDrive},
};

// A drive letter that the prefix does not map; 0 when every one is.
char UnmappedDrive() {
    DWORD mapped = GetLogicalDrives();
    for (char letter : std::string("QRSTUVWXYPONMLKJIHGFEB"))
        if (!(mapped & (1u << (letter - 'A'))))
            return letter;
    return 0;
}

void RunBadFolder(const Options& options, const BadFolderRow& row) {
    Scene scene(options, row.name);
    std::string folder;
    if (row.folder == BadFolder::kHuge) {
        folder = "C:\\" + std::string(65536 - 3, 'x');
    } else {
        char letter = UnmappedDrive();
        if (!letter) {
            Fail("every drive letter is mapped (GetLogicalDrives 0x%lx)",
                 static_cast<unsigned long>(GetLogicalDrives()));
            return;
        }
        folder = std::string(1, letter) + ":\\Pro Tools\\";
        ExpectTrue("drive " + std::string(1, letter) + ": does not exist",
                   !FileExists(std::string(1, letter) + ":\\"));
    }
    Note("\"Program Folder\": %lu characters, starting %s",
         static_cast<unsigned long>(folder.size()), Quoted(folder.substr(0, 16)).c_str());
    WriteSettingText(kAppName, "Program Folder", folder);
    std::vector<unsigned char> stored(folder.begin(), folder.end());
    stored.push_back(0);
    DWORD type = REG_NONE;
    std::vector<unsigned char> before;
    if (!ExpectTrue("the folder was stored as written",
                    ReadSettingBytes(kAppName, "Program Folder", &type, &before) &&
                        type == REG_SZ && before == stored))
        return;
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe");

    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    std::vector<HWND> seen;
    std::vector<std::string> strays;
    // A while at the prompt, as a user reads it, looking for anything else that comes up.
    WaitUntil(
        [&] {
            LookForStrays(k, true, seen, strays);
            return !k.process.Running();
        },
        1500);
    if (!ExpectTrue("Kelvara still shows its prompt", k.process.Running()))
        return;
    CheckPrompt(k.dialog, 0);
    ExpectNumber("starts of the stand-in at the default place", 0,
                 static_cast<long long>(scene.StandInStarts("ProTools.exe").size()));
    PressKey(k.dialog, VK_ESCAPE);
    double pressed = NowMs();
    bool ended = WaitUntil(
        [&] {
            LookForStrays(k, true, seen, strays);
            return !k.process.Running();
        },
        3000);
    CheckNoStrays(strays);
    if (!ended) {
        Fail("%s still runs 3000 ms after Escape; its windows: %s", k.app.c_str(),
             DescribeWindows(k.process.pid).c_str());
        return;
    }
    Note("%s ended %.0f ms after Escape", k.app.c_str(), NowMs() - pressed);
    ExpectCleanExit(k);

    std::vector<unsigned char> after;
    if (ExpectTrue("\"Program Folder\" can be read afterwards",
                   ReadSettingBytes(kAppName, "Program Folder", &type, &after))) {
        ExpectTrue("\"Program Folder\" is still a REG_SZ, got type " + std::to_string(type),
                   type == REG_SZ);
        size_t same = 0;
        while (same < after.size() && same < stored.size() && after[same] == stored[same])
            ++same;
        ExpectTrue("\"Program Folder\" is unchanged: " + std::to_string(stored.size()) +
                       " bytes stored, " + std::to_string(after.size()) +
                       " now, the first difference at byte " + std::to_string(same),
                   after == stored);
    }
    ExpectSettingAbsent(kAppName, "Program Executable");
    ExpectSettingNumber(kAppName, "Program Delay", 0);
    ExpectSettingNumber(kAppName, "Maximize", 0);
}

// ---- cases: a folder another tool stored in UTF-16 --------------------------------------

// "Program Folder" written by another tool's RegSetValueExW as "...\Studio Ω\", with a stand-in
// there and one at its best-fit look-alike "...\Studio O\" (and at the default place). The
// ANSI code page 1252 has no omega: the value is not usable, so Kelvara shows its prompt, as for
// a program that is not there, and starts none of them; the stored value stays as it was.
struct WideFolderRow {
    const char* name;
};

const WideFolderRow kWideFolders[] = {{"wide_folder_near_miss"}};

bool WriteWideFolder(const std::wstring& folder) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER,
                        L"Software\\Quorvane Software\\Kelvara\\Pro Tools Location", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    LONG status = RegSetValueExW(key, L"Program Folder", 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(folder.c_str()),
                                 static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

std::wstring ReadWideFolder() {
    wchar_t data[512] = {};
    DWORD size = sizeof data - sizeof(wchar_t);
    DWORD type = REG_NONE;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER,
                      L"Software\\Quorvane Software\\Kelvara\\Pro Tools Location", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return L"";
    LONG status = RegQueryValueExW(key, L"Program Folder", nullptr, &type,
                                   reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_SZ ? std::wstring(data) : L"";
}

void RunWideFolder(const Options& options, const WideFolderRow& row) {
    Scene scene(options, row.name);
    if (GetACP() != 1252) {
        Note("the ANSI code page is %u, not 1252: omega may be held there", GetACP());
        return;
    }
    const std::string nearMiss = scene.Folder() + "Studio O\\";
    std::string lookAlike = scene.InstallStandIn(nearMiss, "ProTools.exe");
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe");
    std::wstring exact;
    for (char c : scene.Folder())
        exact += static_cast<wchar_t>(static_cast<unsigned char>(c));
    exact += L"Studio \u03A9\\";
    CreateDirectoryW(exact.c_str(), nullptr);
    std::wstring lookAlikeW(lookAlike.begin(), lookAlike.end());
    ExpectTrue("a stand-in at the exact path too",
               CopyFileW(lookAlikeW.c_str(), (exact + L"ProTools.exe").c_str(), FALSE) != FALSE &&
                   CopyFileW((lookAlikeW + L".ini").c_str(), (exact + L"ProTools.exe.ini").c_str(),
                             FALSE) != FALSE);
    if (!ExpectTrue("the folder was stored in UTF-16", WriteWideFolder(exact)))
        return;
    WriteSettingText(kAppName, "Program Executable", "ProTools.exe");

    Kelvara k = StartKelvara(scene, options.kelvara);
    bool prompted = WaitDialog(k) && WaitPrompt(k);
    if (prompted)
        WaitUntil([&] { return !k.process.Running(); }, 1500);
    ExpectNumber("starts of a stand-in", 0,
                 static_cast<long long>(scene.StandInStarts("ProTools.exe").size()));
    if (!prompted || !ExpectTrue("Kelvara still shows its prompt", k.process.Running()))
        return;
    PressKey(k.dialog, VK_ESCAPE);
    ExpectTrue("Kelvara ended after Escape", WaitUntil([&] { return !k.process.Running(); }, 3000));
    ExpectCleanExit(k);
    ExpectTrue("the stored folder is as the other tool wrote it", ReadWideFolder() == exact);
    DeleteFileW((exact + L"ProTools.exe").c_str());
    DeleteFileW((exact + L"ProTools.exe.ini").c_str());
    RemoveDirectoryW(exact.c_str());
}

} // namespace

void AddBadInputCases(CaseList& cases) {
    AddRows(cases, kWrongTypes, RunWrongType);
    AddRows(cases, kBadFolders, RunBadFolder);
    AddRows(cases, kWideFolders, RunWideFolder);
}

} // namespace e2e
