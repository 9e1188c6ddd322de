// The placement file past its first record: the desktops placements were captured on, read back
// as written, told apart from bytes that are not ours, and the set's rules of one placement per
// desktop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/captured_desktop.h"
#include "model/placement_record.h"
#include "tests/native/test_monitor.h"

namespace {

// Both parameterised suites here pass this as their name generator. GoogleTest builds test names
// from the result, so each row's name must be unique within its table and contain only letters,
// digits and underscores.
template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// The tests' monitor, under the short name this file's tables use.
MonitorArea Monitor(CRect rect, bool primary, const char* identity, unsigned dpi = 96) {
    return testsupport::TestMonitor(rect, primary, identity, dpi);
}

// A desktop of the given monitors; Pro Tools on the first.
CapturedDesktop Desktop(std::initializer_list<MonitorArea> monitors) {
    // The order of the list becomes the numbering of the monitors, and the count serves as the
    // next free index while they are copied. There is no bounds check, so a list must not be
    // longer than the monitors array.
    CapturedDesktop desktop;
    for (const MonitorArea& monitor : monitors)
        desktop.monitors[desktop.count++] = monitor;
    desktop.holder = 0;
    desktop.awareness = CapturedAwareness::kPerMonitor;
    return desktop;
}

// These two share the edge at x = 1920. They must stay above kTwoDesktops, which copies them:
// namespace-scope objects of one source file are initialised in the order they are defined.
const MonitorArea kLeft = Monitor({0, 0, 1920, 1080}, true, "MONITOR\\GSM5B08\\0001");
const MonitorArea kRight = Monitor({1920, 0, 3200, 1024}, false, "MONITOR\\DEL4071\\0002");

// Builds a normal placement from its rectangle alone. The braces zero every field that is not set
// below, so two records made from the same rectangle encode to the same bytes.
PlacementRecord Record(int left, int top, int right, int bottom) {
    PlacementRecord record{};
    record.length = 44;
    record.showCmd = 1;
    record.minX = record.minY = -1;
    record.maxX = record.maxY = -1;
    record.left = left;
    record.top = top;
    record.right = right;
    record.bottom = bottom;
    return record;
}

CapturedPlacement Captured(const PlacementRecord& record, const CapturedDesktop& desktop) {
    CapturedPlacement placement;
    placement.record = record;
    placement.desktop = desktop;
    return placement;
}

// Builds a set directly, without AddCapture, so it can also hold what AddCapture would not
// produce, such as two placements for one desktop. The list runs from newest to oldest and must
// not be empty, because the latest record is copied from its first element.
PlacementSet SetOf(std::initializer_list<CapturedPlacement> placements) {
    PlacementSet set;
    set.part = DesktopPart::kDesktops;
    set.placements = placements;
    set.latest = set.placements.front().record;
    return set;
}

// EXPECT_TRUE does not stop the test, so the set comes back even when reading fails. Success says
// only that a leading record was found; callers check the part before they index the placements.
PlacementSet Read(const std::vector<std::uint8_t>& bytes) {
    PlacementSet set;
    EXPECT_TRUE(ReadPlacementSet(bytes.data(), bytes.size(), &set));
    return set;
}

// Tests compare records through their encoding, which covers what the file stores and also allows
// a direct comparison with the first 44 bytes of a file.
std::vector<std::uint8_t> RecordBytes(const PlacementRecord& record) {
    std::vector<std::uint8_t> bytes(kPlacementRecordSize);
    EncodePlacement(record, bytes.data());
    return bytes;
}

// Overwrites four bytes in place, lowest byte first, and never grows the vector, so offset + 3
// must lie inside it. For example, 4000 is 0x0FA0 and is stored as A0 0F 00 00.
void PutField(std::vector<std::uint8_t>* bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        (*bytes)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The identities are compared as strings, so bytes after the terminating zero do not count here.
bool SameMonitorFields(const MonitorArea& a, const MonitorArea& b) {
    return std::memcmp(&a.monitor, &b.monitor, sizeof a.monitor) == 0 &&
           std::memcmp(&a.work, &b.work, sizeof a.work) == 0 && a.primary == b.primary &&
           a.dpi == b.dpi && std::string(a.identity) == b.identity;
}

// Newest first. The first placement spans x from 2000 to 3100, inside kRight, which is listed
// first and so is the holder; the second lies inside kLeft. Because kRight comes first, the
// monitor offsets below address kRight's fields, and many damage cases depend on its numbers.
const PlacementSet kTwoDesktops =
    SetOf({Captured(Record(2000, 40, 3100, 900), Desktop({kRight, kLeft})),
           Captured(Record(100, 80, 1700, 1000), Desktop({kLeft}))});

// Where the fields of the set above lie in its file.
constexpr std::size_t kPartStart = 44;
// The eight bytes skipped here are the signature. Adding up the steps gives version at 52, count
// at 56, the first placement at 60, its monitor count at 104, holder at 108, awareness at 112 and
// the first monitor at 116.
constexpr std::size_t kVersionAt = kPartStart + 8;
constexpr std::size_t kCountAt = kVersionAt + 4;
constexpr std::size_t kFirstPlacement = kCountAt + 4;
// Each placement begins with its own 44-byte record, so the newest record is in the file twice: at
// 0 and again at 60.
constexpr std::size_t kMonitorCountAt = kFirstPlacement + 44;
constexpr std::size_t kHolderAt = kMonitorCountAt + 4;
constexpr std::size_t kAwarenessAt = kHolderAt + 4;
constexpr std::size_t kFirstMonitor = kAwarenessAt + 4;
// A rectangle takes 16 bytes: left, top, right and bottom, four bytes each. In the first monitor
// that puts the work area at 132, dpi at 148, the primary flag at 152 and the identity at 156.
constexpr std::size_t kWorkAt = kFirstMonitor + 16;
constexpr std::size_t kDpiAt = kWorkAt + 16;
constexpr std::size_t kPrimaryAt = kDpiAt + 4;
constexpr std::size_t kIdentityAt = kPrimaryAt + 4;

// A round trip in both directions: the set is written, read and compared field by field, then
// written again and compared byte by byte. The second write would also show a difference that the
// field comparison does not look at.
TEST(PlacementFile, ReadsBackEveryFieldOfEveryPlacementNewestFirst) {
    std::vector<std::uint8_t> bytes = WritePlacementSet(kTwoDesktops);
    // The first 44 bytes are the newest capture's record, as every reader of the record expects.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 44),
              RecordBytes(kTwoDesktops.placements[0].record));
    EXPECT_EQ(0, std::memcmp(&bytes[kPartStart], kDesktopSignature, 8));
    PlacementSet read = Read(bytes);
    ASSERT_EQ(DesktopPart::kDesktops, read.part);
    ASSERT_EQ(2u, read.placements.size());
    for (std::size_t p = 0; p < 2; ++p) {
        const CapturedPlacement& want = kTwoDesktops.placements[p];
        const CapturedPlacement& got = read.placements[p];
        EXPECT_EQ(RecordBytes(want.record), RecordBytes(got.record)) << p;
        // This has to be an ASSERT, since the loop below indexes both monitor arrays by the wanted
        // count.
        ASSERT_EQ(want.desktop.count, got.desktop.count) << p;
        EXPECT_EQ(want.desktop.holder, got.desktop.holder) << p;
        EXPECT_EQ(want.desktop.awareness, got.desktop.awareness) << p;
        for (int m = 0; m < want.desktop.count; ++m)
            EXPECT_TRUE(SameMonitorFields(want.desktop.monitors[m], got.desktop.monitors[m]))
                << p << " " << m;
    }
    // And written again, the same bytes.
    EXPECT_EQ(bytes, WritePlacementSet(read));
}

TEST(PlacementFile, KeepsFieldsAtTheirExtremesAndSigned) {
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int, so its
    // negation would not be an int constant.
    MonitorArea far = Monitor({-2147483647 - 1, -5000, -3000, -1000}, false, "", kMaxMonitorDpi);
    // A work area that leaves its monitor makes the whole part read as foreign. Making the two
    // equal keeps this desktop valid.
    far.work = far.monitor;
    // The identity given here is overwritten by the memset below, which stops one byte short of
    // the end so that the last byte can stay the terminating zero. An identity without that zero
    // is refused by the reader.
    MonitorArea scaled = Monitor({0, 0, 3840, 2160}, true, "\\\\.\\DISPLAY2", kMinMonitorDpi);
    // The longest identity there is room for.
    std::memset(scaled.identity, 'x', kMonitorIdentitySize - 1);
    CapturedDesktop desktop = Desktop({far, scaled});
    // -1 says that no listed monitor holds the window. It is the lowest value the reader accepts;
    // the damage table shows -2 being refused.
    desktop.holder = -1;
    desktop.awareness = CapturedAwareness::kUnknown;
    PlacementSet set = SetOf({Captured(Record(-100, -200, 2000, 2100), desktop)});
    PlacementSet read = Read(WritePlacementSet(set));
    ASSERT_EQ(DesktopPart::kDesktops, read.part);
    const CapturedDesktop& got = read.placements[0].desktop;
    EXPECT_EQ(-1, got.holder);
    EXPECT_EQ(CapturedAwareness::kUnknown, got.awareness);
    EXPECT_TRUE(SameMonitorFields(far, got.monitors[0]));
    EXPECT_TRUE(SameMonitorFields(scaled, got.monitors[1]));
    EXPECT_EQ(-200, read.latest.top);
}

// With no desktops the file is exactly the 44 bytes of the record, and reading it gives kNone
// rather than kForeign: nothing follows the record, so there is nothing to mistake for another
// tool's data.
TEST(PlacementFile, ARecordAloneHasNoDesktopPartAndIsWrittenAsOne) {
    PlacementSet alone;
    alone.latest = Record(10, 20, 300, 400);
    std::vector<std::uint8_t> bytes = WritePlacementSet(alone);
    EXPECT_EQ(RecordBytes(alone.latest), bytes);
    PlacementSet read = Read(bytes);
    EXPECT_EQ(DesktopPart::kNone, read.part);
    EXPECT_TRUE(read.placements.empty());
    EXPECT_EQ(300, read.latest.right);
    // Fewer bytes than a record are no placement at all.
    PlacementSet untouched;
    // One byte short of a record. This is the case where reading returns false; damage after the
    // record changes only the part.
    EXPECT_FALSE(ReadPlacementSet(bytes.data(), 43, &untouched));
}

// A file whose bytes after the record are changed: never a failure, since the record still
// applies, but never read as desktops either.
struct PartCase {
    const char* name;
    // Edits the written file of kTwoDesktops through a pointer, so a case may patch bytes, change
    // the length or replace the content altogether.
    std::function<void(std::vector<std::uint8_t>*)> change;
    DesktopPart part;
};

class DesktopPartRead : public ::testing::TestWithParam<PartCase> {};

TEST_P(DesktopPartRead, TellsOursFromDamagedAndNewer) {
    std::vector<std::uint8_t> bytes = WritePlacementSet(kTwoDesktops);
    GetParam().change(&bytes);
    PlacementSet read;
    // Asserted for every row, because a damaged tail must not cost the user the record in front of
    // it.
    ASSERT_TRUE(ReadPlacementSet(bytes.data(), bytes.size(), &read));
    EXPECT_EQ(GetParam().part, read.part);
    // A part that is refused midway must leave no placements behind, even if the first of them was
    // read without trouble.
    if (read.part != DesktopPart::kDesktops) {
        EXPECT_TRUE(read.placements.empty());
    }
    // Whatever follows it, the record is the first 44 bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 44),
              RecordBytes(read.latest));
}

