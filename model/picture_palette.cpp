#include "model/picture_palette.h"

namespace {

PaletteColor Fixed(std::uint32_t rgb) {
    return PaletteColor{-1, rgb};
}

PaletteColor System(int index) {
    return PaletteColor{index, 0};
}

} // namespace

PicturePalette PaletteFor(bool highContrast) {
    PicturePalette palette;
    if (highContrast) {
        palette.backdrop = System(kSysColorWindow);
        palette.taskbar = System(kSysColorGrayText);
        palette.workArea = System(kSysColorWindow);
        palette.text = System(kSysColorWindowText);
        palette.monitorEdge = {System(kSysColorWindowText), LineKind::kSolid, 1};
        palette.storedEdge = {System(kSysColorHighlight), LineKind::kDashed, 2};
        palette.offMonitorEdge = {System(kSysColorHighlight), LineKind::kDotted, 2};
        palette.currentEdge = {System(kSysColorWindowText), LineKind::kSolid, 3};
        return palette;
    }
    palette.backdrop = Fixed(0x00505050);
    palette.taskbar = Fixed(0x00303030);
    palette.workArea = Fixed(0x00F0D8B0);
    palette.text = Fixed(0x00000000);
    palette.monitorEdge = {Fixed(0x00000000), LineKind::kSolid, 1};
    palette.storedEdge = {Fixed(0x00C04000), LineKind::kDashed, 2};
    palette.offMonitorEdge = {Fixed(0x000000E0), LineKind::kDotted, 2};
    palette.currentEdge = {Fixed(0x00008000), LineKind::kSolid, 3};
    return palette;
}
