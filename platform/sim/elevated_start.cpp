// Starting a program as administrator on the simulated desktop: the program must exist, as the
// shell finds that out before it asks; then the test scripts the user's answer and what the
// program does, and reads the calls made. The approval and the program take the time the test
// gives them on the clock, and the waiting window answers what reaches it meanwhile.
#include "platform/elevated_start.h"

#include <algorithm>
#include <string>

#include "platform/dialog.h"
#include "platform/sim/desktop.h"

namespace platform {
namespace {

constexpr unsigned long kFileNotFound = 2;
constexpr unsigned long kPathNotFound = 3;

// The system's reason why program cannot be started, or 0 when it can.
unsigned long MissingProgram(const std::string& program) {
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    std::size_t cut = program.find_last_of('\\');
    if (cut == std::string::npos || !files.HasFolder(program.substr(0, cut)))
        return kPathNotFound;
    platform::sim::SimFile* file = files.File(program);
    return file && !file->folder ? 0 : kFileNotFound;
}

CDialog* RunningDialog(HWND handle) {
    for (const auto& [running, dialog] : platform::sim::TheScreen().Running()) {
        if (running == handle)
            return dialog;
    }
    return nullptr;
}

// What the Win32 wait does with the messages that arrive while the step runs: the owner's paint
// requests are answered, and a click on a control it disabled comes to nothing. Whatever else
// falls due is left, in order, for the dialog's own loop once the wait returns.
void AnswerWhileWaiting(HWND owner, platform::sim::Millis until) {
    using Event = platform::sim::Clock::Event;
    platform::sim::Clock& clock = platform::sim::TheClock();
    platform::sim::DialogRecord* record = platform::sim::TheScreen().DialogOf(owner);
    CDialog* dialog = RunningDialog(owner);
    auto answered = [&](const Event& e) {
        if (e.kind != Event::kUser || e.at > until || !dialog || !record)
            return false;
        if (e.action == platform::sim::Action::kPaint)
            return true;
        const platform::sim::Control* control = record->Find(e.control);
        return e.action == platform::sim::Action::kClick && control && !control->enabled;
    };
    for (;;) {
        auto& events = clock.Events();
        auto next = events.end();
        for (auto e = events.begin(); e != events.end(); ++e) {
            if (answered(*e) && (next == events.end() || e->at < next->at ||
                                 (e->at == next->at && e->sequence < next->sequence)))
                next = e;
        }
        if (next == events.end())
            break;
        Event event = *next;
        events.erase(next);
        clock.AdvanceTo(std::max(clock.Now(), event.at));
        if (event.action == platform::sim::Action::kPaint)
            dialog->OnPaint();
    }
    clock.AdvanceTo(std::max(clock.Now(), until));
}

} // namespace

ElevatedRun RunElevatedAndWait(HWND owner, const char* program, const char* parameters) {
    platform::sim::Shell& shell = platform::sim::TheShell();
    shell.elevatedCalls.push_back(platform::sim::ElevatedCall{owner, program, parameters});
    ElevatedRun run;
    if (unsigned long missing = MissingProgram(program)) {
        run.error = missing;
        return run;
    }
    switch (shell.elevation) {
    case platform::sim::Elevation::kCancel:
        run.start = ElevatedStart::kCancelled;
        run.error = kErrorCancelled;
        return run;
    case platform::sim::Elevation::kFail:
        run.error = shell.elevationError;
        return run;
    case platform::sim::Elevation::kAccept:
        break;
    }
    run.start = ElevatedStart::kRan;
    run.exitCode = shell.elevatedProgram ? shell.elevatedProgram(parameters) : 0;
    AnswerWhileWaiting(owner, platform::sim::TheClock().Now() + shell.elevatedRunTime);
    return run;
}

} // namespace platform
