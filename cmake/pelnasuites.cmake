# Run by CTest before the tests (from the file pelna_add_test registers): asks
# a GoogleTest executable for its cases and writes its CTest cases: one for the
# executable, all its suites in one process, so the process's start (the
# sanitizer runtime, Qt, the first start of the core and its caches) is paid
# once. An executable named in PELNA_SUITES_APART (cmake/pelna.cmake, with the
# reason) gets one case per suite instead, and a suite named in
# PELNA_SEPARATE_SUITES (as executable:suite with the reason) one per test.

# CTest reads its scripts under old policies; the functions here keep these.
cmake_policy(VERSION 3.25)

# A process's time limit: the single case's old limit, and more for each case.
set(PELNA_SUITE_TIMEOUT_BASE 300)
set(PELNA_SUITE_TIMEOUT_PER_CASE 15)

# Quotes a value for a generated CTest script.
function(pelna_quote value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "$" "\\$" value "${value}")
  string(REPLACE ";" "\\;" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# pelna_write_suites(<executable> <output file> <working folder> <runner> <separate suites>
#                    <executables apart> <busy suites>)
# The runner (may be empty) is put before the executable of each case; the
# listing needs none.
function(pelna_write_suites executable output workdir runner separate apart busy)
  execute_process(
    COMMAND "${executable}" --gtest_list_tests
    WORKING_DIRECTORY "${workdir}"
    TIMEOUT 60
    RESULT_VARIABLE result
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    file(REMOVE "${output}")
    message(FATAL_ERROR "Listing the tests of ${executable} failed (${result}):\n${listing}\n${errors}")
  endif()

  # The listing: a suite line "Suite." (a parameterised one "Prefix/Suite."
  # with a "# TypeParam" remark), then its cases indented by two spaces.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites)
  set(suite)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(cases_${suite})
    elseif(suite AND line MATCHES "^  ([^ #]+)")
      list(APPEND cases_${suite} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT suites)
    file(REMOVE "${output}")
    message(FATAL_ERROR "${executable} lists no test suite:\n${listing}")
  endif()

  set(exe "")
  foreach(part IN LISTS runner ITEMS "${executable}")
    pelna_quote("${part}" quoted)
    string(APPEND exe " ${quoted}")
  endforeach()
  string(STRIP "${exe}" exe)
  # Named after the executable (test_core), a suite apart after the executable and the
  # suite (test_app:AcceptanceRun), and labelled after the executable (`ctest -L test_core`):
  # suites of the same name live in several executables.
  get_filename_component(target "${executable}" NAME)
  pelna_quote("${target}" label)
  pelna_quote("${workdir}" dir)
  set(script "")
  set(together)
  set(together_cases 0)
  foreach(suite IN LISTS suites)
    set(cases ${cases_${suite}})
    list(FILTER cases EXCLUDE REGEX "^DISABLED_")
    list(LENGTH cases count)
    if("${target}:${suite}" IN_LIST separate)
      set(slots 1)
      if("${target}:${suite}" IN_LIST busy)
        set(slots 2)
      endif()
      foreach(case IN LISTS cases)
        pelna_quote("${target}:${suite}.${case}" name)
        pelna_quote("--gtest_filter=${suite}.${case}" filter)
        string(APPEND script
          "add_test(${name} ${exe} ${filter})\n"
          "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir}"
          " ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${label} TIMEOUT ${PELNA_SUITE_TIMEOUT_BASE}"
          " PROCESSORS ${slots})\n")
      endforeach()
      continue()
    endif()
    # A run whose filter matches nothing passes; only a suite with cases counts.
    set(empty FALSE)
    if(count EQUAL 0 OR suite MATCHES "^DISABLED_")
      set(empty TRUE)
    endif()
    if(NOT target IN_LIST apart)
      if(NOT empty)
        list(APPEND together "${suite}.*")
        math(EXPR together_cases "${together_cases} + ${count}")
      endif()
      continue()
    endif()
    math(EXPR timeout "${PELNA_SUITE_TIMEOUT_BASE} + ${PELNA_SUITE_TIMEOUT_PER_CASE} * (${count} - 1)")
    pelna_quote("${target}:${suite}" name)
    pelna_quote("--gtest_filter=${suite}.*" filter)
    string(APPEND script
      "add_test(${name} ${exe} ${filter})\n"
      "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir}"
      " ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${label} TIMEOUT ${timeout}")
    if(empty)
      string(APPEND script " DISABLED TRUE")
    endif()
    string(APPEND script ")\n")
  endforeach()
  if(together)
    math(EXPR timeout "${PELNA_SUITE_TIMEOUT_BASE} + ${PELNA_SUITE_TIMEOUT_PER_CASE} * (${together_cases} - 1)")
    list(JOIN together ":" filter)
    pelna_quote("${target}" name)
    pelna_quote("--gtest_filter=${filter}" filter)
    string(APPEND script
      "add_test(${name} ${exe} ${filter})\n"
      "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir}"
      " ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${label} TIMEOUT ${timeout})\n")
  endif()
  file(WRITE "${output}" "${script}")
endfunction()
