# Writes the CTest entries of one test program (cmake -P, after the program is built):
#   -DTEST_EXECUTABLE=... -DTEST_WORKING_DIR=... -DCTEST_FILE=...
# A suite of plain tests is one entry (SUITE, running SUITE.*); each long test of a parameterised
# suite is an entry of its own (PREFIX/SUITE.TEST/PARAM), since those are the long walks, and its
# short ones share entries (below). Every test program start costs the sanitizers' start and end,
# which one process per test paid thousands of times.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/entry_costs.cmake)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${rc}):\n${listing}")
endif()

set(script "")
# The sanitizers keep two frames of the stack of each allocation rather than thirty: the walks
# allocate millions of times and spend a fifth of their time unwinding for reports that never
# come. Run a test program by hand to see whole allocation stacks in a report.
set(entry_environment "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=malloc_context_size=2")
macro(add_entry entry filter)
  qlv_entry_cost("${entry}" entry_cost)
  add_entry_with_cost("${entry}" "${filter}" "${entry_cost}")
endmacro()
macro(add_entry_with_cost entry filter seconds)
  set(cost_property "")
  if(NOT "${seconds}" STREQUAL "")
    set(cost_property " COST ${seconds}")
  endif()
  string(APPEND script
         "add_test([=[${entry}]=] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
         "set_tests_properties([=[${entry}]=] PROPERTIES WORKING_DIRECTORY "
         "[==[${TEST_WORKING_DIR}]==] ENVIRONMENT [==[${entry_environment}]==]"
         "${cost_property})\n")
endmacro()

# A comment after a name (# GetParam() = ..., # TypeParam = ...) is not part of it and may hold
# any character.
string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
# The short tests of a parameterised suite (no cost listed in entry_costs.cmake) run a few to an
# entry, consecutive ones of the same test: an entry named after its first and last
# (PREFIX/SUITE.TEST/FIRST..LAST), running each by its full name.
set(kShortPerEntry 4)
# A plain suite of this cost or more runs a test to an entry (below).
set(kSplitSuiteSeconds 15)
set(short_key "")
set(short_names "")
macro(flush_short)
  list(LENGTH short_names n)
  if(n EQUAL 1)
    add_entry("${short_names}" "${short_names}")
  elseif(n GREATER 1)
    list(GET short_names 0 first)
    list(GET short_names -1 last)
    string(REGEX REPLACE ".*/" "" first "${first}")
    string(REGEX REPLACE ".*/" "" last "${last}")
    list(JOIN short_names ":" filter)
    add_entry("${short_key}/${first}..${last}" "${filter}")
  endif()
  set(short_names "")
endmacro()

# How many tests each plain suite has, to share a split suite's cost among its entries.
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ ")
    if(NOT suite MATCHES "/")
      math(EXPR "count_${suite}" "${count_${suite}}+1")
    endif()
  elseif(NOT line STREQUAL "")
    string(REGEX REPLACE "\\.$" "" suite "${line}")
    set("count_${suite}" 0)
  endif()
endforeach()

set(suite "")
set(grouped "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^ ")
    string(REGEX REPLACE "\\.$" "" suite "${line}")
    continue()
  endif()
  string(STRIP "${line}" test)
  if(test MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_|/DISABLED_")
    continue()
  endif()
  if(suite MATCHES "/")
    set(name "${suite}.${test}")
    qlv_entry_cost("${name}" cost)
    string(REGEX REPLACE "/[^/]*$" "" key "${name}")
    list(LENGTH short_names n)
    if(cost OR NOT key STREQUAL short_key OR n EQUAL kShortPerEntry)
      flush_short()
    endif()
    if(cost)
      add_entry("${name}" "${name}")
    else()
      set(short_key "${key}")
      list(APPEND short_names "${name}")
    endif()
  else()
    # A long suite's tests are entries of their own (SUITE.TEST), so that they run side by side
    # rather than one after another in one entry that ends the whole run late; but a suite with a
    # set-up shared by its tests stays whole, since each entry would repeat it.
    qlv_entry_cost("${suite}" suite_cost)
    if(suite_cost AND suite_cost GREATER_EQUAL kSplitSuiteSeconds
       AND NOT suite IN_LIST qlv_whole_suites)
      flush_short()
      set(name "${suite}.${test}")
      qlv_entry_cost("${name}" test_cost)
      if(NOT test_cost)
        math(EXPR test_cost "(${suite_cost} + ${count_${suite}} - 1) / ${count_${suite}}")
      endif()
      add_entry_with_cost("${name}" "${name}" ${test_cost})
    elseif(NOT suite IN_LIST grouped)
      flush_short()
      list(APPEND grouped "${suite}")
      add_entry("${suite}" "${suite}.*")
    endif()
  endif()
endforeach()
flush_short()

file(WRITE "${CTEST_FILE}" "${script}")
