// CPictureCtrl on Win32: a window class of its own. It paints nothing: the dialog paints the
// picture in its place (the dialog does not clip its children, and this class erases nothing),
// and the focus rectangle with it, so a change of focus repaints that part of the dialog. It
// answers WM_GETOBJECT with the accessible object of picture_accessible.cpp.
#include "platform/win32/win32_api.h"

#include "platform/picture_control.h"
#include "platform/win32/picture_accessible.h"

using platform::picture::AnswerGetObject;
using platform::picture::DropAccessibleText;
using platform::picture::KeepAccessibleText;
using platform::picture::MakeAccessibleText;

namespace {

// The part of the parent the control covers: there the dialog paints the picture and the focus.
void RepaintUnder(HWND window) {
    HWND parent = ::GetParent(window);
    RECT rect;
    if (!parent || !::GetWindowRect(window, &rect))
        return;
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    ::InvalidateRect(parent, &rect, TRUE);
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETOBJECT:
        return AnswerGetObject(window, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        RepaintUnder(window);
        return 0;
    case WM_LBUTTONDOWN:
        ::SetFocus(window);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the dialog has painted what lies here
    case WM_PAINT: {
        PAINTSTRUCT paint;
        ::BeginPaint(window, &paint);
        ::EndPaint(window, &paint);
        return 0;
    }
    case WM_NCDESTROY:
        DropAccessibleText(window);
        break;
    default:
        break;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

bool CPictureCtrl::Register() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PictureProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = kPictureClass;
    return ::RegisterClassA(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void CPictureCtrl::SetAccessibleText(const char* name, const char* description) {
    KeepAccessibleText(m_hWnd, MakeAccessibleText(name, description));
    ::SetWindowTextA(m_hWnd, name);
    // A screen reader that shows the picture hears of the change.
    ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
    ::NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
}
