// Cases: the events Kelvara reports to the Application log. Wine keeps no event log to read back,
// but its ReportEventW writes each report to the debug output: a fixme line of the advapi channel
// with the event's type and number, then each insertion string on the eventlog channel. CTest
// runs these cases with that output on and sent to a file, which KELVARA_E2E_TRACE names.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <shlobj.h>

#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

struct Reported {
    unsigned type = 0; // EVENTLOG_ERROR_TYPE, ...
    unsigned id = 0;
    std::vector<std::string> strings;
};

// "L\"...\"" with Wine's escapes (a doubled backslash, \n, \t, \" and \hhhh, a UTF-16 code
// unit outside ASCII, taken back into the ANSI code page the program wrote it from) undone.
std::string Unescaped(const std::string& quoted) {
    std::string text;
    for (size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            text += quoted[i];
            continue;
        }
        if (i + 4 < quoted.size() &&
            std::all_of(quoted.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        quoted.begin() + static_cast<std::ptrdiff_t>(i) + 5,
                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
            wchar_t unit = static_cast<wchar_t>(std::stoul(quoted.substr(i + 1, 4), nullptr, 16));
            char ansi[8] = {};
            int length =
                WideCharToMultiByte(CP_ACP, 0, &unit, 1, ansi, sizeof ansi, nullptr, nullptr);
            text.append(ansi, length > 0 ? static_cast<size_t>(length) : 0);
            i += 4;
            continue;
        }
        char next = quoted[++i];
        text += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    return text;
}

// The reports in the debug output so far, in order.
std::vector<Reported> ReportsIn(const std::string& trace) {
    std::vector<Reported> reports;
    size_t from = 0;
    for (size_t end; (end = trace.find('\n', from)) != std::string::npos; from = end + 1) {
        std::string line = trace.substr(from, end - from);
        size_t call = line.find("fixme:advapi:ReportEventW (");
        if (call != std::string::npos) {
            // "(handle,0xTYPE,0xCATEGORY,0xID,..."
            std::vector<std::string> fields;
            std::string rest =
                line.substr(call + std::string("fixme:advapi:ReportEventW (").size());
            for (size_t start = 0, comma; fields.size() < 4; start = comma + 1) {
                comma = rest.find(',', start);
                if (comma == std::string::npos)
                    break;
                fields.push_back(rest.substr(start, comma - start));
            }
            if (fields.size() == 4) {
                Reported r;
                r.type = static_cast<unsigned>(std::strtoul(fields[1].c_str(), nullptr, 16));
                r.id = static_cast<unsigned>(std::strtoul(fields[3].c_str(), nullptr, 16));
                reports.push_back(r);
            }
            continue;
        }
        size_t text = line.find(":eventlog:ReportEventW L\"");
        if (text != std::string::npos && !reports.empty() && !line.empty() && line.back() == '"') {
            size_t open = text + std::string(":eventlog:ReportEventW L\"").size();
            reports.back().strings.push_back(Unescaped(line.substr(open, line.size() - 1 - open)));
        }
    }
    return reports;
}

std::string TracePath() {
    const char* path = std::getenv("KELVARA_E2E_TRACE");
    return path ? path : "";
}

std::vector<Reported> Reports() {
    return ReportsIn(ReadFileText(TracePath()));
}

std::string Show(const Reported& r) {
    std::string text = std::to_string(r.id) + " type " + std::to_string(r.type);
    for (const std::string& s : r.strings)
        text += " | " + s;
    return text;
}

// The reports, shown one per line, against what the case expects: numbers and types, and each
// string that is given (an empty expected string is not compared: a time in seconds).
void ExpectReports(const std::vector<Reported>& expected) {
    std::vector<Reported> got = Reports();
    std::string shown;
    for (const Reported& r : got)
        shown += "\n    " + Show(r);
    Note("reported:%s", shown.c_str());
    if (!ExpectNumber("events reported", static_cast<long long>(expected.size()),
                      static_cast<long long>(got.size())))
        return;
    for (size_t i = 0; i < got.size(); ++i) {
        std::string which = "event " + std::to_string(i + 1);
        ExpectNumber(which + " number", expected[i].id, got[i].id);
        ExpectNumber(which + " type", expected[i].type, got[i].type);
        if (!ExpectNumber(which + " strings", static_cast<long long>(expected[i].strings.size()),
                          static_cast<long long>(got[i].strings.size())))
            continue;
        for (size_t s = 0; s < got[i].strings.size(); ++s) {
            if (!expected[i].strings[s].empty())
                ExpectText(which + " string " + std::to_string(s + 1), expected[i].strings[s],
                           got[i].strings[s]);
        }
    }
}

bool TraceIsOn() {
    if (TracePath().empty()) {
        Fail("KELVARA_E2E_TRACE names no file: run this case through CTest");
        return false;
    }
    return true;
}

const std::string kStandIn = std::string(kDefaultFolder) + "ProTools.exe";

void WholeRun(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_whole_run");
    WriteSettingNumber(kAppName, "Maximize", 1);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 300");
    WritePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    if (!ExpectExit(k, 20000, "the hand-over"))
        return;
    char placed[80];
    snprintf(placed, sizeof placed, "applied, %ld,%ld to %ld,%ld", kStoredRect.left,
             kStoredRect.top, kStoredRect.right, kStoredRect.bottom);
    ExpectReports({{EVENTLOG_INFORMATION_TYPE, 3001, {kStandIn, "", placed}}});
}

void ShellRefused(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_shell_refused");
    std::string file = scene.Folder() + "ProTools.exe";
    WriteFileBytes(file, "not a program\r\n", 15);
    WriteSettingText(kAppName, "Program Folder", scene.Folder());
    WriteSettingText(kAppName, "Program Executable", "ProTools.exe");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    HWND box = nullptr;
    if (!ExpectTrue(
            "the refusal's message box came up",
            WaitUntil([&] { return (box = FindMessageBox(k.process.pid)) != nullptr; }, 8000)))
        return;
    // Reported with the shell's answer, while the user still reads the message.
    ExpectReports({{EVENTLOG_ERROR_TYPE,
                    1001,
                    {file, "11",
                     "The .exe file is invalid (non-Microsoft Win32\xAE .exe or error in .exe "
                     "image)."}}});
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ExpectExit(k, 3000, "the message box was dismissed");
    ExpectNumber("no event after the refusal's", 1, static_cast<long long>(Reports().size()));
}

void StandInEndsEarly(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_standin_ends_early");
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe",
                         "main_delay_ms = 8000\r\nlife_ms = 700\r\nexit_code = 7");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    const std::string said = "\nPro Tools closed before its window appeared (exit code 7)\n\n"
                             "Kelvara keeps waiting for it. Hit ESCAPE to quit";
    HWND message = GetDlgItem(k.dialog, IDC_MESSAGE);
    ExpectTrue("the dialog says Pro Tools ended",
               WaitUntil([&] { return Caption(message) == said; }, 8000, 100));
    ExpectText("the dialog's message", said, Caption(message));
    // The caption goes on counting: Kelvara still waits for a Pro Tools window.
    std::string before = Caption(k.dialog);
    ExpectTrue("the caption counted on after the end (was " + Quoted(before) + ")",
               WaitUntil([&] { return Caption(k.dialog) != before; }, 3000, 50));
    ExpectTrue("Kelvara still runs", k.process.Running());
    EscapeAndExpectExit(k);
    ExpectReports({{EVENTLOG_ERROR_TYPE, 1002, {kStandIn, "7", ""}},
                   {EVENTLOG_INFORMATION_TYPE, 3004, {kStandIn, ""}}});
}