// Each damaged row is refused for its own reason. A count of 3 asks for more than the two
// placements present, while 1 leaves bytes over. Holder 2 is past monitors 0 and 1. A work area
// ending at 4000 passes kRight's edge at 3200. Setting kRight's primary flag gives two primaries,
// as kLeft already has it. Writing at offset 28 changes the leading record but not its copy at 60,
// so the two disagree.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopPartRead,
    ::testing::Values(
        PartCase{"Unchanged", [](std::vector<std::uint8_t>*) {}, DesktopPart::kDesktops},
        PartCase{"AnotherToolsTail",
                 [](std::vector<std::uint8_t>* b) {
                     // Cuts the file back to the bare record before adding the text. With its
                     // terminating zero the text is 24 bytes, longer than the signature, so it is
                     // refused for its content and not for being short.
                     b->resize(44);
                     const char kText[] = "saved by WindowTool 2.1";
                     b->insert(b->end(), kText, kText + sizeof kText);
                 },
                 DesktopPart::kForeign},
        PartCase{"SignatureChanged", [](std::vector<std::uint8_t>* b) { (*b)[kPartStart + 7] ^= 1; },
                 DesktopPart::kForeign},
        PartCase{"CutInsideTheSignature", [](std::vector<std::uint8_t>* b) { b->resize(48); },
                 DesktopPart::kForeign},
        PartCase{"NewerVersion",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kVersionAt, 2); },
                 DesktopPart::kNewerVersion},
        // A newer version may lay out what follows in any way: only the signature and version
        // are ours to read.
        PartCase{"NewerVersionWithAnotherLayout",
                 [](std::vector<std::uint8_t>* b) {
                     // The file ends at byte 59, one short of the end of the count field. The
                     // reader must therefore judge the version before it asks for the count, or
                     // this file would be taken for foreign.
                     PutField(b, kVersionAt, 7);
                     b->resize(kVersionAt + 4 + 3);
                 },
                 DesktopPart::kNewerVersion},
        PartCase{"VersionZero", [](std::vector<std::uint8_t>* b) { PutField(b, kVersionAt, 0); },
                 DesktopPart::kForeign},
        PartCase{"CountZero", [](std::vector<std::uint8_t>* b) { PutField(b, kCountAt, 0); },
                 DesktopPart::kForeign},
        PartCase{"CountLargerThanTheFile",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kCountAt, 3); },
                 DesktopPart::kForeign},
        PartCase{"CountHuge",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kCountAt, 0xFFFFFFFFu); },
                 DesktopPart::kForeign},
        PartCase{"CountSmallerThanTheFile",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kCountAt, 1); },
                 DesktopPart::kForeign},
        PartCase{"MonitorCountZero",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kMonitorCountAt, 0); },
                 DesktopPart::kForeign},
        PartCase{"MonitorCountPastTheLimit",
                 [](std::vector<std::uint8_t>* b) {
                     // One above the limit, to pin the boundary. The value in the next case,
                     // 0x80000002, is negative as a signed 32-bit number, so a check for the upper
                     // limit alone on a signed count would let it through.
                     PutField(b, kMonitorCountAt, kMaxCapturedMonitors + 1);
                 },
                 DesktopPart::kForeign},
        PartCase{"MonitorCountHuge",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kMonitorCountAt, 0x80000002u); },
                 DesktopPart::kForeign},
        PartCase{"HolderPastTheMonitors",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kHolderAt, 2); },
                 DesktopPart::kForeign},
        PartCase{"HolderBelowNone",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kHolderAt, 0xFFFFFFFEu); },
                 DesktopPart::kForeign},
        PartCase{"AwarenessUnknownToUs",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kAwarenessAt, 3); },
                 DesktopPart::kForeign},
        PartCase{"EmptyMonitor",
                 [](std::vector<std::uint8_t>* b) {
                     // Eight bytes into the rectangle is its right edge. The first monitor in the
                     // file is kRight, whose left is 1920, so its width becomes zero.
                     PutField(b, kFirstMonitor + 8, 1920); // right = left
                 },
                 DesktopPart::kForeign},
        PartCase{"WorkAreaOutsideItsMonitor",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kWorkAt + 8, 4000); },
                 DesktopPart::kForeign},
        PartCase{"DpiZero", [](std::vector<std::uint8_t>* b) { PutField(b, kDpiAt, 0); },
                 DesktopPart::kForeign},
        PartCase{"DpiPastTheLimit",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kDpiAt, kMaxMonitorDpi + 1); },
                 DesktopPart::kForeign},
        PartCase{"PrimaryNeitherZeroNorOne",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kPrimaryAt, 2); },
                 DesktopPart::kForeign},
        PartCase{"TwoPrimaries",
                 [](std::vector<std::uint8_t>* b) { PutField(b, kPrimaryAt, 1); },
                 DesktopPart::kForeign},
        PartCase{"IdentityWithoutItsEnd",
                 [](std::vector<std::uint8_t>* b) {
                     // Fills the whole field, leaving no terminating zero. The next case is the
                     // opposite: kRight's identity is 20 characters long, so a byte at index 60
                     // lies after its end, where the reader wants only zeros.
                     std::memset(&(*b)[kIdentityAt], 'A', kMonitorIdentitySize);
                 },
                 DesktopPart::kForeign},
        PartCase{"IdentityWithBytesAfterItsEnd",
                 [](std::vector<std::uint8_t>* b) { (*b)[kIdentityAt + 60] = 'Z'; },
                 DesktopPart::kForeign},
        PartCase{"ABytePastTheEnd", [](std::vector<std::uint8_t>* b) { b->push_back(0); },
                 DesktopPart::kForeign},
        PartCase{"LastByteCut", [](std::vector<std::uint8_t>* b) { b->pop_back(); },
                 DesktopPart::kForeign},
        // Another tool rewrote the first 44 bytes and left ours after them: the desktops no
        // longer describe the record that applies.
        PartCase{"RecordRewrittenByAnotherTool",
                 [](std::vector<std::uint8_t>* b) { PutField(b, 28, 5); },
                 DesktopPart::kForeign},
        PartCase{"TwoPlacementsForOneDesktop",
                 [](std::vector<std::uint8_t>* b) {
                     // The second placement's desktop made the first's: one monitor less
                     // cannot be made in place, so the whole file is written anew.
                     PlacementSet twice = SetOf({Captured(Record(0, 0, 500, 500), Desktop({kLeft})),
                                                 Captured(Record(9, 9, 600, 600), Desktop({kLeft}))});
                     *b = WritePlacementSet(twice);
                 },
                 DesktopPart::kForeign},
        PartCase{"LongerThanAnySet",
                 [](std::vector<std::uint8_t>* b) { b->resize(kMaxPlacementFileSize + 1); },
                 DesktopPart::kForeign}),
    RowName<PartCase>);

