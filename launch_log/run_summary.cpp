/*
 * Folds the log lines of one run into a RunSummary. Take receives the lines in order and picks the
 * facts out of each line's details by matching fixed words; the helpers above it cut out quoted
 * text and turn seconds into tenths. What it finds stays in m_summary, where a later line of the
 * same event generally replaces what an earlier one left. Summary can be asked for at any point:
 * it copies that state and derives the ending and the times from it, so a run without an exit line
 * still gives a result.
 */
#include "launch_log/run_summary.h"

#include <cstring>

#include "launch_log/log_text.h"

namespace {

// The words of the details this summary reads, as log_text.cpp writes them.
constexpr const char kNotFound[] = "not found ";
constexpr const char kBrowseRefused[] = "refused ";
// Begins with the quote that closes the path, so a folder name containing " result " is not taken
// for the marker.
constexpr const char kShellResult[] = "\" result ";
constexpr const char kShellStarted[] = "started";
constexpr const char kExitCode[] = "exit code ";
constexpr const char kWindowFound[] = "found after ";
constexpr const char kCountdownEnded[] = "ended after ";
constexpr const char kTotalAfterReason[] = "; total ";
constexpr const char kSecondsUnit[] = " s";
constexpr const char kPlacementApplied[] = "applied ";
constexpr const char kPlacementReadError[] = "not applied: read error ";
constexpr const char kPlacementNoFile[] = "not applied: no file";
constexpr const char kPlacementTooShort[] = "not applied: too short";
constexpr const char kPlacementNoWindow[] = "not applied: no window";

bool StartsWith(const CString& text, const char* prefix) {
    // An empty prefix matches any text; the exit line's total relies on this.
    return std::strncmp(text.GetString(), prefix, std::strlen(prefix)) == 0;
}

// The text between the first and the last double quote; the whole text when it has no pair.
CString Quoted(const CString& text) {
    const char* first = std::strchr(text.GetString(), '"');
    const char* last = std::strrchr(text.GetString(), '"');
    // A lone quote is found from both ends, so the pointers are equal. Two adjacent quotes are a
    // pair and give an empty string.
    if (!first || last == first)
        return text;
    return CString(first + 1, static_cast<std::size_t>(last - first - 1));
}

// "41.0" or "41": seconds with at most one decimal, as tenths; -1 when it is not such a number.
// Past kMaxSeconds (about seven years, far beyond any start) it is no such number either: its
// tenths must fit an int.
int ParseTenths(const char* text, std::size_t length) {
    // The largest value whose tenths fit with any decimal: 214748363 * 10 + 9 is 2147483639, while
    // one second more could pass the int limit.
    constexpr int kMaxSeconds = 214748363;
    int seconds = 0;
    std::size_t i = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        // Tested before multiplying, so the int never overflows. With seconds at 21474836, a digit
        // of 3 is still taken and a 4 gives -1.
        if (seconds > (kMaxSeconds - digit) / 10)
            return -1;
        seconds = seconds * 10 + digit;
    }
    if (i == 0)
        return -1;
    int tenths = seconds * 10;
    if (i == length)
        return tenths;
    // Exactly one digit must follow the point: "41.0" gives 410, while "41." and "41.05" give -1.
    // The length is tested before text[i + 1] is read, which keeps the read inside the given
    // length.
    if (text[i] != '.' || i + 2 != length || text[i + 1] < '0' || text[i + 1] > '9')
        return -1;
    return tenths + (text[i + 1] - '0');
}

// The number in "<prefix><seconds> s", as tenths; -1 when the text is not of that form.
int TenthsAfter(const CString& text, const char* prefix) {
    std::size_t skip = std::strlen(prefix);
    std::size_t unit = TextLength(kSecondsUnit);
    std::size_t length = static_cast<std::size_t>(text.GetLength());
    // The length test must come before the subtractions, which are unsigned and would wrap. "found
    // after 41.0 s" has 18 characters; less 12 for the prefix and 2 for the unit, "41.0" is left
    // and gives 410.
    if (!StartsWith(text, prefix) || length < skip + unit ||
        std::strcmp(text.GetString() + length - unit, kSecondsUnit) != 0)
        return -1;
    return ParseTenths(text.GetString() + skip, length - skip - unit);
}

} // namespace

