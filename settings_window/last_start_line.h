// The line that tells what the launcher did at its last start, from its launch log.
#pragma once

#include "platform/dialog.h"
#include "platform/static_control.h"

class CLastStartLine {
public:
    void Bind(CDataExchange* pDX);
    void Show(const CString& app);

private:
    CStatic m_stcLastStart;
};
