// platform/event_log.h: a source is registered before it reports, reports carry up to the
// documented number of strings, and a closed source reports nothing.
#include "platform/event_log.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

void ReportsOnlyWhileRegistered(Stage&, Check& check) {
    platform::EventSource source;
    const CString strings[2] = {"C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe", "4.2"};
    check.True("not registered: refused",
               !source.Report(platform::EventLevel::kInformation, 3001, strings, 2));
    check.True("registered", source.Open("Kelvara Contract"));
    check.True("open", source.IsOpen());
    check.True("information", source.Report(platform::EventLevel::kInformation, 3001, strings, 2));
    check.True("warning, no strings", source.Report(platform::EventLevel::kWarning, 2001, nullptr, 0));
    check.True("error", source.Report(platform::EventLevel::kError, 1001, strings, 1));
    source.Close();
    check.True("closed", !source.IsOpen());
    check.True("closed: refused", !source.Report(platform::EventLevel::kError, 1001, strings, 1));
}

void RefusesMoreStringsThanItCarries(Stage&, Check& check) {
    platform::EventSource source;
    check.True("registered", source.Open("Kelvara Contract"));
    CString strings[platform::EventSource::kMaxStrings + 1];
    check.True("the most it carries",
               source.Report(platform::EventLevel::kInformation, 3001, strings,
                             platform::EventSource::kMaxStrings));
    check.True("one more: refused",
               !source.Report(platform::EventLevel::kInformation, 3001, strings,
                              platform::EventSource::kMaxStrings + 1));
    check.True("still open", source.IsOpen());
}

} // namespace

const std::vector<Case>& EventLogCases() {
    static const std::vector<Case> kCases = {
        {"event_log.h", "ReportsOnlyWhileRegistered", nullptr, ReportsOnlyWhileRegistered},
        {"event_log.h", "RefusesMoreStringsThanItCarries", nullptr, RefusesMoreStringsThanItCarries},
    };
    return kCases;
}

} // namespace contract
