// Cases: keys typed at the prompt and while Kelvara watches the launch.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

enum class Ending { kEscape, kClose, kEnter };

struct PromptEndRow {
    const char* name;
    Ending how;
};

const PromptEndRow kPromptEnds[] = {
    {"escape_at_prompt", Ending::kEscape},
    {"close_at_prompt", Ending::kClose},
    {"enter_at_prompt", Ending::kEnter},
};

void RunPromptEnd(const Options& options, const PromptEndRow& row) {
    Scene scene(options, row.name);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k) || !WaitPrompt(k))
        return;
    switch (row.how) {
    case Ending::kEscape:
        PressKey(k.dialog, VK_ESCAPE);
        break;
    case Ending::kClose:
        PostMessageA(k.dialog, WM_CLOSE, 0, 0);
        break;
    case Ending::kEnter:
        PressKey(k.dialog, VK_RETURN);
        break;
    }
    ExpectExit(k, 3000, row.name);
}

// ---- cases: ending Kelvara while it watches ---------------------------------------------

struct EscapeRow {
    const char* name;
    DWORD delay;
    int mainDelayMs;
    bool handOver;           // "Maximize" on, and the stand-in shows a dialog until told
    const char* escapeAfter; // Escape is typed once the caption "<title><escapeAfter>" shows
};

const EscapeRow kEscapes[] = {
    {"escape_while_polling", 0, 60000, false, " - 1"},
    {"escape_while_countdown", 5, 0, false, " - 4"},
    {"escape_during_handover", 0, 0, true, " - Waiting to maximize"},
};

// The hand-over waits for the stand-in's dialog to go. That dialog is closed a second after
// Escape was typed, and a hand-over that Escape had not stopped would then place the window
// at its next tick, at most kHandoverMs later: the window is watched that long.
void CheckHandoverStopped(const Kelvara& k, const Timeline& t) {
    bool endedAtOnce = k.process.WaitExit(1000);
    HWND digiDialog = FindWindowA(kDigiDialog, nullptr);
    if (!ExpectTrue("the stand-in still shows its dialog a second after Escape", digiDialog))
        return;
    PostMessageA(digiDialog, WM_CLOSE, 0, 0);
    ExpectTrue("the stand-in's dialog went away",
               WaitUntil([] { return !FindWindowA(kDigiDialog, nullptr); }, 2000));
    bool moved = WaitUntil([&] { return !SameRect(WindowRect(t.main), t.mainFirstRect); },
                           static_cast<int>(kHandoverMs + kLate));
    ExpectTrue("Kelvara ended within a second of Escape, before the stand-in's dialog went",
               endedAtOnce);
    ExpectTrue("Kelvara has ended", !k.process.Running());
    ExpectTrue("no placement after Escape: the window stayed at " + ShowRect(t.mainFirstRect) +
                   ", now " + ShowRect(WindowRect(t.main)),
               !moved);
}

void RunEscape(const Options& options, const EscapeRow& row) {
    Scene scene(options, row.name);
    WriteSettingNumber(kAppName, "Program Delay", row.delay);
    WriteSettingNumber(kAppName, "Maximize", row.handOver ? 1 : 0);
    // The stand-in's dialog would stay a minute: only the driver closes it.
    scene.InstallStandIn(kDefaultFolder, "ProTools.exe",
                         "main_delay_ms = " + std::to_string(row.mainDelayMs) +
                             "\r\ndialog_ms = " + std::to_string(row.handOver ? 60000 : 0));
    if (row.handOver)
        WritePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    const std::string escapeAfter = std::string(kTitle) + row.escapeAfter;
    Timeline t = Watch(k, kDigiApp, 15000,
                       [&](const Timeline& now) { return SeenCaption(now, escapeAfter); });
    if (!ExpectTrue("caption " + Quoted(escapeAfter) + " was seen", SeenCaption(t, escapeAfter))) {
        Note("captions counted %s", ListCounts(CountsOf(t)).c_str());
        return;
    }
    if (!ExpectTrue("Kelvara still runs before Escape", t.exited < 0))
        return;
    if (row.handOver) {
        if (!ExpectTrue("the stand-in's main window was seen", t.main != nullptr))
            return;
        PressKey(k.dialog, VK_ESCAPE);
        CheckHandoverStopped(k, t);
    } else {
        EscapeAndExpectExit(k);
    }
    SleepMs(500);
    CheckStandInStarts(scene, "ProTools.exe", 1);
}

} // namespace

void AddKeyCases(CaseList& cases) {
    AddRows(cases, kPromptEnds, RunPromptEnd);
    AddRows(cases, kEscapes, RunEscape);
}

} // namespace e2e
