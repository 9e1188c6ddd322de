// Cases: the events Kelvara reports to the Application log. Wine keeps no event log to read back,
// but its ReportEventW writes each report to the debug output: a fixme line of the advapi channel
// with the event's type and number, then each insertion string on the eventlog channel. CTest
// runs these cases with that output on and sent to a file, which KELVARA_E2E_TRACE names.
// Every insertion string is held to its value, the seconds too: against the launch log's line
// that gives the same number, or against the time stamps of the log's lines for the moments
// the seconds are counted between.
#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cases.h"
#include "session.h"
#include "tools/testsupport/machine_settings.h"

namespace e2e {

namespace {

struct Reported {
    unsigned type = 0; // EVENTLOG_ERROR_TYPE, ...
    unsigned id = 0;
    std::vector<std::string> strings;
};

// An insertion string as a case expects it: one text, or any tenth of a second from one to
// other where the log's time stamps leave it open between them.
struct Wanted {
    Wanted(const std::string& text) : one(text) {}
    Wanted(const char* text) : one(text) {}
    Wanted(const std::string& text, const std::string& neighbour) : one(text), other(neighbour) {}
    bool Takes(const std::string& text) const {
        if (text == one)
            return true;
        if (other.empty())
            return false;
        long long said = TenthsOf(text);
        return said >= 0 && said >= TenthsOf(one) && said <= TenthsOf(other);
    }
    // "2.1" as 21; -1 for anything that is no such number.
    static long long TenthsOf(const std::string& text) {
        size_t dot = text.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 2 != text.size())
            return -1;
        long long value = 0;
        for (char c : text) {
            if (c == '.')
                continue;
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    }
    std::string one;
    std::string other; // empty: only one is right
};

struct Expected {
    unsigned type;
    unsigned id;
    std::vector<Wanted> strings;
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

// An unset variable gives an empty path, since building a std::string from a null pointer is
// undefined. TraceIsOn relies on this to tell that no trace was named.
std::string TracePath() {
    const char* path = std::getenv("KELVARA_E2E_TRACE");
    return path ? path : "";
}

// Reads the file afresh at each call, so a case can look once in the middle of a run and again
// after Kelvara has ended.
std::vector<Reported> Reports() {
    return ReportsIn(ReadFileText(TracePath()));
}

std::string Show(const Reported& r) {
    std::string text = std::to_string(r.id) + " type " + std::to_string(r.type);
    for (const std::string& s : r.strings)
        text += " | " + s;
    return text;
}

// The reports, shown one per line, against what the case expects: numbers, types and every
// string.
void ExpectReports(const std::vector<Expected>& expected) {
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
            const Wanted& wanted = expected[i].strings[s];
            std::string what = which + " string " + std::to_string(s + 1);
            if (wanted.other.empty())
                ExpectText(what, wanted.one, got[i].strings[s]);
            else
                ExpectTrue(what + " is " + Quoted(wanted.one) + " to " + Quoted(wanted.other) +
                               ": " + Quoted(got[i].strings[s]),
                           wanted.Takes(got[i].strings[s]));
        }
    }
}

// Called before a case sets up its Scene, so that without a trace nothing is installed or started.
bool TraceIsOn() {
    if (TracePath().empty()) {
        Fail("KELVARA_E2E_TRACE names no file: run this case through CTest");
        return false;
    }
    return true;
}

const std::string kStandIn = std::string(kDefaultFolder) + "ProTools.exe";

// --- What the launch log says of the run -----------------------------------------------------

struct LogLine {
    long long millis; // of the day, from its time stamp
    std::string text; // after the process id: "window: found after 1.2 s"
};

// The lines process pid wrote to %LOCALAPPDATA%\Kelvara\launch.log.
std::vector<LogLine> LogLinesOf(DWORD pid) {
    char folder[MAX_PATH] = {};
    if (FAILED(
            SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) {
        Fail("the local application data folder is unknown");
        return {};
    }
    std::string text = ReadFileText(std::string(folder) + "\\" + kAppName + "\\launch.log");
    const std::string tag = " [" + std::to_string(pid) + "] ";
    std::vector<LogLine> lines;
    size_t from = 0;
    for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
        std::string line = text.substr(from, end - from);
        // "YYYY-MM-DD HH:MM:SS.mmm [pid] ..."
        int h = 0, m = 0, sec = 0, ms = 0;
        if (line.size() < 23 + tag.size() || line.compare(23, tag.size(), tag) != 0 ||
            std::sscanf(line.c_str() + 11, "%2d:%2d:%2d.%3d", &h, &m, &sec, &ms) != 4)
            continue;
        lines.push_back({((h * 60LL + m) * 60 + sec) * 1000 + ms, line.substr(23 + tag.size())});
    }
    return lines;
}

const LogLine* FindLine(const std::vector<LogLine>& lines, const std::string& start) {
    for (const LogLine& line : lines) {
        if (line.text.compare(0, start.size(), start) == 0)
            return &line;
    }
    Fail("no launch log line begins with %s", Quoted(start).c_str());
    return nullptr;
}

// Seconds with one decimal, rounded to the nearest tenth, as the program writes them.
std::string Tenths(long long millis) {
    long long tenths = millis < 0 ? 0 : (millis + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The seconds from the log's line beginning with `from` to the one beginning with `to`. Each
// line's stamp is taken within a few milliseconds of the moment the event counts from or to, so
// where the stamps lie that close to the edge between two tenths, either is right.
Wanted SecondsBetween(const std::vector<LogLine>& lines, const std::string& from,
                      const std::string& to) {
    const LogLine* first = FindLine(lines, from);
    const LogLine* last = FindLine(lines, to);
    if (!first || !last)
        return Wanted("<no line>");
    long long millis = last->millis - first->millis;
    if (millis < 0)
        millis += 24LL * 3600 * 1000; // past midnight
    // Kelvara reads its clock for a figure and then stamps the line that tells it; under load
    // (the emulated 32-bit Wine on two busy cores) tens of milliseconds can lie between the two.
    constexpr long long kStampSlack = 60;
    std::string low = Tenths(millis - kStampSlack);
    std::string high = Tenths(millis + kStampSlack);
    return low == high ? Wanted(low) : Wanted(low, high);
}

// The seconds until Pro Tools' window as the log's window line says them, "window: found after
// 1.2 s": the event tells the same number, which the line's stamp, from the shell's, bears out.
std::string WindowSeconds(const std::vector<LogLine>& lines) {
    const std::string start = "window: found after ";
    const LogLine* line = FindLine(lines, start);
    if (!line)
        return "<no window line>";
    std::string said = line->text.substr(start.size());
    if (said.size() < 3 || said.compare(said.size() - 2, 2, " s") != 0)
        return "<" + line->text + ">";
    said.resize(said.size() - 2);
    Wanted stamped = SecondsBetween(lines, "shell: ", start);
    ExpectTrue("the window line's " + said + " s agree with its time stamps (" + stamped.one +
                   (stamped.other.empty() ? "" : " to " + stamped.other) + ")",
               stamped.Takes(said));
    return said;
}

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
    ExpectReports({{EVENTLOG_INFORMATION_TYPE,
                    3001,
                    {kStandIn, WindowSeconds(LogLinesOf(k.process.pid)), placed}}});
}

void ShellRefused(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_shell_refused");
    StoreProgramThatIsNone(scene.Folder());
    const std::string file = scene.Folder() + "ProTools.exe";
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
    // Counted from the shell's start: to the poll that saw the end, and to the user's close.
    std::vector<LogLine> lines = LogLinesOf(k.process.pid);
    ExpectReports({{EVENTLOG_ERROR_TYPE,
                    1002,
                    {kStandIn, "7", SecondsBetween(lines, "shell: ", "process-ended: ")}},
                   {EVENTLOG_INFORMATION_TYPE,
                    3004,
                    {kStandIn, SecondsBetween(lines, "shell: ", "exit: ")}}});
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
         {EVENTLOG_INFORMATION_TYPE,
          3001,
          {kStandIn, WindowSeconds(LogLinesOf(k.process.pid)), "not applied (see event 2001)"}}});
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
         {EVENTLOG_INFORMATION_TYPE,
          3001,
          {kStandIn, WindowSeconds(LogLinesOf(k.process.pid)), "not applied (see event 2001)"}}});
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
          {kStandIn, WindowSeconds(LogLinesOf(k.process.pid)),
           "applied, 100,120 to 740,600, as a normal window: its show command SW_HIDE (0) "
           "would hide Pro Tools"}}});
}

