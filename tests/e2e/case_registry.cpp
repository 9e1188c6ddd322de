// The one registry of the driver's cases, built from each feature's file in a fixed order.
#include "cases.h"

namespace e2e {

const CaseList& AllCases() {
    static const CaseList kCases = [] {
        CaseList all;
        for (void (*add)(CaseList&) :
             {AddSingleInstanceCases, AddStartupCases, AddKeyCases, AddSettingsCases,
              AddLaunchCases, AddPlacementCases, AddBadInputCases, AddBrowseCases, AddAboutCases,
              AddLogCases, AddEventCases, AddMarkedCases})
            add(all);
        return all;
    }();
    return kCases;
}

} // namespace e2e
