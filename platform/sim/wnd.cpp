// CWnd on the simulated desktop: text, state, focus, timers and placement of one window.
#include "platform/dialog.h"
#include "platform/sim/desktop.h"
#include "platform/sim/dpi_scaling.h"
#include "platform/wnd.h"

namespace {

platform::sim::Screen& Screen() {
    return platform::sim::TheScreen();
}

platform::sim::Millis Now() {
    return platform::sim::TheClock().Now();
}

// Whether the dialog whose loop runs in this window keeps the focus on itself when it receives
// it, rather than leaving it to the dialog manager.
bool KeepsOwnFocus(HWND window) {
    for (const auto& [running, dialog] : Screen().Running()) {
        if (running == window)
            return dialog->KeepsOwnFocus();
    }
    return false;
}

} // namespace

void CWnd::GetWindowText(CString& text) const {
    if (platform::sim::DialogRecord* dialog = Screen().DialogOf(m_hWnd))
        text = dialog->caption.c_str();
    else if (platform::sim::Control* control = Screen().ControlOf(m_hWnd))
        text = control->text.c_str();
    else if (platform::sim::ForeignWindow* window = Screen().Window(m_hWnd))
        text = window->caption.c_str();
    else
        text = "";
}

void CWnd::SetWindowText(const char* text) {
    if (platform::sim::DialogRecord* dialog = Screen().DialogOf(m_hWnd)) {
        dialog->caption = text;
        dialog->captions.push_back(platform::sim::CaptionChange{Now(), text});
    } else if (platform::sim::Control* control = Screen().ControlOf(m_hWnd)) {
        control->text = text;
        control->textsSet.push_back(text);
    }
}

void CWnd::ShowWindow(int command) {
    platform::sim::DialogRecord* dialog = nullptr;
    platform::sim::Control* control = Screen().ControlOf(m_hWnd, &dialog);
    if (!control)
        return;
    control->visible = command != kSwHide;
    // A hidden control passes the focus on to its dialog, whose default processing hands it to
    // the first tab stop still visible and enabled (Wine does so; the dialog itself keeps it
    // when there is none, or when it keeps its own focus).
    if (!control->visible && dialog->focusedId == control->id)
        dialog->focusedId = KeepsOwnFocus(dialog->handle) ? platform::sim::kFocusOnDialog
                                                          : dialog->FirstUsableTabStop();
}

void CWnd::EnableWindow(BOOL enable) {
    platform::sim::DialogRecord* dialog = nullptr;
    platform::sim::Control* control = Screen().ControlOf(m_hWnd, &dialog);
    if (!control)
        return;
    control->enabled = enable != FALSE;
    // A disabled control loses the focus, and nothing receives it.
    if (!control->enabled && dialog->focusedId == control->id)
        dialog->focusedId = platform::sim::kNoFocus;
}

bool CWnd::HasFocus() const {
    platform::sim::DialogRecord* dialog = nullptr;
    if (platform::sim::Control* control = Screen().ControlOf(m_hWnd, &dialog))
        return dialog->focusedId == control->id;
    dialog = Screen().DialogOf(m_hWnd);
    return dialog && dialog->focusedId != platform::sim::kNoFocus;
}

void CWnd::RedrawNow() {
    if (platform::sim::DialogRecord* dialog = Screen().DialogOf(m_hWnd))
        ++dialog->redraws;
    else if (platform::sim::Control* control = Screen().ControlOf(m_hWnd))
        ++control->redraws;
}

TimerId CWnd::SetTimer(TimerId id, UINT milliseconds) {
    platform::sim::Clock& clock = platform::sim::TheClock();
    platform::sim::DialogRecord* dialog = Screen().DialogOf(m_hWnd);
    if (!dialog || dialog->ended)
        return 0;
    dialog->timerCalls.push_back(platform::sim::TimerCall{clock.Now(), id, milliseconds});
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kSetTimer) ||
        Screen().failingTimers.count(id))
        return 0;
    // Setting a running timer again replaces it: its next tick is a whole interval away.
    clock.CancelTimer(m_hWnd, id);
    dialog->activeTimers[id] = milliseconds;
    clock.Schedule(platform::sim::Clock::Event::kTimer, clock.Now() + milliseconds, m_hWnd, id);
    return id;
}

BOOL CWnd::KillTimer(TimerId id) {
    platform::sim::DialogRecord* dialog = Screen().DialogOf(m_hWnd);
    if (!dialog)
        return FALSE;
    dialog->timerCalls.push_back(platform::sim::TimerCall{Now(), id, 0});
    platform::sim::TheClock().CancelTimer(m_hWnd, id);
    return dialog->activeTimers.erase(id) ? TRUE : FALSE;
}

void CWnd::SendCloseRequest() {
    // The dialog's default processing turns WM_CLOSE into a posted cancel command.
    if (Screen().DialogOf(m_hWnd))
        platform::sim::TheClock().Schedule(platform::sim::Clock::Event::kPosted, Now(), m_hWnd, 0,
                                           IDCANCEL);
}

BOOL CWnd::SetWindowPlacement(const PlacementRecord& placement) {
    platform::sim::ForeignWindow* window = Screen().Window(m_hWnd);
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kSetPlacement) || !window ||
        window->created > Now() || Now() >= window->destroyed)
        return FALSE;
    window->placements.push_back(placement);
    window->current = platform::sim::ToDisplayPixels(placement);
    return TRUE;
}

BOOL CWnd::IsIconic() const {
    return Screen().iconic ? TRUE : FALSE;
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = Screen().clientRect;
}

void CWnd::SetIcon(HICON icon, BOOL big) {
    if (platform::sim::DialogRecord* dialog = Screen().DialogOf(m_hWnd))
        (big ? dialog->bigIcon : dialog->smallIcon) = icon;
}

CMenu CWnd::GetSystemMenu(BOOL) {
    CMenu menu;
    if (Screen().hasSystemMenu && Screen().DialogOf(m_hWnd))
        menu.m_hMenu = m_hWnd;
    return menu;
}

CWnd* CWnd::FindWindow(const char* className) {
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFindWindow))
        return nullptr;
    platform::sim::ForeignWindow* window = Screen().FindLiveWindow(className, Now());
    return window ? FromHandle(window->handle) : nullptr;
}
