// The elevated capture step end to end under Wine: this program is the waiting side (it calls
// WriteElevated as the settings window does) and step_host.exe the program it starts.
//   step_writes       the step writes C:\ProToolsScrn.grb: the exact 44 bytes of the record, then
//                     the desktop it was captured on; no temporary left
//   bad_record_kept   the step started with bad records (a record alone, a damaged desktop, a
//                     rectangle no monitor of its desktop shows) exits 2 and leaves the old file
//                     as it was; a minimised window's placement, and one off its desktop, are
//                     refused before anything starts
//   write_fails_kept  over a read-only file the step's exit code carries the reason back
//   program_missing   a step program that is not there: the system's reason, the file kept
//   prepared_folders_written   folders at C:\ProToolsScrn.grb.1.tmp to .16.tmp stop nothing
//   folder_at_target_reported  a folder at C:\ProToolsScrn.grb is told, with who may remove it
//
// usage: placement_step_e2e.exe <case> <step_host.exe>
// Prints "FAIL: ..." for each failed check; exit status 0 only when every check passed.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/captured_desktop.h"
#include "model/placement_record.h"
#include "placement_step/placement_step.h"
#include "setup/placement_step_text.h"
#include "tools/testsupport/files.h"
#include "tools/testsupport/processes.h"

namespace {

using placement_step::Result;
using testsupport::ReadFileText;

constexpr char kFile[] = "C:\\ProToolsScrn.grb";

int g_failures = 0;

bool Check(bool ok, const std::string& what) {
    if (!ok) {
        ++g_failures;
        std::printf("FAIL: %s\n", what.c_str());
        std::fflush(stdout);
    }
    return ok;
}

std::string Hex(const std::string& bytes) {
    std::string text;
    char two[3];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02X", c);
        text += two;
    }
    return text;
}

PlacementRecord Placement(unsigned showCmd, int left, int top, int right, int bottom) {
    PlacementRecord record{};
    record.length = 44;
    record.showCmd = showCmd;
    record.minX = record.minY = record.maxX = record.maxY = -1;
    record.left = left;
    record.top = top;
    record.right = right;
    record.bottom = bottom;
    return record;
}

// The file's bytes for Placement(1, 120, 100, 900, 640) and for Placement(3, -1920, -8, -1,
// 1040), written out here so that the step's encoding is checked, not repeated.
const std::string kNormalBytes("\x2C\0\0\0"
                               "\0\0\0\0"
                               "\x01\0\0\0"
                               "\xFF\xFF\xFF\xFF"
                               "\xFF\xFF\xFF\xFF"
                               "\xFF\xFF\xFF\xFF"
                               "\xFF\xFF\xFF\xFF"
                               "\x78\0\0\0"
                               "\x64\0\0\0"
                               "\x84\x03\0\0"
                               "\x80\x02\0\0",
                               44);
const std::string kMaximisedBytes("\x2C\0\0\0"
                                  "\0\0\0\0"
                                  "\x03\0\0\0"
                                  "\xFF\xFF\xFF\xFF"
                                  "\xFF\xFF\xFF\xFF"
                                  "\xFF\xFF\xFF\xFF"
                                  "\xFF\xFF\xFF\xFF"
                                  "\x80\xF8\xFF\xFF"
                                  "\xF8\xFF\xFF\xFF"
                                  "\xFF\xFF\xFF\xFF"
                                  "\x10\x04\0\0",
                                  44);
const std::string kOldBytes(44, '\x07');

// The desktop the placements were captured on: a primary 1920x1080 and a monitor to its left.
CapturedDesktop StudioDesktop() {
    CapturedDesktop desktop;
    desktop.count = 2;
    desktop.monitors[0].monitor = {0, 0, 1920, 1080};
    desktop.monitors[0].work = {0, 0, 1920, 1040};
    desktop.monitors[0].primary = true;
    desktop.monitors[1].monitor = {-1920, 0, 0, 1080};
    desktop.monitors[1].work = {-1920, 0, 0, 1040};
    return desktop;
}

