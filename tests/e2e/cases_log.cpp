// Cases: the launch log a run leaves in %LOCALAPPDATA%\Kelvara\launch.log, what a second run does
// to it, a run whose log cannot be made, and Pro Tools ending before its window appears.
#include <shlobj.h>

#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

std::string LogFolder() {
    char folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        Fail("the local application data folder is unknown");
    return std::string(folder) + "\\" + kAppName;
}

std::string LogPath() {
    return LogFolder() + "\\launch.log";
}

// The lines of one process, each without its time stamp and process id; a line of that process
// not in the agreed form is reported.
std::vector<std::string> LinesOf(const std::string& text, DWORD pid) {
    std::vector<std::string> lines;
    const std::string tag = " [" + std::to_string(pid) + "] ";
    size_t from = 0;
    for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
        std::string line = text.substr(from, end - from);
        size_t at = line.find(tag);
        if (at == std::string::npos)
            continue;
        // "YYYY-MM-DD HH:MM:SS.mmm": 23 characters with digits and separators in their places.
        const std::string shape = "dddd-dd-dd dd:dd:dd.ddd";
        bool stamped = at == shape.size();
        for (size_t i = 0; stamped && i < shape.size(); ++i)
            stamped = shape[i] == 'd' ? (line[i] >= '0' && line[i] <= '9') : line[i] == shape[i];
        if (!ExpectTrue("a time-stamped line: " + Quoted(line), stamped))
            continue;
        lines.push_back(line.substr(at + tag.size()));
    }
    ExpectTrue("the log ends with a whole line", from == text.size());
    return lines;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Checks the lines of a run that handed over after finding the window.
void CheckHandedOverRun(const std::vector<std::string>& lines, const std::string& fullPath) {
    const std::vector<std::string> expected = {
        "start: Kelvara ", "resolved: found \"" + fullPath + "\"",
        "shell: \"" + fullPath + "\" result ", "window: found after ", "exit: handed over; total "};
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    if (!ExpectNumber("lines of the run:" + all, static_cast<long long>(expected.size()),
                      static_cast<long long>(lines.size())))
        return;
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectTrue("line " + std::to_string(i + 1) + " " + Quoted(lines[i]) + " begins with " +
                       Quoted(expected[i]),
                   StartsWith(lines[i], expected[i]));
    ExpectText("the start line's settings",
               "folder \"" + std::string(kDefaultFolder) +
                   "\" default; executable \"ProTools.exe\" default; delay 0 default; maximize 0 "
                   "default",
               lines[0].substr(lines[0].find("; ") + 2));
    // The shell's result under Wine for an executable: 33 (see the Wine notes), "started".
    ExpectTrue("the shell line ends with \"started\": " + Quoted(lines[2]),
               lines[2].size() > 8 && lines[2].substr(lines[2].size() - 8) == " started");
}

// Runs Kelvara to its hand-over against a stand-in whose window comes after 1.5 s.
DWORD RunToHandover(Scene& scene, const Options& options) {
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return 0;
    Timeline t = Watch(k, kDigiApp, 20000);
    ExpectTrue("Kelvara ended by itself", t.exited >= 0);
    ExpectCleanExit(k);
    return k.process.pid;
}

void RunWholeRun(const Options& options) {
    Scene scene(options, "log_whole_run");
    RemovePath(LogFolder()); // the folder too: the run makes it
    std::string fullPath =
        scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 1500");
    DWORD pid = RunToHandover(scene, options);
    if (!pid)
        return;
    std::string text = ReadFileText(LogPath());
    Note("the log:\n%s", text.c_str());
    CheckHandedOverRun(LinesOf(text, pid), fullPath);
}

void RunSecondAppends(const Options& options) {
    RemovePath(LogFolder());
    std::string fullPath;
    DWORD pids[2] = {0, 0};
    std::string afterFirst;
    for (DWORD& pid : pids) {
        // A scene per run: its end also ends the stand-in, which would refuse the next run.
        Scene scene(options, "log_second_run_appends");
        fullPath = scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 500");
        pid = RunToHandover(scene, options);
        if (&pid == &pids[0])
            afterFirst = ReadFileText(LogPath());
    }
    if (!pids[0] || !pids[1])
        return;
    std::string text = ReadFileText(LogPath());
    ExpectTrue("the first run's lines are kept as they were, in front",
               !afterFirst.empty() && text.compare(0, afterFirst.size(), afterFirst) == 0);
    CheckHandedOverRun(LinesOf(afterFirst, pids[0]), fullPath);
    CheckHandedOverRun(LinesOf(text.substr(afterFirst.size()), pids[1]), fullPath);
}

void RunFolderInPlace(const Options& options) {
    Scene scene(options, "log_folder_in_place");
    RemovePath(LogFolder());
    MakeFolders(LogPath()); // a folder where the file belongs
    std::string fullPath =
        scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 1500");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    Timeline t = Watch(k, kDigiApp, 20000);
    // The start as without a log: the poll counted, found the window and handed over.
    if (!ExpectTrue("Kelvara ended by itself", t.exited >= 0))
        return;
    ExpectCleanExit(k);
    CheckLaunchingLook(t, fullPath, 0);
    std::vector<Count> counts = CountsOf(t);
    ExpectTrue("the poll counted: " + ListCounts(counts), !counts.empty());
    ExpectTrue("no message box or other dialog came up", t.strays.empty());
    CheckStandInStarts(scene, "ProTools.exe", 1);
    DWORD attributes = GetFileAttributesA(LogPath().c_str());
    ExpectTrue("launch.log is still a folder",
               attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    RemovePath(LogFolder());
}

void RunEndsEarly(const Options& options) {
    Scene scene(options, "log_standin_ends_early");
    RemovePath(LogFolder());
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe",
                         "main_delay_ms = 8000\r\nlife_ms = 700\r\nexit_code = 7");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    const std::string wanted = "process-ended: Pro Tools ended before its window appeared, "
                               "exit code 7";
    bool logged = WaitUntil(
        [&] {
            for (const std::string& line : LinesOf(ReadFileText(LogPath()), k.process.pid)) {
                if (line == wanted)
                    return true;
            }
            return false;
        },
        8000, 200);
    ExpectTrue("the log says " + Quoted(wanted), logged);
    // Polling goes on: Kelvara waits for a window that will never come, until the user ends it.
    SleepMs(1500);
    ExpectTrue("Kelvara still polls", k.process.Running());
    EscapeAndExpectExit(k);
    std::vector<std::string> lines = LinesOf(ReadFileText(LogPath()), k.process.pid);
    int ended = 0;
    for (const std::string& line : lines)
        ended += StartsWith(line, "process-ended: ") ? 1 : 0;
    ExpectNumber("process-ended lines", 1, ended);
    ExpectTrue("the last line is the exit by the user",
               !lines.empty() && StartsWith(lines.back(), "exit: closed by the user; total "));
}

} // namespace

void AddLogCases(CaseList& cases) {
    cases.push_back({"log_whole_run", RunWholeRun});
    cases.push_back({"log_second_run_appends", RunSecondAppends});
    cases.push_back({"log_folder_in_place", RunFolderInPlace});
    cases.push_back({"log_standin_ends_early", RunEndsEarly});
}

} // namespace e2e
