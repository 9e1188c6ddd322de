// The simulated desktop's virtual clock and what falls due on it: timer ticks, posted commands and
// the user's actions, delivered in time order with no sleeping.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::sim {

using Millis = long long;
constexpr Millis kNever = INT64_MAX;

// Virtual keys a simulated user types.
constexpr int kVkReturn = 0x0D;
constexpr int kVkEscape = 0x1B;

// What a simulated user does to the active (innermost) dialog.
enum class Action {
    kKey,        // types a virtual key; it reaches the dialog only while something has the focus
    kFocus,      // moves the focus to a control, as the Tab key does
    kClick,      // clicks a control with the mouse
    kSelectRow,  // chooses a row of a list with the mouse
    kSysCommand, // a system menu command
    kPaint,
    kQueryDragIcon,
    kClose,     // the window's close request
    kType,      // replaces an edit box's text with a typed one (arg: its index in TypedTexts)
    kSpin,      // one click on an up-down control's arrow (arg: +1 up, -1 down)
    kElsewhere, // another program acts, e.g. on the registry (arg: its index in Elsewhere)
};

class Clock {
public:
    struct Event {
        Millis at;
        long sequence;
        enum Kind { kTimer, kPosted, kUser } kind;
        HWND target;
        TimerId timer;
        Action action;
        int control;
        int arg;
    };

    // A user action at a time on the dialog that is active then (control: the control acted
    // on; arg: the key, the row or the system command).
    void At(Millis time, Action action, int control = 0, int arg = 0);
    void PressKey(Millis time, int virtualKey) { At(time, Action::kKey, 0, virtualKey); }
    void Click(Millis time, int control) { At(time, Action::kClick, control); }
    void Focus(Millis time, int control) { At(time, Action::kFocus, control); }
    void SelectRow(Millis time, int control, int row) {
        At(time, Action::kSelectRow, control, row);
    }
    // Types text into an edit box, replacing what it held, as selecting all and typing does.
    void Type(Millis time, int control, const char* text) {
        m_typed.emplace_back(text);
        At(time, Action::kType, control, static_cast<int>(m_typed.size()) - 1);
    }
    void Spin(Millis time, int control, int step) { At(time, Action::kSpin, control, step); }
    // What another program does at a time while a dialog of this one runs: stores a value,
    // for instance, between two of the program's own steps.
    void Elsewhere(Millis time, std::function<void()> what) {
        m_elsewhere.push_back(std::move(what));
        At(time, Action::kElsewhere, 0, static_cast<int>(m_elsewhere.size()) - 1);
    }
    void RunElsewhere(int index) { m_elsewhere[static_cast<std::size_t>(index)](); }
    const std::string& TypedText(int index) const {
        return m_typed[static_cast<std::size_t>(index)];
    }
    // Modal loops stop here if their dialog has not ended; the dialog then counts as still open.
    Millis deadline = Millis{10} * 60 * 1000;
    // How long the launch log's write of one line takes. Nothing else the program does takes
    // time on this clock; a test sets this to see that no write lengthens what it must not.
    Millis logWriteCost = 0;

    Millis Now() const { return m_now; }
    void AdvanceTo(Millis time) { m_now = time; }
    std::vector<Event>& Events() { return m_events; }
    long NextSequence() { return m_sequence++; }
    // A timer tick (timer) or a posted command (arg: its id) for a dialog, due at a time.
    void Schedule(Event::Kind kind, Millis at, HWND target, TimerId timer, int arg = 0) {
        m_events.push_back(Event{at, NextSequence(), kind, target, timer, Action::kKey, 0, arg});
    }
    // Forgets the ticks still due of one timer of one window.
    void CancelTimer(HWND target, TimerId timer);

private:
    std::vector<Event> m_events;
    std::vector<std::string> m_typed;
    std::vector<std::function<void()>> m_elsewhere;
    long m_sequence = 0;
    Millis m_now = 0;
};

} // namespace platform::sim
