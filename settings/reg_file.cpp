#include "settings/reg_file.h"

#include "model/delay.h"
#include "model/editions.h"
#include "model/number_text.h"
#include "platform/mbstring.h"
#include "platform/code_page.h"
#include "settings/settings_names.h"

namespace settings {
namespace {

constexpr const char kHeader[] = "Windows Registry Editor Version 5.00";
constexpr const char kDwordPrefix[] = "dword:";

// Backslashes and quotes escaped, as the registry editor writes them. A trail byte of a
// double-byte character is never taken for a backslash.
CString Quoted(const CString& text) {
    CString out("\"");
    int run = 0;
    for (int i = 0; i < text.GetLength(); i += platform::CharSize(text, i)) {
        if (platform::CharSize(text, i) == 1 && (text[i] == '\\' || text[i] == '"')) {
            out += CString(text.GetString() + run, static_cast<std::size_t>(i - run));
            out += "\\";
            run = i;
        }
    }
    out += text.Mid(run);
    out += "\"";
    return out;
}

CString DwordLine(const char* name, unsigned value) {
    return CString("\"") + name + "\"=" + kDwordPrefix + HexText(value) + "\r\n";
}

// ---- reading ------------------------------------------------------------------------------

enum class ValueKind { kString, kDword };

struct KnownValue {
    const char* name;
    ValueKind kind;
};

const KnownValue kKnownValues[] = {
    {kProgramFolder, ValueKind::kString},
    {kProgramExecutable, ValueKind::kString},
    {kProgramDelay, ValueKind::kDword},
    {kMaximize, ValueKind::kDword},
};
constexpr int kKnownCount = sizeof kKnownValues / sizeof kKnownValues[0];

struct Line {
    int number;
    CString text;
};

class Parser {
public:
    Parser(const char* application, ImportedSettings* settings, ImportRefusal* refusal)
        : m_section(SectionKeyPath(application)), m_settings(settings), m_refusal(refusal) {}

    bool Take(const Line& line);
    bool Finish();

private:
    bool Refuse(const Line& line, const CString& reason) {
        m_refusal->line = line.number;
        m_refusal->text = line.text;
        m_refusal->reason = reason;
        return false;
    }
    bool TakeKey(const Line& line);
    bool TakeValue(const Line& line);
    bool Store(const Line& line, int index, const CString& text, unsigned number);

    CString m_section;
    ImportedSettings* m_settings;
    ImportRefusal* m_refusal;
    bool m_headerSeen = false;
    bool m_inSection = false;
    bool m_seen[kKnownCount] = {};
};

bool IsBlank(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] != ' ' && text[i] != '\t')
            return false;
    }
    return true;
}

CString TrimEnd(const CString& text) {
    int end = text.GetLength();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.Left(end);
}

// A quoted string starting at text[*at] (the opening quote); *at ends past the closing quote.
bool ReadQuoted(const CString& text, int* at, CString* value) {
    if (*at >= text.GetLength() || text[*at] != '"')
        return false;
    CString out;
    int run = ++*at;
    for (int i = *at; i < text.GetLength(); i += platform::CharSize(text, i)) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (platform::CharSize(text, i) == 2)
            continue;
        if (byte == '\\') {
            if (i + 1 >= text.GetLength() || (text[i + 1] != '\\' && text[i + 1] != '"'))
                return false; // the registry editor escapes only these two
            out += CString(text.GetString() + run, static_cast<std::size_t>(i - run));
            run = ++i;
        } else if (byte == '"') {
            out += CString(text.GetString() + run, static_cast<std::size_t>(i - run));
            *value = out;
            *at = i + 1;
            return true;
        }
    }
    return false; // no closing quote: cut short
}

bool ParseHexDword(const CString& digits, unsigned* value) {
    if (digits.GetLength() != 8)
        return false;
    unsigned total = 0;
    for (int i = 0; i < 8; ++i) {
        char c = digits[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        total = total << 4 | digit;
    }
    *value = total;
    return true;
}

bool HasControlOrReserved(const CString& text, const char* reserved) {
    for (int i = 0; i < text.GetLength(); i += platform::CharSize(text, i)) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (platform::CharSize(text, i) == 2)
            continue;
        if (byte < 0x20 || byte == 0x7F)
            return true;
        for (const char* r = reserved; *r; ++r) {
            if (byte == static_cast<unsigned char>(*r))
                return true;
        }
    }
    return false;
}

