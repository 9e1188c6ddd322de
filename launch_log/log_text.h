// The launch log's lines as the launcher writes them: one per event, "YYYY-MM-DD HH:MM:SS.mmm [PID]
// EVENT: DETAILS" and CRLF, in the code page's bytes as the settings are. The wording here is read
// back by KelvaraConfig's "log" command and by technicians: change it only together with that
// reader.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/local_time.h"
#include "platform/types.h"

// The events, as the word after the process id.
inline constexpr char kLogStart[] = "start";
inline constexpr char kLogAnotherLauncher[] = "another-launcher";
inline constexpr char kLogProToolsRunning[] = "pro-tools-running";
inline constexpr char kLogResolved[] = "resolved";
inline constexpr char kLogEdition[] = "edition";
inline constexpr char kLogBrowse[] = "browse";
inline constexpr char kLogShell[] = "shell";
inline constexpr char kLogProcessEnded[] = "process-ended";
inline constexpr char kLogWindow[] = "window";
inline constexpr char kLogCountdown[] = "countdown";
inline constexpr char kLogDialogSeen[] = "dialog-seen";
inline constexpr char kLogDialogGone[] = "dialog-gone";
inline constexpr char kLogPlacement[] = "placement";
inline constexpr char kLogExit[] = "exit";

// Why a run ended, as its "exit" line says. The last two are Kelvara's own failures: the dialog
// could not be made, and the run needs no other words.
inline constexpr char kExitHandedOver[] = "handed over";
inline constexpr char kExitCountdownEnded[] = "countdown ended";
inline constexpr char kExitAnotherLauncher[] = "another launcher running";
inline constexpr char kExitProToolsRunning[] = "Pro Tools already running";
inline constexpr char kExitStartRefused[] = "start refused";
inline constexpr char kExitCancelledAtPrompt[] = "cancelled at the prompt";
inline constexpr char kExitClosedByUser[] = "closed by the user";
inline constexpr char kExitNoWindow[] = "the launcher window could not be made";

// Seconds with one decimal, rounded to the nearest tenth: "41.0".
CString TenthsText(std::uint32_t millis);

// The whole line, line end included.
CString FormatLogLine(const platform::LocalTime& time, std::uint32_t processId, const char* event,
                      const CString& details);

// One setting of the start line: the log's word for it, its value as text (quoted for a text
// value) and where it came from ("stored", "default", "unusable", "unreadable").
struct LoggedSetting {
    const char* word;
    bool quoted;
    const char* value;
    const char* origin;
};
// "Kelvara 1.2.3.4; folder "C:\PT" stored; delay 0 default", each setting in the order given.
CString StartDetails(const char* version, const LoggedSetting* settings, int count);

enum class ResolvedAs { kFound, kOtherEdition, kNotFound };
CString ResolvedDetails(ResolvedAs how, const CString& fullPath);

enum class BrowseOutcome { kAccepted, kCancelled, kRefused };
// The path is left out for a cancel.
CString BrowseDetails(BrowseOutcome outcome, const CString& path);

// The code is the shell's result; above 32 it started the program.
CString ShellDetails(const CString& fullPath, int code, const CString& failureText);
CString ProcessEndedDetails(std::uint32_t exitCode);
CString WindowFoundDetails(std::uint32_t millis);
CString CountdownEndedDetails(std::uint32_t millis);
CString QuotedDetails(const CString& text); // a dialog's caption
CString ExitDetails(const char* reason, std::uint32_t totalMillis);

enum class PlacementOutcome {
    kApplied,
    kAppliedAsNormal, // applied as a normal window: the stored show command would hide Pro Tools
    kNoFile,
    kOpenError, // the file exists but could not be opened (held without sharing)
    kFolder,    // a folder has the file's name: it cannot be opened
    kTooShort,
    kReadError,
    kNoWindow,
    kRefused, // the system refused to place the window
};
// True for the outcomes that placed the window.
bool PlacementApplied(PlacementOutcome outcome);
// code: the system's error for kOpenError, kFolder and kReadError, the stored show command for
// kAppliedAsNormal; rect: the normal rectangle applied.
CString PlacementDetails(PlacementOutcome outcome, unsigned code, const CRect& rect);
// "; read back at 10,20-650,500": where the window was when its placement was read back, told
// only when that is not where it was placed.
CString ReadBackDetails(const CRect& rect);
// Why a start gave Pro Tools a normal window in place of the stored show command: "its show
// command SW_HIDE (0) would hide Pro Tools"; empty for one it applies as stored.
CString ReplacedShowCommandDetails(std::uint32_t showCmd);
