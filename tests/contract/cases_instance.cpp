// platform/instance.h: one running copy per user session, and finding the copy that runs.
#include <memory>

#include "platform/instance.h"
#include "platform/window_placement.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

constexpr char kLock[] = "Local\\KelvaraContract.Instance";
constexpr char kMark[] = "KelvaraContract.Mark";

// The first holder of a name is first; every later one of the same name is told it is not, in
// this process as in another; a different name, even one differing only in letter case (Win32's
// object names are exact), is a lock of its own.
void SecondHolderIsNotFirst(Stage&, Check& check) {
    platform::SingleInstance first;
    check.True("the first is first", first.Acquire(kLock));
    platform::SingleInstance second;
    check.True("a second of the same name is not", !second.Acquire(kLock));
    platform::SingleInstance third;
    check.True("nor is a third", !third.Acquire(kLock));
    platform::SingleInstance other;
    check.True("another name is first", other.Acquire("Local\\KelvaraContract.Other"));
    platform::SingleInstance otherCase;
    check.True("the name in other letter case is first",
               otherCase.Acquire("Local\\KELVARACONTRACT.INSTANCE"));
}

// The lock lasts as long as its holder: when the first ends, the next to ask is first. A copy that
// was told it is not first holds nothing, so its end frees nothing.
void ReleaseLetsANewOneBeFirst(Stage&, Check& check) {
    auto first = std::make_unique<platform::SingleInstance>();
    check.True("the first is first", first->Acquire(kLock));
    {
        platform::SingleInstance refused;
        check.True("a second is not first", !refused.Acquire(kLock));
    }
    platform::SingleInstance afterRefused;
    check.True("the refused one's end frees nothing", !afterRefused.Acquire(kLock));
    first.reset();
    platform::SingleInstance next;
    check.True("after the first's end, the next is first", next.Acquire(kLock));
}

// The second copy finds the first by its window's mark and brings it back, restored when it was
// minimised; without the mark, or after it is taken off, there is nothing to find.
void MarkedWindowComesToTheFront(Stage& stage, Check& check) {
    check.True("nothing marked: not found", !platform::BringMarkedWindowToFront(kMark));
    HWND window = stage.ShowWindowOfClass("KelvaraContractMarked", Shown::kMinimised);
    platform::MarkWindow(window, kMark);
    check.True("found by its mark", platform::BringMarkedWindowToFront(kMark));
    PlacementRecord placement{};
    check.True("placement read", platform::ReadWindowPlacement(window, &placement));
    check.Equal("restored (SW_SHOWNORMAL)", placement.showCmd, 1u);
    check.True("another mark is not found",
               !platform::BringMarkedWindowToFront("KelvaraContract.OtherMark"));
    platform::UnmarkWindow(window, kMark);
    check.True("unmarked: not found", !platform::BringMarkedWindowToFront(kMark));
}

} // namespace

const std::vector<Case>& InstanceCases() {
    static const std::vector<Case> kCases = {
        {"instance.h", "SecondHolderIsNotFirst", nullptr, SecondHolderIsNotFirst},
        {"instance.h", "ReleaseLetsANewOneBeFirst", nullptr, ReleaseLetsANewOneBeFirst},
        {"instance.h", "MarkedWindowComesToTheFront", nullptr, MarkedWindowComesToTheFront},
    };
    return kCases;
}

} // namespace contract
