// The driver's cases: each feature's file adds its own to the one registry (case_registry.cpp),
// which `kelvara_e2e --list` prints and CMake's list of tests must match.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace e2e {

struct Case {
    std::string name;
    std::function<void(const Options&)> run;
};
using CaseList = std::vector<Case>;

// One case per row of a table; the row's `name` names the case.
template <class Row, size_t N>
void AddRows(CaseList& cases, const Row (&rows)[N], void (*run)(const Options&, const Row&)) {
    for (const Row& row : rows)
        cases.push_back({row.name, [&row, run](const Options& o) { run(o, row); }});
}

// Every case, in the order --list prints them.
const CaseList& AllCases();

// The features, one file each.
void AddSingleInstanceCases(CaseList& cases); // cases_single_instance.cpp
void AddStartupCases(CaseList& cases);        // cases_startup.cpp
void AddKeyCases(CaseList& cases);            // cases_keys.cpp
void AddSettingsCases(CaseList& cases);       // cases_settings.cpp
void AddLaunchCases(CaseList& cases);         // cases_launch.cpp
void AddPlacementCases(CaseList& cases);      // cases_placement.cpp
void AddBadInputCases(CaseList& cases);       // cases_bad_input.cpp
void AddBrowseCases(CaseList& cases);         // cases_browse.cpp
void AddAboutCases(CaseList& cases);          // cases_about.cpp
void AddLogCases(CaseList& cases);            // cases_log.cpp
void AddEventCases(CaseList& cases);          // cases_events.cpp
void AddMarkedCases(CaseList& cases);         // cases_marked.cpp

} // namespace e2e
