#include "platform/cstring.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

CString::CString(const char* text) {
    Assign(text, text ? std::strlen(text) : 0);
}

CString::CString(const char* bytes, std::size_t length) {
    Assign(bytes, length);
}

CString::CString(const CString& other) {
    Assign(other.m_data, other.m_length);
}

CString::CString(CString&& other) noexcept : m_data(other.m_data), m_length(other.m_length) {
    other.m_data = nullptr;
    other.m_length = 0;
}

CString::~CString() {
    std::free(m_data);
}

CString& CString::operator=(const CString& other) {
    if (this != &other)
        Assign(other.m_data, other.m_length);
    return *this;
}

CString& CString::operator=(CString&& other) noexcept {
    if (this != &other) {
        std::free(m_data);
        m_data = other.m_data;
        m_length = other.m_length;
        other.m_data = nullptr;
        other.m_length = 0;
    }
    return *this;
}

CString& CString::operator=(const char* text) {
    CString copy(text); // text may point into this string
    return *this = static_cast<CString&&>(copy);
}

CString& CString::operator+=(const CString& other) {
    std::size_t added = other.m_length;
    if (added == 0)
        return *this;
    std::size_t total = m_length + added;
    std::size_t buffer = BufferFor(total);
    if (!m_data || buffer != BufferFor(m_length)) {
        // Twice the bytes held, or more: a text built piece by piece is moved a bounded number
        // of times, however long it grows. other may be this string: its bytes move with the
        // buffer, and m_data names them after.
        char* moved = static_cast<char*>(std::malloc(buffer));
        if (!moved)
            std::abort();
        if (m_length)
            std::memcpy(moved, m_data, m_length);
        std::free(m_data);
        m_data = moved;
    }
    std::memcpy(m_data + m_length, other.m_data, added);
    m_length = total;
    m_data[total] = '\0';
    return *this;
}

CString CString::Left(int count) const {
    if (count <= 0)
        return CString();
    std::size_t n = static_cast<std::size_t>(count);
    return CString(GetString(), n < m_length ? n : m_length);
}

CString CString::Mid(int first) const {
    std::size_t start = first < 0 ? 0 : static_cast<std::size_t>(first);
    if (start >= m_length)
        return CString();
    return CString(m_data + start, m_length - start);
}

namespace {

// Writes the decimal digits of value to the end of buffer; returns the first digit.
char* FormatDecimal(int value, char* end) {
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char* p = end;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--p = '-';
    return p;
}

} // namespace

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CString result;
    const char* run = format;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        result += CString(run, static_cast<std::size_t>(p - run));
        char spec = p[1];
        if (!spec) {
            run = p; // a lone % at the end stays as it is
            break;
        }
        if (spec == 's') {
            result += CString(va_arg(args, const char*));
        } else if (spec == 'd') {
            char digits[16];
            char* end = digits + sizeof digits;
            char* first = FormatDecimal(va_arg(args, int), end);
            result += CString(first, static_cast<std::size_t>(end - first));
        } else if (spec == '%') {
            result += CString("%");
        } else {
            result += CString(p, 2);
        }
        ++p;
        run = p + 1;
    }
    result += CString(run);
    va_end(args);
    *this = static_cast<CString&&>(result);
}

std::size_t CString::BufferFor(std::size_t length) {
    std::size_t buffer = 16;
    while (buffer <= length) {
        buffer *= 2;
        if (buffer == 0)
            std::abort(); // more than the address space holds
    }
    return buffer;
}

void CString::Assign(const char* bytes, std::size_t length) {
    char* copy = nullptr;
    if (length) {
        copy = static_cast<char*>(std::malloc(BufferFor(length)));
        if (!copy)
            std::abort();
        std::memcpy(copy, bytes, length);
        copy[length] = '\0';
    }
    std::free(m_data);
    m_data = copy;
    m_length = length;
}

CString operator+(const CString& a, const CString& b) {
    CString joined(a);
    joined += b;
    return joined;
}

bool operator==(const CString& a, const CString& b) {
    return a.GetLength() == b.GetLength() &&
           std::memcmp(a.GetString(), b.GetString(), static_cast<std::size_t>(a.GetLength())) == 0;
}