PlacementSet SetFor(const PlacementRecord& record) {
    PlacementSet set;
    set.part = DesktopPart::kDesktops;
    set.placements.resize(1);
    set.placements[0].record = record;
    set.placements[0].desktop = StudioDesktop();
    set.latest = record;
    return set;
}

std::string FileBytes(const PlacementRecord& record) {
    std::vector<std::uint8_t> bytes = WritePlacementSet(SetFor(record));
    return std::string(bytes.begin(), bytes.end());
}

// The record, the desktop part's head (signature, version, count), the placement's head (its
// record, monitor count, holder, awareness), and two monitors of 104 bytes each.
constexpr std::size_t kFileSize = 44 + 16 + 56 + 2 * 104;

// The file written holds the record's bytes first, then our signature, and is as long as one
// placement on two monitors.
void ExpectWritten(const std::string& record) {
    std::string written = ReadFileText(kFile);
    Check(written.substr(0, 44) == record,
          "the file starts with " + Hex(written.substr(0, 44)) + ", expected " + Hex(record));
    Check(written.substr(44, 8) == "KelvDesk",
          "the desktop part starts with " + Hex(written.substr(44, 8)));
    Check(written.size() == kFileSize, "the file holds " + std::to_string(written.size()) +
                                           " bytes, expected " + std::to_string(kFileSize));
}

// The placement file as the case found it, put back at its end: other suites share the prefix.
class KeptFile {
public:
    KeptFile() : m_existed(testsupport::FileExists(kFile)), m_bytes(ReadFileText(kFile)) {}
    ~KeptFile() {
        ::SetFileAttributesA(kFile, FILE_ATTRIBUTE_NORMAL);
        if (m_existed)
            testsupport::WriteFileBytes(kFile, m_bytes.data(), m_bytes.size());
        else
            ::DeleteFileA(kFile);
    }

private:
    bool m_existed;
    std::string m_bytes;
};

void PutOldFile() {
    ::SetFileAttributesA(kFile, FILE_ATTRIBUTE_NORMAL);
    Check(testsupport::WriteFileBytes(kFile, kOldBytes.data(), kOldBytes.size()),
          "the old file is written");
}

