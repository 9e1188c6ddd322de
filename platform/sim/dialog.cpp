// Modal dialogs on the simulated desktop. The outermost dialog runs a message loop in virtual
// time: posted messages, timer ticks and scripted user actions, in order of time and arrival.
// A dialog opened inside it (the About box) is shown, initialised and closed again at once.
#include "platform/dialog.h"
#include "platform/sim/desktop.h"
#include "res/resource.h"

#include <algorithm>

namespace {

struct TemplateControl {
    int id;
    const char* text;
};

sim::Control MakeControl(int id, const char* text) {
    sim::Control control;
    control.id = id;
    control.text = text;
    return control;
}

// The controls of each template that the program addresses, in template order.
sim::DialogRecord FromTemplate(UINT templateId) {
    sim::DialogRecord record;
    record.templateId = templateId;
    if (templateId == IDD_LAUNCHER_DIALOG) {
        record.caption = "Kelvara";
        for (TemplateControl c :
             {TemplateControl{IDC_MESSAGE, ""}, TemplateControl{IDC_VERSION, ""},
              TemplateControl{IDC_BROWSE, "Browse..."}, TemplateControl{IDC_PATH, "Static"}})
            record.controls.push_back(MakeControl(c.id, c.text));
        record.focusedId = IDC_VERSION; // the first tab stop
    } else if (templateId == IDD_ABOUTBOX) {
        record.caption = "About Kelvara";
        record.controls.push_back(MakeControl(IDOK, "OK"));
        record.focusedId = IDOK;
    }
    return record;
}

void CountDefault(CDialog& dialog, sim::DialogRecord& record) {
    if (dialog.TakeDefaultRequest())
        ++record.defaultProcessed;
}

void RunUserAction(CDialog& dialog, sim::DialogRecord& record, sim::Action action, int arg) {
    sim::Control* browse = record.Find(IDC_BROWSE);
    sim::Control* list = record.Find(IDC_VERSION);
    bool browseUsable = browse && browse->visible && browse->enabled;
    switch (action) {
    case sim::Action::kEscape:
        dialog.OnCancel();
        break;
    case sim::Action::kEnter:
        // The focused push button takes Enter; otherwise it means the default id, IDOK.
        if (record.focusedId == IDC_BROWSE && browseUsable)
            dialog.OnCommand(IDC_BROWSE, kBnClicked);
        else
            dialog.OnOK();
        break;
    case sim::Action::kFocusBrowse:
        if (browseUsable)
            record.focusedId = IDC_BROWSE;
        break;
    case sim::Action::kSelectRow:
        if (list && list->visible && list->enabled && arg >= 0 &&
            arg < static_cast<int>(list->items.size())) {
            list->selection = arg;
            dialog.OnCommand(IDC_VERSION, kCbnSelChange);
        }
        break;
    case sim::Action::kClickBrowse:
        if (browseUsable)
            dialog.OnCommand(IDC_BROWSE, kBnClicked);
        break;
    case sim::Action::kSysCommand:
        dialog.OnSysCommand(static_cast<UINT>(arg), 0);
        break;
    case sim::Action::kPaint:
        dialog.OnPaint();
        break;
    case sim::Action::kQueryDragIcon:
        sim::Desktop::Current().dragIcons.push_back(dialog.OnQueryDragIcon());
        break;
    case sim::Action::kClose:
        dialog.SendCloseRequest();
        break;
    }
    CountDefault(dialog, record);
}

// The next event due: earliest first; at equal times posted messages and user actions come
// before timer ticks, as a real message queue delivers WM_TIMER only when nothing else waits.
std::vector<sim::Desktop::Event>::iterator NextEvent(std::vector<sim::Desktop::Event>& events) {
    return std::min_element(events.begin(), events.end(), [](const auto& a, const auto& b) {
        bool aTimer = a.kind == sim::Desktop::Event::kTimer;
        bool bTimer = b.kind == sim::Desktop::Event::kTimer;
        if (a.at != b.at)
            return a.at < b.at;
        if (aTimer != bTimer)
            return !aTimer;
        return a.sequence < b.sequence;
    });
}

void Dispatch(CDialog& dialog, sim::DialogRecord& record, const sim::Desktop::Event& event) {
    sim::Desktop& desk = sim::Desktop::Current();
    switch (event.kind) {
    case sim::Desktop::Event::kTimer: {
        auto timer = record.activeTimers.find(event.timer);
        if (timer == record.activeTimers.end())
            return;
        UINT interval = timer->second;
        long before = desk.NextSequence();
        dialog.OnTimer(event.timer);
        CountDefault(dialog, record);
        // Re-arm unless the handler killed or restarted this timer.
        bool restarted =
            std::any_of(desk.Events().begin(), desk.Events().end(), [&](const auto& e) {
                return e.kind == sim::Desktop::Event::kTimer && e.target == record.handle &&
                       e.timer == event.timer && e.sequence > before;
            });
        if (!record.ended && record.activeTimers.count(event.timer) && !restarted)
            desk.Events().push_back(sim::Desktop::Event{desk.Now() + interval, desk.NextSequence(),
                                                        sim::Desktop::Event::kTimer, record.handle,
                                                        event.timer, sim::Action::kEscape, 0});
        break;
    }
    case sim::Desktop::Event::kPosted:
        if (event.arg == IDCANCEL)
            dialog.OnCancel();
        else if (event.arg == IDOK)
            dialog.OnOK();
        CountDefault(dialog, record);
        break;
    case sim::Desktop::Event::kUser:
        RunUserAction(dialog, record, event.action, event.arg);
        break;
    }
}

} // namespace

