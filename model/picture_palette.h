// The desktop picture's colours and lines. In a high-contrast theme the picture takes only the
// system's colours, which the theme sets, and its rectangles differ by line as well as colour;
// the normal palette uses the same lines, so that no one needs the colours to tell them apart.
#pragma once

#include <cstdint>

// The system colours the picture may use in a high-contrast theme (GetSysColor's indexes).
constexpr int kSysColorWindow = 5;
constexpr int kSysColorWindowText = 8;
constexpr int kSysColorHighlight = 13;
constexpr int kSysColorGrayText = 17;

// A fixed colour (0x00BBGGRR), or the system's colour of that index when system >= 0.
struct PaletteColor {
    int system = -1;
    std::uint32_t rgb = 0;
};

enum class LineKind { kSolid, kDashed, kDotted };

struct PaletteLine {
    PaletteColor color;
    LineKind kind = LineKind::kSolid;
    int width = 1;
};

struct PicturePalette {
    PaletteColor backdrop; // around the monitors
    PaletteColor taskbar;  // a monitor less its work area
    PaletteColor workArea;
    PaletteColor text; // the labels
    PaletteLine monitorEdge;
    PaletteLine storedEdge;     // the stored placement, on a monitor
    PaletteLine offMonitorEdge; // the stored placement, on no monitor
    PaletteLine currentEdge;    // the Pro Tools window now
};

PicturePalette PaletteFor(bool highContrast);
