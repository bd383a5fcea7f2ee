# quorvan_library(NAME SOURCES... [QT Widgets Gui ...] [DEPS libs...])
# One static library per source folder; headers are included as "folder/file.h" from the root.
function(quorvan_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# quorvan_test(NAME SOURCES... DEPS libs...)
# A GoogleTest executable whose cases are registered with CTest one by one. Every test runs with its
# own data folder so no test touches the user's files.
function(quorvan_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    QUORVAN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QUORVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QUORVAN_HOME=${CMAKE_BINARY_DIR}/test-home/${name};QT_QPA_PLATFORM=offscreen")
endfunction()