void ExpectNoTemporary() {
    WIN32_FIND_DATAA entry;
    // The pattern matches the file itself too (a name without a second dot).
    HANDLE search = ::FindFirstFileA("C:\\ProToolsScrn.grb*", &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        Check(::lstrcmpiA(entry.cFileName, "ProToolsScrn.grb") == 0,
              std::string("a file is left beside the placement file: ") + entry.cFileName);
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
}

void ExpectOutcome(const placement_step::Outcome& outcome, Result result, unsigned long error,
                   const std::string& message) {
    Check(outcome.result == result, "outcome " + std::to_string(static_cast<int>(outcome.result)) +
                                        ", expected " + std::to_string(static_cast<int>(result)) +
                                        " (" + setup::PlacementStepText(outcome).GetString() + ")");
    Check(outcome.error == error,
          "error " + std::to_string(outcome.error) + ", expected " + std::to_string(error));
    Check(message == setup::PlacementStepText(outcome).GetString(),
          std::string("message \"") + setup::PlacementStepText(outcome).GetString() +
              "\", expected \"" + message + "\"");
}

void StepWrites(const std::string& host) {
    PutOldFile();
    struct {
        PlacementRecord placement;
        const std::string& bytes;
    } const rows[] = {{Placement(1, 120, 100, 900, 640), kNormalBytes},
                      {Placement(3, -1920, -8, -1, 1040), kMaximisedBytes}};
    for (const auto& row : rows) {
        placement_step::Outcome outcome =
            placement_step::WriteElevated(host.c_str(), SetFor(row.placement), nullptr);
        ExpectOutcome(outcome, Result::kWritten, 0, "Wrote C:\\ProToolsScrn.grb (324 bytes).");
        ExpectWritten(row.bytes);
        ExpectNoTemporary();
    }
}

void BadRecordKept(const std::string& host) {
    PutOldFile();
    const std::string good = Hex(FileBytes(Placement(1, 120, 100, 900, 640)));
    std::string minimised = FileBytes(Placement(1, 120, 100, 900, 640));
    minimised[8] = 6; // SW_MINIMIZE
    std::string noMonitors = FileBytes(Placement(1, 120, 100, 900, 640));
    noMonitors[44 + 16 + 44] = 0; // the placement's monitor count
    const std::string refused[] = {
        "--write-placement",
        "--write-placement " + good.substr(2),
        "--write-placement " + Hex(minimised),
        "--write-placement " + good + " " + good,
        "--write-placement C:\\Users\\Public\\evil.grb " + good,
        "--write-placement " + std::string(good.size(), 'Z'),
        // A record alone, as the step once took it: no desktop to judge it by.
        "--write-placement " + Hex(kNormalBytes),
        "--write-placement " + Hex(noMonitors),
        "--write-placement " + good.substr(0, good.size() - 2),
        // Rectangles no monitor of the desktop could show.
        "--write-placement " +
            Hex(FileBytes(Placement(1, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647))),
        "--write-placement " + Hex(FileBytes(Placement(1, 5000, 5000, 5001, 5001))),
    };
    for (const std::string& arguments : refused) {
        testsupport::Process step = testsupport::StartProcess(host, arguments);
        if (!Check(step.Started(), "the step host starts"))
            return;
        if (Check(step.WaitExit(30000), "the step ends: " + arguments))
            Check(step.ExitCode() == 2, "exit code " + std::to_string(step.ExitCode()) +
                                            ", expected 2, for " + arguments);
        step.Close();
        Check(ReadFileText(kFile) == kOldBytes, "the old file is unchanged after " + arguments);
        ExpectNoTemporary();
    }
    placement_step::Outcome outcome = placement_step::WriteElevated(
        host.c_str(), SetFor(Placement(6, 120, 100, 900, 640)), nullptr);
    ExpectOutcome(outcome, Result::kFailed, 0,
                  "Not captured: the Pro Tools window is minimised: restore it and put it where "
                  "it belongs first. C:\\ProToolsScrn.grb is unchanged.");
    Check(ReadFileText(kFile) == kOldBytes, "the old file is unchanged after a minimised window");
    outcome = placement_step::WriteElevated(host.c_str(),
                                            SetFor(Placement(1, 3000, 3000, 3640, 3480)), nullptr);
    ExpectOutcome(outcome, Result::kFailed, 0,
                  "Not captured: the placement lies on no monitor of the desktop it was captured "
                  "on, or is too small to see. C:\\ProToolsScrn.grb is unchanged.");
    Check(ReadFileText(kFile) == kOldBytes, "the old file is unchanged after a window off-screen");
}

void WriteFailsKept(const std::string& host) {
    PutOldFile();
    Check(::SetFileAttributesA(kFile, FILE_ATTRIBUTE_READONLY) != 0, "the old file is read-only");
    placement_step::Outcome outcome = placement_step::WriteElevated(
        host.c_str(), SetFor(Placement(1, 120, 100, 900, 640)), nullptr);
    ExpectOutcome(outcome, Result::kFailed, 19,
                  "Not captured: cannot write it: the file is read-only; clear its read-only "
                  "attribute first. C:\\ProToolsScrn.grb is unchanged.");
    Check(ReadFileText(kFile) == kOldBytes, "the old file is unchanged");
    ExpectNoTemporary();
}

void ProgramMissing(const std::string&) {
    PutOldFile();
    placement_step::Outcome outcome =
        placement_step::WriteElevated("C:\\no-such-folder\\KelvaraSettings.exe",
                                      SetFor(Placement(1, 120, 100, 900, 640)), nullptr);
    Check(outcome.result == Result::kFailed, "the start failed");
    Check(outcome.error == ERROR_PATH_NOT_FOUND,
          "error " + std::to_string(outcome.error) + ", expected 3 (path not found)");
    std::string message = setup::PlacementStepText(outcome).GetString();
    const std::string start = "Cannot start the step that writes C:\\ProToolsScrn.grb as "
                              "administrator: ";
    const std::string end = " C:\\ProToolsScrn.grb is unchanged.";
    // Between them, the system's own words, whatever they are in this Windows (or Wine).
    Check(message.size() > start.size() + end.size() + 1 &&
              message.compare(0, start.size(), start) == 0 &&
              message.compare(message.size() - end.size(), end.size(), end) == 0,
          "message \"" + message + "\"");
    Check(ReadFileText(kFile) == kOldBytes, "the old file is unchanged");
}

// The names a standard user could once prepare to stop the step: folders at the numbered
// temporary names it used to take in turn.
std::string NumberedName(int i) {
    return std::string(kFile) + "." + std::to_string(i) + ".tmp";
}

void PreparedFoldersWritten(const std::string& host) {
    PutOldFile();
    for (int i = 1; i <= 16; ++i)
        Check(::CreateDirectoryA(NumberedName(i).c_str(), nullptr) != 0,
              "the folder " + NumberedName(i) + " is made");
    placement_step::Outcome outcome = placement_step::WriteElevated(
        host.c_str(), SetFor(Placement(1, 120, 100, 900, 640)), nullptr);
    ExpectOutcome(outcome, Result::kWritten, 0, "Wrote C:\\ProToolsScrn.grb (324 bytes).");
    ExpectWritten(kNormalBytes);
    for (int i = 1; i <= 16; ++i) {
        DWORD attributes = ::GetFileAttributesA(NumberedName(i).c_str());
        Check(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY),
              "the prepared folder " + NumberedName(i) + " is still there");
        ::RemoveDirectoryA(NumberedName(i).c_str());
    }
    ExpectNoTemporary();
}

