// The findings of one contract case: each comparison that did not give the expected answer.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace contract {

class Check {
public:
    template <typename A, typename E>
    void Equal(const char* what, const A& actual, const E& expected) {
        if (actual == expected)
            return;
        std::ostringstream line;
        line << what << ": got " << actual << ", expected " << expected;
        m_failures.push_back(line.str());
    }
    void True(const char* what, bool condition) { Equal(what, condition, true); }
    const std::vector<std::string>& Failures() const { return m_failures; }

private:
    std::vector<std::string> m_failures;
};

} // namespace contract
