// Spelling helpers of the simulated desktop: names compare in any letter case, as Win32's do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::sim {

std::string Lower(const std::string& text);
std::vector<std::uint8_t> Bytes(const std::string& text); // with no terminating zero

} // namespace platform::sim
