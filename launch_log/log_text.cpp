// Each line is put together by one Format call where it can be: the program's size has a limit,
// and chains of string sums cost several times the code.
#include "launch_log/log_text.h"

#include <cstring>

#include "model/number_text.h"
#include "model/placement_record.h"

namespace {

// The time stamp's layout: each run of one letter takes one field's digits, with zeros in
// front, so that where a field stands and how wide it is are read off the layout itself.
constexpr const char kStampLayout[] = "YYYY-MM-DD hh:mm:ss.fff";

// The field is found by its letter, so the letter must still stand in the stamp: each field is
// filled once, and the digits written never match a later letter. Case tells the month's 'M' from
// the minute's 'm'. A value with more digits than the field keeps only its low ones, and a
// negative one becomes zeros.
void PutField(char* stamp, char letter, int value) {
    char* first = std::strchr(stamp, letter);
    char* last = first;
    // The stamp's closing NUL ends this scan for the last field.
    while (last[1] == letter)
        ++last;
    unsigned rest = value < 0 ? 0u : static_cast<unsigned>(value);
    // Digits go in from the right, which fills the front with zeros: 7 in "fff" writes 7, 0, 0 and
    // reads "007".
    for (char* digit = last; digit >= first; --digit) {
        *digit = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
}

} // namespace

// Seconds with one decimal, rounded to the nearest tenth: 41.0.
CString TenthsText(std::uint32_t millis) {
    // Half a tenth added before the division does the rounding: 41049 gives 410, shown as "41.0",
    // and 41050 gives 411, shown as "41.1".
    std::uint32_t tenths = (millis + 50) / 100;
    CString text;
    text.Format("%s.%d", UnsignedText(static_cast<std::uint32_t>(tenths / 10)).GetString(),
                static_cast<int>(tenths % 10));
    return text;
}

CString FormatLogLine(const platform::LocalTime& time, std::uint32_t processId, const char* event,
                      const CString& details) {
    // sizeof counts the layout's NUL, so the copied stamp is a terminated string.
    char stamp[sizeof kStampLayout];
    std::memcpy(stamp, kStampLayout, sizeof stamp);
    PutField(stamp, 'Y', time.year);
    PutField(stamp, 'M', time.month);
    PutField(stamp, 'D', time.day);
    PutField(stamp, 'h', time.hour);
    PutField(stamp, 'm', time.minute);
    PutField(stamp, 's', time.second);
    PutField(stamp, 'f', time.millisecond);
    CString line;
    // The space after the colon is written only when details follow, so a line without them ends
    // at the colon.
    line.Format("%s [%s] %s:%s%s\r\n", stamp, UnsignedText(processId).GetString(), event,
                details.IsEmpty() ? "" : " ", details.GetString());
    return line;
}

CString StartDetails(const char* version, const LoggedSetting* settings, int count) {
    CString text = CString("Kelvara ") + version;
    for (int i = 0; i < count; ++i) {
        const LoggedSetting& setting = settings[i];
        // A quoted setting with an empty value still shows its pair of quotes, which keeps the
        // origin after it from reading as the value.
        const char* quote = setting.quoted ? "\"" : "";
        text += CString("; ") + setting.word + " " + quote + setting.value + quote + " " +
                setting.origin;
    }
    return text;
}

CString ResolvedDetails(ResolvedAs how, const CString& fullPath) {
    const char* format = how == ResolvedAs::kFound          ? "found \"%s\""
                         : how == ResolvedAs::kOtherEdition ? "other edition beside it \"%s\""
                                                            : "not found \"%s\"; prompt shown";
    CString text;
    text.Format(format, fullPath.GetString());
    return text;
}

CString BrowseDetails(BrowseOutcome outcome, const CString& path) {
    // The wording for a cancel has no %s, so the path handed to Format below is ignored for it.
    const char* format = outcome == BrowseOutcome::kAccepted    ? "\"%s\""
                         : outcome == BrowseOutcome::kCancelled ? "cancelled"
                                                                : "refused \"%s\"";
    CString text;
    text.Format(format, path.GetString());
    return text;
}

// Above 32 is ShellExecute's sign of success, and failureText is then left out; at 32 or below it
// stands where "started" would.
CString ShellDetails(const CString& fullPath, int code, const CString& failureText) {
    CString text;
    text.Format("\"%s\" result %d %s", fullPath.GetString(), code,
                code > 32 ? "started" : failureText.GetString());
    return text;
}

CString ProcessEndedDetails(std::uint32_t exitCode) {
    CString text;
    text.Format("Pro Tools ended before its window appeared, exit code %s",
                UnsignedText(exitCode).GetString());
    return text;
}

CString WindowFoundDetails(std::uint32_t millis) {
    CString text;
    text.Format("found after %s s", TenthsText(millis).GetString());
    return text;
}

// Whole seconds, with halves rounded up: 4499 gives 4 and 4500 gives 5.
CString CountdownEndedDetails(std::uint32_t millis) {
    CString text;
    text.Format("ended after %s s",
                UnsignedText(static_cast<std::uint32_t>((millis + 500) / 1000)).GetString());
    return text;
}

CString QuotedDetails(const CString& text) {
    CString quoted;
    quoted.Format("\"%s\"", text.GetString());
    return quoted;
}

CString ExitDetails(const char* reason, std::uint32_t totalMillis) {
    CString text;
    text.Format("%s; total %s s", reason, TenthsText(totalMillis).GetString());
    return text;
}

bool PlacementApplied(PlacementOutcome outcome) {
    return outcome == PlacementOutcome::kApplied || outcome == PlacementOutcome::kAppliedAsNormal;
}

CString ReplacedShowCommandDetails(std::uint32_t showCmd) {
    // Each case that goes on to Format sets this; kAsStored returns before it, with an empty text
    // for "nothing replaced".
    const char* why = nullptr;
    switch (StartShowCommandOf(showCmd)) {
    case StartShowCommand::kHides:
        why = "would hide Pro Tools";
        break;
    case StartShowCommand::kMinimises:
        why = "would minimise Pro Tools";
        break;
    case StartShowCommand::kUnknown:
        why = "is none Windows knows";
        break;
    case StartShowCommand::kAsStored:
        return CString();
    }
    CString text;
    text.Format("its show command %s %s", ShowCommandName(showCmd).GetString(), why);
    return text;
}

CString ReadBackDetails(const CRect& rect) {
    CString text;
    text.Format("; read back at %d,%d-%d,%d", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}

// The switch picks the wording and the branch after it picks the arguments, and the two must
// agree: the applied wording takes four numbers, the others at most one %s. A new outcome needs
// both looked at together. The format set first is the one kRefused keeps.
CString PlacementDetails(PlacementOutcome outcome, unsigned code, const CRect& rect) {
    const char* format = "not applied: refused by the system";
    switch (outcome) {
    case PlacementOutcome::kApplied:
    case PlacementOutcome::kAppliedAsNormal:
        format = "applied %d,%d-%d,%d";
        break;
    case PlacementOutcome::kNoFile:
        format = "not applied: no file";
        break;
    case PlacementOutcome::kOpenError:
        format = "not applied: open error %s";
        break;
    case PlacementOutcome::kFolder:
        format = "not applied: a folder has its name, open error %s";
        break;
    case PlacementOutcome::kTooShort:
        format = "not applied: too short";
        break;
    case PlacementOutcome::kReadError:
        format = "not applied: read error %s";
        break;
    case PlacementOutcome::kNoWindow:
        format = "not applied: no window";
        break;
    case PlacementOutcome::kRefused:
        break;
    }
    CString text;
    if (PlacementApplied(outcome))
        text.Format(format, rect.left, rect.top, rect.right, rect.bottom);
    else
        text.Format(format, UnsignedText(code).GetString());
    // Here code is a show command and not a system error: with 0 the text ends "as a normal
    // window: its show command SW_HIDE (0) would hide Pro Tools".
    if (outcome == PlacementOutcome::kAppliedAsNormal)
        text += CString(" as a normal window: ") + ReplacedShowCommandDetails(code);
    return text;
}
