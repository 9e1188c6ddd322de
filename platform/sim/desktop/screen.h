// The simulated screen: the program's dialogs with their controls, focus, timers and menus; the
// windows of other processes; the boxes the program shows; and the resources its dialogs come from.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/monitors.h"
#include "platform/paint_dc.h"
#include "platform/sim/desktop/clock.h"

class CDialog;

namespace platform::sim {

struct MessageBoxShown {
    Millis at;
    std::string text;
    std::string caption;
    HWND owner;
    UINT style;
    HWND handle;
    std::string mark; // the mark of the scope it was shown in, as the scope's hook sets it
    bool showing;     // until it is dismissed; a simulated box is answered as soon as it shows
};

struct FileDialogShown {
    Millis at;
    std::string defaultExt;
    std::string fileName;
    std::string filter; // zero bytes as they are passed to Win32
    UINT flags;
    HWND owner;
    bool open;                 // an open-file dialog, else a save-file one
    std::string initialFolder; // "": the system's choice
    std::string title;         // "": the system's own caption
};

struct FileDialogAnswer {
    int result;       // IDOK or IDCANCEL; 0 when the dialog fails to show
    std::string path; // the chosen full path when IDOK
    // Or the path as the dialog keeps it, in UTF-16 (a name the code page may not hold).
    std::u16string widePath = {};
};

struct CaptionChange {
    Millis at;
    std::string text;
};

enum class ControlKind { kStatic, kButton, kComboBox, kCheckBox, kEdit, kSpin, kPicture };

// Something the program drew while painting.
struct Drawn {
    enum Kind { kFill, kFrame, kText, kFocus } kind;
    CRect rect;
    std::uint32_t color; // 0x00BBGGRR
    std::string text;
    int width = 1; // a frame's line
    PenStyle style = PenStyle::kSolid;
};

// A control as a dialog template declares it.
struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string text;
    bool tabStop = false;
    CRect rect{}; // where it lies in the dialog's client area
};

// What the resource script declares of a dialog, as far as the program addresses it.
struct DialogTemplate {
    std::string caption;
    std::vector<ControlTemplate> controls; // in template (tab) order
};

// Where the keyboard focus is within a dialog, besides one of its controls' ids.
constexpr int kFocusOnDialog = 0; // the dialog window itself: its keyboard handling works
constexpr int kNoFocus = -1;      // nowhere: keys arrive as system keys and are lost

struct Control {
    int id;
    ControlKind kind = ControlKind::kStatic;
    bool tabStop = false;
    std::string text;
    std::vector<std::string> textsSet; // every text the program gave it, in order
    bool visible = true;
    bool enabled = true;
    std::vector<std::string> items; // combo box rows
    int selection = -1;
    int droppedWidth = 0;  // a combo box's open list's least width; 0: the box's own
    std::string hoverText; // what the control's tooltip shows while the mouse rests on it
    int redraws = 0;
    CRect rect{};
    std::string accName; // a picture control's accessible name and description
    std::string accDescription;
    bool checked = false; // a check box
    bool shield = false;  // a push button showing the administrator shield
    int rangeLow = 0;     // an up-down control's range; its buddy is the control before it
    int rangeHigh = 100;
};

struct TimerCall {
    Millis at;
    TimerId id;
    UINT interval; // 0 for KillTimer
};

// One modal dialog as it was run: kept after it ended so that tests can look at it.
struct DialogRecord {
    UINT templateId = 0;
    std::map<TimerId, UINT> activeTimers; // id -> interval; at the end, those still running
    HWND handle = nullptr;
    HWND owner = nullptr;
    std::string caption;
    std::vector<CaptionChange> captions;
    std::vector<Control> controls;
    std::vector<TimerCall> timerCalls;
    std::vector<std::pair<UINT, std::string>> systemMenu; // flags, text
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    int redraws = 0;
    int focusedId = kFocusOnDialog; // a control's id, kFocusOnDialog or kNoFocus
    std::string mark;               // set by the program to be found from another process
    bool ended = false;
    int result = 0;
    Millis endedAt = 0;       // when the program ended it
    Millis destroyedAt = -1;  // when its modal loop returned and the window went
    int defaultProcessed = 0; // messages left to the platform's default processing
    CRect window{};           // where the dialog is on screen, once it was fitted

    Control* Find(int id);
    const Control* Find(int id) const;
    // The first tab stop that is visible and enabled, or kFocusOnDialog when there is none: where
    // the dialog manager puts the focus when the dialog itself receives it.
    int FirstUsableTabStop() const;
};

