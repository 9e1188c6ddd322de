#include "event_log/run_events.h"

#include "event_log/event_texts.h"
#include "model/number_text.h"
#include "model/placement_record.h"
#include "platform/string_table.h"
#include "platform/system.h"
#include "settings/settings_reader.h"
#include "settings/settings_names.h"

namespace {

static_assert(IDS_WORD_CAPTURED_ON - IDS_WORD_MONITOR_SIZE + 1 == kPlacementWordCount,
              "an entry for each of the placement's words, in their order");

UINT PlacementReason(PlacementOutcome outcome) {
    switch (outcome) {
    case PlacementOutcome::kNoFile:
        return IDS_NOT_PLACED_NO_FILE;
    case PlacementOutcome::kOpenError:
        return IDS_NOT_PLACED_OPEN_ERROR;
    case PlacementOutcome::kFolder:
        return IDS_NOT_PLACED_FOLDER;
    case PlacementOutcome::kTooShort:
        return IDS_NOT_PLACED_TOO_SHORT;
    case PlacementOutcome::kReadError:
        return IDS_NOT_PLACED_READ_ERROR;
    case PlacementOutcome::kNoWindow:
        return IDS_NOT_PLACED_NO_WINDOW;
    case PlacementOutcome::kRefused:
    case PlacementOutcome::kApplied:
    case PlacementOutcome::kAppliedAsNormal:
        break;
    }
    return IDS_NOT_PLACED_REFUSED;
}

} // namespace

void RunEvents::SettingsRead(const settings::Effective& read) {
    using settings::Origin;
    CString key = settings::SectionKeyPath(m_strSource);
    CString unreadable;
    for (const settings::ValueRow& row : settings::kValues) {
        if (read[row.id].origin == Origin::kUnreadable)
            unreadable = unreadable.IsEmpty()
                             ? CString(row.name)
                             : platform::FormatText(IDS_EVENT_LIST, {unreadable, row.name});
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
        Report(RunEvent::kPlacementNotApplied, platform::LoadText(PlacementReason(outcome)),
               kPlacementFilePath, UnsignedText(code));
}

const PlacementVocabulary kEventPlacementWords{nullptr, IDS_WORD_MONITOR_SIZE};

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
        return platform::FormatText(IDS_PLACEMENT_NOT_ASKED, {settings::kMaximize});
    if (!m_bPlaced)
        return platform::FormatText(
            IDS_PLACEMENT_NOT_APPLIED,
            {UnsignedText(static_cast<std::uint32_t>(RunEvent::kPlacementNotApplied))});
    // Each pattern takes the inserts it needs: the rectangle, why the show command was replaced,
    // which placement was applied.
    const UINT pattern =
        m_strReplaced.IsEmpty()
            ? (m_strUsed.IsEmpty() ? IDS_PLACEMENT_APPLIED : IDS_PLACEMENT_APPLIED_NAMED)
            : (m_strUsed.IsEmpty() ? IDS_PLACEMENT_APPLIED_AS_NORMAL
                                   : IDS_PLACEMENT_APPLIED_AS_NORMAL_NAMED);
    return platform::FormatText(pattern, {SignedText(m_placed.left), SignedText(m_placed.top),
                                          SignedText(m_placed.right), SignedText(m_placed.bottom),
                                          m_strReplaced, m_strUsed});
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
