#include "config/config_app.h"

#include "config/commands.h"

BOOL CConfigApp::InitInstance() {
    m_status = m_wideWords ? config::RunWideCommand(m_count, m_wideWords)
                           : config::RunCommand(m_count, m_words);
    return FALSE;
}
