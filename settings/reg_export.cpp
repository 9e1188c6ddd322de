// Writing the table's values as a registry file.
#include "settings/reg_file.h"

#include "settings/settings_reader.h"
#include "model/number_text.h"
#include "settings/reg_lines.h"
#include "settings/reg_text.h"
#include "settings/settings_names.h"

namespace settings {
namespace {

bool HasLineBreak(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\r' || text[i] == '\n')
            return true;
    }
    return false;
}

// "name"="text", or "name"=hex(1):... for a text a quoted string cannot carry on one line, or
// one that a reader of the ANSI text would take for UTF-8.
bool StringLine(const char* name, const CString& text, CString* line) {
    CString wide;
    if (!AnsiToWideBytes(text, &wide))
        return false;
    *line = CString("\"") + name + "\"=" +
            (HasLineBreak(text) ||
                     LooksLikeUtf8(text.GetString(), static_cast<std::size_t>(text.GetLength()))
                 ? CString("hex(1):") + HexBytes(wide)
                 : Quoted(text)) +
            "\r\n";
    return true;
}

CString DwordLine(const char* name, std::uint32_t value) {
    return CString("\"") + name + "\"=dword:" + HexText(value) + "\r\n";
}

} // namespace

bool ExportText(const char* application, const Effective& settings, CString* text) {
    CString lines;
    for (const ValueRow& row : kValues) {
        CString line;
        if (row.kind == Kind::kNumber)
            line = DwordLine(row.name, settings[row.id].number);
        else if (!StringLine(row.name, settings[row.id].text, &line))
            return false;
        lines += line;
    }
    *text = CString(kRegHeader5) + "\r\n\r\n" + "[" + SectionKeyPath(application) + "]\r\n" + lines +
            "\r\n";
    return true;
}

bool ExportFileBytes(const char* application, const Effective& settings, CString* bytes) {
    CString text;
    CString wide;
    if (!ExportText(application, settings, &text) || !AnsiToWideBytes(text, &wide))
        return false;
    // The byte-order mark first; the terminating zero AnsiToWideBytes adds is not file content.
    *bytes = CString("\xFF\xFE", 2) + wide.Left(wide.GetLength() - 2);
    return true;
}

} // namespace settings