void LaunchRunSummary::Take(const LogLine& line) {
    if (!m_hasLines)
        m_firstTime = line.time;
    m_hasLines = true;
    m_lastTime = line.time;
    RunSummary& run = m_summary;
    const CString& details = line.details;
    switch (line.event) {
    case LogEvent::kStart:
        m_hasStart = true;
        break;
    case LogEvent::kResolved:
        if (StartsWith(details, kNotFound))
            run.notFoundPath = Quoted(details);
        break;
    case LogEvent::kBrowse:
        // Assigned on each browse line, so a refusal is forgotten once a later browse ends
        // otherwise.
        run.browseRefused = StartsWith(details, kBrowseRefused);
        break;
    case LogEvent::kShell: {
        const char* text = details.GetString();
        // A path holds no quote, so the first closing quote before " result " ends it.
        const char* marker = std::strstr(text, kShellResult);
        if (!marker)
            break;
        const char* code = marker + TextLength(kShellResult);
        // The first space parts the code from its message: after the marker, "33 started" gives
        // "33" and "started". Without a space the whole rest is the code and the message is empty.
        const char* space = std::strchr(code, ' ');
        run.shellCode =
            space ? CString(code, static_cast<std::size_t>(space - code)) : CString(code);
        run.shellMessage = space ? CString(space + 1) : CString();
        run.shellStarted = run.shellMessage == CString(kShellStarted);
        break;
    }
    case LogEvent::kProcessEnded: {
        // Set even when no exit code can be found in the details.
        run.endedEarly = true;
        const char* code = std::strstr(details.GetString(), kExitCode);
        run.earlyExitCode = code ? CString(code + TextLength(kExitCode)) : CString();
        break;
    }
    case LogEvent::kWindow:
        run.windowTenths = TenthsAfter(details, kWindowFound);
        break;
    case LogEvent::kCountdown:
        run.countdownEnded = true;
        run.countdownTenths = TenthsAfter(details, kCountdownEnded);
        break;
    case LogEvent::kDialogSeen:
        run.dialogUp = Quoted(details);
        run.lastDialog = run.dialogUp;
        break;
    case LogEvent::kDialogGone:
        // lastDialog is kept, so the summary can still name a dialog that has closed.
        run.dialogUp = CString();
        break;
    case LogEvent::kPlacement:
        // Cleared first, because the outcomes without details would otherwise keep those of an
        // earlier placement line.
        run.placementDetails = CString();
        if (StartsWith(details, kPlacementApplied)) {
            run.placement = RunPlacement::kApplied;
            run.placementDetails = details.Mid(static_cast<int>(TextLength(kPlacementApplied)));
        } else if (details == CString(kPlacementNoFile)) {
            run.placement = RunPlacement::kNoFile;
        } else if (details == CString(kPlacementTooShort)) {
            run.placement = RunPlacement::kTooShort;
        } else if (StartsWith(details, kPlacementReadError)) {
            run.placement = RunPlacement::kReadError;
            run.placementDetails = details.Mid(static_cast<int>(TextLength(kPlacementReadError)));
        } else if (details == CString(kPlacementNoWindow)) {
            run.placement = RunPlacement::kNoWindow;
        } else {
            run.placement = RunPlacement::kOther;
            run.placementDetails = details;
        }
        break;
    case LogEvent::kExit: {
        m_exitSeen = true;
        const char* text = details.GetString();
        const char* total = nullptr;
        // Searches for the last "; total ", so a reason that itself contains these words stays
        // whole.
        for (const char* p = std::strstr(text, kTotalAfterReason); p;
             p = std::strstr(p + 1, kTotalAfterReason))
            total = p;
        if (!total) {
            run.exitReason = details;
            run.totalTenths = -1;
            break;
        }
        run.exitReason = CString(text, static_cast<std::size_t>(total - text));
        // The empty prefix leaves just the number and its unit to be checked: "41.0 s" gives 410,
        // and any other form gives -1.
        run.totalTenths = TenthsAfter(CString(total + TextLength(kTotalAfterReason)), "");
        break;
    }
    default:
        break;
    }
}

namespace {

// The ending an exit line's reason names.
RunEnding EndingOf(const CString& reason) {
    // Reasons are compared whole, so one with anything added falls through to kOther.
    if (reason == CString(kExitHandedOver) || reason == CString(kExitCountdownEnded))
        return RunEnding::kHandedOver;
    if (reason == CString(kExitAnotherLauncher))
        return RunEnding::kAnotherLauncher;
    if (reason == CString(kExitProToolsRunning))
        return RunEnding::kProToolsRunning;
    if (reason == CString(kExitStartRefused))
        return RunEnding::kStartRefused;
    if (reason == CString(kExitCancelledAtPrompt))
        return RunEnding::kCancelledAtPrompt;
    if (reason == CString(kExitClosedByUser))
        return RunEnding::kClosedByUser;
    return RunEnding::kOther;
}

} // namespace

RunSummary LaunchRunSummary::Summary() const {
    RunSummary run = m_summary;
    run.time = m_firstTime.Left(static_cast<int>(kLogSecondLength));
    run.startMissing = m_hasLines && !m_hasStart;
    // The order matters: without lines m_exitSeen is false too, and the run would pass for an
    // unfinished one.
    run.ending = !m_hasLines   ? RunEnding::kNoLines
                 : !m_exitSeen ? RunEnding::kUnfinished
                               : EndingOf(run.exitReason);
    run.lastClock =
        m_lastTime.Mid(static_cast<int>(kLogClockStart)).Left(static_cast<int>(kLogClockLength));
    return run;
}