void FolderAtTargetReported(const std::string& host) {
    ::SetFileAttributesA(kFile, FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(kFile);
    if (!Check(::CreateDirectoryA(kFile, nullptr) != 0, "the folder C:\\ProToolsScrn.grb is made"))
        return;
    const std::string message =
        "Not captured: C:\\ProToolsScrn.grb is a folder, not a placement file. Any user may make "
        "a folder at the root of C:, and Kelvara never removes one: an administrator (or the "
        "user who made it) must remove it (rd C:\\ProToolsScrn.grb), then capture again. "
        "C:\\ProToolsScrn.grb is unchanged.";
    placement_step::Outcome outcome = placement_step::WriteElevated(
        host.c_str(), SetFor(Placement(1, 120, 100, 900, 640)), nullptr);
    ExpectOutcome(outcome, Result::kFailed, 0, message);
    // The step itself, started all the same, gives the folder's code and leaves it.
    testsupport::Process step = testsupport::StartProcess(
        host, "--write-placement " + Hex(FileBytes(Placement(1, 120, 100, 900, 640))));
    if (Check(step.Started(), "the step host starts") &&
        Check(step.WaitExit(30000), "the step ends"))
        Check(step.ExitCode() == 22,
              "exit code " + std::to_string(step.ExitCode()) + ", expected 22 (a folder)");
    step.Close();
    DWORD attributes = ::GetFileAttributesA(kFile);
    Check(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY),
          "the folder is still there");
    ::RemoveDirectoryA(kFile);
    ExpectNoTemporary();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: placement_step_e2e <case> <step_host.exe>\n");
        return 2;
    }
    std::string name = argv[1];
    std::string host = testsupport::WindowsPath(argv[2]);
    struct {
        const char* name;
        void (*run)(const std::string& host);
    } const cases[] = {{"step_writes", StepWrites},
                       {"bad_record_kept", BadRecordKept},
                       {"write_fails_kept", WriteFailsKept},
                       {"program_missing", ProgramMissing},
                       {"prepared_folders_written", PreparedFoldersWritten},
                       {"folder_at_target_reported", FolderAtTargetReported}};
    for (const auto& c : cases) {
        if (name != c.name)
            continue;
        {
            KeptFile kept;
            c.run(host);
        }
        std::printf("%s: %s\n", c.name, g_failures ? "FAILED" : "passed");
        return g_failures ? 1 : 0;
    }
    std::fprintf(stderr, "unknown case %s\n", name.c_str());
    return 2;
}
