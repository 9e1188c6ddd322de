// The placement file with the desktops it was captured on.
#include "model/captured_desktop.h"

#include <cstring>

#include "model/desktop_picture.h"
#include "model/placement_record.h"

namespace {

// Width in bytes of one number in the file. Each is written by PutUnsigned or PutSigned and read
// by Cursor's Unsigned or Signed.
constexpr std::size_t kField = 4;
// One monitor takes ten numbers, namely two rectangles of four, the DPI and the primary flag, and
// then its identity. ReadMonitor and the inner loop of WritePlacementSet follow this layout, so a
// field added there must be counted here too, or the assertion below checks the wrong size.
constexpr std::size_t kMonitorSize =
    kField * (4 + 4 + 2) + static_cast<std::size_t>(kMonitorIdentitySize);
// The record is followed by the monitor count, the holder and the awareness.
constexpr std::size_t kPlacementHeadSize = kPlacementRecordSize + kField * 3;
constexpr std::size_t kPartHeadSize = sizeof kDesktopSignature + kField * 2;
static_assert(kPlacementRecordSize + kPartHeadSize +
                      kMaxPlacements * (kPlacementHeadSize + kMaxCapturedMonitors * kMonitorSize) <=
                  kMaxPlacementFileSize,
              "the largest set fits the bytes a reader reads");

// Reads fields from a bounded run of bytes; once a read would pass the end, every later read
// fails too, so a caller checks once at the end of a group.
class Cursor {
public:
    Cursor(const std::uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

    // Hands out a pointer into the caller's bytes, not a copy, so it is good only while they are.
    // Comparing with the bytes left, rather than adding count to the offset, cannot overflow,
    // since the offset never passes the size. With 10 bytes and the offset at 8, Take(4) fails,
    // and so does a later Take(2) that would have fitted.
    bool Take(std::size_t count, const std::uint8_t** at) {
        if (m_failed || m_size - m_offset < count) {
            m_failed = true;
            return false;
        }
        *at = m_bytes + m_offset;
        m_offset += count;
        return true;
    }
    // Puts the number together from its lowest byte up, whatever the machine's own byte order or
    // alignment: the bytes 144, 1, 0, 0 give 144 + 256 = 400.
    bool Unsigned(std::uint32_t* value) {
        const std::uint8_t* at = nullptr;
        if (!Take(4, &at))
            return false;
        *value = std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
                 std::uint32_t{at[3]} << 24;
        return true;
    }
    bool Signed(std::int32_t* value) {
        std::uint32_t raw = 0;
        if (!Unsigned(&raw))
            return false;
        *value = static_cast<std::int32_t>(raw); // two's complement, as the file stores it
        return true;
    }
    // Gathers all four numbers before touching the rectangle, so a failed read leaves it as it
    // was.
    bool Rect(CRect* rect) {
        std::int32_t fields[4] = {};
        for (std::int32_t& field : fields)
            if (!Signed(&field))
                return false;
        rect->left = fields[0];
        rect->top = fields[1];
        rect->right = fields[2];
        rect->bottom = fields[3];
        return true;
    }
    // True only when the fields read used up the bytes exactly; ReadDesktopPart turns away a part
    // with anything left over.
    bool AtEnd() const { return !m_failed && m_offset == m_size; }

private:
    const std::uint8_t* m_bytes;
    std::size_t m_size;
    std::size_t m_offset = 0;
    bool m_failed = false;
};

// The counterpart of Cursor::Unsigned, lowest byte first: 400 is written as 144, 1, 0, 0.
void PutUnsigned(std::vector<std::uint8_t>* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out->push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutSigned(std::vector<std::uint8_t>* out, std::int32_t value) {
    PutUnsigned(out, static_cast<std::uint32_t>(value));
}

void PutRect(std::vector<std::uint8_t>* out, const CRect& rect) {
    PutSigned(out, rect.left);
    PutSigned(out, rect.top);
    PutSigned(out, rect.right);
    PutSigned(out, rect.bottom);
}

void PutRecord(std::vector<std::uint8_t>* out, const PlacementRecord& record) {
    std::uint8_t bytes[kPlacementRecordSize];
    EncodePlacement(record, bytes);
    out->insert(out->end(), bytes, bytes + sizeof bytes);
}

// Compares the records as the file would hold them, so padding in the structure or anything
// EncodePlacement leaves out cannot make two equal records differ.
bool SameRecord(const PlacementRecord& a, const PlacementRecord& b) {
    std::uint8_t first[kPlacementRecordSize];
    std::uint8_t second[kPlacementRecordSize];
    EncodePlacement(a, first);
    EncodePlacement(b, second);
    return std::memcmp(first, second, sizeof first) == 0;
}

bool SameRect(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Right and bottom lie just outside the rectangle, so equal edges already make it empty; reversed
// edges count as empty too.
bool IsEmpty(const CRect& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

bool Inside(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// An identity is text ending within its bytes, with nothing but zeros after its end, so that two
// equal identities are equal byte for byte.
bool GoodIdentity(const std::uint8_t* bytes) {
    std::size_t end = 0;
    while (end < kMonitorIdentitySize && bytes[end] != 0)
        ++end;
    // No zero within the bytes means the text has no end, and the identity is refused. One that
    // begins with a zero passes if the rest is zero as well: SameMonitor takes it as not known.
    if (end == kMonitorIdentitySize)
        return false;
    for (std::size_t i = end; i < kMonitorIdentitySize; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// Reads the fields in the order WritePlacementSet writes them. On failure the rectangles may
// already be filled in, so the caller must discard the monitor.
bool ReadMonitor(Cursor* cursor, MonitorArea* monitor) {
    std::uint32_t dpi = 0;
    std::uint32_t primary = 0;
    const std::uint8_t* identity = nullptr;
    if (!cursor->Rect(&monitor->monitor) || !cursor->Rect(&monitor->work) ||
        !cursor->Unsigned(&dpi) || !cursor->Unsigned(&primary) ||
        !cursor->Take(kMonitorIdentitySize, &identity))
        return false;
    // A primary flag other than 0 or 1 is refused rather than taken as true, and the work area may
    // equal the monitor but not reach beyond it.
    if (IsEmpty(monitor->monitor) || IsEmpty(monitor->work) ||
        !Inside(monitor->work, monitor->monitor) || dpi < kMinMonitorDpi || dpi > kMaxMonitorDpi ||
        primary > 1 || !GoodIdentity(identity))
        return false;
    monitor->dpi = dpi;
    monitor->primary = primary == 1;
    std::memcpy(monitor->identity, identity, kMonitorIdentitySize);
    return true;
}

bool ReadPlacement(Cursor* cursor, CapturedPlacement* placement) {
    const std::uint8_t* record = nullptr;
    std::uint32_t count = 0;
    std::int32_t holder = 0;
    std::int32_t awareness = 0;
    if (!cursor->Take(kPlacementRecordSize, &record) ||
        !DecodePlacement(record, kPlacementRecordSize, &placement->record) ||
        !cursor->Unsigned(&count) || !cursor->Signed(&holder) || !cursor->Signed(&awareness))
        return false;
    // The count is checked before it bounds the monitor loop and before it is cast for the holder
    // test. The holder is a monitor's index or -1 for none: with two monitors -1, 0 and 1 pass and
    // 2 does not.
    if (count < 1 || count > kMaxCapturedMonitors || holder < -1 ||
        holder >= static_cast<std::int32_t>(count) ||
        awareness < static_cast<std::int32_t>(CapturedAwareness::kUnknown) ||
        awareness > static_cast<std::int32_t>(CapturedAwareness::kPerMonitor))
        return false;
    CapturedDesktop& desktop = placement->desktop;
    desktop.count = static_cast<int>(count);
    desktop.holder = holder;
    desktop.awareness = static_cast<CapturedAwareness>(awareness);
    int primaries = 0;
    for (int i = 0; i < desktop.count; ++i) {
        if (!ReadMonitor(cursor, &desktop.monitors[i]))
            return false;
        primaries += desktop.monitors[i].primary ? 1 : 0;
    }
    // A desktop with no monitor marked primary is accepted; two primaries are not.
    return primaries <= 1;
}

// The desktop part after the record, when it is ours and whole.
DesktopPart ReadDesktopPart(const std::uint8_t* bytes, std::size_t size, PlacementSet* set) {
    Cursor cursor(bytes, size);
    const std::uint8_t* signature = nullptr;
    std::uint32_t version = 0;
    if (!cursor.Take(sizeof kDesktopSignature, &signature) ||
        std::memcmp(signature, kDesktopSignature, sizeof kDesktopSignature) != 0 ||
        !cursor.Unsigned(&version) || version == 0)
        return DesktopPart::kForeign;
    // Decided before anything after the version is read, as a later layout may differ from there
    // on. The caller can thus tell a newer part from a foreign one.
    if (version > kDesktopPartVersion)
        return DesktopPart::kNewerVersion;
    std::uint32_t count = 0;
    // The limit is tested before the vector is made, so a damaged count cannot ask for a huge
    // allocation.
    if (!cursor.Unsigned(&count) || count < 1 || count > kMaxPlacements)
        return DesktopPart::kForeign;
    // Filled apart from the set, which gets the placements only once every check has passed; a
    // part refused halfway leaves none behind.
    std::vector<CapturedPlacement> placements(count);
    for (CapturedPlacement& placement : placements)
        if (!ReadPlacement(&cursor, &placement))
            return DesktopPart::kForeign;
    // The first placement must repeat the record at the head of the file, which the caller has
    // already decoded into latest. If they differ, the head was changed without the desktops, and
    // these no longer describe it.
    if (!cursor.AtEnd() || !SameRecord(placements.front().record, set->latest))
        return DesktopPart::kForeign;
    // One placement per desktop: a second one for the same desktop is never written.
    for (std::size_t i = 0; i < placements.size(); ++i)
        for (std::size_t j = i + 1; j < placements.size(); ++j)
            if (SameDesktop(placements[i].desktop, placements[j].desktop))
                return DesktopPart::kForeign;
    set->placements = std::move(placements);
    return DesktopPart::kDesktops;
}

bool SameMonitor(const MonitorArea& a, const MonitorArea& b) {
    // Where both know their identity, it decides which monitor is which; the arrangement must be
    // the same as well.
    if (a.identity[0] != 0 && b.identity[0] != 0 &&
        std::strncmp(a.identity, b.identity, kMonitorIdentitySize) != 0)
        return false;
    // The work areas are left out of the comparison, so a moved or resized taskbar does not make
    // it another monitor. Where either identity is unknown, position, DPI and the primary flag
    // decide alone.
    return SameRect(a.monitor, b.monitor) && a.dpi == b.dpi && a.primary == b.primary;
}

} // namespace

// Compares the monitors only; holder and awareness play no part. The first test bounds both
// counts, since they must be equal, before either indexes an array.
bool SameDesktop(const CapturedDesktop& a, const CapturedDesktop& b) {
    if (a.count != b.count || a.count < 0 || a.count > kMaxCapturedMonitors)
        return false;
    // Each of a's monitors is one of b's, whatever their order: numbering is not arrangement.
    bool used[kMaxCapturedMonitors] = {};
    for (int i = 0; i < a.count; ++i) {
        bool found = false;
        for (int j = 0; j < b.count && !found; ++j) {
            // A monitor of b is matched once at most. If a has two like M while b has M and N, the
            // second finds M used and the desktops differ.
            if (!used[j] && SameMonitor(a.monitors[i], b.monitors[j])) {
                used[j] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// Fails, leaving the set untouched, only when the leading record cannot be decoded. A desktop part
// that is foreign or newer still gives true: latest is usable, placements is empty, and part says
// why.
bool ReadPlacementSet(const std::uint8_t* bytes, std::size_t size, PlacementSet* set) {
    PlacementSet read;
    if (!DecodePlacement(bytes, size, &read.latest))
        return false;
    if (size == kPlacementRecordSize)
        read.part = DesktopPart::kNone;
    else if (size > kMaxPlacementFileSize)
        read.part = DesktopPart::kForeign;
    else
        read.part =
            ReadDesktopPart(bytes + kPlacementRecordSize, size - kPlacementRecordSize, &read);
    *set = std::move(read);
    return true;
}

std::vector<std::uint8_t> WritePlacementSet(const PlacementSet& set) {
    std::vector<std::uint8_t> bytes;
    // The head comes from the first placement, not from latest, so that ReadDesktopPart finds the
    // two equal when the file is read again. With no placements only the record is written, which
    // reads back as DesktopPart::kNone.
    PutRecord(&bytes, set.placements.empty() ? set.latest : set.placements.front().record);
    if (set.placements.empty())
        return bytes;
    bytes.insert(bytes.end(), kDesktopSignature, kDesktopSignature + sizeof kDesktopSignature);
    PutUnsigned(&bytes, kDesktopPartVersion);
    PutUnsigned(&bytes, static_cast<std::uint32_t>(set.placements.size()));
    for (const CapturedPlacement& placement : set.placements) {
        const CapturedDesktop& desktop = placement.desktop;
        PutRecord(&bytes, placement.record);
        PutUnsigned(&bytes, static_cast<std::uint32_t>(desktop.count));
        PutSigned(&bytes, desktop.holder);
        PutSigned(&bytes, static_cast<std::int32_t>(desktop.awareness));
        for (int i = 0; i < desktop.count; ++i) {
            const MonitorArea& monitor = desktop.monitors[i];
            PutRect(&bytes, monitor.monitor);
            PutRect(&bytes, monitor.work);
            PutUnsigned(&bytes, monitor.dpi);
            PutUnsigned(&bytes, monitor.primary ? 1 : 0);
            // Written zero after its end, whatever the buffer held there.
            std::size_t length = 0;
            // Stops one short of the full size, so at least one zero always follows the text, as
            // GoodIdentity demands.
            while (length < kMonitorIdentitySize - 1 && monitor.identity[length] != 0)
                ++length;
            bytes.insert(bytes.end(), monitor.identity, monitor.identity + length);
            bytes.insert(bytes.end(), kMonitorIdentitySize - length, 0);
        }
    }
    return bytes;
}

// Keeps the placements newest first, one for each desktop. Adding a capture for B's desktop to A,
// B, C gives new B, A, C and sets replaced.
AddedCapture AddCapture(PlacementSet* set, const CapturedPlacement& capture) {
    AddedCapture added;
    if (set->part != DesktopPart::kDesktops)
        set->placements.clear();
    std::vector<CapturedPlacement> kept;
    kept.push_back(capture);
    for (const CapturedPlacement& placement : set->placements) {
        if (SameDesktop(placement.desktop, capture.desktop))
            added.replaced = true;
        else
            kept.push_back(placement);
    }
    // A full set and a capture for a new desktop make one too many. The last, captured longest
    // ago, is handed back to the caller before resize destroys it.
    if (kept.size() > static_cast<std::size_t>(kMaxPlacements)) {
        added.dropped = true;
        added.droppedPlacement = kept.back();
        kept.resize(kMaxPlacements);
    }
    set->placements = std::move(kept);
    // The head record must go on matching the first placement, or the written file would be
    // refused when read.
    set->latest = capture.record;
    set->part = DesktopPart::kDesktops;
    return added;
}

Removal RemovePlacement(PlacementSet* set, std::size_t index) {
    if (set->part != DesktopPart::kDesktops || index >= set->placements.size())
        return Removal::kNoSuchPlacement;
    // The only placement stays, because latest needs a first placement to repeat.
    if (set->placements.size() == 1)
        return Removal::kLastPlacement;
    set->placements.erase(set->placements.begin() + static_cast<std::ptrdiff_t>(index));
    // Removing index 0 makes the next placement the latest; removing any other leaves latest with
    // the value it had.
    set->latest = set->placements.front().record;
    return Removal::kRemoved;
}

int MatchingPlacement(const PlacementSet& set, const CapturedDesktop& today) {
    if (set.part != DesktopPart::kDesktops)
        return -1;
    // The first match wins, which is the most recent capture, as AddCapture puts new ones in
    // front.
    for (std::size_t i = 0; i < set.placements.size(); ++i)
        if (SameDesktop(set.placements[i].desktop, today))
            return static_cast<int>(i);
    return -1;
}

// Goes by the record's normal rectangle alone, whatever its show command says. A negative result
// means no monitor holds it.
int HolderOf(const CapturedDesktop& desktop, const PlacementRecord& record) {
    CRect normal{record.left, record.top, record.right, record.bottom};
    return PlacementMonitor(normal, desktop.monitors, desktop.count);
}

namespace {

// The range reaches one further below zero than above it, as a signed integer's does.
bool Within(std::int32_t value) {
    return value >= -kFarthestPlacedCoordinate - 1 && value <= kFarthestPlacedCoordinate;
}

// Length shared by two spans, in 64 bits so that far-apart ends cannot overflow: 0 to 100 and 80
// to 200 share 20, while spans that only touch or lie apart give 0.
std::int64_t Overlap(int aLow, int aHigh, int bLow, int bHigh) {
    std::int64_t low = aLow > bLow ? aLow : bLow;
    std::int64_t high = aHigh < bHigh ? aHigh : bHigh;
    return high > low ? high - low : 0;
}

} // namespace

// The checks run from the record alone to the desktop, and the first that fails names the result.
// Later steps rely on earlier ones: the subtractions need the range check, and reading the first
// monitor needs the count check.
DesktopFit FitOnDesktop(const PlacementRecord& record, const CapturedDesktop& desktop) {
    const std::int32_t all[] = {record.left, record.top,  record.right, record.bottom,
                                record.minX, record.minY, record.maxX,  record.maxY};
    for (std::int32_t value : all)
        if (!Within(value))
            return DesktopFit::kNoRectangle;
    if (record.left >= record.right || record.top >= record.bottom)
        return DesktopFit::kNoRectangle;
    const int width = record.right - record.left; // both within 16 bits: no overflow
    const int height = record.bottom - record.top;
    // A window smaller than the part that must stay visible could never pass the last check, so it
    // gets its own answer here.
    if (width < kLeastVisibleWidth || height < kLeastVisibleHeight)
        return DesktopFit::kTooSmall;
    if (desktop.count < 1 || desktop.count > kMaxCapturedMonitors)
        return DesktopFit::kOffDesktop;
    // Grows to the smallest rectangle around all monitors, which may start below zero when one
    // stands left of or above the primary.
    CRect bounds = desktop.monitors[0].monitor;
    for (int i = 1; i < desktop.count; ++i) {
        const CRect& m = desktop.monitors[i].monitor;
        bounds.left = m.left < bounds.left ? m.left : bounds.left;
        bounds.top = m.top < bounds.top ? m.top : bounds.top;
        bounds.right = m.right > bounds.right ? m.right : bounds.right;
        bounds.bottom = m.bottom > bounds.bottom ? m.bottom : bounds.bottom;
    }
    // Up to twice the whole desktop is allowed. Two monitors spanning -1920 to 1920 are 3840 wide,
    // so a width of 7680 passes and 7681 is too large.
    if (width > 2 * (std::int64_t{bounds.right} - bounds.left) ||
        height > 2 * (std::int64_t{bounds.bottom} - bounds.top))
        return DesktopFit::kTooLarge;
    // Where Windows puts it: on the work area of the monitor it lies on.
    bool onMonitor = false;
    CRect screen = WorkspaceToScreen(CRect{record.left, record.top, record.right, record.bottom},
                                     desktop.monitors, desktop.count, &onMonitor);
    if (!onMonitor)
        return DesktopFit::kOffDesktop;
    // One monitor alone must show enough in both directions; slivers on several are not added up.
    for (int i = 0; i < desktop.count; ++i) {
        const CRect& work = desktop.monitors[i].work;
        if (Overlap(screen.left, screen.right, work.left, work.right) >= kLeastVisibleWidth &&
            Overlap(screen.top, screen.bottom, work.top, work.bottom) >= kLeastVisibleHeight)
            return DesktopFit::kFits;
    }
    return DesktopFit::kOffDesktop;
}
