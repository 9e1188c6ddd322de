#include "event_log/run_events.h"

#include "model/number_text.h"
#include "model/placement_record.h"
#include "platform/system.h"
#include "settings/settings_reader.h"
#include "settings/settings_names.h"

namespace {

const char* PlacementReason(PlacementOutcome outcome) {
    switch (outcome) {
    case PlacementOutcome::kNoFile:
        return "there is no placement file";
    case PlacementOutcome::kOpenError:
        return "the placement file could not be opened";
    case PlacementOutcome::kFolder:
        return "a folder, not a placement file, has its name; an administrator (or the user who "
               "made it) must remove that folder before the placement can be captured";
    case PlacementOutcome::kTooShort:
        return "the placement file is too short";
    case PlacementOutcome::kReadError:
        return "the placement file could not be read";
    case PlacementOutcome::kNoWindow:
        return "Pro Tools had no main window to place";
    case PlacementOutcome::kRefused:
    case PlacementOutcome::kApplied:
    case PlacementOutcome::kAppliedAsNormal:
        break;
    }
    return "the system refused to place the window";
}

} // namespace

void RunEvents::SettingsRead(const settings::Effective& read) {
    using settings::Origin;
    CString key = settings::SectionKeyPath(m_strSource);
    CString unreadable;
    for (const settings::ValueRow& row : settings::kValues) {
        if (read[row.id].origin == Origin::kUnreadable)
            unreadable += CString(unreadable.IsEmpty() ? "" : ", ") + row.name;
    }
    if (!unreadable.IsEmpty())
        Hold(RunEvent::kSettingsUnreadable, key, unreadable);
    for (const settings::ValueRow& row : settings::kValues) {
        if (read[row.id].origin == Origin::kUnusable)
            Hold(RunEvent::kSettingUnusable, row.name, key,
                 settings::ValueText(row.id, settings::DefaultOf(row.id)));
    }
    for (const settings::ValueRow& row : settings::kValues) {
        if (read[row.id].policyIgnored)
            Hold(RunEvent::kPolicyIgnored, row.name, settings::PolicyKeyPath(m_strSource));
    }
}

void RunEvents::Resolved(const CString& fullPath) {
    m_strPath = fullPath;
}

void RunEvents::ShellAnswered(const CString& fullPath, int code, const CString& failureText) {
    m_strPath = fullPath;
    m_bStarted = code > 32;
    m_nShellMillis = platform::MillisSinceProcessStart();
    Release();
    if (!m_bStarted)
        Report(RunEvent::kShellRefused, fullPath, SignedText(code), failureText);
}

void RunEvents::ProToolsEnded(std::uint32_t exitCode, std::uint32_t millisAfterStart) {
    Report(RunEvent::kProToolsEndedEarly, m_strPath, UnsignedText(exitCode),
           TenthsText(millisAfterStart));
}

void RunEvents::WindowFound(std::uint32_t millisAfterStart) {
    m_nFoundMillis = millisAfterStart;
}

void RunEvents::CountdownEnded(std::uint32_t millisAfterStart) {
    m_nFoundMillis = millisAfterStart;
}

void RunEvents::Placement(PlacementOutcome outcome, unsigned code, const CRect& rect,
                          const CString& used) {
    m_bPlacementTried = true;
    m_strUsed = used;
    m_bPlaced = PlacementApplied(outcome);
    m_placed = rect;
    m_strReplaced = outcome == PlacementOutcome::kAppliedAsNormal ? ReplacedShowCommandDetails(code)
                                                                  : CString();
    if (!m_bPlaced)
        Report(RunEvent::kPlacementNotApplied, PlacementReason(outcome), kPlacementFilePath,
               UnsignedText(code));
}

void RunEvents::PlacementAdapted(const AdaptedWords& words) {
    Report(RunEvent::kPlacementAdapted, words.captured, words.found, words.placed);
}

void RunEvents::Ended(const char* reason, const CString& executable) {
    Release();
    RunEvent outcome;
    if (!OutcomeEvent(reason, &outcome))
        return; // the shell's refusal: error 1001, reported with its answer, is the outcome
    switch (outcome) {
    case RunEvent::kHandedOver:
    case RunEvent::kCountdownEnded:
        Report(outcome, m_strPath, TenthsText(m_nFoundMillis), PlacementWords());
        break;
    case RunEvent::kProToolsAlreadyRunning:
        Report(outcome, executable);
        break;
    case RunEvent::kPromptUnanswered:
        Report(outcome, m_strPath);
        break;
    case RunEvent::kClosedByUser: {
        std::uint32_t now = platform::MillisSinceProcessStart();
        std::uint32_t after = m_bStarted && now > m_nShellMillis ? now - m_nShellMillis : 0;
        Report(outcome, m_strPath, TenthsText(after));
        break;
    }
    default:
        Report(outcome); // no strings: another launcher, no window
        break;
    }
}

CString RunEvents::PlacementWords() const {
    if (!m_bPlacementTried)
        return CString("not asked for (") + settings::kMaximize + " is off)";
    if (!m_bPlaced)
        return CString("not applied (see event ") +
               UnsignedText(static_cast<std::uint32_t>(RunEvent::kPlacementNotApplied)) + ")";
    CString text;
    text.Format("applied, %d,%d to %d,%d", m_placed.left, m_placed.top, m_placed.right,
                m_placed.bottom);
    if (!m_strReplaced.IsEmpty())
        text += CString(", as a normal window: ") + m_strReplaced;
    if (!m_strUsed.IsEmpty())
        text += CString(", ") + m_strUsed;
    return text;
}

void RunEvents::Hold(RunEvent event, const CString& a, const CString& b, const CString& c) {
    if (m_bReleased) {
        Report(event, a, b, c);
        return;
    }
    if (m_nHeld == kMaxHeld)
        return; // more than a run's settings can give; the rest is in the launch log
    m_held[m_nHeld++] = Held{event, {a, b, c}};
}

void RunEvents::Report(RunEvent event, const CString& a, const CString& b, const CString& c) {
    if (!m_bReleased) {
        Hold(event, a, b, c);
        return;
    }
    const CString strings[3] = {a, b, c};
    Send(event, strings);
}

void RunEvents::Release() {
    if (m_bReleased)
        return;
    m_bReleased = true;
    if (!m_source.Open(m_strSource))
        m_bOff = true;
    for (std::size_t i = 0; i < m_nHeld; ++i)
        Send(m_held[i].event, m_held[i].strings);
    m_nHeld = 0;
}

void RunEvents::Send(RunEvent event, const CString* strings) {
    if (m_bOff)
        return;
    const RunEventInfo* info = FindRunEvent(static_cast<std::uint32_t>(event));
    if (!info ||
        !m_source.Report(info->level, static_cast<std::uint32_t>(event), strings, info->strings)) {
        m_bOff = true;
        m_source.Close();
    }
}
