// The simulated desktop behind the platform layer in native tests: an in-memory registry and file
// system, windows of other processes, a scripted shell, scripted answers for message boxes and the
// file dialog, user actions at given times, and a virtual clock that delivers timer ticks in order.
// One Desktop is current at a time; the platform calls reach it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/types.h"

class CDialog;

namespace sim {

using Millis = long long;
constexpr Millis kNever = INT64_MAX;

struct RegistryValue {
    std::uint32_t type;
    std::vector<std::uint8_t> data;
};

struct RegistryKey {
    std::map<std::string, RegistryKey> subkeys;  // names in lower case
    std::map<std::string, RegistryValue> values; // names in lower case
};

struct MessageBoxShown {
    Millis at;
    std::string text;
    std::string caption;
    HWND owner;
    UINT style;
};

struct FileDialogShown {
    Millis at;
    std::string defaultExt;
    std::string fileName;
    std::string filter; // zero bytes as they are passed to Win32
    UINT flags;
    HWND owner;
};

struct FileDialogAnswer {
    int result;       // IDOK or IDCANCEL; 0 when the dialog fails to show
    std::string path; // the chosen full path when IDOK
};

struct CaptionChange {
    Millis at;
    std::string text;
};

enum class ControlKind { kStatic, kButton, kComboBox };

// A control as a dialog template declares it.
struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string text;
    bool tabStop = false;
};

// What the resource script declares of a dialog, as far as the program addresses it.
struct DialogTemplate {
    std::string caption;
    std::vector<ControlTemplate> controls; // in template (tab) order
};

// Virtual keys a simulated user types.
constexpr int kVkReturn = 0x0D;
constexpr int kVkEscape = 0x1B;

// Where the keyboard focus is within a dialog, besides one of its controls' ids.
constexpr int kFocusOnDialog = 0; // the dialog window itself: its keyboard handling works
constexpr int kNoFocus = -1;      // nowhere: keys arrive as system keys and are lost

struct Control {
    int id;
    ControlKind kind = ControlKind::kStatic;
    bool tabStop = false;
    std::string text;
    bool visible = true;
    bool enabled = true;
    std::vector<std::string> items; // combo box rows
    int selection = -1;
    int redraws = 0;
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
    std::string mark; // set by the program to be found from another process
    bool ended = false;
    int result = 0;
    Millis endedAt = 0;      // when the program ended it
    Millis destroyedAt = -1; // when its modal loop returned and the window went
    int defaultProcessed = 0; // messages left to the platform's default processing

    Control* Find(int id);
    const Control* Find(int id) const;
};

// A window of another process, present from created until destroyed.
struct ForeignWindow {
    HWND handle;
    std::string className;
    Millis created;
    Millis destroyed = kNever;
    std::vector<PlacementRecord> placements; // every placement applied to it
    std::string mark;                        // as another copy of the program marks its window
    // Where it is now, in physical pixels; applied placements replace it.
    PlacementRecord current{44, 0, 1, -1, -1, -1, -1, 40, 60, 520, 380};
};

// What a started program does: which windows it shows, when (from its start) and for how long.
struct ProgramWindow {
    std::string className;
    Millis after;
    Millis lifetime = kNever;
};

struct ShellCall {
    Millis at;
    HWND owner;
    std::string file;
    bool started = false; // the shell reported success
};

struct SimFile {
    bool folder = false;
    std::vector<std::uint8_t> bytes;
    bool readError = false; // opens, but every read fails
    bool locked = false;    // held by another process without sharing: cannot be opened
    bool readOnly = false;  // has the read-only attribute
};

// Platform operations that a test can make fail at a chosen call.
enum class Op {
    kRegOpen,
    kRegCreate,
    kRegQuery,
    kRegSet,
    kSetTimer,
    kShell,
    kFileOpen,
    kFileRead,
    kFindWindow,
    kSetPlacement,
    kFileDialog,
    kFileCreate,
    kFileWrite,
    kFileFlush,
    kFileMove,
    kFileDelete
};

