#include "platform/sim/desktop/faults.h"

namespace platform::sim {

bool Faults::Fails(Op op) {
    int call = ++calls[op];
    auto planned = failOnCall.find(op);
    bool fails = planned != failOnCall.end() && planned->second == call;
    faultsFired += fails ? 1 : 0;
    return fails;
}

} // namespace platform::sim
