# Unity batches: the sources of a library or program are compiled sixteen at a time as one unit, so the
# standard, Qt and GoogleTest headers are parsed and their templates instantiated once per batch instead of
# once per file. The sanitizer preset builds file by file, which keeps every file compiling on its own.
option(QUORVAN_UNITY "Compile libraries and programs in unity batches" ON)
set(CMAKE_UNITY_BUILD ${QUORVAN_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# RelWithDebInfo keeps line tables only (-g1): backtraces, profiles and stepping by line work, while the
# optimised libraries compile about a quarter faster and link far faster than with full -g (variables and
# types). A Debug build keeps full debug information; -DQUORVAN_RELWITHDEBINFO_G=-g restores it here.
set(QUORVAN_RELWITHDEBINFO_G "-g1" CACHE STRING "Debug information level of a RelWithDebInfo build")
foreach(lang C CXX)
  if(DEFINED CMAKE_${lang}_FLAGS_RELWITHDEBINFO)
    string(REGEX REPLACE "(^| )-g[0-9]?( |$)" "\\1${QUORVAN_RELWITHDEBINFO_G}\\2" CMAKE_${lang}_FLAGS_RELWITHDEBINFO
                         "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
  endif()
endforeach()

# The LLVM linker links the test programs and executables a few times faster than the default one; it is
# used when the compiler can call it (the "lld" package), else the default linker.
option(QUORVAN_LLD "Link with lld when the compiler can call it" ON)
if(QUORVAN_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld QUORVAN_HAVE_LLD)
  if(QUORVAN_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Test programs are built for compiling speed: no optimisation and no debug information unless the whole
# build is a debug build. The libraries they test keep the build type's flags, so what the tests check
# and what the benchmarks measure is the same code the programs run.
set(QUORVAN_TEST_COMPILE_OPTIONS "$<$<NOT:$<CONFIG:Debug>>:-O0;-g0>" CACHE STRING
    "Extra compile options of the test programs")

# Every test case has a time limit, so that a case that hangs (a wait that never ends, a modal window
# left open) fails within minutes instead of holding the run for the test runner's default 1,500 s. The
# slowest honest cases take under 10 s alone and up to a minute with the whole suite run six at a time
# on a busy machine; the sanitizer builds run several times slower and get a longer limit.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  set(quorvan_test_timeout 600)
else()
  set(quorvan_test_timeout 180)
endif()
set(QUORVAN_TEST_TIMEOUT ${quorvan_test_timeout} CACHE STRING "Time limit of each test case in seconds")

# quorvan_library(NAME [DEPS libs...])
# One static library per source folder, made of every .cpp of the folder; headers are included as
# "folder/file.h" from the root.
function(quorvan_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# quorvan_test(NAME [DEPS libs...])
# A GoogleTest executable of every *_test.cpp of the folder, its cases registered with CTest one by one,
# and of the folder's *_support.cpp files, which hold no test: the program's environment or application
# object and helpers the tests share.
# Tests run with their data folder under the build tree; a test that writes files makes its own
# temporary folder, since cases of one executable run in parallel.
function(quorvan_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/*_support.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Failure messages name files relative to the checkout, so the objects do not depend on where it lies.
  target_compile_options(${name} PRIVATE ${QUORVAN_TEST_COMPILE_OPTIONS} -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
  # The tree's locations come from the generated "quorvan_test_paths.h", not from the command line, so
  # that a clone in another folder compiles every other test file to the same object.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests
                                             ${QUORVAN_GENERATED_DIR})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # One value per property: the discovered tests' property list would split "A;B" into two properties.
    # A case that calls GTEST_SKIP (no screen of the size it needs, say) is counted as skipped, not passed,
    # by GoogleTest's own line; CMake's discovery adds the same pattern, which this does not rest on.
    PROPERTIES ENVIRONMENT "QUORVAN_HOME=${CMAKE_BINARY_DIR}/test-home/${name}"
               ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen"
               SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
               TIMEOUT ${QUORVAN_TEST_TIMEOUT})
endfunction()