void ShortPlacementFile(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_short_placement");
    WriteSettingNumber(kAppName, "Maximize", 1);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 300");
    WritePlacement(scene, 43, 44, SW_SHOWNORMAL);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    if (!ExpectExit(k, 20000, "the hand-over"))
        return;
    ExpectReports(
        {{EVENTLOG_WARNING_TYPE, 2001, {"the placement file is too short", kPlacementFile, "0"}},
         {EVENTLOG_INFORMATION_TYPE, 3001, {kStandIn, "", "not applied (see event 2001)"}}});
}

// A folder where the placement file belongs (any user may make one at the root of C:): the
// warning names it.
void PlacementFolder(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_placement_folder");
    WriteSettingNumber(kAppName, "Maximize", 1);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 300");
    if (!ExpectTrue("a folder is made at " + std::string(kPlacementFile),
                    CreateDirectoryA(kPlacementFile, nullptr) != 0))
        return;
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    if (!ExpectExit(k, 20000, "the hand-over"))
        return;
    ExpectReports(
        {{EVENTLOG_WARNING_TYPE,
          2001,
          {"a folder, not a placement file, has its name; an administrator (or the user "
           "who made it) must remove that folder before the placement can be captured",
           kPlacementFile, "5"}},
         {EVENTLOG_INFORMATION_TYPE, 3001, {kStandIn, "", "not applied (see event 2001)"}}});
}

