// The stored "Program Delay" as the launcher uses it.
#pragma once

constexpr int kMaxDelay = 50;

// Seconds to count down: the stored value held to 0..50 (0 means: wait for the window instead).
// The value is stored unsigned; one above INT_MAX reads back negative and counts as 0.
constexpr int ClampDelay(int stored) {
    return stored > kMaxDelay ? kMaxDelay : stored < 0 ? 0 : stored;
}
