#include "platform/sim/desktop/clock.h"

#include <algorithm>

namespace platform::sim {

void Clock::At(Millis time, Action action, int control, int arg) {
    m_events.push_back(Event{time, NextSequence(), Event::kUser, nullptr, 0, action, control, arg});
}

void Clock::CancelTimer(HWND target, TimerId timer) {
    m_events.erase(std::remove_if(m_events.begin(), m_events.end(),
                                  [&](const Event& e) {
                                      return e.kind == Event::kTimer && e.target == target &&
                                             e.timer == timer;
                                  }),
                   m_events.end());
}

} // namespace platform::sim
