// Any bytes as the folder and executable name an import would store (split at the first zero
// byte): the program rule judges them without a crash, and what it accepts is what every
// caller relies on: an edition's name, a full folder with its final backslash, no control
// character, no "." or ".." step, and a path within MAX_PATH. The launch target asks the file
// system only about such paths; the pair travels through an exported file and back to the same
// verdict; a quoted part stays within its bound. Each input is judged in code pages 1252 and 932.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/editions.h"
#include "model/folder_rule.h"
#include "platform/sim/desktop.h"
#include "settings/reg_file.h"

namespace {

std::vector<std::string> g_asked;

bool Exists(const char* path) {
    g_asked.emplace_back(path);
    return g_asked.size() % 2 == 0; // the stored path missing, the LE path there
}

bool EqualsAsciiIgnoringCase(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b))
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool IsEditionsName(const std::string& name) {
    return EqualsAsciiIgnoringCase(name, "ProTools.exe") ||
           EqualsAsciiIgnoringCase(name, "ProToolsLE.exe");
}

// What an accepted folder must be, told without the rule's own code.
bool LooksLikeAFullFolder(const std::string& folder, bool singleByte) {
    if (folder.size() < 3 || folder.size() > 245 || folder.back() != '\\')
        return false;
    for (char c : folder) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    bool drive =
        ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z')) &&
        folder[1] == ':' && folder[2] == '\\';
    bool share = folder[0] == '\\' && folder[1] == '\\' && folder[2] != '\\';
    if (!drive && !share)
        return false;
    // In a single-byte code page every backslash ends a step.
    return !singleByte || (folder.find("\\..\\") == std::string::npos &&
                           folder.find("\\.\\") == std::string::npos);
}

void Check(const std::string& folder, const std::string& name, bool singleByte) {
    CString folderText(folder.data(), folder.size());
    CString nameText(name.data(), name.size());
    ProgramFault fault = CheckProgram(folderText, nameText);
    bool nameFine = CheckExecutableName(nameText) == ProgramFault::kNone;
    if (nameFine != IsEditionsName(name))
        std::abort();
    if (fault == ProgramFault::kNone && !LooksLikeAFullFolder(folder, singleByte))
        std::abort();

    // The launch target asks about nothing longer than MAX_PATH, and about nothing at all for a
    // broken folder.
    g_asked.clear();
    LaunchTarget target = ResolveLaunchTarget(folderText, nameText, Exists);
    bool folderFine = CheckProgramFolder(folderText) == ProgramFault::kNone;
    if (!folderFine && !g_asked.empty())
        std::abort();
    for (const std::string& path : g_asked) {
        if (path.size() > static_cast<std::size_t>(kMaxProgramPath))
            std::abort();
    }
    if (target.found && !IsEditionsName(GetFilePart(target.fullPath).GetString()))
        std::abort();

    // Exported and imported again, the pair comes back whole and is judged the same.
    settings::Effective e;
    e[settings::Id::kFolder].text = folderText;
    e[settings::Id::kExecutable].text = nameText;
    CString text;
    if (settings::ExportText("Kelvara", e, &text)) {
        settings::Effective back;
        settings::ImportRefusal refusal;
        if (!settings::ParseImport(text.GetString(), static_cast<std::size_t>(text.GetLength()),
                                   "Kelvara", &back, &refusal))
            std::abort();
        if (CheckProgram(back[settings::Id::kFolder].text, back[settings::Id::kExecutable].text) !=
            fault)
            std::abort();
    }

    // A message quotes a value whole up to its bound, else a start of it and three dots.
    for (const std::string* value : {&folder, &name}) {
        std::string quoted = QuotedPart(CString(value->data(), value->size()), 100).GetString();
        if (value->size() <= 100
                ? quoted != *value
                : quoted.size() > 103 || quoted.size() < 4 ||
                      quoted.compare(quoted.size() - 3, 3, "...") != 0 ||
                      value->compare(0, quoted.size() - 3, quoted, 0, quoted.size() - 3) != 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t zero = bytes.find('\0');
    std::string folder = bytes.substr(0, zero);
    std::string name = zero == std::string::npos ? std::string() : bytes.substr(zero + 1);
    name = name.substr(0, name.find('\0')); // a stored string ends at its first zero byte
    for (int codePage : {1252, 932}) {
        platform::sim::Desktop desktop;
        desktop.codePage = codePage;
        Check(folder, name, codePage == 1252);
    }
    return 0;
}
