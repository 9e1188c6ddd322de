// Cases: a copy of Kelvara.exe whose string-table entries are all marked ("[[" + entry + "]]",
// by tools/mark_texts; the driver is handed the copy as its Kelvara.exe). Whatever it shows
// outside the marks was written in code. The copy must still start Pro Tools: a mark may not
// break a text that takes inserts.
#include "cases.h"
#include "session.h"
#include "tools/testsupport/marked_text.h"

namespace e2e {

namespace {

using testsupport::DescribeUnmarked;

// Records each text that a control of the launcher shows, once, in the order they came; not
// the dialog template's own text, which stands until the program sets one (the template is a
// resource of its own, not the string table's).
void NoteText(HWND control, const char* templateText, std::vector<std::string>* seen) {
    std::string text = Caption(control);
    if (!text.empty() && text != templateText && (seen->empty() || seen->back() != text))
        seen->push_back(text);
}

void ExpectMarked(const std::string& what, const std::string& text,
                  const std::vector<std::string>& inserts = {}) {
    std::string unmarked = DescribeUnmarked(text, inserts);
    ExpectTrue(what + " " + Quoted(text) + ": " + unmarked, unmarked.empty());
}

// A caption while counting, its marks taken out: "Kelvara - <count>".
bool IsCount(const std::string& caption, long* count) {
    std::string bare;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (i + 1 < caption.size() &&
            (caption.compare(i, 2, "[[") == 0 || caption.compare(i, 2, "]]") == 0))
            ++i;
        else
            bare += caption[i];
    }
    const std::string lead = std::string(kTitle) + " - ";
    if (bare.compare(0, lead.size(), lead) != 0 || bare.size() == lead.size())
        return false;
    char* end = nullptr;
    *count = std::strtol(bare.c_str() + lead.size(), &end, 10);
    return *end == '\0';
}

// ---- cases: the marked copy starts Pro Tools -------------------------------------------

struct LaunchRow {
    const char* name;
    DWORD delay;     // "Program Delay": 0 polls for the window, else counts down
    bool checkTexts; // every text shown while launching is marked
};

const LaunchRow kLaunches[] = {
    {"marked_launch", 2, false},
    {"marked_launch_texts", 0, true},
};

void RunLaunch(const Options& options, const LaunchRow& row) {
    Scene scene(options, row.name);
    WriteSettingNumber(kAppName, "Program Delay", row.delay);
    std::string fullPath =
        scene.InstallStandIn(kDefaultFolder, "ProTools.exe", "main_delay_ms = 1500");
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    std::vector<std::string> messages;
    std::vector<std::string> paths;
    HWND message = GetDlgItem(k.dialog, IDC_MESSAGE);
    HWND path = GetDlgItem(k.dialog, IDC_PATH);
    Timeline t = Watch(k, kDigiApp, 20000, [&](const Timeline&) {
        NoteText(message, "", &messages);
        NoteText(path, "Static", &paths);
        return false;
    });
    if (!ExpectTrue("Kelvara ended by itself", t.exited >= 0))
        return;
    ExpectCleanExit(k);
    CheckStandInStarts(scene, "ProTools.exe", 1);
    ExpectTrue("the stand-in's window appeared", t.main != nullptr);
    // The counts are filled in whatever the captions' words: a broken insert would show.
    std::vector<long> counts;
    for (const CaptionChange& c : t.captions) {
        long count = 0;
        if (IsCount(c.text, &count))
            counts.push_back(count);
    }
    std::string listed;
    for (long count : counts)
        listed += (listed.empty() ? "" : ", ") + std::to_string(count);
    Note("counts seen: %s", listed.c_str());
    if (row.delay > 0)
        ExpectTrue("the caption counted down from " + std::to_string(row.delay) +
                       " to 0: " + listed,
                   counts.size() == row.delay + 1 &&
                       counts.front() == static_cast<long>(row.delay) && counts.back() == 0);
    else
        ExpectTrue("the caption counted the polls from 1: " + listed,
                   !counts.empty() && counts.front() == 1);
    if (!row.checkTexts)
        return;
    // The template's caption ("Kelvara") stands until the first count; every caption set after
    // it, the messages and the path line are the program's texts (the path a line of its own).
    for (const CaptionChange& c : t.captions)
        if (c.text != kTitle && !c.text.empty())
            ExpectMarked("caption", c.text);
    ExpectTrue("a message was shown while launching", !messages.empty());
    for (const std::string& text : messages)
        ExpectMarked("message", text);
    for (const std::string& text : paths)
        ExpectMarked("path line", text, {fullPath});
}

// ---- cases: the prompt, and the box of a second Pro Tools ------------------------------

void MarkedPrompt(const Options& options) {
    Scene scene(options, "marked_prompt");
    // Nothing at the default folder: the prompt.
    WriteSettingText(kAppName, "Program Folder", scene.Folder());
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    HWND browse = GetDlgItem(k.dialog, IDC_BROWSE);
    HWND message = GetDlgItem(k.dialog, IDC_MESSAGE);
    // The prompt is up once Browse... is offered and its message is there.
    if (!ExpectTrue("the prompt came (Browse... shown)",
                    WaitUntil([&] { return IsWindowVisible(browse) && !Caption(message).empty(); },
                              5000))) {
        EscapeAndExpectExit(k);
        return;
    }
    ExpectMarked("the prompt's message", SettledText(message));
    ExpectMarked("the prompt's path line", Caption(GetDlgItem(k.dialog, IDC_PATH)));
    EscapeAndExpectExit(k);
}

void MarkedAlreadyRunning(const Options& options) {
    Scene scene(options, "marked_already_running");
    Process proTools = scene.Start(scene.InstallStandIn(scene.Folder(), "ProTools.exe"));
    if (!WaitUntil(
            [&] {
                HWND h = FindVisibleWindow(kDigiApp);
                return h && ProcessOf(h) == proTools.pid;
            },
            8000)) {
        Fail("the stand-in showed no %s window", kDigiApp);
        return;
    }
    Kelvara k = StartKelvara(scene, options.kelvara);
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindMessageBox(k.process.pid)) || !k.process.Running(); }, 10000);
    if (!box) {
        Fail("no \"already running\" message box; Kelvara %s; its windows: %s",
             k.process.Running() ? "still runs" : "ended", DescribeWindows(k.process.pid).c_str());
        return;
    }
    ExpectMarked("the message box", SettledText(GetDlgItem(box, kMessageBoxText)));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ExpectExit(k, 3000, "the message box was dismissed");
}

// A stored ProTools.exe that is no program: the box that says the shell refused it.
void MarkedShellRefused(const Options& options) {
    Scene scene(options, "marked_shell_refused");
    StoreProgramThatIsNone(scene.Folder());
    Kelvara k = StartKelvara(scene, options.kelvara);
    if (!WaitDialog(k))
        return;
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindMessageBox(k.process.pid)) || !k.process.Running(); }, 8000);
    if (!box) {
        Fail("no message box for the refused start; Kelvara %s; its windows: %s",
             k.process.Running() ? "still runs" : "ended", DescribeWindows(k.process.pid).c_str());
        return;
    }
    ExpectMarked("the message box", SettledText(GetDlgItem(box, kMessageBoxText)));
    ExpectMarked("the message behind it", Caption(GetDlgItem(k.dialog, IDC_MESSAGE)));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ExpectExit(k, 3000, "the message box was dismissed");
}

} // namespace

void AddMarkedCases(CaseList& cases) {
    AddRows(cases, kLaunches, RunLaunch);
    cases.push_back({"marked_prompt", MarkedPrompt});
    cases.push_back({"marked_already_running", MarkedAlreadyRunning});
    cases.push_back({"marked_shell_refused", MarkedShellRefused});
}

} // namespace e2e
