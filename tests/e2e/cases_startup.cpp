// Cases: the dialog as it opens, the version block, and a pause for screenshots.
#include "cases.h"
#include "session.h"

#include <vector>

namespace e2e {

namespace {

void DialogOpens(const Options& options) {
    Scene scene(options, "dialog_opens");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    HWND dlg = k.dialog;
    ExpectText("dialog caption", kTitle, Caption(dlg));
    struct Control {
        int id;
        const char* cls;
    } const controls[] = {{IDC_MESSAGE, "Static"},
                          {IDC_VERSION, "ComboBox"},
                          {IDC_BROWSE, "Button"},
                          {IDC_PATH, "Static"}};
    for (const Control& c : controls) {
        HWND h = GetDlgItem(dlg, c.id);
        // The class is compared only when the control exists, so a missing control gives one
        // failure and not a second one about its class.
        if (ExpectTrue("control " + std::to_string(c.id) + " exists", h != nullptr))
            ExpectText("class of control " + std::to_string(c.id), c.cls, ClassName(h));
    }
    ExpectText("Browse button text", "Browse...", Caption(GetDlgItem(dlg, IDC_BROWSE)));
    HWND list = GetDlgItem(dlg, IDC_VERSION);
    // The rows are read only when the count is right.
    if (ExpectNumber("rows in the edition list", 2, ComboCount(list)))
        for (int i = 0; i < 2; ++i)
            ExpectText("edition list row " + std::to_string(i), kRows[i], ComboRow(list, i));
    LONG style = GetWindowLongA(dlg, GWL_STYLE);
    ExpectTrue("the dialog has no system menu (no close button)", !(style & WS_SYSMENU));
    ExpectTrue("the dialog is visible", IsWindowVisible(dlg));
    RECT r;
    GetWindowRect(dlg, &r);
    // Distance between the two midpoints, in whole pixels. A dialog from 400 to 881 on a screen
    // 1280 wide gives 1281 / 2 - 640 = 0: halves are cut off, and the check below allows 3 pixels
    // either way.
    int dx = (r.left + r.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
    int dy = (r.top + r.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
    ExpectTrue("the dialog is centred on the screen (off by " + std::to_string(dx) + "," +
                   std::to_string(dy) + ")",
               dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3);

    if (!WaitPrompt(k))
        return;
    ExpectBetween("time from the dialog to the prompt", 0, 1000, NowMs() - k.dialogSeen);
    CheckPrompt(dlg, 0);
    // Both numbers must have been written by the launcher itself, since the settings started out
    // empty. The folder and the executable must stay absent until an edition has been chosen.
    ExpectSettingNumber(kAppName, "Program Delay", 0);
    ExpectSettingNumber(kAppName, "Maximize", 0);
    ExpectSettingAbsent(kAppName, "Program Folder");
    ExpectSettingAbsent(kAppName, "Program Executable");
    EscapeAndExpectExit(k);
    // Checked again after the exit, because leaving with Escape must not store a folder either.
    ExpectSettingAbsent(kAppName, "Program Folder");
}

// Reads the resource from the file on disk, so it needs neither a Scene nor a running launcher.
void VersionBlock(const Options& options) {
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(options.kelvara.c_str(), &ignored);
    if (!size) {
        Fail("%s has no version block (error %lu)", options.kelvara.c_str(), GetLastError());
        return;
    }
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(options.kelvara.c_str(), 0, size, block.data())) {
        Fail("cannot read the version block of %s", options.kelvara.c_str());
        return;
    }
    // VerQueryValueA hands out pointers into the block: they need no freeing and hold as long as
    // the vector lives.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    if (ExpectTrue("the version block has its fixed part",
                   VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &len) &&
                       fixed)) {
        // Each DWORD packs two 16-bit parts, the major one on top: 0x00010000 is 1.0 and
        // 0x00000001 is 0.1, together 1.0.0.1. The text entries below must agree with it.
        ExpectNumber("file version, high part (1.0)", 0x00010000, fixed->dwFileVersionMS);
        ExpectNumber("file version, low part (0.1)", 0x00000001, fixed->dwFileVersionLS);
        ExpectNumber("product version, high part (1.0)", 0x00010000, fixed->dwProductVersionMS);
        ExpectNumber("product version, low part (0.1)", 0x00000001, fixed->dwProductVersionLS);
        ExpectNumber("file type (application)", VFT_APP, fixed->dwFileType);
    }
    struct Entry {
        const char* key;
        const char* value;
    } const entries[] = {
        {"FileVersion", "1.0.0.1"},
        {"ProductVersion", "1.0.0.1"},
        {"FileDescription", "A utility to launch Pro Tools HD"},
        {"CompanyName", "Quorvane Software"},
        {"ProductName", kAppName},
    };
    // US English, Windows-1252.
    for (const Entry& e : entries) {
        // The folder name is the language and the code page in hexadecimal: 0409, then 04E4, which
        // is 4 * 256 + 228 = 1252.
        std::string path = std::string("\\StringFileInfo\\040904E4\\") + e.key;
        char* value = nullptr;
        UINT chars = 0;
        if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &chars) ||
            !value) {
            Fail("no %s entry in the version block", path.c_str());
            continue;
        }
        ExpectText(e.key, e.value, value);
    }
}

// ---- case: a pause at the prompt, for screenshots ---------------------------------------

void HoldPrompt(const Options& options) {
    Scene scene(options, "hold_prompt");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    RECT r;
    GetWindowRect(k.dialog, &r);
    std::printf("DIALOG %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::printf("HOLDING %d ms\n", options.holdMs);
    // Output to a pipe is held back in a buffer; without the flush a script waiting for these
    // lines would get them after the pause, too late for its screenshot.
    std::fflush(stdout);
    SleepMs(options.holdMs);
    EscapeAndExpectExit(k);
}

} // namespace

// The first and last names are also the ones their functions give to Scene, which names the case's
// folder after them; change both together.
void AddStartupCases(CaseList& cases) {
    cases.push_back({"dialog_opens", DialogOpens});
    cases.push_back({"version_block", VersionBlock});
    cases.push_back({"hold_prompt", HoldPrompt});
}

} // namespace e2e