// Builds the largest set the limits allow, with identities of full length, and checks its written
// size against kMaxPlacementFileSize. A longer file is read as foreign, so if a limit or a field
// grows without that constant, the program could no longer read its own file.
TEST(PlacementFile, TheMonitorsOfTheLargestSetFitTheBytesAReaderReads) {
    PlacementSet set;
    MonitorArea many[kMaxCapturedMonitors];
    for (int i = 0; i < kMaxCapturedMonitors; ++i) {
        // The monitors stand side by side, each 1000 wide, and only the first is primary, since a
        // desktop with two primaries would be refused on reading.
        many[i] = Monitor({i * 1000, 0, i * 1000 + 1000, 800}, i == 0, "");
        std::memset(many[i].identity, 'a' + i, kMonitorIdentitySize - 1);
    }
    for (int p = 0; p < kMaxPlacements; ++p) {
        CapturedDesktop desktop;
        for (int i = 0; i < kMaxCapturedMonitors; ++i)
            desktop.monitors[desktop.count++] = many[i];
        // The scales run 96, 120, 144 and so on. Without the difference each capture would replace
        // the one before it and the set would never fill up.
        desktop.monitors[0].dpi = 96 + 24 * static_cast<unsigned>(p); // each a desktop of its own
        AddCapture(&set, Captured(Record(p, 0, 700, 500), desktop));
    }
    std::vector<std::uint8_t> bytes = WritePlacementSet(set);
    EXPECT_LE(bytes.size(), kMaxPlacementFileSize);
    PlacementSet read = Read(bytes);
    EXPECT_EQ(DesktopPart::kDesktops, read.part);
    // A full count shows that no capture was replaced or dropped on the way.
    EXPECT_EQ(static_cast<std::size_t>(kMaxPlacements), read.placements.size());
}

