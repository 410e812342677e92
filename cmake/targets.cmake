# The sources in and below the current folder.
function(folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> [<layers below it>...]): the current folder as one library.
function(add_layer name)
    folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_test_program(<name> [<libraries>...] [DRIVER_TESTS <filter>]): the current folder as one GoogleTest program.
# DRIVER_TESTS is a GoogleTest filter for the tests that load the GL driver. In a build with the address sanitizer
# they run without leak detection, since the driver's own leaks are reported once it is unloaded.
function(add_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "DRIVER_TESTS" "")
    folder_sources(sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -O0)  # Test macros are slow to optimise and gain nothing from it.
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${test_UNPARSED_ARGUMENTS})
    add_dependencies(${name} content)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    if(NOT test_DRIVER_TESTS OR NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "-fsanitize=[^ ]*address")
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
        return()
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-${test_DRIVER_TESTS}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${test_DRIVER_TESTS}"
                         PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
endfunction()
