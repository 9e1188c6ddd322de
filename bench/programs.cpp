#include "bench/programs.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/testsupport/app_name.h"
#include "tools/testsupport/files.h"
#include "tools/testsupport/settings.h"
#include "tools/testsupport/window_search.h"
#include "tools/testsupport/window_text.h"

namespace bench {

const char* const kWhoName[kWhoCount] = {"kelvara", "classic", "samework", "baseline"};
const char* const kPainterName[kPainterCount] = {"settings", "settings_samework"};

namespace {

const char kStandInName[] = "ProTools.exe";

std::string WithBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string WithTrailingBackslash(std::string path) {
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path;
}

bool WriteStandInIni(const Paths& paths, unsigned windowDelayMs) {
    std::string text = "main_delay_ms = " + std::to_string(windowDelayMs) + "\r\n" +
                       "start_log = " + paths.startLog + "\r\n";
    return testsupport::WriteFileBytes(paths.ini, text.data(), text.size());
}

bool ResetSettings(const Paths& paths) {
    using testsupport::kAppName;
    return testsupport::ResetSettings(kAppName) &&
           testsupport::WriteSettingText(kAppName, "Program Folder", paths.ptFolder) &&
           testsupport::WriteSettingText(kAppName, "Program Executable", kStandInName) &&
           testsupport::WriteSettingNumber(kAppName, "Program Delay", 0) &&
           testsupport::WriteSettingNumber(kAppName, "Maximize", 1);
}

// The placement file Kelvara's hand-over applies in every run: a placement captured on two
// monitors side by side with Pro Tools on the second, which the benchmark's desktop of one
// monitor does not have, so that each hand-over compares the desktops, adapts the placement,
// applies it and reads it back. Its layout is model/captured_desktop.h's.
void PutField(std::vector<unsigned char>* bytes, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes->push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

void PutRecord(std::vector<unsigned char>* bytes) {
    const std::int32_t record[] = {44, 0, 1, -1, -1, -1, -1, 1380, 100, 2020, 580};
    for (std::int32_t field : record)
        PutField(bytes, field);
}

bool WritePlacementFile() {
    std::vector<unsigned char> bytes;
    PutRecord(&bytes);
    const char signature[] = "KelvDesk";
    bytes.insert(bytes.end(), signature, signature + 8);
    PutField(&bytes, 1); // version
    PutField(&bytes, 1); // placements
    PutRecord(&bytes);
    PutField(&bytes, 2);  // monitors
    PutField(&bytes, 1);  // Pro Tools on the second
    PutField(&bytes, -1); // its scaling unknown
    for (int monitor = 0; monitor < 2; ++monitor) {
        for (int rect = 0; rect < 2; ++rect) {
            const std::int32_t edges[] = {1280 * monitor, 0, 1280 * (monitor + 1), 1024};
            for (std::int32_t edge : edges)
                PutField(&bytes, edge);
        }
        PutField(&bytes, 96);
        PutField(&bytes, monitor == 0 ? 1 : 0);
        char identity[64] = {};
        std::snprintf(identity, sizeof identity, "\\\\?\\DISPLAY#Default_Monitor#000%d&0000",
                      monitor);
        bytes.insert(bytes.end(), identity, identity + sizeof identity);
    }
    return testsupport::WriteFileBytes("C:\\ProToolsScrn.grb", bytes.data(), bytes.size());
}

bool IsKelvara(Who who) {
    return who == kKelvara || who == kClassic;
}

} // namespace

Paths MakePaths(const char* const exe[kWhoCount], const char* const painterExe[kPainterCount],
                const char* standInSource, const char* work) {
    Paths paths;
    for (int w = 0; w < kWhoCount; ++w)
        paths.exe[w] = WithBackslashes(exe[w]);
    for (int p = 0; p < kPainterCount; ++p)
        paths.painterExe[p] = WithBackslashes(painterExe[p]);
    paths.standInSource = WithBackslashes(standInSource);
    paths.work = WithTrailingBackslash(WithBackslashes(work));
    paths.ptFolder = paths.work + "pt\\";
    paths.standIn = paths.ptFolder + kStandInName;
    paths.ini = paths.standIn + ".ini";
    paths.startLog = paths.work + "start.log";
    paths.smaps = paths.work + "smaps\\";
    return paths;
}

bool PrepareWorkFolder(const Paths& paths) {
    CreateDirectoryA(paths.work.c_str(), nullptr);
    CreateDirectoryA(paths.ptFolder.c_str(), nullptr);
    CreateDirectoryA(paths.smaps.c_str(), nullptr);
    EndStandIns(paths); // a stand-in left running by an interrupted run holds its file open
    if (!WritePlacementFile()) {
        std::fprintf(stderr, "bench_runner: cannot write the placement file\n");
        return false;
    }
    if (!CopyFileA(paths.standInSource.c_str(), paths.standIn.c_str(), FALSE)) {
        std::fprintf(stderr, "bench_runner: cannot copy %s to %s\n", paths.standInSource.c_str(),
                     paths.standIn.c_str());
        return false;
    }
    return true;
}

void PrepareRun(const Paths& paths, unsigned windowDelayMs) {
    EndStandIns(paths);
    DeleteFileA(paths.startLog.c_str());
    if (!ResetSettings(paths))
        std::printf("warning: Kelvara's settings could not be reset\n");
    if (!WriteStandInIni(paths, windowDelayMs))
        std::printf("warning: the stand-in's ini could not be written\n");
}

testsupport::Process StartWho(const Paths& paths, Who who) {
    std::string argument = IsKelvara(who) ? std::string() : "\"" + paths.standIn + "\"";
    return testsupport::StartProcess(paths.exe[who], argument);
}

testsupport::Process StartPainter(const Paths& paths, Painter painter) {
    std::string argument = painter == kSettings ? std::string() : "\"" + paths.standIn + "\"";
    return testsupport::StartProcess(paths.painterExe[painter], argument);
}

HWND DialogOf(Who who, DWORD pid) {
    return IsKelvara(who) ? testsupport::FindLauncherDialog(pid) : testsupport::FindAnyDialog(pid);
}

bool ReadCaption(HWND hwnd, std::string* text) {
    std::string now = testsupport::Caption(hwnd);
    if (!IsWindow(hwnd))
        return false;
    *text = now;
    return true;
}

bool IsPollCaption(const std::string& caption) {
    return caption.compare(0, 10, "Kelvara - ") == 0 && caption.size() > 10 && caption[10] >= '0' &&
           caption[10] <= '9';
}

std::vector<testsupport::StartStamp> ReadStamps(const Paths& paths) {
    return testsupport::ReadStartLog(paths.startLog);
}

void EndStandIns(const Paths& paths) {
    for (const testsupport::StartStamp& s : ReadStamps(paths))
        testsupport::EndProcess(s.pid);
    testsupport::EndProcessesNamed({kStandInName});
    for (int i = 0; i < 200 && FindWindowA(kStandInClass, nullptr); ++i)
        Sleep(10);
}

} // namespace bench