// --- which desktops are the same

struct SameCase {
    const char* name;
    // The desktop compared with the captured one. Its monitors may be listed in any order.
    CapturedDesktop today;
    bool same; // as kTwoDesktops' first desktop: kRight, kLeft
};

// Takes the monitor by value, so the edit reaches only the copy and the shared kLeft and kRight
// stay as they are for the other rows.
MonitorArea Changed(MonitorArea monitor, const std::function<void(MonitorArea*)>& change) {
    change(&monitor);
    return monitor;
}

class SameDesktopRule : public ::testing::TestWithParam<SameCase> {};

// Asked both ways round, because the rule must be symmetric: an identity may be unknown on either
// side, and the answer must not depend on which desktop was captured.
TEST_P(SameDesktopRule, JudgesTheArrangementNotTheNumbering) {
    const CapturedDesktop& captured = kTwoDesktops.placements[0].desktop;
    EXPECT_EQ(GetParam().same, SameDesktop(captured, GetParam().today));
    EXPECT_EQ(GetParam().same, SameDesktop(GetParam().today, captured));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameDesktopRule,
    ::testing::Values(
        SameCase{"Itself", Desktop({kRight, kLeft}), true},
        SameCase{"Renumbered", Desktop({kLeft, kRight}), true},
        // Pro Tools on another monitor, read with another awareness: still the same monitors.
        SameCase{"OtherHolderAndAwareness",
                 [] {
                     // The lambda is called on the spot, since the row needs a finished desktop
                     // and Desktop always sets the holder and awareness itself. Holder 1 is kLeft
                     // in this order.
                     CapturedDesktop d = Desktop({kRight, kLeft});
                     d.holder = 1;
                     d.awareness = CapturedAwareness::kUnaware;
                     return d;
                 }(),
                 true},
        // The taskbar moved or hides: the monitors are where they were.
        SameCase{"OtherWorkArea",
                 Desktop({Changed(kRight, [](MonitorArea* m) { m->work.top += 40; }), kLeft}),
                 true},
        // Identities unknown on one side: the rectangles decide.
        SameCase{"NoIdentities",
                 Desktop({Changed(kLeft, [](MonitorArea* m) { m->identity[0] = 0; }),
                          Changed(kRight, [](MonitorArea* m) { m->identity[0] = 0; })}),
                 true},
        SameCase{"SecondMonitorGone", Desktop({kLeft}), false},
        SameCase{"ThirdMonitorAdded",
                 Desktop({kRight, kLeft, Monitor({-1280, 0, 0, 1024}, false, "MONITOR\\X\\3")}),
                 false},
        SameCase{"Moved",
                 Desktop({Changed(kRight,
                                  [](MonitorArea* m) {
                                      // The size stays 1280 by 1024 and only the position changes.
                                      // The work area moves along so that it stays inside its
                                      // monitor.
                                      m->monitor = {-1280, 0, 0, 1024};
                                      m->work = {-1280, 0, 0, 984};
                                  }),
                          kLeft}),
                 false},
        SameCase{"ReplacedByALargerOne",
                 Desktop({Changed(kRight,
                                  [](MonitorArea* m) {
                                      // The top left corner stays at 1920, 0 while the size grows
                                      // to 2560 by 1440, so comparing corners alone would not be
                                      // enough.
                                      m->monitor = {1920, 0, 4480, 1440};
                                      m->work = {1920, 0, 4480, 1400};
                                  }),
                          kLeft}),
                 false},
        // Another display of the same size where the first was.
        SameCase{"ReplacedByAnotherOfTheSameSize",
                 Desktop({Changed(kRight,
                                  [](MonitorArea* m) {
                                      // The rectangle and the scale are unchanged, so the identity
                                      // alone decides. The row after this one keeps both
                                      // rectangles and both identities and swaps only which
                                      // belongs to which: comparing them as two separate lists
                                      // would wrongly find a match.
                                      std::strcpy(m->identity, "MONITOR\\ACR0001\\0002");
                                  }),
                          kLeft}),
                 false},
        SameCase{
            "IdentitiesSwappedBetweenPlaces",
            Desktop({Changed(kRight,
                             [](MonitorArea* m) { std::strcpy(m->identity, kLeft.identity); }),
                     Changed(kLeft,
                             [](MonitorArea* m) { std::strcpy(m->identity, kRight.identity); })}),
            false},
        SameCase{"AnotherScale",
                 Desktop({Changed(kRight, [](MonitorArea* m) { m->dpi = 144; }), kLeft}), false},
        SameCase{"PrimaryChanged",
                 Desktop({Changed(kRight, [](MonitorArea* m) { m->primary = true; }),
                          Changed(kLeft, [](MonitorArea* m) { m->primary = false; })}),
                 false}),
    RowName<SameCase>);

