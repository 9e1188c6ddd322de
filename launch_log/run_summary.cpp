#include "launch_log/run_summary.h"

#include <cstring>

#include "launch_log/log_text.h"
#include "model/number_text.h"

namespace {

// The words of the details this summary reads, as log_text.cpp writes them.
constexpr const char kNotFound[] = "not found ";
constexpr const char kBrowseRefused[] = "refused ";
constexpr const char kShellResult[] = "\" result ";
constexpr const char kShellStarted[] = "started";
constexpr const char kExitCode[] = "exit code ";
constexpr const char kWindowFound[] = "found after ";
constexpr const char kCountdownEnded[] = "ended after ";
constexpr const char kTotalAfterReason[] = "; total ";
constexpr const char kSecondsUnit[] = " s";
constexpr const char kPlacementApplied[] = "applied ";
constexpr const char kPlacementReadError[] = "not applied: read error ";

bool StartsWith(const CString& text, const char* prefix) {
    return std::strncmp(text.GetString(), prefix, std::strlen(prefix)) == 0;
}

// The text between the first and the last double quote; the whole text when it has no pair.
CString Quoted(const CString& text) {
    const char* first = std::strchr(text.GetString(), '"');
    const char* last = std::strrchr(text.GetString(), '"');
    if (!first || last == first)
        return text;
    return CString(first + 1, static_cast<std::size_t>(last - first - 1));
}

// "41.0" or "41": seconds with at most one decimal, as tenths; -1 when it is not such a number.
// Past kMaxSeconds (about seven years, far beyond any start) it is no such number either: its
// tenths must fit an int.
int ParseTenths(const char* text, std::size_t length) {
    constexpr int kMaxSeconds = 214748363;
    int seconds = 0;
    std::size_t i = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (seconds > (kMaxSeconds - digit) / 10)
            return -1;
        seconds = seconds * 10 + digit;
    }
    if (i == 0)
        return -1;
    int tenths = seconds * 10;
    if (i == length)
        return tenths;
    if (text[i] != '.' || i + 2 != length || text[i + 1] < '0' || text[i + 1] > '9')
        return -1;
    return tenths + (text[i + 1] - '0');
}

// The number in "<prefix><seconds> s", as tenths; -1 when the text is not of that form.
int TenthsAfter(const CString& text, const char* prefix) {
    std::size_t skip = std::strlen(prefix);
    std::size_t unit = TextLength(kSecondsUnit);
    std::size_t length = static_cast<std::size_t>(text.GetLength());
    if (!StartsWith(text, prefix) || length < skip + unit ||
        std::strcmp(text.GetString() + length - unit, kSecondsUnit) != 0)
        return -1;
    return ParseTenths(text.GetString() + skip, length - skip - unit);
}

CString TenthsText(int tenths) {
    return UnsignedText(static_cast<std::uint32_t>(tenths / 10)) + "." +
           UnsignedText(static_cast<std::uint32_t>(tenths % 10));
}

// Whole seconds without their ".0"; otherwise with the tenth.
CString SecondsText(int tenths) {
    return tenths % 10 ? TenthsText(tenths) : UnsignedText(static_cast<std::uint32_t>(tenths / 10));
}

CString Plural(int count, const char* one, const char* many) {
    return UnsignedText(static_cast<std::uint32_t>(count)) + " " + (count == 1 ? one : many);
}

} // namespace