// A record that would hide Pro Tools: applied as a normal window, and the outcome says so.
void HidingPlacement(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_hiding_placement");
    WriteSettingNumber(kAppName, "Maximize", 1);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 300");
    WritePlacement(scene, 44, 44, SW_HIDE);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    if (!ExpectExit(k, 20000, "the hand-over"))
        return;
    ExpectReports(
        {{EVENTLOG_INFORMATION_TYPE,
          3001,
          {kStandIn, "",
           "applied, 100,120 to 740,600, as a normal window: its show command SW_HIDE (0) "
           "would hide Pro Tools"}}});
}

// The placement line of one run of Kelvara in its launch log, without its time stamp.
std::string PlacementLineOf(DWORD pid) {
    char folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return std::string();
    std::string text = ReadFileText(std::string(folder) + "\\" + kAppName + "\\launch.log");
    const std::string tag = " [" + std::to_string(pid) + "] placement: ";
    size_t at = text.find(tag);
    if (at == std::string::npos)
        return std::string();
    size_t end = text.find("\r\n", at);
    return text.substr(at + tag.size(), end == std::string::npos ? end : end - at - tag.size());
}

// Another tool's record wholly off the screen (3000,3000 on the 1280x1024 desktop): Windows' own
// SetWindowPlacement would bring it onto the nearest work area, and Kelvara, whose call Wine
// refuses for another process's window, does the same by its other way: Pro Tools lands in the
// screen's bottom-right corner, normal and visible, and the log and a warning say so.
void OffScreenPlacement(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_off_screen_placement");
    WriteSettingNumber(kAppName, "Maximize", 1);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 300");
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    wp.showCmd = SW_SHOWNORMAL;
    wp.ptMinPosition = {-1, -1};
    wp.ptMaxPosition = {-1, -1};
    wp.rcNormalPosition = {3000, 3000, 3640, 3480};
    scene.WritePlacementFile(&wp, sizeof wp);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    if (!ExpectExit(k, 20000, "the hand-over"))
        return;
    SleepMs(300);
    const RECT expected = {640, 544, 1280, 1024};
    HWND main = FindVisibleWindow(kDigiApp);
    WINDOWPLACEMENT now;
    if (ExpectTrue("the stand-in's main window is there", main != nullptr) &&
        ExpectTrue("its placement can be read", ReadPlacement(main, &now))) {
        ExpectTrue("the main window was brought onto the screen at " + ShowRect(expected) +
                       ", it is at " + ShowRect(WindowRect(main)),
                   SameRect(WindowRect(main), expected));
        ExpectTrue("the main window is visible", IsWindowVisible(main) != FALSE);
        ExpectTrue("the main window is not minimised", IsIconic(main) == FALSE);
        ExpectTrue("the main window is not maximised", IsZoomed(main) == FALSE);
    }
    ExpectText("the launch log's placement line",
               "applied 640,544-1280,1024; adapted: captured on a desktop not kept with the "
               "record; found 1 monitor, 1280x1024; placed on monitor 1 (1280x1024, primary), "
               "since it was off screen at 3000,3000-3640,3480",
               PlacementLineOf(k.process.pid));
    ExpectReports({{EVENTLOG_WARNING_TYPE,
                    2004,
                    {"a desktop not kept with the record", "1 monitor, 1280x1024",
                     "on monitor 1 (1280x1024, primary), since it was off screen at "
                     "3000,3000-3640,3480"}},
                   {EVENTLOG_INFORMATION_TYPE,
                    3001,
                    {kStandIn, "",
                     "applied, 640,544 to 1280,1024, the file's record, with no desktop kept"}}});
}

} // namespace

void AddEventCases(CaseList& cases) {
    cases.push_back({"events_whole_run", WholeRun});
    cases.push_back({"events_shell_refused", ShellRefused});
    cases.push_back({"events_standin_ends_early", StandInEndsEarly});
    cases.push_back({"events_short_placement", ShortPlacementFile});
    cases.push_back({"events_placement_folder", PlacementFolder});
    cases.push_back({"events_hiding_placement", HidingPlacement});
    cases.push_back({"events_off_screen_placement", OffScreenPlacement});
}

} // namespace e2e