// --- one placement per desktop

TEST(PlacementSetRules, ACaptureGoesFirstAndReplacesTheOneForItsDesktop) {
    PlacementSet set = kTwoDesktops;
    // Captured again on the one-monitor desktop (the older placement).
    PlacementRecord again = Record(300, 300, 1200, 900);
    // The one-monitor desktop was at index 1. Its old placement goes, the new one enters at index
    // 0, and the two-monitor placement moves to index 1, so the size stays at 2.
    AddedCapture added = AddCapture(&set, Captured(again, Desktop({kLeft})));
    EXPECT_TRUE(added.replaced);
    EXPECT_FALSE(added.dropped);
    ASSERT_EQ(2u, set.placements.size());
    EXPECT_EQ(RecordBytes(again), RecordBytes(set.placements[0].record));
    EXPECT_EQ(RecordBytes(again), RecordBytes(set.latest));
    EXPECT_EQ(2, set.placements[1].desktop.count);
    // The file's first 44 bytes are that capture's.
    std::vector<std::uint8_t> bytes = WritePlacementSet(set);
    EXPECT_EQ(RecordBytes(again), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 44));
    EXPECT_EQ(DesktopPart::kDesktops, Read(bytes).part);
}

TEST(PlacementSetRules, PastTheLimitTheOldestIsDroppedAndSaidSo) {
    PlacementSet set;
    std::vector<AddedCapture> steps;
    // Runs one step past the limit on purpose: the last capture is the one that must push another
    // out.
    for (int i = 0; i <= kMaxPlacements; ++i) {
        // Each capture on a desktop of its own: the second monitor somewhere else.
        MonitorArea moved = kRight;
        // Monitor and work area move down together by 100 for each step, so no two desktops have
        // the same arrangement and no capture can replace another.
        moved.monitor.top = moved.work.top = 100 * i;
        moved.monitor.bottom = moved.work.bottom = 1024 + 100 * i;
        // The left edge of each record carries the step number, which lets the checks below tell
        // the placements apart.
        steps.push_back(
            AddCapture(&set, Captured(Record(i, 0, 800, 600), Desktop({kLeft, moved}))));
    }
    // None of the captures up to the limit may drop or replace anything, which also proves that
    // the desktops really differ.
    for (int i = 0; i < kMaxPlacements; ++i)
        EXPECT_FALSE(steps[i].dropped || steps[i].replaced) << i;
    ASSERT_TRUE(steps[kMaxPlacements].dropped);
    EXPECT_EQ(0, steps[kMaxPlacements].droppedPlacement.record.left); // the first capture
    ASSERT_EQ(static_cast<std::size_t>(kMaxPlacements), set.placements.size());
    // Step 0 was dropped, so the left edges run from kMaxPlacements at index 0 down to 1 at the
    // last index.
    for (int i = 0; i < kMaxPlacements; ++i)
        EXPECT_EQ(kMaxPlacements - i, set.placements[i].record.left) << "newest first";
}

