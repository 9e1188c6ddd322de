// The user at a simulated dialog: a key typed, a click, a row chosen, text typed, an arrow of
// an up-down control; and the dialog manager's part in it (Escape and Enter, which control takes
// the focus, what a click tells the dialog). The modal loop (dialog.cpp) hands each scripted
// action here when it falls due.
#pragma once

#include "platform/dialog.h"
#include "platform/sim/desktop.h"

namespace platform::sim {

// Visible and enabled: a control the user can reach.
bool Usable(const Control* control);
// A button press as the dialog procedure sees it: IDOK and IDCANCEL end up in their handlers.
void PressButton(CDialog& dialog, int id);
// Counts the last handler's request for the platform's default processing, if it made one.
void CountDefault(CDialog& dialog, DialogRecord& record);
// Carries out one scripted action on the active dialog.
void RunUserAction(CDialog& dialog, DialogRecord& record, const Clock::Event& event);

} // namespace platform::sim
