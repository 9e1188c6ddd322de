# Run by CTest (see gtest_suites.cmake) with `binary` and `prefix` set: adds one test per suite
# that `binary --gtest_list_tests` names. Suites are the lines that start in the first column;
# the cases below them are indented, and a case's parameter text may hold anything.
execute_process(COMMAND "${binary}" --gtest_list_tests
    OUTPUT_VARIABLE listed ERROR_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    # A program that cannot list its tests shows as one failing test with what it printed.
    add_test("${prefix}listing" "${binary}" --gtest_list_tests)
    return()
endif()
string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_/]*\\." suites "${listed}")
foreach(suite IN LISTS suites)
    string(STRIP "${suite}" suite)
    string(REGEX REPLACE "\\.$" "" suite "${suite}")
    add_test("${prefix}${suite}" "${binary}" "--gtest_filter=${suite}.*")
endforeach()
