// Every name, default and range of the per-user settings, in one place.
#pragma once

namespace settings {

constexpr const char kVendor[] = "Quorvane Software";
constexpr const char kSection[] = "Pro Tools Location";

constexpr const char kProgramFolder[] = "Program Folder";
constexpr const char kProgramExecutable[] = "Program Executable";
constexpr const char kProgramDelay[] = "Program Delay";
constexpr const char kMaximize[] = "Maximize";

constexpr const char kDefaultFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";
constexpr const char kDefaultExecutable[] = "ProTools.exe";
constexpr unsigned kDefaultDelay = 0;
// "Program Delay" as the launcher uses it: seconds to count down, the stored value held to 0..50
// (0 means: wait for the window instead). The value is stored unsigned; one above INT_MAX reads
// back negative and counts as 0.
constexpr int kMaxDelay = 50;
constexpr int ClampDelay(int stored) {
    return stored > kMaxDelay ? kMaxDelay : stored < 0 ? 0 : stored;
}
constexpr unsigned kDefaultMaximize = 0;

} // namespace settings
