// CString: a byte string in the ANSI code page with value semantics.
// Heap storage through malloc keeps the program free of the C++ library's string machinery.
#pragma once

#include <cstddef>

#include "platform/types.h"

class CString {
public:
    CString() = default;
    CString(const char* text); // NOLINT: converts like the framework's string
    CString(const char* bytes, std::size_t length);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* text);
    CString& operator+=(const CString& other);

    int GetLength() const { return static_cast<int>(m_length); }
    bool IsEmpty() const { return m_length == 0; }
    const char* GetString() const { return m_data ? m_data : ""; }
    operator const char*() const { return GetString(); } // NOLINT: used where C strings are
    char operator[](int index) const { return GetString()[index]; }

    CString Left(int count) const;
    CString Mid(int first) const;

    // printf-style formatting of %s, %d and %% (all the program needs).
    void Format(const char* format, ...);
    // Loads a string resource; false (and empty) when there is none.
    bool LoadString(UINT id);

private:
    void Assign(const char* bytes, std::size_t length);
    // The bytes held for a text of that length, its final '\0' included: the next power of two,
    // so that an append that stays within them copies nothing old, and one past them doubles.
    static std::size_t BufferFor(std::size_t length);

    char* m_data = nullptr;
    std::size_t m_length = 0;
};

CString operator+(const CString& a, const CString& b);
bool operator==(const CString& a, const CString& b);
inline bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
