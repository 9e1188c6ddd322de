// The local wall-clock time as a value: what the launch log's lines are stamped with. Types only,
// so that rules which format a time need not see how the time is asked for.
#pragma once

namespace platform {

struct LocalTime {
    int year;
    int month; // 1 to 12
    int day;
    int hour;
    int minute;
    int second;
    int millisecond;
};

} // namespace platform
