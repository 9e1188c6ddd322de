// The user's actions on a simulated dialog, and the dialog manager's keyboard handling.
#include "platform/sim/dialog_input.h"

#include <string>

namespace platform::sim {

bool Usable(const Control* control) {
    return control && control->visible && control->enabled;
}

void CountDefault(CDialog& dialog, DialogRecord& record) {
    if (dialog.TakeDefaultRequest())
        ++record.defaultProcessed;
}

void PressButton(CDialog& dialog, int id) {
    if (id == IDOK)
        dialog.OnOK();
    else if (id == IDCANCEL)
        dialog.OnCancel();
    else
        dialog.OnCommand(static_cast<UINT>(id), kBnClicked);
}

namespace {

// The dialog's keyboard handling: Escape cancels, Enter presses the focused push button or else
// the default one (IDOK). Only a dialog that has the focus, itself or in a child, sees the keys.
void TypeKey(CDialog& dialog, DialogRecord& record, int key) {
    if (record.focusedId == kNoFocus) {
        ++TheScreen().keysLost;
        return;
    }
    if (key == kVkEscape) {
        dialog.OnCancel();
    } else if (key == kVkReturn) {
        const Control* focused = record.Find(record.focusedId);
        if (focused && focused->kind == ControlKind::kButton && Usable(focused))
            PressButton(dialog, focused->id);
        else
            dialog.OnOK();
    }
}

// An up-down control with an automatic, integer-setting buddy (the control before it in the
// template): a click on an arrow steps the buddy's number within the range; a buddy that holds no
// number starts from the range's low end.
void SpinBuddy(CDialog& dialog, DialogRecord& record, const Control* spin, int step) {
    if (!Usable(spin) || spin->kind != ControlKind::kSpin)
        return;
    Control* buddy = nullptr;
    for (Control& control : record.controls) {
        if (&control == spin)
            break;
        buddy = &control;
    }
    if (!buddy || buddy->kind != ControlKind::kEdit)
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

} // namespace

void RunUserAction(CDialog& dialog, DialogRecord& record, const Clock::Event& event) {
    Control* control = record.Find(event.control);
    switch (event.action) {
    case Action::kKey:
        TypeKey(dialog, record, event.arg);
        break;
    case Action::kFocus:
        if (Usable(control) && control->tabStop)
            record.focusedId = control->id;
        break;
    case Action::kClick:
        if (Usable(control) && control->kind == ControlKind::kCheckBox) {
            // An automatic check box turns over, takes the focus and tells its dialog.
            control->checked = !control->checked;
            record.focusedId = control->id;
            dialog.OnCommand(static_cast<UINT>(control->id), kBnClicked);
        } else if (Usable(control) && control->kind == ControlKind::kButton) {
            record.focusedId = control->id; // a clicked push button takes the focus
            PressButton(dialog, control->id);
        }
        break;
    case Action::kSelectRow:
        if (Usable(control) && event.arg >= 0 &&
            event.arg < static_cast<int>(control->items.size())) {
            record.focusedId = control->id;
            control->selection = event.arg;
            dialog.OnCommand(static_cast<UINT>(control->id), kCbnSelChange);
        }
        break;
    case Action::kType:
        if (Usable(control) && control->kind == ControlKind::kEdit) {
            record.focusedId = control->id;
            control->text = TheClock().TypedText(event.arg);
            dialog.OnCommand(static_cast<UINT>(control->id), kEnChange);
        }
        break;
    case Action::kSpin:
        SpinBuddy(dialog, record, control, event.arg);
        break;
    case Action::kSysCommand:
        dialog.OnSysCommand(static_cast<UINT>(event.arg), 0);
        break;
    case Action::kPaint:
        dialog.OnPaint();
        break;
    case Action::kQueryDragIcon:
        TheScreen().dragIcons.push_back(dialog.OnQueryDragIcon());
        break;
    case Action::kClose:
        dialog.SendCloseRequest();
        break;
    case Action::kElsewhere:
        TheClock().RunElsewhere(event.arg);
        break;
    }
    CountDefault(dialog, record);
}

} // namespace platform::sim
