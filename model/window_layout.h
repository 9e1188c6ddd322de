// Where the settings window's sections go, so that the whole window fits the work area of its
// monitor at the scale it runs at, with nothing cut off: first the template's one column; then
// the desktop picture made smaller, down to the least height at which it still shows something;
// then the sections side by side (the Pro Tools, Start and lower sections on the left, the
// Hand-over section and the buttons on the right); only then without the picture, whose words
// the placement line and the accessible text keep. All in the window's pixels.
#pragma once

enum LayoutSection {
    kSectionProTools,
    kSectionStart,
    kSectionHandOver,
    kSectionLower,
    kSectionButtons,
    kSectionCount
};

struct LayoutInput {
    int heights[kSectionCount] = {}; // the hand-over section's with the picture at full height
    int width = 0;                   // every section's
    int margin = 0;                  // between the sections and the window's edge
    int gap = 0;                     // between two sections
    int picture = 0;                 // the picture's full height
    int pictureMin = 0;              // the least height worth drawing
    int pictureGap = 0;              // the space below the picture, gone when it is left out
    int availableWidth = 0;          // the work area less the window's caption and borders
    int availableHeight = 0;
};

struct SectionPlace {
    int x = 0;
    int y = 0;
};

struct WindowLayout {
    bool sideBySide = false;
    int picture = 0; // the picture's height; 0 when it is left out
    SectionPlace sections[kSectionCount];
    int clientWidth = 0;
    int clientHeight = 0;
    bool fits = false; // false: even the smallest arrangement is larger than the work area
};

WindowLayout ChooseLayout(const LayoutInput& input);