void LaunchRunSummary::Take(const LogLine& line) {
    if (!m_hasLines)
        m_firstTime = line.time;
    m_hasLines = true;
    m_lastTime = line.time;
    const CString& details = line.details;
    switch (line.event) {
    case LogEvent::kStart:
        m_hasStart = true;
        break;
    case LogEvent::kResolved:
        if (StartsWith(details, kNotFound))
            m_notFoundPath = Quoted(details);
        break;
    case LogEvent::kBrowse:
        m_browseRefused = StartsWith(details, kBrowseRefused);
        break;
    case LogEvent::kShell: {
        const char* text = details.GetString();
        // A path holds no quote, so the first closing quote before " result " ends it.
        const char* marker = std::strstr(text, kShellResult);
        if (!marker)
            break;
        const char* code = marker + TextLength(kShellResult);
        const char* space = std::strchr(code, ' ');
        m_shellCode = space ? CString(code, static_cast<std::size_t>(space - code)) : CString(code);
        m_shellMessage = space ? CString(space + 1) : CString();
        m_shellStarted = m_shellMessage == CString(kShellStarted);
        break;
    }
    case LogEvent::kProcessEnded: {
        m_endedEarly = true;
        const char* code = std::strstr(details.GetString(), kExitCode);
        m_earlyExitCode = code ? CString(code + TextLength(kExitCode)) : CString("unknown");
        break;
    }
    case LogEvent::kWindow:
        m_windowTenths = TenthsAfter(details, kWindowFound);
        break;
    case LogEvent::kCountdown: {
        int tenths = TenthsAfter(details, kCountdownEnded);
        m_countdownSeconds = tenths >= 0 ? SecondsText(tenths) : CString("?");
        break;
    }
    case LogEvent::kDialogSeen:
        m_dialogUp = Quoted(details);
        m_lastDialog = m_dialogUp;
        break;
    case LogEvent::kDialogGone:
        m_dialogUp = CString();
        break;
    case LogEvent::kPlacement:
        m_placementSeen = true;
        m_placement = details;
        break;
    case LogEvent::kExit: {
        m_exitSeen = true;
        const char* text = details.GetString();
        const char* total = nullptr;
        for (const char* p = std::strstr(text, kTotalAfterReason); p;
             p = std::strstr(p + 1, kTotalAfterReason))
            total = p;
        if (!total) {
            m_exitReason = details;
            break;
        }
        m_exitReason = CString(text, static_cast<std::size_t>(total - text));
        m_totalTenths = TenthsAfter(CString(total + TextLength(kTotalAfterReason)), "");
        break;
    }
    default:
        break;
    }
}

CString LaunchRunSummary::Text() const {
    CString text = m_firstTime.Left(static_cast<int>(kLogSecondLength)) + ": ";
    if (m_hasLines && !m_hasStart)
        text += "(its start is not in this log) ";
    text += m_hasLines ? Ending() : CString("no log lines");
    if (m_skipped)
        text +=
            CString("; ") + Plural(m_skipped, "line", "lines") + " not in the log's format skipped";
    return text;
}

CString LaunchRunSummary::Ending() const {
    if (!m_exitSeen)
        return Unfinished();
    const CString& reason = m_exitReason;
    if (reason == CString(kExitHandedOver) || reason == CString(kExitCountdownEnded))
        return HandOver();
    if (reason == CString(kExitAnotherLauncher))
        return "another Kelvara was already starting Pro Tools; this one brought it to the front "
               "and ended";
    if (reason == CString(kExitProToolsRunning))
        return "Pro Tools was already running; Kelvara showed that and started no second one";
    if (reason == CString(kExitStartRefused)) {
        if (m_shellCode.IsEmpty())
            return "the shell refused the start";
        CString text = CString("the shell refused the start, error ") + m_shellCode;
        if (!m_shellMessage.IsEmpty())
            text += CString(": ") + m_shellMessage;
        return text;
    }
    if (reason == CString(kExitCancelledAtPrompt)) {
        CString text(kExitCancelledAtPrompt);
        if (!m_notFoundPath.IsEmpty())
            text += CString(": Pro Tools was not found at ") + m_notFoundPath;
        if (m_browseRefused)
            text += "; Browse was given a file Kelvara does not start";
        return text;
    }
    if (reason == CString(kExitClosedByUser))
        return ClosedByUser();
    return CString("Kelvara ended (") + reason + ")" + Total();
}

