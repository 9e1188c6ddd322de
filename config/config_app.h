// CConfigApp: KelvaraConfig's application object. It runs one command and ends with its status.
#pragma once

#include "platform/winapp.h"

class CConfigApp : public CWinApp {
public:
    // The words after the program's name; they must outlive the object.
    CConfigApp(int count, const char* const* words) : m_count(count), m_words(words) {}

    BOOL InitInstance() override;
    int ExitInstance() override { return m_status; }

private:
    int m_count;
    const char* const* m_words;
    int m_status = 0;
};