// A value of the wrong type and a policy value of the wrong type, held until the shell's start,
// then a countdown set by the user's delay: each warning names its value and its key.
void WarningsAndCountdown(const Options& options) {
    if (!TraceIsOn())
        return;
    Scene scene(options, "events_warnings_and_countdown");
    testsupport::PolicyCleanup policy(kAppName);
    if (!ExpectTrue("the policy's delay was stored as text",
                    testsupport::WritePolicyText(kAppName, "Program Delay", "2")))
        return;
    WriteSettingText(kAppName, "Maximize", "1");
    WriteSettingNumber(kAppName, "Program Delay", 1);
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 300");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    if (!ExpectExit(k, 20000, "the hand-over"))
        return;
    const std::string section =
        "Software\\Quorvane Software\\" + std::string(kAppName) + "\\Pro Tools Location";
    ExpectReports(
        {{EVENTLOG_WARNING_TYPE, 2002, {"Maximize", "HKEY_CURRENT_USER\\" + section, "0"}},
         {EVENTLOG_WARNING_TYPE,
          2003,
          {"Program Delay", "HKEY_LOCAL_MACHINE\\Software\\Policies\\Quorvane Software\\" +
                                std::string(kAppName) + "\\Pro Tools Location"}},
         {EVENTLOG_INFORMATION_TYPE,
          3002,
          {kStandIn, SecondsBetween(LogLinesOf(k.process.pid), "shell: ", "countdown: "),
           "not asked for (Maximize is off)"}}});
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
               [&] {
                   std::vector<LogLine> lines = LogLinesOf(k.process.pid);
                   const LogLine* line = FindLine(lines, "placement: ");
                   return line ? line->text.substr(std::strlen("placement: ")) : std::string();
               }());
    ExpectReports({{EVENTLOG_WARNING_TYPE,
                    2004,
                    {"a desktop not kept with the record", "1 monitor, 1280x1024",
                     "on monitor 1 (1280x1024, primary), since it was off screen at "
                     "3000,3000-3640,3480"}},
                   {EVENTLOG_INFORMATION_TYPE,
                    3001,
                    {kStandIn, WindowSeconds(LogLinesOf(k.process.pid)),
                     "applied, 640,544 to 1280,1024, the file's record, with no desktop kept"}}});
}

