// Modal dialogs on the simulated desktop. Each modal loop runs in virtual time: posted messages
// and timer ticks of every dialog whose loop runs, and scripted user actions on the active
// (innermost) one, in order of time and arrival. A dialog opened inside another (an About box)
// runs its own loop while the outer dialog's timers go on, as a nested message loop does.
#include "platform/dialog.h"
#include "platform/sim/desktop.h"
#include "platform/sim/dialog_input.h"

#include <algorithm>

namespace {

using Event = platform::sim::Clock::Event;
using platform::sim::CountDefault;
using platform::sim::PressButton;
using platform::sim::Usable;

platform::sim::DialogRecord FromTemplate(UINT templateId,
                                         const platform::sim::DialogTemplate& layout) {
    platform::sim::DialogRecord record;
    record.templateId = templateId;
    record.caption = layout.caption;
    for (const platform::sim::ControlTemplate& item : layout.controls) {
        platform::sim::Control control;
        control.id = item.id;
        control.kind = item.kind;
        control.tabStop = item.tabStop;
        control.text = item.text;
        control.rect = item.rect;
        record.controls.push_back(control);
    }
    return record;
}

// The next event due: earliest first; at equal times posted messages and user actions come
// before timer ticks, as a real message queue delivers WM_TIMER only when nothing else waits.
std::vector<Event>::iterator NextEvent(std::vector<Event>& events) {
    return std::min_element(events.begin(), events.end(), [](const auto& a, const auto& b) {
        bool aTimer = a.kind == Event::kTimer;
        bool bTimer = b.kind == Event::kTimer;
        if (a.at != b.at)
            return a.at < b.at;
        if (aTimer != bTimer)
            return !aTimer;
        return a.sequence < b.sequence;
    });
}

CDialog* RunningDialog(HWND handle) {
    for (const auto& [running, dialog] : platform::sim::TheScreen().Running()) {
        if (running == handle)
            return dialog;
    }
    return nullptr;
}

void DeliverTick(CDialog& dialog, platform::sim::DialogRecord& record, const Event& event) {
    platform::sim::Clock& clock = platform::sim::TheClock();
    auto timer = record.activeTimers.find(event.timer);
    if (timer == record.activeTimers.end())
        return;
    UINT interval = timer->second;
    long before = clock.NextSequence();
    dialog.OnTimer(event.timer);
    CountDefault(dialog, record);
    // Re-arm unless the handler killed or restarted this timer.
    bool restarted = std::any_of(clock.Events().begin(), clock.Events().end(), [&](const auto& e) {
        return e.kind == Event::kTimer && e.target == record.handle && e.timer == event.timer &&
               e.sequence > before;
    });
    if (!record.ended && record.activeTimers.count(event.timer) && !restarted)
        clock.Schedule(Event::kTimer, clock.Now() + interval, record.handle, event.timer);
}

void Dispatch(const Event& event) {
    platform::sim::Screen& screen = platform::sim::TheScreen();
    // Ticks and posted messages go to their window; user input to the active dialog.
    HWND target = event.kind == Event::kUser ? screen.Running().back().first : event.target;
    CDialog* dialog = RunningDialog(target);
    platform::sim::DialogRecord* record = screen.DialogOf(target);
    if (!dialog || !record)
        return;
    switch (event.kind) {
    case Event::kTimer:
        DeliverTick(*dialog, *record, event);
        break;
    case Event::kPosted:
        PressButton(*dialog, event.arg);
        CountDefault(*dialog, *record);
        break;
    case Event::kUser:
        platform::sim::RunUserAction(*dialog, *record, event);
        break;
    }
}

} // namespace

