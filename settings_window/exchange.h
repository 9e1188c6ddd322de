// Export... and Import...: file dialogs over the same export and import as KelvaraConfig's.
// Export writes only its file, with the values stored now; Import writes the file's values into
// the registry at once, without waiting for OK or Apply, and the window then shows them.
#pragma once

#include "platform/dialog.h"
#include "settings_window/section.h"

class CExchange {
public:
    CExchange(CDialog& dialog, CSectionHost& host, const CString& app)
        : m_dialog(dialog), m_host(host), m_strApp(app) {}
    CExchange(const CExchange&) = delete;
    CExchange& operator=(const CExchange&) = delete;

    void OnExport();
    void OnImport();

private:
    // Where Export and Import open: the folder of the last file chosen, else Documents.
    CString ExchangeFolder() const;
    // What Export proposes: the launcher's name, this computer's and today's date.
    CString ExportFileName() const;

    CDialog& m_dialog;
    CSectionHost& m_host;
    const CString& m_strApp;
    // The folder of the file last exported or imported in this run.
    CString m_strExchangeFolder;
};