// The message file: KelvaraEvents.dll beside Kelvara.exe, loaded as data as Event Viewer loads
// it, formats every event in each of its four languages with insertion strings of the kind the
// program passes, each string once; and Kelvara.exe itself holds no message table any more.
void MessageFile(const Options& options) {
    std::string folder = options.kelvara.substr(0, options.kelvara.find_last_of('\\') + 1);
    std::wstring dll(folder.begin(), folder.end());
    dll += L"KelvaraEvents.dll";
    HMODULE table = LoadLibraryExW(dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!ExpectTrue("KelvaraEvents.dll loads as a data file", table != nullptr))
        return;
    // Each event with its number of insertion strings (event_log/event_ids.h).
    static const struct {
        unsigned id;
        int strings;
    } kEvents[] = {{1001, 3}, {1002, 3}, {1003, 2}, {1004, 0}, {2001, 3}, {2002, 3}, {2003, 2},
                   {2004, 3}, {3001, 3}, {3002, 3}, {3003, 1}, {3004, 2}, {3005, 1}, {3006, 0}};
    // Each language with a word its sentences of event 3003 must hold, in that language.
    static const struct {
        LANGID language;
        const wchar_t* name;
        const wchar_t* word; // in event 3003
    } kLanguages[] = {{0x409, L"English", L"already running"},
                      {0x411, L"Japanese", L"\u65e2\u306b\u5b9f\u884c\u4e2d"},
                      {0x407, L"German", L"bereits ausgef\u00fchrt"},
                      {0x40C, L"French", L"d\u00e9j\u00e0 en cours d'ex\u00e9cution"}};
    const wchar_t* inserts[] = {L"C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe", L"4.2",
                                L"applied, 0,0 to 1280,1024"};
    for (const auto& event : kEvents) {
        std::vector<std::wstring> sentences;
        for (const auto& language : kLanguages) {
            wchar_t* text = nullptr;
            DWORD length = FormatMessageW(
                FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY |
                    FORMAT_MESSAGE_ALLOCATE_BUFFER,
                table, event.id, language.language, reinterpret_cast<wchar_t*>(&text), 0,
                reinterpret_cast<va_list*>(const_cast<wchar_t**>(inserts)));
            char what[64];
            std::snprintf(what, sizeof what, "event %u in %ls", event.id, language.name);
            if (!ExpectTrue(std::string(what) + " has a sentence", length > 0 && text)) {
                continue;
            }
            std::wstring sentence(text, length);
            LocalFree(text);
            for (int n = 0; n < 3; ++n) {
                std::wstring insert = inserts[n];
                size_t first = sentence.find(insert);
                int uses = first == std::wstring::npos ? 0
                           : sentence.find(insert, first + 1) == std::wstring::npos ? 1 : 2;
                ExpectNumber(std::string(what) + ": uses of insertion string " +
                                 std::to_string(n + 1),
                             n < event.strings ? 1 : 0, uses);
            }
            ExpectTrue(std::string(what) + " has no insertion left unfilled",
                       sentence.find(L'%') == std::wstring::npos);
            if (event.id == 3003)
                ExpectTrue(std::string(what) + " is in its language",
                           sentence.find(language.word) != std::wstring::npos);
            for (const auto& other : sentences)
                ExpectTrue(std::string(what) + " differs from the other languages'",
                           other != sentence);
            sentences.push_back(sentence);
        }
    }
    FreeLibrary(table);

    std::wstring program(options.kelvara.begin(), options.kelvara.end());
    HMODULE launcher = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (ExpectTrue("Kelvara.exe loads as a data file", launcher != nullptr)) {
        ExpectTrue("Kelvara.exe holds no message table",
                   FindResourceW(launcher, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(11)) /* RT_MESSAGETABLE */ == nullptr);
        FreeLibrary(launcher);
    }
}

} // namespace

void AddEventCases(CaseList& cases) {
    cases.push_back({"events_whole_run", WholeRun});
    cases.push_back({"events_shell_refused", ShellRefused});
    cases.push_back({"events_standin_ends_early", StandInEndsEarly});
    cases.push_back({"events_short_placement", ShortPlacementFile});
    cases.push_back({"events_placement_folder", PlacementFolder});
    cases.push_back({"events_hiding_placement", HidingPlacement});
    cases.push_back({"events_warnings_and_countdown", WarningsAndCountdown});
    cases.push_back({"events_off_screen_placement", OffScreenPlacement});
    cases.push_back({"events_message_file", MessageFile});
}

} // namespace e2e
