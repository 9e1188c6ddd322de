/*
 * Reads window texts by two routes. Caption takes the copy the window manager keeps, while the
 * control and combo box readers send messages with a time limit, so that a hung program delays the
 * caller instead of blocking it for good. Text fetched as UTF-16 passes through Narrow and comes
 * back in the ANSI code page.
 */
#include "tools/testsupport/window_text.h"

namespace testsupport {

namespace {

// A window that does not answer within this time is taken as hung.
constexpr UINT kAnswerMs = 2000;

std::string Narrow(const std::wstring& w) {
    if (w.empty())
        return std::string();
    // The first call only measures, as one UTF-16 unit may need more than one byte. Because the
    // length is passed explicitly, no terminator is counted.
    int n = WideCharToMultiByte(CP_ACP, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, w.c_str(), static_cast<int>(w.size()), &s[0], n, nullptr,
                        nullptr);
    return s;
}

// Gives failed when no answer arrives. The combo readers pass CB_ERR, the combo box's own error
// value, so one comparison covers both cases.
LRESULT Ask(HWND hwnd, UINT message, WPARAM wp, LPARAM lp, LRESULT failed) {
    DWORD_PTR r = 0;
    if (!SendMessageTimeoutW(hwnd, message, wp, lp, SMTO_ABORTIFHUNG, kAnswerMs, &r))
        return failed;
    return static_cast<LRESULT>(r);
}

} // namespace

std::string Caption(HWND hwnd) {
    char text[4096] = "";
    // Wine may leave bytes in the buffer when it fails (a null or destroyed window).
    int n = GetWindowTextA(hwnd, text, sizeof text);
    return n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
}

std::string ItemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return item ? Caption(item) : std::string();
}

std::string ControlText(HWND hwnd) {
    wchar_t text[4096] = L"";
    DWORD_PTR got = 0;
    // WM_GETTEXT counts its limit in characters, terminator included, so 4096 is passed and not
    // the 8192 bytes.
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, sizeof text / sizeof text[0],
                             reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, kAnswerMs, &got))
        return Caption(hwnd);
    return Narrow(std::wstring(text, got));
}

int ComboCount(HWND combo) {
    return static_cast<int>(Ask(combo, CB_GETCOUNT, 0, 0, CB_ERR));
}

int ComboSelection(HWND combo) {
    return static_cast<int>(Ask(combo, CB_GETCURSEL, 0, 0, CB_ERR));
}

std::string ComboRow(HWND combo, int row) {
    std::string none = "<no row " + std::to_string(row) + ">";
    LRESULT len = Ask(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0, CB_ERR);
    if (len == CB_ERR)
        return none;
    // The reported length leaves out the terminator that CB_GETLBTEXT writes: a row of 5
    // characters needs room for 6 and is then cut back to 5.
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    LRESULT got = Ask(combo, CB_GETLBTEXT, static_cast<WPARAM>(row),
                      reinterpret_cast<LPARAM>(&text[0]), CB_ERR);
    if (got == CB_ERR)
        return none;
    text.resize(static_cast<size_t>(got));
    return Narrow(text);
}

} // namespace testsupport
