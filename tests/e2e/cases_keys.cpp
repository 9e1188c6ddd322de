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
    int dialogMs;
    const char* escapeAfter; // the caption after which Escape is pressed
};

const EscapeRow kEscapes[] = {
    {"escape_while_polling", 0, 60000, 0, "Kelvara - 1"},
    {"escape_while_countdown", 5, 0, 0, "Kelvara - 4"},
    {"escape_during_handover", 0, 0, 60000, "Kelvara - Waiting to maximize"},
};

void runEscape(const Options& options, const EscapeRow& row) {
    Scene scene(options, row.name);
    writeSettingNumber(kAppName, "Program Delay", row.delay);
    writeSettingNumber(kAppName, "Maximize", row.dialogMs ? 1 : 0);
    scene.installStandIn(kDefaultFolder, "ProTools.exe",
                         "main_delay_ms = " + std::to_string(row.mainDelayMs) +
                             "\r\ndialog_ms = " + std::to_string(row.dialogMs));
    if (row.dialogMs)
        writePlacement(scene, 44, 44, SW_SHOWNORMAL);
    Kelvara k = startKelvara(scene, options.kelvara);
    if (!waitDialog(k))
        return;
    Timeline t = watch(k, kDigiApp, 15000,
                       [&](const Timeline& now) { return seenCaption(now, row.escapeAfter); });
    if (!expectTrue(std::string("caption ") + quoted(row.escapeAfter) + " was seen",
                    seenCaption(t, row.escapeAfter))) {
        note("captions counted %s", listCounts(countsOf(t)).c_str());
        return;
    }
    expectTrue("Kelvara still runs before Escape", t.exited < 0);
    escapeAndExpectExit(k);
    sleepMs(500);
    checkStandInStarts(scene, "ProTools.exe", 1);
    if (row.dialogMs && t.main) {
        RECT now;
        GetWindowRect(t.main, &now);
        expectTrue("no placement applied after Escape: the window was at " +
                       showRect(t.mainFirstRect) + ", now " + showRect(now),
                   sameRect(now, t.mainFirstRect));
    }
}
} // namespace

void addKeyCases(CaseList& cases) {
    addRows(cases, kPromptEnds, runPromptEnd);
    addRows(cases, kEscapes, runEscape);
}

} // namespace e2e
