// Any bytes as a .reg file to import: refused with a reason (and a line, where one is at fault) or
// accepted, never a crash; an accepted file exported again, in both forms, imports to the same
// values. Each input is read in code pages 1252 and 932.
#include <cstdint>
#include <cstdlib>

#include "platform/sim/desktop.h"
#include "settings/reg_file.h"

namespace {

bool Same(const settings::Effective& a, const settings::Effective& b) {
    for (const settings::ValueRow& row : settings::kValues) {
        if (a[row.id].text != b[row.id].text || a[row.id].number != b[row.id].number)
            return false;
    }
    return true;
}

void Check(const char* bytes, std::size_t size) {
    settings::Effective imported;
    settings::ImportRefusal refusal;
    if (!settings::ParseImport(bytes, size, "Kelvara", &imported, &refusal)) {
        if (refusal.line < 0 || refusal.fault == settings::ImportFault::kNone)
            std::abort();
        return;
    }
    const settings::Effective& e = imported;
    CString file;
    CString text;
    bool fileMade = settings::ExportFileBytes("Kelvara", e, &file);
    bool textMade = settings::ExportText("Kelvara", e, &text);
    if (fileMade != textMade)
        std::abort();
    if (!fileMade)
        return; // bytes that are no text in the code page: export refuses them
    for (const CString* exported : {&file, &text}) {
        settings::Effective again;
        if (!settings::ParseImport(exported->GetString(),
                                   static_cast<std::size_t>(exported->GetLength()), "Kelvara",
                                   &again, &refusal) ||
            !Same(imported, again))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    for (int codePage : {1252, 932}) {
        platform::sim::Desktop desktop;
        desktop.codePage = codePage;
        Check(bytes, size);
    }
    return 0;
}
