# Run by CTest before the tests (from the file pelna_add_test registers): asks
# a GoogleTest executable for its cases and writes one CTest case per suite,
# all cases of the suite in one process, so the sanitizer runtime's start-up
# is paid once per suite. A suite named in PELNA_SEPARATE_SUITES (cmake/
# pelna.cmake, as executable:suite with the reason) keeps one process per case.

# CTest reads its scripts under old policies; the functions here keep these.
cmake_policy(VERSION 3.25)

# A suite's time limit: the single case's old limit, and more for each case.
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

# pelna_write_suites(<executable> <output file> <working folder> <runner> <separate suites>)
# The runner (may be empty) is put before the executable of each case; the
# listing needs none.
function(pelna_write_suites executable output workdir runner separate)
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
  # Named and labelled after the executable too (test_core:Objects; `ctest -L
  # test_core`): suites of the same name live in several executables.
  get_filename_component(target "${executable}" NAME)
  pelna_quote("${target}" label)
  pelna_quote("${workdir}" dir)
  set(script "")
  foreach(suite IN LISTS suites)
    set(cases ${cases_${suite}})
    list(FILTER cases EXCLUDE REGEX "^DISABLED_")
    list(LENGTH cases count)
    if("${target}:${suite}" IN_LIST separate)
      foreach(case IN LISTS cases)
        pelna_quote("${target}:${suite}.${case}" name)
        pelna_quote("--gtest_filter=${suite}.${case}" filter)
        string(APPEND script
          "add_test(${name} ${exe} ${filter})\n"
          "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir}"
          " ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${label} TIMEOUT ${PELNA_SUITE_TIMEOUT_BASE})\n")
      endforeach()
      continue()
    endif()
    math(EXPR timeout "${PELNA_SUITE_TIMEOUT_BASE} + ${PELNA_SUITE_TIMEOUT_PER_CASE} * (${count} - 1)")
    pelna_quote("${target}:${suite}" name)
    pelna_quote("--gtest_filter=${suite}.*" filter)
    string(APPEND script
      "add_test(${name} ${exe} ${filter})\n"
      "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir}"
      " ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${label} TIMEOUT ${timeout}")
    # A run whose filter matches nothing passes; only a suite with cases counts.
    if(count EQUAL 0 OR suite MATCHES "^DISABLED_")
      string(APPEND script " DISABLED TRUE")
    endif()
    string(APPEND script ")\n")
  endforeach()
  file(WRITE "${output}" "${script}")
endfunction()
