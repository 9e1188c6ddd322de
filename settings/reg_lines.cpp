#include "settings/reg_lines.h"

#include <cstdint>
#include <cstdlib>

#include "platform/buffer.h"
#include "platform/text_conversion.h"

namespace settings {
namespace {

enum class Encoding { kAnsi, kUtf8, kUtf16 };

// UTF-16 units of one line; grows as needed.
class WideLine {
public:
    void Clear() { m_count = 0; }
    void Add(char16_t unit) {
        if (m_count == m_units.Count() && !m_units.Resize(m_count ? m_count * 2 : 256))
            std::abort();
        m_units[m_count++] = unit;
    }
    void DropLast() { --m_count; }
    const char16_t* Units() const { return m_units.Get(); }
    std::size_t Count() const { return m_count; }

private:
    platform::Buffer<char16_t> m_units;
    std::size_t m_count = 0;
};

// One UTF-8 sequence at bytes[*at] as a code point; false when it is not a valid one.
bool NextUtf8(const unsigned char* bytes, std::size_t size, std::size_t* at, std::uint32_t* point) {
    unsigned char lead = bytes[*at];
    int extra = lead < 0x80                    ? 0
                : lead >= 0xC2 && lead <= 0xDF ? 1
                : lead >= 0xE0 && lead <= 0xEF ? 2
                : lead >= 0xF0 && lead <= 0xF4 ? 3
                                               : -1;
    if (extra < 0 || *at + static_cast<std::size_t>(extra) >= size + (extra == 0 ? 1 : 0))
        return false;
    std::uint32_t value = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = bytes[*at + static_cast<std::size_t>(i)];
        if ((next & 0xC0) != 0x80)
            return false;
        value = value << 6 | (next & 0x3Fu);
    }
    static const std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    *at += static_cast<std::size_t>(extra) + 1;
    *point = value;
    return true;
}

bool IsUtf8BeyondAscii(const unsigned char* bytes, std::size_t size) {
    bool beyondAscii = false;
    for (std::size_t at = 0; at < size;) {
        std::uint32_t point = 0;
        if (!NextUtf8(bytes, size, &at, &point))
            return false;
        beyondAscii = beyondAscii || point >= 0x80;
    }
    return beyondAscii;
}

bool RefuseLine(ImportRefusal* refusal, int number, const CString& text, ImportFault fault,
                std::uint32_t character = 0) {
    refusal->line = number;
    refusal->text = text;
    refusal->fault = fault;
    refusal->character = character;
    refusal->name = CString();
    return false;
}

// Reads one line of the file from *at; the line's end is consumed.
class LineReader {
public:
    LineReader(const unsigned char* bytes, std::size_t size, Encoding encoding)
        : m_bytes(bytes), m_size(size), m_encoding(encoding) {}

    bool Done() const { return m_at >= m_size; }

    // The next line in ANSI; false with the refusal filled in.
    bool Next(RegLine* line, ImportRefusal* refusal) {
        line->number = ++m_number;
        m_wide.Clear();
        std::size_t start = m_at;
        bool ended = false;
        bool zero = false;
        bool invalid = false;
        while (m_at < m_size) {
            std::uint32_t point = 0;
            if (m_encoding == Encoding::kUtf16) {
                point = static_cast<std::uint32_t>(m_bytes[m_at] | m_bytes[m_at + 1] << 8);
                m_at += 2;
            } else if (m_encoding == Encoding::kUtf8) {
                if (!NextUtf8(m_bytes, m_size, &m_at, &point)) {
                    invalid = true;
                    ++m_at;
                    continue;
                }
            } else {
                point = m_bytes[m_at++];
            }
            if (point == '\n') {
                ended = true;
                break;
            }
            zero = zero || point == 0;
            AddPoint(point);
        }
        std::size_t end = ended ? m_at - (m_encoding == Encoding::kUtf16 ? 2 : 1) : m_at;
        if (m_wide.Count() > 0 && m_wide.Units()[m_wide.Count() - 1] == '\r')
            m_wide.DropLast();
        bool converted = Convert(start, end, &line->text);
        if (line->text.GetLength() > 0 && line->text[line->text.GetLength() - 1] == '\r')
            line->text = line->text.Left(line->text.GetLength() - 1);
        if (invalid)
            return RefuseLine(refusal, line->number, line->text, ImportFault::kNotUtf8);
        if (zero) // shown up to the zero, which no message can carry
            return RefuseLine(refusal, line->number, CString(line->text.GetString()),
                              ImportFault::kZeroCharacter);
        if (!converted) {
            platform::Unholdable found;
            platform::FindUnholdable(m_wide.Units(), m_wide.Count(), &found);
            return RefuseLine(refusal, line->number, line->text,
                              found.loneSurrogate ? ImportFault::kLoneSurrogate
                                                  : ImportFault::kNotInCodePage,
                              found.codePoint);
        }
        if (!ended)
            return RefuseLine(refusal, line->number, line->text, ImportFault::kNoLineEnd);
        return true;
    }

private:
    void AddPoint(std::uint32_t point) {
        if (point >= 0x10000) {
            point -= 0x10000;
            m_wide.Add(static_cast<char16_t>(0xD800 + (point >> 10)));
            m_wide.Add(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            m_wide.Add(static_cast<char16_t>(point));
        }
    }

    // The line in ANSI; for a line that does not convert, its text as near as it can be shown.
    bool Convert(std::size_t start, std::size_t end, CString* text) const {
        if (m_encoding == Encoding::kAnsi) {
            *text = CString(reinterpret_cast<const char*>(m_bytes) + start, end - start);
            return true;
        }
        if (platform::WideToAnsi(m_wide.Units(), m_wide.Count(), text))
            return true;
        // Shown with each character the code page lacks as "?".
        CString shown;
        for (std::size_t i = 0; i < m_wide.Count(); ++i) {
            char16_t unit = m_wide.Units()[i];
            char ascii = unit >= 0x20 && unit < 0x7F ? static_cast<char>(unit) : '?';
            shown += CString(&ascii, 1);
        }
        *text = shown;
        return false;
    }

    const unsigned char* m_bytes;
    std::size_t m_size;
    Encoding m_encoding;
    std::size_t m_at = 0;
    int m_number = 0;
    WideLine m_wide;
};

} // namespace

bool LooksLikeUtf8(const char* bytes, std::size_t size) {
    return IsUtf8BeyondAscii(reinterpret_cast<const unsigned char*>(bytes), size);
}

bool ReadRegLines(const char* bytes, std::size_t size, RegLineSink* sink, ImportRefusal* refusal) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    Encoding encoding = Encoding::kAnsi;
    std::size_t skip = 0;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        encoding = Encoding::kUtf16;
        skip = 2;
        if (size % 2 != 0)
            return RefuseLine(refusal, 0, CString(), ImportFault::kOddUtf16);
    } else if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) {
        return RefuseLine(refusal, 1, CString(), ImportFault::kBigEndian);
    } else if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
        encoding = Encoding::kUtf8;
        skip = 3;
    } else if (IsUtf8BeyondAscii(data, size)) {
        encoding = Encoding::kUtf8;
    }
    LineReader reader(data + skip, size - skip, encoding);
    while (!reader.Done()) {
        RegLine line;
        if (!reader.Next(&line, refusal) || !sink->Take(line))
            return false;
    }
    return true;
}

} // namespace settings