// A window of another process, present from created until destroyed.
struct ForeignWindow {
    HWND handle;
    std::string className;
    Millis created;
    Millis destroyed = kNever;
    std::vector<PlacementRecord> placements; // every placement applied to it
    std::string mark;                        // as another copy of the program marks its window
    std::string caption;                     // its title, as another program reads it
    // Where it is now, in physical pixels; applied placements replace it.
    PlacementRecord current{44, 0, 1, -1, -1, -1, -1, 40, 60, 520, 380};
    // Its DPI awareness as ReadWindowDpiAwareness reports it; -1: the system cannot tell.
    int dpiAwareness = -1;
};

class Screen {
public:
    // --- set-up: the program's resources and the system's answers --------------------------------
    std::map<UINT, DialogTemplate> templates; // DoModal fails for a template not listed
    // Entries that stand in for the program's own (an empty one for an entry it lacks).
    std::map<UINT, std::string> stringTable;
    // Every entry of the string table comes back between "[[" and "]]".
    bool markTexts = false;
    std::vector<FileDialogAnswer> fileDialogAnswers; // taken in order; IDCANCEL when used up
    std::set<TimerId> failingTimers;                 // SetTimer of these ids returns 0
    // Runs once, while the next message box is on screen: what happens before it is answered.
    std::function<void()> whileMessageBoxShows;
    bool hasSystemMenu = true;
    bool iconic = false;
    CRect clientRect{0, 0, 36, 36};
    // The display's monitors in its own pixels; a thread inside a DpiUnawareScope sees them
    // scaled to 96 DPI.
    // Each carries its scale and its identity as Windows gives them (the display's device
    // interface, as Wine words it for its first monitor).
    std::vector<MonitorArea> monitors{{{0, 0, 1920, 1080},
                                       {0, 0, 1920, 1040},
                                       true,
                                       96,
                                       "\\\\?\\DISPLAY#Default_Monitor#0000&0000"}};
    // The high-contrast theme and the system's colours, by COLOR_ index (Wine's defaults).
    bool highContrast = false;
    std::map<int, std::uint32_t> systemColors{
        {5, 0x00FFFFFF}, {8, 0x00000000}, {13, 0x00FA9630}, {17, 0x00A6A6A6}};
    // Dialog units to pixels at the dialog's font: horizontally x * 3 / 2, vertically y * 13 / 8
    // at 100%; times scalePercent / 100.
    int scalePercent = 100;
    CRect frameSize{0, 0, 6, 29}; // caption and borders at 100%
    int iconWidth = 32;
    int iconHeight = 32;

    HWND AddWindow(const std::string& className, Millis created = 0, Millis destroyed = kNever,
                   const std::string& caption = "");
    ForeignWindow* Window(HWND handle);
    std::vector<ForeignWindow>& Windows() { return m_windows; }
    // The first window of the class (any letter case) that exists at the time.
    ForeignWindow* FindLiveWindow(const std::string& className, Millis now);

    // --- what happened -------------------------------------------------------------------------
    std::vector<FileDialogShown> fileDialogs;
    std::vector<MessageBoxShown> messageBoxes;
    std::vector<HWND> broughtToFront; // windows of other processes brought to the front
    std::vector<std::pair<int, int>> drawnIcons;
    std::vector<Drawn> drawing; // every shape and text painted, in order
    int iconBackgroundErases = 0;
    std::vector<HCURSOR> dragIcons;
    int keysLost = 0; // keys typed while nothing in the active dialog had the focus
    std::deque<DialogRecord>& Dialogs() { return m_dialogs; }

    // --- used by the backend ---------------------------------------------------------------------
    std::string newWindowMark; // what a window shown now is marked with; "" for none
    HWND NewHandle() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(++m_lastHandle)); }
    DialogRecord* DialogOf(HWND handle);
    Control* ControlOf(HWND handle, DialogRecord** dialog = nullptr);
    // Dialogs whose modal loop runs now, outermost first.
    std::vector<std::pair<HWND, CDialog*>>& Running() { return m_running; }

private:
    std::vector<ForeignWindow> m_windows;
    std::deque<DialogRecord> m_dialogs; // a deque: records stay put while nested dialogs run
    std::vector<std::pair<HWND, CDialog*>> m_running;
    std::uintptr_t m_lastHandle = 0x100;
};

} // namespace platform::sim