CString LaunchRunSummary::HandOver() const {
    CString text;
    if (m_endedEarly)
        text = CString("Pro Tools ended before its window appeared, exit code ") + m_earlyExitCode +
               "; ";
    if (m_windowTenths >= 0)
        text += CString("Pro Tools up after ") + SecondsText(m_windowTenths) + " s";
    else if (!m_countdownSeconds.IsEmpty())
        text += CString("countdown of ") + m_countdownSeconds + " s ended, Pro Tools not watched";
    else
        text += "handed over to Pro Tools";
    if (!m_lastDialog.IsEmpty())
        text += CString(", waited for its dialog \"") + m_lastDialog + "\"";
    text += PlacementText();
    if (m_windowTenths >= 0 && m_totalTenths >= m_windowTenths)
        text +=
            CString(", Kelvara ended ") + TenthsText(m_totalTenths - m_windowTenths) + " s later";
    else if (m_totalTenths >= 0)
        text += CString(", Kelvara ended after ") + TenthsText(m_totalTenths) + " s";
    return text;
}

CString LaunchRunSummary::PlacementText() const {
    if (!m_placementSeen)
        return CString();
    const CString& p = m_placement;
    if (StartsWith(p, kPlacementApplied))
        return CString(", placed at ") + p.Mid(static_cast<int>(TextLength(kPlacementApplied)));
    if (p == CString("not applied: no file"))
        return ", not placed: no placement file";
    if (p == CString("not applied: too short"))
        return ", not placed: the placement file is too short";
    if (StartsWith(p, kPlacementReadError))
        return CString(", not placed: the placement file could not be read, error ") +
               p.Mid(static_cast<int>(TextLength(kPlacementReadError)));
    if (p == CString("not applied: no window"))
        return ", not placed: the Pro Tools window was gone";
    return CString(", placement ") + p;
}

CString LaunchRunSummary::ClosedByUser() const {
    CString closed = CString(kExitClosedByUser) + Total();
    if (!m_dialogUp.IsEmpty())
        return CString("Pro Tools up, but its dialog \"") + m_dialogUp +
               "\" was still open; Kelvara " + closed;
    if (m_endedEarly)
        return CString("Pro Tools ended before its window appeared, exit code ") + m_earlyExitCode +
               "; Kelvara " + closed;
    if (m_windowTenths >= 0)
        return CString("Pro Tools up after ") + SecondsText(m_windowTenths) + " s; Kelvara " +
               closed + " before the hand-over";
    if (m_shellStarted)
        return CString("Kelvara ") + closed + " before the Pro Tools window appeared";
    if (!m_notFoundPath.IsEmpty())
        return CString("Kelvara ") + closed + " at the prompt: Pro Tools was not found at " +
               m_notFoundPath;
    return CString("Kelvara ") + closed;
}

CString LaunchRunSummary::Unfinished() const {
    CString state;
    if (m_endedEarly)
        state = CString("Pro Tools ended before its window appeared, exit code ") + m_earlyExitCode;
    else if (!m_dialogUp.IsEmpty())
        state = CString("Pro Tools up, its dialog \"") + m_dialogUp + "\" open";
    else if (m_windowTenths >= 0)
        state = CString("Pro Tools up after ") + SecondsText(m_windowTenths) + " s";
    else if (m_shellStarted)
        state = "Pro Tools started, its window not yet seen";
    else if (!m_notFoundPath.IsEmpty())
        state = CString("the prompt was shown: Pro Tools was not found at ") + m_notFoundPath;
    else
        state = "before Pro Tools was started";
    return CString("no exit recorded (Kelvara was stopped, or is still running): ") + state +
           "; last line at " +
           m_lastTime.Mid(static_cast<int>(kLogClockStart)).Left(static_cast<int>(kLogClockLength));
}

CString LaunchRunSummary::Total() const {
    return m_totalTenths >= 0 ? CString(" after ") + TenthsText(m_totalTenths) + " s" : CString();
}
