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

// The names a file may set, each in quotes, for the refusal of any other: "Program Folder",
// "Program Executable", "Program Delay" and "Maximize".
CString KnownNames() {
    CString names;
    for (int i = 0; i < kKnownCount; ++i) {
        if (i > 0)
            names += i == kKnownCount - 1 ? " and " : ", ";
        names += CString("\"") + kValues[i].name + "\"";
    }
    return names;
}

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

    bool Refuse(const RegLine& line, const CString& reason) {
        m_refusal->line = line.number;
        m_refusal->text = line.text;
        m_refusal->reason = reason;
        return false;
    }
    bool TakeHeader(const RegLine& line);
    bool TakeKey(const RegLine& line, const CString& text);
    bool TakeValue(const RegLine& line, const CString& text);
    // The value's data, whole (continued lines joined).
    bool TakeData(const RegLine& line, const ValueRow& known, const CString& data);
    bool TakeString(const RegLine& line, const ValueRow& known, const CString& data);
    bool TakeNumber(const RegLine& line, const ValueRow& known, const CString& data);
    CString WrongType(const ValueRow& known) const;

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
    return Refuse(line, "not a line the registry editor writes");
}

bool Parser::TakeHeader(const RegLine& line) {
    CString text = TrimEnd(line.text);
    if (text != CString(kRegHeader5) && text != CString(kRegHeader4))
        return Refuse(line, CString("the first line must be \"") + kRegHeader5 + "\" or \"" +
                                kRegHeader4 + "\"");
    m_unicode = text == CString(kRegHeader5);
    m_headerSeen = true;
    return true;
}

bool Parser::TakeKey(const RegLine& line, const CString& text) {
    if (text.GetLength() >= 2 && text[1] == '-')
        return Refuse(line, "the file deletes a key; only Kelvara's values are imported");
    CString expected = CString("[") + m_section + "]";
    if (text.GetLength() < 2 || text[text.GetLength() - 1] != ']')
        return Refuse(line, "the key's name has no closing \"]\" (cut short?)");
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
    return Refuse(line, CString("the file names a key other than Kelvara's own, ") + expected);
}

bool Parser::TakeValue(const RegLine& line, const CString& text) {
    if (text[0] == '@')
        return Refuse(line, "the file sets a key's default value; Kelvara has none");
    int at = 0;
    CString name;
    if (!ReadQuoted(text, &at, &name))
        return Refuse(line, "the value's name has no closing quote (cut short?)");
    const ValueRow* known = nullptr;
    for (const ValueRow& candidate : kValues) {
        if (EqualsIgnoreCase(name, candidate.name))
            known = &candidate;
    }
    if (!known)
        return Refuse(line, CString("Kelvara has no value of this name; it takes ") + KnownNames());
    if (m_where == Where::kNowhere)
        return Refuse(line, CString("the value comes before the key [") + m_section + "]");
    if (m_where == Where::kParent)
        return Refuse(line, CString("the value is not under Kelvara's key [") + m_section + "]");
    int index = static_cast<int>(known->id);
    if (m_seen[index])
        return Refuse(line, "the value is set a second time");
    m_seen[index] = true;
    CString rest = TrimStart(text.Mid(at));
    if (rest.IsEmpty() || rest[0] != '=')
        return Refuse(line, "an \"=\" must follow the value's name");
    CString data = TrimStart(rest.Mid(1));
    if (data == CString("-"))
        return Refuse(line, "the file deletes a value; only values are set");
    if (StartsWithIgnoringCase(data, "hex") && Continues(data)) {
        m_continued = known;
        m_firstLine = line;
        m_data = data.Left(data.GetLength() - 1);
        return true;
    }
    return TakeData(line, *known, data);
}

CString Parser::WrongType(const ValueRow& known) const {
    return known.kind == Kind::kText
               ? CString("wrong type: \"") + known.name +
                     "\" is a string (REG_SZ), written in quotes or as hex(1):"
               : CString("wrong type: \"") + known.name +
                     "\" is a number (REG_DWORD), written as dword:hhhhhhhh";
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
            return Refuse(line, "the string is not closed where the line ends (cut short?)");
        (*m_settings)[known.id].text = text;
        return true;
    }
    int listStart = 0;
    if (HexType(data, &listStart) != kRegTypeString)
        return Refuse(line, WrongType(known));
    CString bytes;
    if (!ReadHexBytes(data.Mid(listStart), &bytes))
        return Refuse(line, "the hexadecimal data is not pairs of digits between commas");
    if (m_unicode) {
        if (!WideBytesToAnsi(bytes, &text))
            return Refuse(line, "the string is no UTF-16 text this machine's ANSI code page can "
                                "hold, so Kelvara could not use it");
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
            return Refuse(line, "a dword needs exactly eight hexadecimal digits (cut short?)");
    } else if (HexType(data, &listStart) == kRegTypeDword) {
        CString bytes;
        if (!ReadHexBytes(data.Mid(listStart), &bytes) ||
            bytes.GetLength() != static_cast<int>(sizeof number))
            return Refuse(line, "a hex(4): number needs exactly four bytes");
        for (int i = static_cast<int>(sizeof number) - 1; i >= 0; --i)
            number = number << 8 | static_cast<unsigned char>(bytes[i]);
    } else {
        return Refuse(line, WrongType(known));
    }
    (*m_settings)[known.id].number = number;
    return true;
}

bool Parser::Finish() {
    RegLine whole;
    if (!m_headerSeen)
        return Refuse(whole, "the file is empty");
    if (m_continued)
        return Refuse(m_firstLine, "the value goes on past the end of the file (cut short?)");
    for (int i = 0; i < kKnownCount; ++i) {
        if (!m_seen[i])
            return Refuse(whole, CString("the file has no \"") + kValues[i].name +
                                     "\" value: it is incomplete or cut short");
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
