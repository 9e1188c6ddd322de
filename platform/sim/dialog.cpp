// Modal dialogs on the simulated desktop. Each modal loop runs in virtual time: posted messages
// and timer ticks of every dialog whose loop runs, and scripted user actions on the active
// (innermost) one, in order of time and arrival. A dialog opened inside another (an About box)
// runs its own loop while the outer dialog's timers go on, as a nested message loop does.
#include "platform/dialog.h"
#include "platform/sim/desktop.h"

#include <algorithm>
#include <string>

namespace {

using Event = platform::sim::Clock::Event;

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

bool Usable(const platform::sim::Control* control) {
    return control && control->visible && control->enabled;
}

void CountDefault(CDialog& dialog, platform::sim::DialogRecord& record) {
    if (dialog.TakeDefaultRequest())
        ++record.defaultProcessed;
}

// A button press as the dialog procedure sees it: IDOK and IDCANCEL end up in their handlers.
void PressButton(CDialog& dialog, int id) {
    if (id == IDOK)
        dialog.OnOK();
    else if (id == IDCANCEL)
        dialog.OnCancel();
    else
        dialog.OnCommand(static_cast<UINT>(id), kBnClicked);
}

// The dialog's keyboard handling: Escape cancels, Enter presses the focused push button or else
// the default one (IDOK). Only a dialog that has the focus, itself or in a child, sees the keys.
void TypeKey(CDialog& dialog, platform::sim::DialogRecord& record, int key) {
    if (record.focusedId == platform::sim::kNoFocus) {
        ++platform::sim::TheScreen().keysLost;
        return;
    }
    if (key == platform::sim::kVkEscape) {
        dialog.OnCancel();
    } else if (key == platform::sim::kVkReturn) {
        const platform::sim::Control* focused = record.Find(record.focusedId);
        if (focused && focused->kind == platform::sim::ControlKind::kButton && Usable(focused))
            PressButton(dialog, focused->id);
        else
            dialog.OnOK();
    }
}

// An up-down control with an automatic, integer-setting buddy (the control before it in the
// template): a click on an arrow steps the buddy's number within the range; a buddy that holds no
// number starts from the range's low end.
void SpinBuddy(CDialog& dialog, platform::sim::DialogRecord& record,
               const platform::sim::Control* spin, int step) {
    if (!Usable(spin) || spin->kind != platform::sim::ControlKind::kSpin)
        return;
    platform::sim::Control* buddy = nullptr;
    for (platform::sim::Control& control : record.controls) {
        if (&control == spin)
            break;
        buddy = &control;
    }
    if (!buddy || buddy->kind != platform::sim::ControlKind::kEdit)
        return;
    long value = spin->rangeLow;
    const std::string& text = buddy->text;
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
        text.size() < 10)
        value = std::stol(text);
    value += step;
    if (value > spin->rangeHigh)
        value = spin->rangeHigh;
    if (value < spin->rangeLow)
        value = spin->rangeLow;
    std::string next = std::to_string(value);
    if (next == buddy->text)
        return; // at the end of the range nothing changes, and nothing is told
    buddy->text = next;
    dialog.OnCommand(static_cast<UINT>(buddy->id), kEnChange);
}

void RunUserAction(CDialog& dialog, platform::sim::DialogRecord& record, const Event& event) {
    platform::sim::Control* control = record.Find(event.control);
    switch (event.action) {
    case platform::sim::Action::kKey:
        TypeKey(dialog, record, event.arg);
        break;
    case platform::sim::Action::kFocus:
        if (Usable(control) && control->tabStop)
            record.focusedId = control->id;
        break;
    case platform::sim::Action::kClick:
        if (Usable(control) && control->kind == platform::sim::ControlKind::kCheckBox) {
            // An automatic check box turns over, takes the focus and tells its dialog.
            control->checked = !control->checked;
            record.focusedId = control->id;
            dialog.OnCommand(static_cast<UINT>(control->id), kBnClicked);
        } else if (Usable(control) && control->kind == platform::sim::ControlKind::kButton) {
            record.focusedId = control->id; // a clicked push button takes the focus
            PressButton(dialog, control->id);
        }
        break;
    case platform::sim::Action::kSelectRow:
        if (Usable(control) && event.arg >= 0 &&
            event.arg < static_cast<int>(control->items.size())) {
            record.focusedId = control->id;
            control->selection = event.arg;
            dialog.OnCommand(static_cast<UINT>(control->id), kCbnSelChange);
        }
        break;
    case platform::sim::Action::kType:
        if (Usable(control) && control->kind == platform::sim::ControlKind::kEdit) {
            record.focusedId = control->id;
            control->text = platform::sim::TheClock().TypedText(event.arg);
            dialog.OnCommand(static_cast<UINT>(control->id), kEnChange);
        }
        break;
    case platform::sim::Action::kSpin:
        SpinBuddy(dialog, record, control, event.arg);
        break;
    case platform::sim::Action::kSysCommand:
        dialog.OnSysCommand(static_cast<UINT>(event.arg), 0);
        break;
    case platform::sim::Action::kPaint:
        dialog.OnPaint();
        break;
    case platform::sim::Action::kQueryDragIcon:
        platform::sim::TheScreen().dragIcons.push_back(dialog.OnQueryDragIcon());
        break;
    case platform::sim::Action::kClose:
        dialog.SendCloseRequest();
        break;
    }
    CountDefault(dialog, record);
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
        RunUserAction(*dialog, *record, event);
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