int CDialog::DoModal() {
    platform::sim::Clock& clock = platform::sim::TheClock();
    platform::sim::Screen& screen = platform::sim::TheScreen();
    auto layout = screen.templates.find(m_nTemplateId);
    if (layout == screen.templates.end())
        return -1; // no such template: the dialog cannot be created
    screen.Dialogs().push_back(FromTemplate(m_nTemplateId, layout->second));
    platform::sim::DialogRecord& record = screen.Dialogs().back();
    record.owner = ModalOwner();
    record.handle = screen.NewHandle();
    for (std::size_t i = 0; i < record.controls.size(); ++i)
        screen.NewHandle(); // control handles follow the dialog's
    m_hWnd = record.handle;
    screen.Running().emplace_back(record.handle, this);

    if (OnInitDialog()) // TRUE: the dialog manager chooses the focus
        record.focusedId = record.FirstUsableTabStop();
    TakeDefaultRequest();

    while (!record.ended) {
        auto& events = clock.Events();
        // Messages for windows that are gone are never delivered.
        events.erase(std::remove_if(events.begin(), events.end(),
                                    [&](const auto& e) {
                                        return e.kind != Event::kUser && !RunningDialog(e.target);
                                    }),
                     events.end());
        auto next = NextEvent(events);
        if (next == events.end() || next->at > clock.deadline)
            break; // still open when the test stops looking
        Event event = *next;
        events.erase(next);
        clock.AdvanceTo(std::max(clock.Now(), event.at));
        Dispatch(event);
    }

    OnDestroy(); // as WM_DESTROY: the window still exists

    // The window is gone: its timers and pending messages die with it. activeTimers keeps what
    // was running at the end, for the tests to see.
    auto& events = clock.Events();
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&](const auto& e) { return e.target == record.handle; }),
                 events.end());
    screen.Running().pop_back();
    record.destroyedAt = clock.Now();
    m_hWnd = nullptr;
    return record.ended ? record.result : -1;
}

void CDialog::EndDialog(int result) {
    platform::sim::Clock& clock = platform::sim::TheClock();
    platform::sim::Screen& screen = platform::sim::TheScreen();
    if (platform::sim::DialogRecord* record = screen.DialogOf(m_hWnd)) {
        if (record->ended)
            return;
        record->ended = true;
        record->result = result;
        record->endedAt = clock.Now();
    }
}

void CDialog::FocusDialogItself() {
    m_bOwnFocus = true;
    if (platform::sim::DialogRecord* record = platform::sim::TheScreen().DialogOf(m_hWnd))
        record->focusedId = platform::sim::kFocusOnDialog;
}

HWND CDialog::GetDlgItem(int id) const {
    platform::sim::DialogRecord* record = platform::sim::TheScreen().DialogOf(m_hWnd);
    if (!record)
        return nullptr;
    for (std::size_t i = 0; i < record->controls.size(); ++i) {
        if (record->controls[i].id == id)
            return reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(m_hWnd) + i + 1);
    }
    return nullptr;
}

CRect CDialog::GetItemRect(int id) const {
    platform::sim::DialogRecord* record = platform::sim::TheScreen().DialogOf(m_hWnd);
    const platform::sim::Control* control = record ? record->Find(id) : nullptr;
    return control ? control->rect : CRect{};
}

void CDialog::GotoDlgCtrl(int id) {
    platform::sim::DialogRecord* record = platform::sim::TheScreen().DialogOf(m_hWnd);
    if (record && Usable(record->Find(id)))
        record->focusedId = id;
}

void CDialog::MoveItem(int id, const CRect& rect) {
    platform::sim::DialogRecord* record = platform::sim::TheScreen().DialogOf(m_hWnd);
    if (platform::sim::Control* control = record ? record->Find(id) : nullptr)
        control->rect = rect;
}

CRect CDialog::MapDialogRect(const CRect& units) const {
    int scale = platform::sim::TheScreen().scalePercent;
    auto x = [scale](int v) { return v * 3 * scale / 200; };
    auto y = [scale](int v) { return v * 13 * scale / 800; };
    return CRect{x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

CRect CDialog::WorkArea() const {
    const platform::sim::Screen& screen = platform::sim::TheScreen();
    for (const MonitorArea& monitor : screen.monitors) {
        if (monitor.primary)
            return monitor.work;
    }
    return screen.monitors.empty() ? CRect{} : screen.monitors.front().work;
}

CRect CDialog::FrameSize() const {
    const platform::sim::Screen& screen = platform::sim::TheScreen();
    CRect frame = screen.frameSize;
    return CRect{0, 0, frame.right * screen.scalePercent / 100,
                 frame.bottom * screen.scalePercent / 100};
}

void CDialog::FitClientSize(int width, int height) {
    platform::sim::DialogRecord* record = platform::sim::TheScreen().DialogOf(m_hWnd);
    if (!record)
        return;
    CRect frame = FrameSize();
    CRect work = WorkArea();
    int outerWidth = width + frame.right;
    int outerHeight = height + frame.bottom;
    // Centred on the work area, kept on it by its top-left corner, as the Win32 backend does.
    int x = work.left + (work.Width() - outerWidth) / 2;
    int y = work.top + (work.Height() - outerHeight) / 2;
    x = x < work.left ? work.left : x;
    y = y < work.top ? work.top : y;
    record->window = CRect{x, y, x + outerWidth, y + outerHeight};
}
