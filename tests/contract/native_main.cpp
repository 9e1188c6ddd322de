// The contract cases against the simulation, one GoogleTest test per row.
#include <gtest/gtest.h>

#include "tests/contract/cases.h"

namespace {

class Contract : public ::testing::TestWithParam<contract::Case> {};

TEST_P(Contract, AnswersAsWin32) {
    const contract::Case& row = GetParam();
    contract::Stage stage;
    contract::Check check;
    row.run(stage, check);
    for (const std::string& failure : check.Failures())
        ADD_FAILURE() << row.header << " " << row.name << ": " << failure;
}

INSTANTIATE_TEST_SUITE_P(Rows, Contract, ::testing::ValuesIn(contract::AllCases()),
                         [](const ::testing::TestParamInfo<contract::Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
