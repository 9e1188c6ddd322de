// RunEvents: what a run of the launcher tells the Windows Application log, for administrators who
// watch many studio machines from one console. It is told what happens where the launch log
// writes a line, and reports the events of event_log/event_ids.h with their insertion strings.
//
// It never stands in the start's way: nothing is registered or reported before the shell has
// been asked to start Pro Tools (what the settings read showed is held until then), and when
// registering the source or a report fails, the event log is off for the rest of the run and
// nothing else changes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "event_log/event_ids.h"
#include "launch_log/log_text.h"
#include "launch_log/placement_words.h"
#include "platform/cstring.h"
#include "platform/event_log.h"
#include "settings/settings_reader.h"

// The patterns of the placement's words the events take in: the entries of Kelvara's table.
extern const PlacementVocabulary kEventPlacementWords;

class RunEvents {
public:
    // sourceName: the launcher's name, as its executable is called. Nothing is registered yet.
    explicit RunEvents(const char* sourceName) : m_strSource(sourceName) {}

    // What the start's read of the settings found: unreadable and unusable values, and policy
    // values of the wrong type. Held until the shell's start, or the end of the run.
    void SettingsRead(const settings::Effective& read);
    // The executable the run will start, or the one it looked for last before its prompt.
    void Resolved(const CString& fullPath);
    // The shell's answer: above 32 it started Pro Tools. Held events go out now.
    void ShellAnswered(const CString& fullPath, int code, const CString& failureText);
    void ProToolsEnded(std::uint32_t exitCode, std::uint32_t millisAfterStart);
    void WindowFound(std::uint32_t millisAfterStart);
    void CountdownEnded(std::uint32_t millisAfterStart);
    // used: which placement, as UsedPlacementText words it; empty for a run that read none.
    void Placement(PlacementOutcome outcome, unsigned code, const CRect& rect,
                   const CString& used = CString());
    // The placement was adapted to today's desktop: the warning goes out at once.
    void PlacementAdapted(const AdaptedWords& words);
    // The run's outcome, by the launch log's exit reason (kExit... of launch_log/log_text.h).
    // executable: the one whose window was found running, for kExitProToolsRunning.
    void Ended(const char* reason, const CString& executable);

private:
    static constexpr std::size_t kMaxHeld = 8;
    // The copy the compiler writes for the array names its loop __i0, which the checks take for
    // a name of ours.
    struct Held { // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
        RunEvent event;
        CString strings[3];
    };

    void Report(RunEvent event, const CString& a = CString(), const CString& b = CString(),
                const CString& c = CString());
    void Hold(RunEvent event, const CString& a = CString(), const CString& b = CString(),
              const CString& c = CString());
    // Registers the source and sends what was held; from then on events go out as they come.
    void Release();
    void Send(RunEvent event, const CString* strings);
    CString PlacementWords() const;

    CString m_strSource;
    platform::EventSource m_source;
    bool m_bReleased = false;
    bool m_bOff = false; // registering or a report failed: nothing more for this run
    Held m_held[kMaxHeld];
    std::size_t m_nHeld = 0;

    CString m_strPath;
    bool m_bStarted = false;
    std::uint32_t m_nShellMillis = 0; // when the shell started Pro Tools, after the run's start
    std::uint32_t m_nFoundMillis = 0; // the window found, or the countdown's end, after that
    bool m_bPlacementTried = false;
    bool m_bPlaced = false;
    CRect m_placed{};
    CString m_strReplaced; // why the stored show command was not applied; empty when it was
    CString m_strUsed;     // which placement was applied
};