int CDialog::DoModal() {
    sim::Desktop& desk = sim::Desktop::Current();
    desk.Dialogs().push_back(FromTemplate(m_nTemplateId));
    sim::DialogRecord& record = desk.Dialogs().back();
    record.owner = ModalOwner();
    record.handle = desk.NewHandle();
    for (std::size_t i = 0; i < record.controls.size(); ++i)
        desk.NewHandle(); // control handles follow the dialog's
    m_hWnd = record.handle;

    ++desk.modalDepth;
    OnInitDialog();
    TakeDefaultRequest();
    bool nested = desk.modalDepth > 1;
    if (nested && !record.ended)
        EndDialog(IDCANCEL); // a nested box is closed by the user at once

    while (!record.ended) {
        auto& events = desk.Events();
        // Only this dialog's messages, and user actions for the outermost dialog.
        events.erase(std::remove_if(events.begin(), events.end(),
                                    [&](const auto& e) {
                                        return e.kind != sim::Desktop::Event::kUser &&
                                               !desk.DialogOf(e.target);
                                    }),
                     events.end());
        auto next = NextEvent(events);
        if (next == events.end() || next->at > desk.deadline)
            break; // still open when the test stops looking
        sim::Desktop::Event event = *next;
        events.erase(next);
        desk.AdvanceTo(std::max(desk.Now(), event.at));
        Dispatch(*this, record, event);
    }

    // The window is gone: its timers and pending messages die with it. activeTimers keeps what
    // was running at the end, for the tests to see.
    auto& events = desk.Events();
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&](const auto& e) { return e.target == record.handle; }),
                 events.end());
    --desk.modalDepth;
    m_hWnd = nullptr;
    return record.ended ? record.result : -1;
}

void CDialog::EndDialog(int result) {
    sim::Desktop& desk = sim::Desktop::Current();
    if (sim::DialogRecord* record = desk.DialogOf(m_hWnd)) {
        if (record->ended)
            return;
        record->ended = true;
        record->result = result;
        record->endedAt = desk.Now();
    }
}

HWND CDialog::GetDlgItem(int id) const {
    sim::DialogRecord* record = sim::Desktop::Current().DialogOf(m_hWnd);
    if (!record)
        return nullptr;
    for (std::size_t i = 0; i < record->controls.size(); ++i) {
        if (record->controls[i].id == id)
            return reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(m_hWnd) + i + 1);
    }
    return nullptr;
}
