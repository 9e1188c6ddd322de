#include "config/config_app.h"

#include "config/commands.h"

BOOL CConfigApp::InitInstance() {
    m_status = config::RunCommand(m_count, m_words);
    return FALSE;
}