// A folder another machine can use: absolute (a drive or a network share), ending in a
// backslash, with no "." or ".." step and no character a file name may not hold.
const char* FolderFault(const CString& folder) {
    bool drive = folder.GetLength() >= 3 && folder[1] == ':' && folder[2] == '\\' &&
                 ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'));
    bool share = folder.GetLength() >= 3 && folder[0] == '\\' && folder[1] == '\\';
    if (!drive && !share)
        return "the folder must be a full path (a drive such as C:\\ or a \\\\server\\share)";
    if (folder[folder.GetLength() - 1] != '\\')
        return "the folder must end with a backslash, as Kelvara stores it";
    if (HasControlOrReserved(folder.Mid(2), "/:*?\"<>|"))
        return "the folder holds a character that no Windows path may hold";
    CString steps = folder.Mid(drive ? 2 : 1);
    int start = 0;
    for (int i = 0; i <= steps.GetLength(); ++i) {
        if (i == steps.GetLength() || steps[i] == '\\') {
            CString step = steps.Mid(start).Left(i - start);
            if (step == CString(".") || step == CString(".."))
                return "the folder must not step through \".\" or \"..\"";
            start = i + 1;
        }
    }
    return nullptr;
}

bool Parser::Take(const Line& line) {
    if (!m_headerSeen) {
        if (TrimEnd(line.text) != CString(kHeader))
            return Refuse(line, CString("the first line must be \"") + kHeader + "\"");
        m_headerSeen = true;
        return true;
    }
    if (IsBlank(line.text) || line.text[0] == ';')
        return true;
    if (line.text[0] == '[')
        return TakeKey(line);
    if (line.text[0] == '"' || line.text[0] == '@')
        return TakeValue(line);
    return Refuse(line, "not a line the registry editor writes");
}

bool Parser::TakeKey(const Line& line) {
    CString text = TrimEnd(line.text);
    if (text.GetLength() >= 2 && text[1] == '-')
        return Refuse(line, "the file deletes a key; only Kelvara's values are imported");
    CString expected = CString("[") + m_section + "]";
    if (!EqualsIgnoreCase(text, expected))
        return Refuse(line, CString("the file names a key other than Kelvara's own, ") + expected);
    m_inSection = true;
    return true;
}

bool Parser::TakeValue(const Line& line) {
    if (line.text[0] == '@')
        return Refuse(line, "the file sets a key's default value; Kelvara has none");
    int at = 0;
    CString name;
    if (!ReadQuoted(line.text, &at, &name))
        return Refuse(line, "the value's name has no closing quote (cut short?)");
    int index = -1;
    for (int i = 0; i < kKnownCount; ++i) {
        if (EqualsIgnoreCase(name, kKnownValues[i].name))
            index = i;
    }
    if (index < 0)
        return Refuse(line, "Kelvara has no value of this name");
    if (!m_inSection)
        return Refuse(line, CString("the value comes before the key [") + m_section + "]");
    if (m_seen[index])
        return Refuse(line, "the value is set a second time");
    if (at >= line.text.GetLength() || line.text[at] != '=')
        return Refuse(line, "an \"=\" must follow the value's name");
    ++at;
    const KnownValue& known = kKnownValues[index];
    CString rest = TrimEnd(line.text.Mid(at));
    if (rest == CString("-"))
        return Refuse(line, "the file deletes a value; only values are set");
    if (known.kind == ValueKind::kString) {
        CString text;
        int end = 0;
        if (rest.IsEmpty() || rest[0] != '"')
            return Refuse(line, CString("wrong type: \"") + known.name +
                                    "\" is a string (REG_SZ) written in quotes");
        if (!ReadQuoted(rest, &end, &text) || end != rest.GetLength())
            return Refuse(line, "the string is not closed where the line ends (cut short?)");
        return Store(line, index, text, 0);
    }
    CString prefix = rest.Left(static_cast<int>(sizeof kDwordPrefix - 1));
    unsigned number = 0;
    if (!EqualsIgnoreCase(prefix, kDwordPrefix))
        return Refuse(line, CString("wrong type: \"") + known.name +
                                "\" is a number (REG_DWORD) written as dword:hhhhhhhh");
    if (!ParseHexDword(rest.Mid(static_cast<int>(sizeof kDwordPrefix - 1)), &number))
        return Refuse(line, "a dword needs exactly eight hexadecimal digits (cut short?)");
    return Store(line, index, CString(), number);
}

