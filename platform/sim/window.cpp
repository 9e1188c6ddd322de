// Window, control, menu and painting calls on the simulated desktop.
#include "platform/combo_box.h"
#include "platform/paint_dc.h"
#include "platform/sim/desktop.h"
#include "platform/sim/dpi_scaling.h"
#include "platform/wnd.h"

#include <algorithm>

namespace {

sim::Desktop& Desk() {
    return sim::Desktop::Current();
}

void RemoveTimerEvents(HWND window, TimerId id) {
    auto& events = Desk().Events();
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&](const sim::Desktop::Event& e) {
                                    return e.kind == sim::Desktop::Event::kTimer &&
                                           e.target == window && e.timer == id;
                                }),
                 events.end());
}

} // namespace

void CWnd::GetWindowText(CString& text) const {
    if (sim::DialogRecord* dialog = Desk().DialogOf(m_hWnd))
        text = dialog->caption.c_str();
    else if (sim::Control* control = Desk().ControlOf(m_hWnd))
        text = control->text.c_str();
    else
        text = "";
}

void CWnd::SetWindowText(const char* text) {
    if (sim::DialogRecord* dialog = Desk().DialogOf(m_hWnd)) {
        dialog->caption = text;
        dialog->captions.push_back(sim::CaptionChange{Desk().Now(), text});
    } else if (sim::Control* control = Desk().ControlOf(m_hWnd)) {
        control->text = text;
    }
}

void CWnd::ShowWindow(int command) {
    sim::DialogRecord* dialog = nullptr;
    sim::Control* control = Desk().ControlOf(m_hWnd, &dialog);
    if (!control)
        return;
    control->visible = command != kSwHide;
    // A hidden control passes the focus on to its dialog.
    if (!control->visible && dialog->focusedId == control->id)
        dialog->focusedId = sim::kFocusOnDialog;
}

void CWnd::EnableWindow(BOOL enable) {
    sim::DialogRecord* dialog = nullptr;
    sim::Control* control = Desk().ControlOf(m_hWnd, &dialog);
    if (!control)
        return;
    control->enabled = enable != FALSE;
    // A disabled control loses the focus, and nothing receives it.
    if (!control->enabled && dialog->focusedId == control->id)
        dialog->focusedId = sim::kNoFocus;
}

bool CWnd::HasFocus() const {
    sim::DialogRecord* dialog = nullptr;
    if (sim::Control* control = Desk().ControlOf(m_hWnd, &dialog))
        return dialog->focusedId == control->id;
    dialog = Desk().DialogOf(m_hWnd);
    return dialog && dialog->focusedId != sim::kNoFocus;
}

void CWnd::RedrawNow() {
    if (sim::DialogRecord* dialog = Desk().DialogOf(m_hWnd))
        ++dialog->redraws;
    else if (sim::Control* control = Desk().ControlOf(m_hWnd))
        ++control->redraws;
}

TimerId CWnd::SetTimer(TimerId id, UINT milliseconds) {
    sim::Desktop& desk = Desk();
    sim::DialogRecord* dialog = desk.DialogOf(m_hWnd);
    if (!dialog || dialog->ended)
        return 0;
    dialog->timerCalls.push_back(sim::TimerCall{desk.Now(), id, milliseconds});
    if (desk.Fails(sim::Op::kSetTimer) || desk.failingTimers.count(id))
        return 0;
    RemoveTimerEvents(m_hWnd, id);
    dialog->activeTimers[id] = milliseconds;
    desk.Schedule(sim::Desktop::Event::kTimer, desk.Now() + milliseconds, m_hWnd, id);
    return id;
}

void CWnd::KillTimer(TimerId id) {
    sim::Desktop& desk = Desk();
    sim::DialogRecord* dialog = desk.DialogOf(m_hWnd);
    if (!dialog)
        return;
    dialog->timerCalls.push_back(sim::TimerCall{desk.Now(), id, 0});
    dialog->activeTimers.erase(id);
    RemoveTimerEvents(m_hWnd, id);
}

void CWnd::SendCloseRequest() {
    // The dialog's default processing turns WM_CLOSE into a posted cancel command.
    sim::Desktop& desk = Desk();
    if (desk.DialogOf(m_hWnd))
        desk.Schedule(sim::Desktop::Event::kPosted, desk.Now(), m_hWnd, 0, IDCANCEL);
}

BOOL CWnd::SetWindowPlacement(const PlacementRecord& placement) {
    sim::Desktop& desk = Desk();
    sim::ForeignWindow* window = desk.Window(m_hWnd);
    if (desk.Fails(sim::Op::kSetPlacement) || !window || window->created > desk.Now() ||
        desk.Now() >= window->destroyed)
        return FALSE;
    window->placements.push_back(placement);
    window->current = sim::ToDisplayPixels(placement);
    return TRUE;
}

BOOL CWnd::IsIconic() const {
    return Desk().iconic ? TRUE : FALSE;
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = Desk().clientRect;
}

void CWnd::SetIcon(HICON icon, BOOL big) {
    if (sim::DialogRecord* dialog = Desk().DialogOf(m_hWnd))
        (big ? dialog->bigIcon : dialog->smallIcon) = icon;
}

CMenu CWnd::GetSystemMenu(BOOL) {
    CMenu menu;
    if (Desk().hasSystemMenu && Desk().DialogOf(m_hWnd))
        menu.m_hMenu = m_hWnd;
    return menu;
}

CWnd* CWnd::FindWindow(const char* className) {
    if (Desk().Fails(sim::Op::kFindWindow))
        return nullptr;
    sim::ForeignWindow* window = Desk().FindLiveWindow(className);
    return window ? FromHandle(window->handle) : nullptr;
}

BOOL CMenu::AppendMenu(UINT flags, UINT, const char* text) {
    sim::DialogRecord* dialog = Desk().DialogOf(static_cast<HWND>(m_hMenu));
    if (!dialog)
        return FALSE;
    dialog->systemMenu.emplace_back(flags, text ? text : "");
    return TRUE;
}

int CComboBox::AddString(const char* text) {
    sim::Control* control = Desk().ControlOf(m_hWnd);
    if (!control)
        return kNoSelection;
    control->items.emplace_back(text);
    return static_cast<int>(control->items.size()) - 1;
}

int CComboBox::SetCurSel(int index) {
    sim::Control* control = Desk().ControlOf(m_hWnd);
    if (!control)
        return kNoSelection;
    bool valid = index >= 0 && index < static_cast<int>(control->items.size());
    control->selection = valid ? index : kNoSelection;
    return valid ? index : kNoSelection;
}

int CComboBox::GetCurSel() const {
    sim::Control* control = Desk().ControlOf(m_hWnd);
    return control ? control->selection : kNoSelection;
}

CPaintDC::CPaintDC(CWnd* window) : m_pWnd(window), m_hDC(window->m_hWnd) {}

CPaintDC::~CPaintDC() = default;

void CPaintDC::EraseIconBackground() {
    ++Desk().iconBackgroundErases;
}

void CPaintDC::DrawIcon(int x, int y, HICON) {
    Desk().drawnIcons.emplace_back(x, y);
}
