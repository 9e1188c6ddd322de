// Cases: keys typed at the prompt and while Kelvara watches the launch.
#include "cases.h"
#include "session.h"

namespace e2e {

namespace {

enum class Ending { Escape, Close, Enter };

struct PromptEndRow {
    const char* name;
    Ending how;
};

const PromptEndRow kPromptEnds[] = {
    {"escape_at_prompt", Ending::Escape},
    {"close_at_prompt", Ending::Close},
    {"enter_at_prompt", Ending::Enter},
};

void runPromptEnd(const Options& options, const PromptEndRow& row) {
    Scene scene(options, row.name);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k) || !waitPrompt(k))
        return;
    switch (row.how) {
    case Ending::Escape:
        pressKey(k.dialog, VK_ESCAPE);
        break;
    case Ending::Close:
        PostMessageA(k.dialog, WM_CLOSE, 0, 0);
        break;
    case Ending::Enter:
        pressKey(k.dialog, VK_RETURN);
        break;
    }
    expectExit(k, 3000, row.name);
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
void checkHandoverStopped(const Kelvara& k, const Timeline& t) {
    bool endedAtOnce = k.process.waitExit(1000);
    HWND digiDialog = FindWindowA(kDigiDialog, nullptr);
    if (!expectTrue("the stand-in still shows its dialog a second after Escape", digiDialog))
        return;
    PostMessageA(digiDialog, WM_CLOSE, 0, 0);
    expectTrue("the stand-in's dialog went away",
               waitUntil([] { return !FindWindowA(kDigiDialog, nullptr); }, 2000));
    bool moved = waitUntil([&] { return !sameRect(windowRect(t.main), t.mainFirstRect); },
                           static_cast<int>(kHandoverMs + kLate));
    expectTrue("Kelvara ended within a second of Escape, before the stand-in's dialog went",
               endedAtOnce);
    expectTrue("Kelvara has ended", !k.process.running());
    expectTrue("no placement after Escape: the window stayed at " + showRect(t.mainFirstRect) +
                   ", now " + showRect(windowRect(t.main)),
               !moved);
}

void runEscape(const Options& options, const EscapeRow& row) {
    Scene scene(options, row.name);
    writeSettingNumber(kAppName, "Program Delay", row.delay);
    writeSettingNumber(kAppName, "Maximize", row.handOver ? 1 : 0);
    // The stand-in's dialog would stay a minute: only the driver closes it.
    scene.installStandIn(kDefaultFolder, "ProTools.exe",
                         "main_delay_ms = " + std::to_string(row.mainDelayMs) +
                             "\r\ndialog_ms = " + std::to_string(row.handOver ? 60000 : 0));
    if (row.handOver)
        writePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    const std::string escapeAfter = std::string(kTitle) + row.escapeAfter;
    Timeline t = watch(k, kDigiApp, 15000,
                       [&](const Timeline& now) { return seenCaption(now, escapeAfter); });
    if (!expectTrue("caption " + quoted(escapeAfter) + " was seen", seenCaption(t, escapeAfter))) {
        note("captions counted %s", listCounts(countsOf(t)).c_str());
        return;
    }
    if (!expectTrue("Kelvara still runs before Escape", t.exited < 0))
        return;
    if (row.handOver) {
        if (!expectTrue("the stand-in's main window was seen", t.main != nullptr))
            return;
        pressKey(k.dialog, VK_ESCAPE);
        checkHandoverStopped(k, t);
    } else {
        escapeAndExpectExit(k);
    }
    sleepMs(500);
    checkStandInStarts(scene, "ProTools.exe", 1);
}

} // namespace

void addKeyCases(CaseList& cases) {
    addRows(cases, kPromptEnds, runPromptEnd);
    addRows(cases, kEscapes, runEscape);
}

} // namespace e2e
