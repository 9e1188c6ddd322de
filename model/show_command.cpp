#include "model/show_command.h"

#include "model/number_text.h"

namespace {

const char* const kNames[] = {
    "SW_HIDE",           "SW_SHOWNORMAL", "SW_SHOWMINIMIZED", "SW_SHOWMAXIMIZED",
    "SW_SHOWNOACTIVATE", "SW_SHOW",       "SW_MINIMIZE",      "SW_SHOWMINNOACTIVE",
    "SW_SHOWNA",         "SW_RESTORE",    "SW_SHOWDEFAULT",   "SW_FORCEMINIMIZE",
};

} // namespace

CString ShowCommandName(std::uint32_t showCmd) {
    const char* name = showCmd < sizeof kNames / sizeof kNames[0] ? kNames[showCmd] : "unknown";
    return CString(name) + " (" + UnsignedText(showCmd) + ")";
}

bool MinimisesWindow(std::uint32_t showCmd) {
    return showCmd == 2 || showCmd == 6 || showCmd == 7 || showCmd == 11;
}