bool Parser::Store(const Line& line, int index, const CString& text, unsigned number) {
    switch (index) {
    case 0:
        if (const char* fault = FolderFault(text))
            return Refuse(line, fault);
        m_settings->folder = text;
        break;
    case 1:
        if (EditionFromFileName(text) < 0)
            return Refuse(line, CString("the executable must be ") + kEditions[0].exeName + " or " +
                                    kEditions[1].exeName);
        m_settings->exeName = text;
        break;
    case 2:
        if (number > static_cast<unsigned>(kMaxDelay))
            return Refuse(line, "the delay must be 0 to 50 seconds");
        m_settings->delay = number;
        break;
    default:
        if (number > 1)
            return Refuse(line, "Maximize must be 0 (off) or 1 (on)");
        m_settings->maximize = number;
        break;
    }
    m_seen[index] = true;
    return true;
}

bool Parser::Finish() {
    Line whole{0, CString()};
    if (!m_headerSeen)
        return Refuse(whole, "the file is empty");
    for (int i = 0; i < kKnownCount; ++i) {
        if (!m_seen[i])
            return Refuse(whole, CString("the file has no \"") + kKnownValues[i].name +
                                     "\" value: it is incomplete or cut short");
    }
    return true;
}

} // namespace

CString SectionKeyPath(const char* application) {
    return CString("HKEY_CURRENT_USER\\Software\\") + kVendor + "\\" + application + "\\" +
           kSection;
}

CString ExportText(const char* application, const Effective& settings) {
    CString text = CString(kHeader) + "\r\n\r\n";
    text += CString("[") + SectionKeyPath(application) + "]\r\n";
    text += CString("\"") + kProgramFolder + "\"=" + Quoted(settings.folder) + "\r\n";
    text += CString("\"") + kProgramExecutable + "\"=" + Quoted(settings.exeName) + "\r\n";
    text += DwordLine(kProgramDelay,
                      static_cast<unsigned>(ClampDelay(static_cast<int>(settings.delay))));
    text += DwordLine(kMaximize, settings.maximize ? 1u : 0u);
    text += "\r\n";
    return text;
}

bool ParseImport(const char* bytes, std::size_t size, const char* application,
                 ImportedSettings* settings, ImportRefusal* refusal) {
    if (size >= 2 &&
        ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF') ||
         (size >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF'))) {
        refusal->line = 1;
        refusal->reason = "the file starts with a byte-order mark (UTF-8 or UTF-16); export "
                          "writes plain ANSI text";
        return false;
    }
    std::size_t start = 0;
    int number = 0;

    ImportedSettings parsed;
    Parser reading(application, &parsed, refusal);
    while (start < size) {
        std::size_t end = start;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\0')
            ++end;
        Line line{++number, CString(bytes + start, end - start)};
        if (line.text.GetLength() > 0 && line.text[line.text.GetLength() - 1] == '\r')
            line.text = line.text.Left(line.text.GetLength() - 1);
        if (end < size && bytes[end] == '\0') {
            refusal->line = number;
            refusal->text = line.text;
            refusal->reason = "the file holds a zero byte: it is not a text file";
            return false;
        }
        if (end == size) {
            refusal->line = number;
            refusal->text = line.text;
            refusal->reason = "the last line has no line end: the file is cut short";
            return false;
        }
        if (!reading.Take(line))
            return false;
        start = end + 1;
    }
    if (!reading.Finish())
        return false;
    *settings = parsed;
    return true;
}

} // namespace settings
