# kelvara_gtest_suites(<target> [PREFIX <prefix>]): one CTest test per GoogleTest suite of
# <target>, named <prefix><Suite> and listed from the built program when CTest runs.
# A test per suite rather than per case: the sanitized test program costs about a third of a
# second of CPU to start, which, paid once per case, was most of the native stage's time.
set(KELVARA_GTEST_SUITES_LISTER ${CMAKE_CURRENT_LIST_DIR}/gtest_suites_list.cmake)

function(kelvara_gtest_suites target)
    cmake_parse_arguments(ARG "" "PREFIX" "" ${ARGN})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    file(GENERATE OUTPUT ${script} CONTENT
        "set(binary [==[$<TARGET_FILE:${target}>]==])\nset(prefix [==[${ARG_PREFIX}]==])\ninclude([==[${KELVARA_GTEST_SUITES_LISTER}]==])\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
