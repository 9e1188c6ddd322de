// What every section of the settings window is, and what it may ask of the window that arranges
// the sections. A section owns the controls of its part of the template and keeps what was read
// for them; the window holds OK, Cancel and Apply and calls the sections in the template's order.
#pragma once

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"

// A section of values that OK and Apply store: it loads them into its controls, tells whether
// the user changed them, checks them before anything is written, and stores them.
class CSettingsSection {
public:
    CSettingsSection(const CSettingsSection&) = delete;
    CSettingsSection& operator=(const CSettingsSection&) = delete;

    // Binds the section's controls to the dialog's, once, when the dialog initialises.
    virtual void Bind(CDataExchange* pDX) = 0;
    // The template's texts the section keeps or changes, before the first Load.
    virtual void Init() {}
    // Shows the values as read (or as this user's own key says, for the sign-in start); the
    // fields the administrator's policy sets are disabled.
    virtual void Load(const settings::Effective& saved) = 0;
    virtual bool Changed() const = 0;
    // False, with the user told why and the focus on the field, when a changed value would be
    // refused. Called for every changed section before any of them is stored.
    virtual bool Check() { return true; }
    // Stores what changed; false, with the user told why, when the registry refused it.
    virtual bool Apply(const SettingsStore& store) = 0;
    // The names of the values of this section the administrator's policy sets, added to names.
    virtual void AddPolicyNames(CString* /*names*/) const {}

protected:
    // A section is a member of its window, never deleted through this class.
    CSettingsSection() = default;
    ~CSettingsSection() = default;
};

// What a section asks of the window it is part of.
class CSectionHost {
public:
    // A line's text changed, and its height may have: the sections are placed again.
    virtual void Rearrange() = 0;
    // The Pro Tools section took another program: its window is the one watched for.
    virtual void ProgramChosen() = 0;
    // While Capture's elevated step runs, the buttons that start something wait for it.
    virtual void HoldButtons(bool hold) = 0;
    // Import wrote the settings: every section shows them anew.
    virtual void Reload() = 0;

protected:
    ~CSectionHost() = default;
};

namespace settings_window {

// The origins from which a value is shown as read: stored, the default, or the policy's.
bool Usable(settings::Origin origin);

// Appends a name to a list of names, as the string table joins a list.
void AddName(CString* list, const char* name);

// Tells the user that the registry refused to store the value of that name: the values before
// it in the window were stored.
void TellStoreRefused(const CString& app, const char* name);

} // namespace settings_window