// What a simulated user does to the active (innermost) dialog.
enum class Action {
    kKey,        // types a virtual key; it reaches the dialog only while something has the focus
    kFocus,      // moves the focus to a control, as the Tab key does
    kClick,      // clicks a control with the mouse
    kSelectRow,  // chooses a row of a list with the mouse
    kSysCommand, // a system menu command
    kPaint,
    kQueryDragIcon,
    kClose       // the window's close request
};

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    static Desktop& Current();

    // --- set-up -------------------------------------------------------------------------------
    std::string modulePath = "C:\\Program.exe";
    int codePage = 1252; // 1252 (single-byte) or 932 (double-byte)

    // Registry: paths below HKEY_CURRENT_USER, backslash-separated, any letter case.
    void SetValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                  std::vector<std::uint8_t> data);
    void SetString(const std::string& keyPath, const std::string& name, const std::string& text);
    void SetDword(const std::string& keyPath, const std::string& name, std::uint32_t value);
    std::optional<RegistryValue> Value(const std::string& keyPath, const std::string& name) const;
    std::optional<std::string> String(const std::string& keyPath, const std::string& name) const;
    std::optional<std::uint32_t> Dword(const std::string& keyPath, const std::string& name) const;
    bool KeyExists(const std::string& keyPath) const;
    bool softwareUnreachable = false;   // HKCU\Software cannot be opened
    bool registryReadOnly = false;      // Software opens for reading only
    std::set<std::string> refuseCreate; // key names (lower case) that cannot be created
    std::set<std::string> refuseWrite;  // value names (lower case) whose writes fail
    int registryWrites = 0;
    unsigned lastError = 0; // the code of the last refused registry write or file read
    std::set<std::string> heldLocks;      // session-wide named locks held now, by any process
    std::vector<std::string> lockRequests; // every lock the program asked for, in order
    std::vector<HWND> broughtToFront;      // windows of other processes brought to the front
    int openKeys = 0; // registry keys open right now

    void AddFile(const std::string& path, std::vector<std::uint8_t> bytes = {});
    void AddFolder(const std::string& path);
    SimFile* File(const std::string& path);

    int openFiles = 0; // placement files open right now
    bool RemoveFile(const std::string& path);
    std::vector<std::string> FilePaths() const; // lower case, in order
    std::set<std::string> deniedFolders; // lower case, no final backslash: no new files there
    std::string workingFolder = "C:\\Users\\Studio\\";
    std::string consoleOutput; // what a console program wrote to its standard output
    std::string consoleError;
    int displayDpi = 96;        // the display's scale; window positions are kept in its pixels
    int dpiUnawareScopes = 0;   // > 0: the program's thread sees 96-DPI pixels, scaled

    HWND AddWindow(const std::string& className, Millis created = 0, Millis destroyed = kNever);
    ForeignWindow* Window(HWND handle);
    std::vector<ForeignWindow>& Windows() { return m_windows; }

    // The shell's result for a path (any case); without one, 42 for an existing file, else 2.
    std::map<std::string, std::intptr_t> shellResults;
    std::map<std::string, std::vector<ProgramWindow>> programs; // by lower-case path
    std::vector<ShellCall> shellCalls;

    std::vector<FileDialogAnswer> fileDialogAnswers; // taken in order; IDCANCEL when used up
    std::vector<FileDialogShown> fileDialogs;
    std::vector<MessageBoxShown> messageBoxes;

    std::set<TimerId> failingTimers; // SetTimer of these ids returns 0
    std::map<UINT, DialogTemplate> templates; // DoModal fails for a template not listed
    std::map<UINT, std::string> stringTable;
    bool hasSystemMenu = true;
    bool iconic = false;
    CRect clientRect{0, 0, 36, 36};
    int iconWidth = 32;
    int iconHeight = 32;
    std::vector<std::pair<int, int>> drawnIcons;
    int iconBackgroundErases = 0;
    std::vector<HCURSOR> dragIcons;

    // A user action at a time on the dialog that is active then (control: the control acted
    // on; arg: the key, the row or the system command).
    void At(Millis time, Action action, int control = 0, int arg = 0);
    void PressKey(Millis time, int virtualKey) { At(time, Action::kKey, 0, virtualKey); }
    void Click(Millis time, int control) { At(time, Action::kClick, control); }
    void Focus(Millis time, int control) { At(time, Action::kFocus, control); }
    void SelectRow(Millis time, int control, int row) {
        At(time, Action::kSelectRow, control, row);
    }
    int keysLost = 0; // keys typed while nothing in the active dialog had the focus
    // Modal loops stop here if their dialog has not ended; the dialog then counts as still open.
    Millis deadline = Millis{10} * 60 * 1000;

    // Fault injection: the n-th call (counted from 1) of an operation fails. A failing shell
    // start returns shellFailure.
    std::map<Op, int> failOnCall;
    std::intptr_t shellFailure = 2;
    std::map<Op, int> calls; // calls made so far, by operation
    int faultsFired = 0;     // planned failures that happened
    // Counts a call of op; true when the test wants this one to fail.
    bool Fails(Op op);

    // --- results ------------------------------------------------------------------------------
    Millis Now() const { return m_now; }
    std::deque<DialogRecord>& Dialogs() { return m_dialogs; }
    DialogRecord* Launcher(); // the first dialog run, if any

    // --- used by the backend ------------------------------------------------------------------
    struct Event {
        Millis at;
        long sequence;
        enum Kind { kTimer, kPosted, kUser } kind;
        HWND target;
        TimerId timer;
        Action action;
        int control;
        int arg;
    };
    RegistryKey& Root() { return m_hkcu; }
    std::vector<Event>& Events() { return m_events; }
    long NextSequence() { return m_sequence++; }
    // A timer tick (timer) or a posted command (arg: its id) for a dialog, due at a time.
    void Schedule(Event::Kind kind, Millis at, HWND target, TimerId timer, int arg = 0) {
        m_events.push_back(Event{at, NextSequence(), kind, target, timer, Action::kKey, 0, arg});
    }
    void AdvanceTo(Millis time) { m_now = time; }
    HWND NewHandle() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(++m_lastHandle)); }
    DialogRecord* DialogOf(HWND handle);
    Control* ControlOf(HWND handle, DialogRecord** dialog = nullptr);
    ForeignWindow* FindLiveWindow(const std::string& className);
    // Dialogs whose modal loop runs now, outermost first.
    std::vector<std::pair<HWND, CDialog*>>& Running() { return m_running; }

private:
    RegistryKey m_hkcu;
    std::map<std::string, SimFile> m_files; // by lower-case path
    std::vector<ForeignWindow> m_windows;
    std::deque<DialogRecord> m_dialogs; // a deque: records stay put while nested dialogs run
    std::vector<Event> m_events;
    std::vector<std::pair<HWND, CDialog*>> m_running;
    long m_sequence = 0;
    Millis m_now = 0;
    std::uintptr_t m_lastHandle = 0x100;
};

std::string Lower(const std::string& text);
std::vector<std::uint8_t> Bytes(const std::string& text); // with no terminating zero

} // namespace sim