TEST(PlacementSetRules, ACaptureOverAFileThatIsNotOursStartsAfresh) {
    for (DesktopPart part :
         {DesktopPart::kNone, DesktopPart::kForeign, DesktopPart::kNewerVersion}) {
        PlacementSet set;
        // Stands for the record already in the file. It must not turn into a placement, as the
        // desktop it was captured on is not known; the checks below expect one placement, the new
        // one.
        set.latest = Record(1, 2, 3, 4);
        set.part = part;
        AddedCapture added = AddCapture(&set, Captured(Record(5, 5, 700, 700), Desktop({kLeft})));
        EXPECT_FALSE(added.replaced || added.dropped);
        EXPECT_EQ(DesktopPart::kDesktops, set.part);
        ASSERT_EQ(1u, set.placements.size());
        EXPECT_EQ(700, set.latest.right);
    }
}

TEST(PlacementSetRules, RemovingOneKeepsTheRestAndTheNewestFirst) {
    PlacementSet set = kTwoDesktops;
    // Index 2 is one past the end of a set of two. The refusal must leave the set as it was,
    // because the next call removes from it.
    EXPECT_EQ(Removal::kNoSuchPlacement, RemovePlacement(&set, 2));
    EXPECT_EQ(Removal::kRemoved, RemovePlacement(&set, 0));
    ASSERT_EQ(1u, set.placements.size());
    EXPECT_EQ(1, set.placements[0].desktop.count);
    // Removing the newest must also move the latest record on to the next placement. If it kept
    // the old one, the file's leading record would disagree with its first placement and the whole
    // part would read as foreign.
    EXPECT_EQ(RecordBytes(kTwoDesktops.placements[1].record), RecordBytes(set.latest));
    std::vector<std::uint8_t> bytes = WritePlacementSet(set);
    EXPECT_EQ(RecordBytes(set.latest),
              std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 44));
    // The last one stays: a file keeps one placement.
    EXPECT_EQ(Removal::kLastPlacement, RemovePlacement(&set, 0));
    EXPECT_EQ(1u, set.placements.size());
    // An empty set answers kNoSuchPlacement and not kLastPlacement, so whether the index exists is
    // settled before the rule about the last one.
    PlacementSet alone;
    EXPECT_EQ(Removal::kNoSuchPlacement, RemovePlacement(&alone, 0));
}

TEST(PlacementSetRules, FindsThePlacementForTodaysDesktop) {
    EXPECT_EQ(0, MatchingPlacement(kTwoDesktops, Desktop({kLeft, kRight})));
    EXPECT_EQ(1, MatchingPlacement(kTwoDesktops, Desktop({kLeft})));
    // kRight is part of the first desktop, but a match needs the whole arrangement, not a monitor
    // in common.
    EXPECT_EQ(-1, MatchingPlacement(kTwoDesktops, Desktop({kRight})));
    // The copy still holds both placements, and kLeft alone would match the second. The part
    // decides first: placements count only when it is kDesktops.
    PlacementSet foreign = kTwoDesktops;
    foreign.part = DesktopPart::kForeign;
    EXPECT_EQ(-1, MatchingPlacement(foreign, Desktop({kLeft})));
}

} // namespace
