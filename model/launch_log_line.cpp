#include "model/launch_log_line.h"

#include "model/number_text.h"

namespace {

// A number with at least width digits, zeros in front.
CString Padded(int value, int width) {
    CString digits = UnsignedText(static_cast<std::uint32_t>(value < 0 ? 0 : value));
    CString zeros;
    for (int i = digits.GetLength(); i < width; ++i)
        zeros += "0";
    return zeros + digits;
}

CString Quoted(const CString& text) {
    return CString("\"") + text + "\"";
}

// Seconds with one decimal, rounded to the nearest tenth: 41.0.
CString Tenths(std::uint64_t millis) {
    std::uint64_t tenths = (millis + 50) / 100;
    return UnsignedText(static_cast<std::uint32_t>(tenths / 10)) + "." +
           UnsignedText(static_cast<std::uint32_t>(tenths % 10));
}

CString Setting(const char* name, const LoggedSetting& setting, bool quoted) {
    return CString(name) + " " + (quoted ? Quoted(setting.value) : setting.value) + " " +
           setting.origin;
}

} // namespace

CString LogLine(const platform::LocalTime& time, std::uint32_t processId, const char* event,
                const CString& details) {
    CString line = Padded(time.year, 4) + "-" + Padded(time.month, 2) + "-" + Padded(time.day, 2) +
                   " " + Padded(time.hour, 2) + ":" + Padded(time.minute, 2) + ":" +
                   Padded(time.second, 2) + "." + Padded(time.millisecond, 3) + " [" +
                   UnsignedText(processId) + "] " + event + ":";
    if (!details.IsEmpty())
        line += CString(" ") + details;
    return line + "\r\n";
}

CString StartDetails(const char* version, const LoggedSetting& folder, const LoggedSetting& exe,
                     const LoggedSetting& delay, const LoggedSetting& maximize) {
    return CString("Kelvara ") + version + "; " + Setting("folder", folder, true) + "; " +
           Setting("executable", exe, true) + "; " + Setting("delay", delay, false) + "; " +
           Setting("maximize", maximize, false);
}

CString ResolvedDetails(ResolvedAs how, const CString& fullPath) {
    switch (how) {
    case ResolvedAs::kFound:
        return CString("found ") + Quoted(fullPath);
    case ResolvedAs::kOtherEdition:
        return CString("other edition beside it ") + Quoted(fullPath);
    case ResolvedAs::kNotFound:
        break;
    }
    return CString("not found ") + Quoted(fullPath) + "; prompt shown";
}

CString BrowseDetails(BrowseOutcome outcome, const CString& path) {
    switch (outcome) {
    case BrowseOutcome::kAccepted:
        return Quoted(path);
    case BrowseOutcome::kCancelled:
        return "cancelled";
    case BrowseOutcome::kRefused:
        break;
    }
    return CString("refused ") + Quoted(path);
}

CString ShellDetails(const CString& fullPath, int code, const CString& failureText) {
    CString text = Quoted(fullPath) + " result ";
    text += code < 0 ? CString("-") + UnsignedText(0u - static_cast<std::uint32_t>(code))
                     : UnsignedText(static_cast<std::uint32_t>(code));
    return text + " " + (code > 32 ? CString("started") : failureText);
}

CString ProcessEndedDetails(std::uint32_t exitCode) {
    return CString("Pro Tools ended before its window appeared, exit code ") +
           UnsignedText(exitCode);
}

CString WindowFoundDetails(std::uint64_t millis) {
    return CString("found after ") + Tenths(millis) + " s";
}

CString CountdownEndedDetails(std::uint64_t millis) {
    return CString("ended after ") +
           UnsignedText(static_cast<std::uint32_t>((millis + 500) / 1000)) + " s";
}

CString QuotedDetails(const CString& text) {
    return Quoted(text);
}

CString ExitDetails(const char* reason, std::uint64_t totalMillis) {
    return CString(reason) + "; total " + Tenths(totalMillis) + " s";
}

CString PlacementDetails(PlacementOutcome outcome, unsigned code, const CRect& rect) {
    switch (outcome) {
    case PlacementOutcome::kApplied:
        return CString("applied ") + SignedText(rect.left) + "," + SignedText(rect.top) + "-" +
               SignedText(rect.right) + "," + SignedText(rect.bottom);
    case PlacementOutcome::kNoFile:
        return "not applied: no file";
    case PlacementOutcome::kOpenError:
        return CString("not applied: open error ") + UnsignedText(code);
    case PlacementOutcome::kTooShort:
        return "not applied: too short";
    case PlacementOutcome::kReadError:
        return CString("not applied: read error ") + UnsignedText(code);
    case PlacementOutcome::kNoWindow:
        return "not applied: no window";
    case PlacementOutcome::kRefused:
        break;
    }
    return "not applied: refused by the system";
}
