// The thread's DPI awareness on the simulated desktop: a count of open scopes, and the scaling
// that follows from it.
#include "platform/dpi_scope.h"
#include "platform/sim/desktop.h"
#include "platform/sim/dpi_scaling.h"

namespace platform {

// The scope remembers the session it counted on, as Win32's remembers the thread's context.
DpiUnawareScope::DpiUnawareScope() : m_previous(&platform::sim::TheSession()) {
    ++static_cast<platform::sim::Session*>(m_previous)->dpiUnawareScopes;
}

DpiUnawareScope::~DpiUnawareScope() {
    --static_cast<platform::sim::Session*>(m_previous)->dpiUnawareScopes;
}

} // namespace platform

namespace platform::sim {
namespace {

// Rounded to the nearest pixel, halves away from zero, in either direction.
std::int32_t Scale(std::int32_t value, int to, int from) {
    long long scaled = static_cast<long long>(value) * to;
    long long half = from / 2;
    return static_cast<std::int32_t>(scaled >= 0 ? (scaled + half) / from : (scaled - half) / from);
}

PlacementRecord ScaleAll(const PlacementRecord& in, int to, int from) {
    PlacementRecord out = in;
    for (std::int32_t* field :
         {&out.minX, &out.minY, &out.maxX, &out.maxY, &out.left, &out.top, &out.right, &out.bottom})
        *field = Scale(*field, to, from);
    // "No position" stays that: -1 is a marker, not a coordinate.
    if (in.minX == -1 && in.minY == -1)
        out.minX = out.minY = -1;
    if (in.maxX == -1 && in.maxY == -1)
        out.maxX = out.maxY = -1;
    return out;
}

} // namespace

PlacementRecord ToDisplayPixels(const PlacementRecord& seen) {
    Session& session = TheSession();
    return session.dpiUnawareScopes > 0 ? ScaleAll(seen, session.displayDpi, 96) : seen;
}

PlacementRecord FromDisplayPixels(const PlacementRecord& shown) {
    Session& session = TheSession();
    return session.dpiUnawareScopes > 0 ? ScaleAll(shown, 96, session.displayDpi) : shown;
}

} // namespace platform::sim
