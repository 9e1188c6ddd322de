// Reading Kelvara's values back from a registry file, refusing anything else.
#include "settings/reg_file.h"

#include "settings/settings_reader.h"
#include "platform/code_page.h"
#include "platform/mbstring.h"
#include "settings/reg_lines.h"
#include "settings/reg_text.h"
#include "settings/settings_names.h"

namespace settings {
namespace {

// A value Kelvara reads, and where an imported one goes, is its row of the table. Every value
// Kelvara reads without treating it as missing is taken: the string up to its first zero, any
// 32-bit number.
constexpr int kKnownCount = kValueCount;

CString TrimEnd(const CString& text) {
    int end = text.GetLength();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.Left(end);
}

CString TrimStart(const CString& text) {
    int start = 0;
    while (start < text.GetLength() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    return text.Mid(start);
}

// A hexadecimal value's data ends its line with a backslash when it goes on in the next one.
bool Continues(const CString& text) {
    return text.GetLength() > 0 && text[text.GetLength() - 1] == '\\' &&
           FindLastBackslash(text) == text.GetLength() - 1;
}

class Parser : public RegLineSink {
public:
    Parser(const char* application, Effective* settings, ImportRefusal* refusal)
        : m_section(SectionKeyPath(application)), m_settings(settings), m_refusal(refusal) {}

    bool Take(const RegLine& line) override;
    bool Finish();

private:
    enum class Where { kNowhere, kParent, kSection };

    bool Refuse(const RegLine& line, ImportFault fault, const char* name = "") {
        m_refusal->line = line.number;
        m_refusal->text = line.text;
        m_refusal->fault = fault;
        m_refusal->character = 0;
        m_refusal->name = name;
        return false;
    }
    bool TakeHeader(const RegLine& line);
    bool TakeKey(const RegLine& line, const CString& text);
    bool TakeValue(const RegLine& line, const CString& text);
    // The value's data, whole (continued lines joined).
    bool TakeData(const RegLine& line, const ValueRow& known, const CString& data);
    bool TakeString(const RegLine& line, const ValueRow& known, const CString& data);
    bool TakeNumber(const RegLine& line, const ValueRow& known, const CString& data);
    bool RefuseType(const RegLine& line, const ValueRow& known) {
        return Refuse(line,
                      known.kind == Kind::kText ? ImportFault::kNotString : ImportFault::kNotNumber,
                      known.name);
    }

    CString m_section;
    Effective* m_settings;
    ImportRefusal* m_refusal;
    bool m_headerSeen = false;
    bool m_unicode = true; // 5.00 files hold hex(1) strings as UTF-16LE; REGEDIT4 files as ANSI
    Where m_where = Where::kNowhere;
    bool m_seen[kKnownCount] = {};
    // A value whose hexadecimal data goes on in the next lines.
    const ValueRow* m_continued = nullptr;
    RegLine m_firstLine;
    CString m_data;
};

bool Parser::Take(const RegLine& line) {
    if (!m_headerSeen)
        return TakeHeader(line);
    CString text = TrimEnd(TrimStart(line.text));
    if (m_continued) {
        bool more = Continues(text);
        m_data += more ? text.Left(text.GetLength() - 1) : text;
        if (more)
            return true;
        const ValueRow* known = m_continued;
        m_continued = nullptr;
        return TakeData(m_firstLine, *known, m_data);
    }
    if (text.IsEmpty() || text[0] == ';')
        return true;
    if (text[0] == '[')
        return TakeKey(line, text);
    if (text[0] == '"' || text[0] == '@')
        return TakeValue(line, text);
    return Refuse(line, ImportFault::kNotRegistryLine);
}

bool Parser::TakeHeader(const RegLine& line) {
    CString text = TrimEnd(line.text);
    if (text != CString(kRegHeader5) && text != CString(kRegHeader4))
        return Refuse(line, ImportFault::kWrongHeader);
    m_unicode = text == CString(kRegHeader5);
    m_headerSeen = true;
    return true;
}

bool Parser::TakeKey(const RegLine& line, const CString& text) {
    if (text.GetLength() >= 2 && text[1] == '-')
        return Refuse(line, ImportFault::kDeletesKey);
    if (text.GetLength() < 2 || text[text.GetLength() - 1] != ']')
        return Refuse(line, ImportFault::kKeyNotClosed);
    CString name = text.Mid(1).Left(text.GetLength() - 2);
    if (EqualsIgnoreCase(name, m_section)) {
        m_where = Where::kSection;
        return true;
    }
    // The keys above the section, which the registry editor writes (empty) before it.
    CString above = m_section.Left(name.GetLength());
    if (!name.IsEmpty() && EqualsIgnoreCase(name, above) && m_section[name.GetLength()] == '\\' &&
        name[name.GetLength() - 1] != '\\') {
        m_where = Where::kParent;
        return true;
    }
    return Refuse(line, ImportFault::kOtherKey);
}

bool Parser::TakeValue(const RegLine& line, const CString& text) {
    if (text[0] == '@')
        return Refuse(line, ImportFault::kDefaultValue);
    int at = 0;
    CString name;
    if (!ReadQuoted(text, &at, &name))
        return Refuse(line, ImportFault::kNameNotClosed);
    const ValueRow* known = nullptr;
    for (const ValueRow& candidate : kValues) {
        if (EqualsIgnoreCase(name, candidate.name))
            known = &candidate;
    }
    if (!known)
        return Refuse(line, ImportFault::kUnknownName);
    if (m_where == Where::kNowhere)
        return Refuse(line, ImportFault::kBeforeKey);
    if (m_where == Where::kParent)
        return Refuse(line, ImportFault::kOutsideKey);
    int index = static_cast<int>(known->id);
    if (m_seen[index])
        return Refuse(line, ImportFault::kSetTwice);
    m_seen[index] = true;
    CString rest = TrimStart(text.Mid(at));
    if (rest.IsEmpty() || rest[0] != '=')
        return Refuse(line, ImportFault::kNoEquals);
    CString data = TrimStart(rest.Mid(1));
    if (data == CString("-"))
        return Refuse(line, ImportFault::kDeletesValue);
    if (StartsWithIgnoringCase(data, "hex") && Continues(data)) {
        m_continued = known;
        m_firstLine = line;
        m_data = data.Left(data.GetLength() - 1);
        return true;
    }
    return TakeData(line, *known, data);
}

bool Parser::TakeData(const RegLine& line, const ValueRow& known, const CString& data) {
    return known.kind == Kind::kText ? TakeString(line, known, data)
                                     : TakeNumber(line, known, data);
}

bool Parser::TakeString(const RegLine& line, const ValueRow& known, const CString& data) {
    CString text;
    if (!data.IsEmpty() && data[0] == '"') {
        int end = 0;
        if (!ReadQuoted(data, &end, &text) || end != data.GetLength())
            return Refuse(line, ImportFault::kStringNotClosed);
        (*m_settings)[known.id].text = text;
        return true;
    }
    int listStart = 0;
    if (HexType(data, &listStart) != kRegTypeString)
        return RefuseType(line, known);
    CString bytes;
    if (!ReadHexBytes(data.Mid(listStart), &bytes))
        return Refuse(line, ImportFault::kHexNotPairs);
    if (m_unicode) {
        if (!WideBytesToAnsi(bytes, &text))
            return Refuse(line, ImportFault::kHexNotText);
    } else {
        text = CString(bytes.GetString()); // up to the first zero, as Kelvara reads it
    }
    (*m_settings)[known.id].text = text;
    return true;
}

bool Parser::TakeNumber(const RegLine& line, const ValueRow& known, const CString& data) {
    std::uint32_t number = 0;
    int listStart = 0;
    if (StartsWithIgnoringCase(data, kDwordPrefix)) {
        if (!ParseHexDword(data.Mid(static_cast<int>(sizeof kDwordPrefix - 1)), &number))
            return Refuse(line, ImportFault::kDwordDigits);
    } else if (HexType(data, &listStart) == kRegTypeDword) {
        CString bytes;
        if (!ReadHexBytes(data.Mid(listStart), &bytes) ||
            bytes.GetLength() != static_cast<int>(sizeof number))
            return Refuse(line, ImportFault::kHex4Bytes);
        for (int i = static_cast<int>(sizeof number) - 1; i >= 0; --i)
            number = number << 8 | static_cast<unsigned char>(bytes[i]);
    } else {
        return RefuseType(line, known);
    }
    (*m_settings)[known.id].number = number;
    return true;
}

bool Parser::Finish() {
    RegLine whole;
    if (!m_headerSeen)
        return Refuse(whole, ImportFault::kEmpty);
    if (m_continued)
        return Refuse(m_firstLine, ImportFault::kValueCutShort);
    for (int i = 0; i < kKnownCount; ++i) {
        if (!m_seen[i])
            return Refuse(whole, ImportFault::kMissingValue, kValues[i].name);
    }
    return true;
}

} // namespace

bool ParseImport(const char* bytes, std::size_t size, const char* application, Effective* settings,
                 ImportRefusal* refusal) {
    Effective parsed;
    Parser parser(application, &parsed, refusal);
    if (!ReadRegLines(bytes, size, &parser, refusal) || !parser.Finish())
        return false;
    *settings = parsed;
    return true;
}

} // namespace settings
