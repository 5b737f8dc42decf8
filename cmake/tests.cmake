enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_library(test_support OBJECT tests/support/main.cpp)
keyhole_sources(test_support OPTIMIZE 0 FOLDERS tests/support PRECOMPILE <gtest/gtest.h>)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC keyhole_engine GTest::gtest)

function(keyhole_tests target library)
    add_executable(${target} $<TARGET_OBJECTS:test_support>)
    keyhole_sources(${target} OPTIMIZE 0 FOLDERS ${ARGN} PRECOMPILE <gtest/gtest.h>)
    target_include_directories(${target} PRIVATE tests)
    target_link_libraries(${target} PRIVATE ${library} GTest::gtest)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

keyhole_tests(engine_tests keyhole_engine tests/engine)
keyhole_tests(game_tests keyhole_drive
              tests/characters tests/content tests/core tests/flow tests/mechanics tests/meta tests/ui)
keyhole_tests(play_tests keyhole_drive tests/play)
add_dependencies(play_tests keyhole)

add_executable(keyhole-benchmarks EXCLUDE_FROM_ALL benchmarks/main.cpp)
keyhole_sources(keyhole-benchmarks OPTIMIZE 2 FOLDERS benchmarks)
target_link_libraries(keyhole-benchmarks PRIVATE keyhole_drive benchmark::benchmark)
