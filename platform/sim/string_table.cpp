// The string table on the simulated desktop: the test's own entry where it set one (an empty one
// stands for an entry the table lacks), else the program's compiled entry. Marked, every entry
// comes between "[[" and "]]", so a test sees which texts came from the table.
#include "platform/string_table.h"

#include "platform/sim/compiled_texts.h"
#include "platform/sim/desktop.h"
#include "platform/text_conversion.h"

namespace platform {

CString LoadText(UINT id) {
    auto& screen = sim::TheScreen();
    CString text;
    auto set = screen.stringTable.find(id);
    if (set != screen.stringTable.end()) {
        text = set->second.c_str();
    } else {
        const auto& compiled = sim::CompiledTexts();
        auto found = compiled.find(id);
        if (found != compiled.end() &&
            !WideToAnsi(found->second.data(), found->second.size(), &text)) {
            bool exact = false;
            text = AnsiMarked(found->second.data(), found->second.size(), &exact);
        }
    }
    if (screen.markTexts && !text.IsEmpty())
        text = CString("[[") + text + CString("]]");
    return text;
}

} // namespace platform
