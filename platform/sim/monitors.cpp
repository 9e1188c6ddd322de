// The simulated display's monitors, scaled to 96 DPI for a thread inside a DpiUnawareScope.
#include "platform/monitors.h"
#include "platform/sim/desktop.h"

namespace platform {
namespace {

int Scale(int value, int to, int from) {
    long long scaled = static_cast<long long>(value) * to;
    long long half = from / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / from : (scaled - half) / from);
}

CRect ScaleRect(const CRect& rect, int to, int from) {
    return CRect{Scale(rect.left, to, from), Scale(rect.top, to, from), Scale(rect.right, to, from),
                 Scale(rect.bottom, to, from)};
}

} // namespace

int EnumerateMonitors(MonitorArea* out, int capacity) {
    const sim::Session& session = sim::TheSession();
    int dpi = session.dpiUnawareScopes > 0 ? session.displayDpi : 96;
    const auto& monitors = sim::TheScreen().monitors;
    int count = static_cast<int>(monitors.size());
    for (int i = 0; i < count && i < capacity; ++i) {
        out[i] = monitors[static_cast<std::size_t>(i)];
        out[i].monitor = ScaleRect(out[i].monitor, 96, dpi);
        out[i].work = ScaleRect(out[i].work, 96, dpi);
    }
    return count;
}

} // namespace platform
