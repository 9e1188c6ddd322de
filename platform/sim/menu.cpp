// CMenu on the simulated desktop: a dialog's system menu records what is appended.
#include "platform/menu.h"
#include "platform/sim/desktop.h"

namespace {

platform::sim::Screen& Screen() {
    return platform::sim::TheScreen();
}

} // namespace

BOOL CMenu::AppendMenu(UINT flags, UINT, const char* text) {
    platform::sim::DialogRecord* dialog = Screen().DialogOf(static_cast<HWND>(m_hMenu));
    if (!dialog)
        return FALSE;
    dialog->systemMenu.emplace_back(flags, text ? text : "");
    return TRUE;
}
