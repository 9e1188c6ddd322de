// Readable names for the rows of a parameterised test whose cases carry no name of their own:
// the row's number and its text with every character a test name cannot hold made '_'.
#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

inline std::string CaseName(std::size_t index, const char* text) {
    std::string name = std::to_string(index) + "_";
    for (const char* c = text; *c && name.size() < 48; ++c) {
        bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        name += plain ? *c : '_';
    }
    return name;
}

} // namespace testsupport
