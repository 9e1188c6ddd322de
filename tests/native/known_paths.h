// The registry key and files every native test meets, spelled out here rather than taken from
// the program's own constants, so that a wrong constant in the program fails the tests.
#pragma once

namespace testsupport {

constexpr const char kSection[] = "Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
constexpr const char kDefaultFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";
constexpr const char kProTools[] = "C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe";
constexpr const char kProToolsLe[] = "C:\\Program Files\\Digidesign\\Pro Tools\\ProToolsLE.exe";
constexpr const char kPlacementFile[] = "C:\\ProToolsScrn.grb";

} // namespace testsupport
