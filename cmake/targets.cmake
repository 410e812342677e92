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

# add_test_program(<name> [<libraries>...]): the current folder as one GoogleTest program.
function(add_test_program name)
    folder_sources(sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -O0)  # Test macros are slow to optimise and gain nothing from it.
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${ARGN})
    add_dependencies(${name} content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
