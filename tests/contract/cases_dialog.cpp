// platform/dialog.h and platform/wnd.h inside a running dialog: where the keyboard focus goes when
// the control that has it is disabled (nowhere) or hidden (to the first usable tab stop, as the
// dialog's default processing of the focus it receives gives it on), and what setting a running
// timer again does. Each case runs its steps from the dialog's modal loop, after the dialog manager
// has given the focus to the first tab stop, and ends the dialog itself; a watchdog ends a dialog
// that hangs.
#include "platform/dialog.h"
#include "platform/picture_control.h"
#include "tests/contract/cases.h"
#include "tests/contract/dialog_ids.h"

namespace contract {
namespace {

constexpr TimerId kStartTimer = 1;
constexpr TimerId kWatchdogTimer = 2;
constexpr UINT kWatchdogMs = 10000;
constexpr int kWatchdogResult = 99;

class ProbeDialog : public CDialog {
public:
    ProbeDialog(Stage& stage, Check& check) : CDialog(stage.DialogTemplate()), m_check(check) {}

    // Runs the dialog and its steps; the dialog must have ended itself.
    void Run() {
        int result = DoModal();
        m_check.Equal("the dialog ran its steps and ended (99: the watchdog ended it)", result,
                      IDOK);
    }

protected:
    // The case's steps, once the dialog is up with the focus on its first tab stop.
    virtual void Steps() = 0;
    // Ticks of the case's own timers.
    virtual void Tick(TimerId) {}

    // The wrapper of one of the dialog's buttons.
    CWnd& Button(int id) {
        CWnd& button = id == IDC_FIRST ? m_first : m_second;
        button.m_hWnd = GetDlgItem(id);
        return button;
    }

    Check& m_check;

private:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(kStartTimer, 10);
        SetTimer(kWatchdogTimer, kWatchdogMs);
        return TRUE; // the dialog manager focuses the first tab stop
    }

    void OnTimer(TimerId id) override {
        if (id == kStartTimer) {
            KillTimer(kStartTimer);
            Steps();
        } else if (id == kWatchdogTimer) {
            EndDialog(kWatchdogResult);
        } else {
            Tick(id);
        }
    }

    CWnd m_first;
    CWnd m_second;
};

class DisablesFocusedControl : public ProbeDialog {
    using ProbeDialog::ProbeDialog;
    void Steps() override {
        CWnd& first = Button(IDC_FIRST);
        m_check.True("the first tab stop has the focus", first.HasFocus());
        first.EnableWindow(FALSE);
        m_check.True("the disabled control lost the focus", !first.HasFocus());
        m_check.True("nothing in the dialog has the focus", !HasFocus());
        m_check.True("the other control did not take it", !Button(IDC_SECOND).HasFocus());
        EndDialog(IDOK);
    }
};

void DisabledControlLosesFocus(Stage& stage, Check& check) {
    DisablesFocusedControl(stage, check).Run();
}

class HidesFocusedControl : public ProbeDialog {
    using ProbeDialog::ProbeDialog;
    void Steps() override {
        CWnd& first = Button(IDC_FIRST);
        m_check.True("the first tab stop has the focus", first.HasFocus());
        first.ShowWindow(kSwHide);
        m_check.True("the hidden control lost the focus", !first.HasFocus());
        m_check.True("the dialog still has the focus", HasFocus());
        m_check.True("the next tab stop took it", Button(IDC_SECOND).HasFocus());
        EndDialog(IDOK);
    }
};

void HiddenControlPassesFocus(Stage& stage, Check& check) {
    HidesFocusedControl(stage, check).Run();
}

// Sets a timer at a short interval and at once again at a longer one, then counts its ticks
// until a third timer ends the count: a replaced timer ticks about three times in that second,
// the short one kept would tick about twenty times, both running about twenty-three.
class SetsTimerAgain : public ProbeDialog {
    using ProbeDialog::ProbeDialog;
    static constexpr TimerId kReplaced = 7;
    static constexpr TimerId kEnd = 8;
    static constexpr TimerId kUnknown = 9;

    void Steps() override {
        m_check.Equal("first set", SetTimer(kReplaced, 50), kReplaced);
        m_check.Equal("set again", SetTimer(kReplaced, 250), kReplaced);
        m_check.Equal("end of the count", SetTimer(kEnd, 1000), kEnd);
        m_check.True("killing a timer that never ran fails", !KillTimer(kUnknown));
    }

    void Tick(TimerId id) override {
        if (id == kReplaced) {
            ++m_ticks;
            return;
        }
        KillTimer(kEnd);
        m_check.True("ticks in a second at the new interval (2 to 5)",
                     m_ticks >= 2 && m_ticks <= 5);
        m_check.True("the timer is killed", KillTimer(kReplaced));
        m_check.True("it was one timer: killing it again fails", !KillTimer(kReplaced));
        EndDialog(IDOK);
    }

    int m_ticks = 0;
};

void TimerSetAgainIsReplaced(Stage& stage, Check& check) {
    SetsTimerAgain(stage, check).Run();
}

// platform/picture_control.h: the picture control takes the focus as a field does, and the
// accessibility API returns the name and description it was given, and the new ones once changed.
class NamesItsPicture : public ProbeDialog {
public:
    NamesItsPicture(Stage& stage, Check& check) : ProbeDialog(stage, check), m_stage(stage) {}

private:
    void Steps() override {
        CPictureCtrl picture;
        picture.m_hWnd = GetDlgItem(IDC_PICTURE);
        GotoDlgCtrl(IDC_PICTURE);
        m_check.True("the picture took the focus", picture.HasFocus());
        std::string name;
        std::string description;
        picture.SetAccessibleText("One monitor.", "The primary monitor.");
        m_check.True("read", m_stage.ReadAccessibleText(picture.m_hWnd, &name, &description));
        m_check.Equal("name", name, std::string("One monitor."));
        m_check.Equal("description", description, std::string("The primary monitor."));
        picture.SetAccessibleText("Two monitors.", "Monitor 2.");
        m_check.True("read again", m_stage.ReadAccessibleText(picture.m_hWnd, &name, &description));
        m_check.Equal("new name", name, std::string("Two monitors."));
        m_check.Equal("new description", description, std::string("Monitor 2."));
        EndDialog(IDOK);
    }

    Stage& m_stage;
};

void PictureNamedThroughTheAccessibilityApi(Stage& stage, Check& check) {
    NamesItsPicture(stage, check).Run();
}

} // namespace

const std::vector<Case>& DialogCases() {
    static const std::vector<Case> kCases = {
        {"wnd.h", "DisabledControlLosesFocus", nullptr, DisabledControlLosesFocus},
        {"wnd.h", "HiddenControlPassesFocus", nullptr, HiddenControlPassesFocus},
        {"wnd.h", "TimerSetAgainIsReplaced", nullptr, TimerSetAgainIsReplaced},
        {"picture_control.h", "PictureNamedThroughTheAccessibilityApi", nullptr,
         PictureNamedThroughTheAccessibilityApi},
    };
    return kCases;
}

} // namespace contract
