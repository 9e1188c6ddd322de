// CConfigApp: KelvaraConfig's application object. It runs one command and ends with its status.
#pragma once

#include "platform/winapp.h"

class CConfigApp : public CWinApp {
public:
    // The words after the program's name in the ANSI code page; they must outlive the object.
    CConfigApp(int count, const char* const* words) : m_count(count), m_words(words) {}
    // The same in UTF-16, as the system keeps the command line: converted exactly, or refused.
    CConfigApp(int count, const char16_t* const* words) : m_count(count), m_wideWords(words) {}

    BOOL InitInstance() override;
    int ExitInstance() override { return m_status; }

private:
    int m_count;
    const char* const* m_words = nullptr;
    const char16_t* const* m_wideWords = nullptr;
    int m_status = 0;
};
