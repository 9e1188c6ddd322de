// The one registry of the driver's cases, built from each feature's file in a fixed order.
#include "cases.h"

namespace e2e {

const CaseList& allCases() {
    static const CaseList cases = [] {
        CaseList all;
        for (void (*add)(CaseList&) :
             {addSingleInstanceCases, addStartupCases, addKeyCases, addSettingsCases,
              addLaunchCases, addPlacementCases, addBadInputCases, addBrowseCases, addAboutCases})
            add(all);
        return all;
    }();
    return cases;
}

} // namespace e2e
