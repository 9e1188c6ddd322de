// The window's sections placed to fit the work area of its monitor (model/window_layout.h decides
// where), from where the template put each control, which it remembers at the first arrangement.
#pragma once

#include "platform/dialog.h"

class CSettingsLayout {
public:
    // True once the template's places are remembered: from then on a line whose text changes
    // may change the arrangement.
    bool Placed() const { return m_templatePlaceCount > 0; }
    // placementLineHeight: the height the placement line's text takes; placementsShown: whether
    // the row of the placements kept for each desktop is shown, or out with its space.
    void Arrange(CDialog& dialog, int placementLineHeight, bool placementsShown);

private:
    CRect TemplatePlace(int id) const;

    // Where each control of the template was before the first arrangement moved it, in pixels.
    struct ItemPlace {
        int id;
        CRect rect;
    };
    static constexpr int kArrangedItems = 32;
    ItemPlace m_templatePlaces[kArrangedItems] = {};
    int m_templatePlaceCount = 0;
};
