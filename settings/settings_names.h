// Every name and default of the per-user settings, in one place.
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
constexpr unsigned kDefaultMaximize = 0;

} // namespace settings
