# Helpers that place each system library in the staged tree.
#
#   pelna_add_library(<target> KIND <core|platform|interface|extension|rule|addin>
#                     [OUTPUT_NAME <file name without .so>]
#                     SOURCES ... [LINKS ...])
#
# Every library's file name is also its SONAME, so a lookup by bare name
# (GetModuleHandle) finds it. Libraries find each other through $ORIGIN.

set(PELNA_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The outside headers most files include, precompiled. clang's precompiled
# headers load lazily, so every target takes one. GCC loads the whole of its
# header into each unit: the libraries take only the standard library's
# headers, which a library batch at -O2 parsed for about a sixth of its time,
# and not Qt's module headers, whose load cost as much as they saved. The
# libraries and the program so go on checking in this tree that each file
# includes the Qt and project headers it uses.
# A header is built once per kind of target (library or test, with or without
# Qt), not once per target: the targets of a kind are compiled with the same
# options, and a precompiled header takes extra definitions on top of its own.
# The kind is known only when every folder has said what it links, so the
# targets are collected here and given their header at the end.
function(pelna_precompile target kind)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_property(GLOBAL APPEND PROPERTY PELNA_PRECOMPILED_${kind} ${target})
  endif()
endfunction()

# Whether a target links a library whose name matches `pattern`, directly or
# through our libraries.
function(pelna_reaches target pattern out)
  set(pending ${target})
  set(seen)
  set(result FALSE)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "${pattern}")
      set(result TRUE)
      break()
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(links)
        foreach(link IN LISTS links)
          # A generator expression names no target that matters here.
          if(NOT link MATCHES "^\\$<")
            list(APPEND pending ${link})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Whether a target links Qt's widgets, directly or through our libraries.
function(pelna_links_qt target out)
  pelna_reaches(${target} "^Qt6?::" result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Called once, after every folder: one header target per kind in use, and each
# collected target reuses the header of its kind. A fuzz target of the fuzz
# build is an executable without GoogleTest: the libraries' prefix, built for an
# executable. In the test build a fuzz replay is compiled as the tests' own code
# is, so it takes the tests' header (with GoogleTest's definitions) rather than
# a header of its own.
function(pelna_share_precompiled_headers)
  foreach(kind library test fuzz)
    get_property(targets GLOBAL PROPERTY PELNA_PRECOMPILED_${kind})
    if(NOT targets)
      continue()
    endif()
    set(header_kind ${kind})
    if(kind STREQUAL "fuzz" AND NOT PELNA_FUZZ)
      set(header_kind test)
    endif()
    if(header_kind STREQUAL "test")
      set(header testprefix.h)
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set(header standardprefix.h)
    else()
      set(header prefix.h)
    endif()
    foreach(target IN LISTS targets)
      pelna_links_qt(${target} qt)
      # The standard library's header is the same with or without Qt.
      if(header STREQUAL "standardprefix.h")
        set(qt FALSE)
      endif()
      if(qt)
        set(donor pelna_precompiled_${header_kind}_qt)
      else()
        set(donor pelna_precompiled_${header_kind})
      endif()
      if(NOT kind STREQUAL header_kind)
        target_link_libraries(${target} PRIVATE GTest::gtest)
      endif()
      pelna_sanitize_optimised(${target} optimised)
      if(optimised)
        set(donor ${donor}_optimised)
      endif()
      if(NOT TARGET ${donor})
        # A library's objects are position independent, a test's are built for
        # an executable: the header must be built the same way.
        if(header_kind STREQUAL "library")
          add_library(${donor} OBJECT "${PELNA_CMAKE_DIR}/precompiled.cpp")
        elseif(header_kind STREQUAL "test")
          add_executable(${donor} "${PELNA_CMAKE_DIR}/precompiled.cpp")
        else()
          add_executable(${donor} "${PELNA_CMAKE_DIR}/precompiled.cpp" "${PELNA_CMAKE_DIR}/precompiledmain.cpp")
        endif()
        if(header_kind STREQUAL "test")
          target_link_libraries(${donor} PRIVATE GTest::gtest GTest::gtest_main)
        endif()
        if(qt)
          target_link_libraries(${donor} PRIVATE Qt6::Widgets Qt6::Gui Qt6::Core)
        endif()
        target_precompile_headers(${donor} PRIVATE "${PELNA_CMAKE_DIR}/${header}")
        if(optimised)
          target_compile_options(${donor} PRIVATE ${PELNA_SANITIZE_OPTIMISE_FLAGS})
        endif()
        # A header is used only with the optimisation it was built with.
        if(header_kind STREQUAL "test")
          pelna_test_code(${donor})
        endif()
      endif()
      set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${donor})
    endforeach()
  endforeach()
endfunction()

# The libraries that nearly every test runs through, and the drawing model whose clipping the
# drawing suites and fuzz replays run for long, at -O1 in the sanitizer tree: instrumented at -O0
# they took half of the tests' time, and at -O1 both sanitizers still check them. The other
# libraries, each run by a few suites, stay at -O0, which compiles in less than half the time.
# The framework library stays at -O0 too: the largest of them, it took three times as long to
# compile at -O1 (a tenth of the tree's build), and the tests spend little of their time in it.
set(PELNA_SANITIZE_OPTIMISED pelnaplatform pelnamfc xmlshim verikit pelnabase designui gtmodel)
# clang's fast instruction selector, which it takes at -O0 anyway: the full one took a sixth of
# these libraries' compile, and with the fast one they compile in a tenth less and run as fast.
set(PELNA_SANITIZE_OPTIMISE_FLAGS -O1)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND PELNA_SANITIZE_OPTIMISE_FLAGS "SHELL:-mllvm -fast-isel")
endif()

function(pelna_sanitize_optimised target out)
  if(PELNA_SANITIZE AND target IN_LIST PELNA_SANITIZE_OPTIMISED)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(pelna_stage_dir kind out)
  if(kind STREQUAL "extension")
    set(dir "${PELNA_STAGE}/EXTENSION")
  elseif(kind STREQUAL "rule")
    set(dir "${PELNA_STAGE}/RULES")
  elseif(kind STREQUAL "addin")
    set(dir "${PELNA_STAGE}/ADDIN")
  elseif(kind STREQUAL "core" OR kind STREQUAL "platform" OR kind STREQUAL "interface")
    set(dir "${PELNA_STAGE}")
  else()
    message(FATAL_ERROR "pelna_add_library: unknown KIND '${kind}'")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

function(pelna_add_library target)
  cmake_parse_arguments(ARG "" "KIND;OUTPUT_NAME" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_OUTPUT_NAME)
    set(ARG_OUTPUT_NAME "${target}")
  endif()
  pelna_stage_dir(${ARG_KIND} dir)
  add_library(${target} SHARED ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY PELNA_LIBRARIES ${target})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
  pelna_precompile(${target} library)
  pelna_sanitize_optimised(${target} optimised)
  if(optimised)
    target_compile_options(${target} PRIVATE ${PELNA_SANITIZE_OPTIMISE_FLAGS})
  endif()
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME "${ARG_OUTPUT_NAME}"
    SUFFIX ".so"
    NO_SONAME OFF
    LIBRARY_OUTPUT_DIRECTORY "${dir}"
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN;$ORIGIN/..;$ORIGIN/../EXTENSION;$ORIGIN/../RULES")
  target_link_options(${target} PRIVATE "-Wl,-soname,${ARG_OUTPUT_NAME}.so")
  # clang's sanitizer runtimes live in the executable, so a library of the
  # fuzz build leaves their symbols open.
  if(NOT PELNA_FUZZ)
    target_link_options(${target} PRIVATE "-Wl,--no-undefined")
  endif()
endfunction()

# Called once, after every folder: the files of the libraries made by pelna_add_library, one a
# line, in PELNA_LIBRARY_LIST, for the tests that look at how they are linked.
set(PELNA_LIBRARY_LIST "${CMAKE_BINARY_DIR}/pelna_libraries.txt")
function(pelna_list_libraries)
  get_property(targets GLOBAL PROPERTY PELNA_LIBRARIES)
  set(content "")
  foreach(target IN LISTS targets)
    string(APPEND content "$<TARGET_FILE:${target}>\n")
  endforeach()
  file(GENERATE OUTPUT "${PELNA_LIBRARY_LIST}" CONTENT "${content}")
endfunction()

# Executables whose suites each run in a process of their own, with the reason;
# every other executable runs its suites in one process (cmake/pelnasuites.cmake).
set(PELNA_SUITES_APART
  # Most of their cases start the program, which shows its splash for three
  # seconds, or drive it under a private X server: side by side the waits overlap.
  test_app
  test_userroad
)

# Suites whose cases cannot share a process (executable:suite), each with its
# reason.
set(PELNA_SEPARATE_SUITES
  # Each case is a user's session from the program's start (one instance per
  # user, its windows and settings as a fresh start leaves them).
  test_userroad:UserRoad
  test_userroad:SurveyWizardRoad
  test_userroad:SurveyWizardFilesRoad
  # A walk may end the process with the crash it finds, which would leave the walks after it
  # without a result.
  test_app:Kinds/UndoWalk
  test_app:Faults/UndoWalkCase
)

# Suites of those whose every case keeps a core busy from start to end, where most cases wait on
# timers about half of their time: CTest counts each of their cases as two of its slots, so that
# the walks, which CTest starts first, do not all run at once and starve each other past their
# time limit.
set(PELNA_BUSY_SUITES
  test_app:Kinds/UndoWalk
  test_app:Faults/UndoWalkCase
)

# In an optimised tree the tests' own code (test executables, fixture modules,
# fuzz replays and the helpers they link) may be compiled without optimisation: it takes most of the
# tree's compile time, and what it tests, the libraries and the program, keeps
# the tree's flags.
function(pelna_test_code target)
  if(PELNA_TESTS_UNOPTIMISED)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# A library's tests: one GoogleTest executable per library, one CTest case for
# it (its cases in one process, so the process's start is paid once). The
# suites are listed when CTest starts, from the executable as built.
function(pelna_add_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  # A shared fixture helper among the sources is linked, compiled once (pelna_add_test_helper).
  set(sources)
  set(helpers)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(path "${source}" ABSOLUTE)
    get_property(helper GLOBAL PROPERTY PELNA_TEST_HELPER_${path})
    if(helper)
      list(APPEND helpers ${helper})
    else()
      list(APPEND sources ${source})
    endif()
  endforeach()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${helpers} ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  pelna_precompile(${target} test)
  pelna_test_code(${target})
  target_compile_definitions(${target} PRIVATE
    PELNA_STAGE="${PELNA_STAGE}"
    PELNA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    PELNA_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  # A runner such as scripts/xvfb-test, given as CMAKE_CROSSCOMPILING_EMULATOR.
  get_target_property(runner ${target} CROSSCOMPILING_EMULATOR)
  if(NOT runner)
    set(runner "")
  endif()
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"set(executable [==[$<TARGET_FILE:${target}>]==])
set(suites [==[${base}_suites.cmake]==])
if(EXISTS \"\${executable}\")
  if(NOT EXISTS \"\${suites}\" OR
     NOT \"\${suites}\" IS_NEWER_THAN \"\${executable}\" OR
     NOT \"\${suites}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR
     NOT \"\${suites}\" IS_NEWER_THAN [==[${PELNA_CMAKE_DIR}/pelnasuites.cmake]==])
    include([==[${PELNA_CMAKE_DIR}/pelnasuites.cmake]==])
    pelna_write_suites(\"\${executable}\" \"\${suites}\" [==[${CMAKE_CURRENT_BINARY_DIR}]==]
      [==[${runner}]==] [==[${PELNA_SEPARATE_SUITES}]==] [==[${PELNA_SUITES_APART}]==]
      [==[${PELNA_BUSY_SUITES}]==])
  endif()
  include(\"\${suites}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
  set_property(GLOBAL APPEND PROPERTY PELNA_TEST_TARGETS ${target})
endfunction()

# A fixture helper that many test executables list among their sources, compiled once into an
# object library that each of them links in its place: a batch of a test executable then
# compiles only its own files. Such a helper takes no definition that differs between the
# executables (PELNA_TEST_BINARY_DIR). Defined before the folders that use it.
#
#   pelna_add_test_helper(<target> <source> [LINKS ...])
function(pelna_add_test_helper target source)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  get_filename_component(path "${source}" ABSOLUTE)
  add_library(${target} OBJECT "${path}")
  target_link_libraries(${target} PUBLIC ${ARG_LINKS} GTest::gtest)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_compile_definitions(${target} PRIVATE
    PELNA_STAGE="${PELNA_STAGE}"
    PELNA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Compiled as an executable's own objects are, so that it takes the tests' precompiled header.
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${target} PRIVATE -fPIE)
  pelna_precompile(${target} test)
  pelna_test_code(${target})
  set_property(GLOBAL PROPERTY PELNA_TEST_HELPER_${path} ${target})
endfunction()

# The staged installation as the core of a test executable finds it when the executable's cases
# start the core with the core's own managers only (testsupport::coreConfig), the framework's
# installed after the start: the stage's libraries and folders linked, save ADDIN/. Without the
# framework's managers every add-in's load fails, after the loader has mapped the add-in and the
# libraries it needs, only to unmap them again, at each case's start: in the sanitizer tree that
# took a quarter of such a case's processor time. The core's application folder is the real
# folder of pelnabase.so, which these executables find here first, so that file is a hard link: a
# symbolic one resolves to the stage, and a copy would be a second core wherever a library is
# opened by its path in the stage (the loader knows a file by its inode).
set(PELNA_CORE_STAGE "${CMAKE_BINARY_DIR}/corestage")
# Executables that link the fixtures' user master set but whose cases load add-ins: the
# framework's registration cases start the core with the framework's managers, the program's
# cases start the program, its test process's core among them.
set(PELNA_TESTS_WITH_ADDINS test_framework test_app test_userroad)
# Of those, the ones whose cases put fixture modules or add-ins where their core looks for them:
# each has an application folder of its own over the stage, with its add-ins (build/appfolders/).
set(PELNA_TESTS_OWN_FOLDER test_framework test_app)

# Lays `folder` out as an application folder over the stage: the stage's libraries, MASTER and
# registry linked, and EXTENSION, RULES and (with ADDINS) ADDIN folders of their own whose entries
# link the stage's libraries of that folder, so that a module a test case puts there never lands
# in the stage users start. The core is the hard link `target_var` names a target for.
function(pelna_link_stage folder addins target_var)
  set(kinds EXTENSION RULES)
  if(addins)
    list(APPEND kinds ADDIN)
  endif()
  foreach(kind IN LISTS kinds)
    # An older tree linked the whole folder: a link into the stage is never written through.
    if(IS_SYMLINK "${folder}/${kind}")
      file(REMOVE "${folder}/${kind}")
    endif()
    file(MAKE_DIRECTORY "${folder}/${kind}")
  endforeach()
  foreach(entry MASTER registry)
    file(CREATE_LINK "${PELNA_STAGE}/${entry}" "${folder}/${entry}" SYMBOLIC)
  endforeach()
  if(addins)
    file(CREATE_LINK "${PELNA_STAGE}/ADDIN/OPTION" "${folder}/ADDIN/OPTION" SYMBOLIC)
  endif()
  get_property(libraries GLOBAL PROPERTY PELNA_LIBRARIES)
  foreach(library IN LISTS libraries)
    get_target_property(dir ${library} LIBRARY_OUTPUT_DIRECTORY)
    get_target_property(name ${library} OUTPUT_NAME)
    set(place)
    if(dir STREQUAL PELNA_STAGE AND NOT library STREQUAL "pelnabase")
      set(place "${folder}")
    else()
      foreach(kind IN LISTS kinds)
        if(dir STREQUAL "${PELNA_STAGE}/${kind}")
          set(place "${folder}/${kind}")
        endif()
      endforeach()
    endif()
    if(place)
      file(CREATE_LINK "${dir}/${name}.so" "${place}/${name}.so" SYMBOLIC)
    endif()
  endforeach()
  set(core "${folder}/pelnabase.so")
  add_custom_command(OUTPUT "${core}"
    COMMAND ${CMAKE_COMMAND} -E rm -f "${core}"
    COMMAND ${CMAKE_COMMAND} -E create_hardlink "$<TARGET_FILE:pelnabase>" "${core}"
    DEPENDS pelnabase)
  set(${target_var} "${core}" PARENT_SCOPE)
endfunction()

function(pelna_core_stage)
  pelna_link_stage("${PELNA_CORE_STAGE}" OFF core)
  add_custom_target(pelna_core_stage DEPENDS "${core}")
endfunction()

# Called once, after every folder: each test executable gets the resets
# (testreset/) that put the process back after each case, the core's where it
# loads the core.
function(pelna_finish_tests)
  pelna_core_stage()
  get_property(targets GLOBAL PROPERTY PELNA_TEST_TARGETS)
  foreach(target IN LISTS targets)
    target_link_libraries(${target} PRIVATE pelna_testreset pelna_testshared)
    pelna_reaches(${target} "^pelnabase$" core)
    if(core)
      target_link_libraries(${target} PRIVATE pelna_testreset_core)
      pelna_reaches(${target} "^pelna_test_usermasterset$" masters)
      if(masters AND NOT target IN_LIST PELNA_TESTS_WITH_ADDINS)
        target_link_options(${target} PRIVATE "LINKER:-rpath,${PELNA_CORE_STAGE}")
        target_compile_definitions(${target} PRIVATE PELNA_APPLICATION_FOLDER="${PELNA_CORE_STAGE}")
        add_dependencies(${target} pelna_core_stage)
      elseif(target IN_LIST PELNA_TESTS_OWN_FOLDER)
        set(folder "${CMAKE_BINARY_DIR}/appfolders/${target}")
        pelna_link_stage("${folder}" ON core)
        add_custom_target(${target}_folder DEPENDS "${core}")
        target_link_options(${target} PRIVATE "LINKER:-rpath,${folder}")
        target_compile_definitions(${target} PRIVATE PELNA_APPLICATION_FOLDER="${folder}")
        add_dependencies(${target} ${target}_folder)
      endif()
    endif()
  endforeach()
endfunction()

# A small shared library that a test loads at run time (fixture modules). MEASURED: a
# benchmark loads it in place of a guideline's rule module, so it keeps the tree's flags as
# those modules do; unoptimised, its time would stand in the measured time as the core's.
function(pelna_add_test_module target)
  cmake_parse_arguments(ARG "MEASURED" "OUTPUT_DIRECTORY;OUTPUT_NAME" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_OUTPUT_NAME)
    set(ARG_OUTPUT_NAME "${target}")
  endif()
  add_library(${target} MODULE ${ARG_SOURCES})
  if(NOT ARG_MEASURED)
    pelna_test_code(${target})
  endif()
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  if(ARG_LINKS)
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
  endif()
  if(NOT ARG_OUTPUT_DIRECTORY)
    set(ARG_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/modules")
  endif()
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME "${ARG_OUTPUT_NAME}"
    SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY "${ARG_OUTPUT_DIRECTORY}")
  target_link_options(${target} PRIVATE "-Wl,-soname,${ARG_OUTPUT_NAME}.so")
endfunction()

# A fuzz target over one reader of outside files: fuzz/<name>.cpp defines
# LLVMFuzzerTestOneInput; its seed corpus is fuzz/corpus/<name>/ and its
# dictionary fuzz/<name>.dict, both beside the source.
#
#   pelna_add_fuzz_target(<name> SOURCES ... LINKS ... [DEPENDS ...] [OPTIONS ...])
#
# The fuzz build (PELNA_FUZZ) links it with libFuzzer into build-fuzz/fuzz/;
# the test build links it with a replay main that feeds it every corpus file
# once, as the CTest case fuzz_replay.<name>, after checking that libFuzzer
# would take the dictionary. OPTIONS are libFuzzer options that scripts/fuzz gives
# this target's runs after its own (how the run schedules inputs, not what an
# input does: the replay ignores them).
function(pelna_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;DEPENDS;OPTIONS" ${ARGN})
  set(target fuzz_${name})
  set(corpus "${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}")
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} pelna_fuzzsupport pelna_testshared)
  target_compile_definitions(${target} PRIVATE
    PELNA_STAGE="${PELNA_STAGE}"
    PELNA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    PELNA_FUZZ_CORPUS="${corpus}")
  pelna_precompile(${target} fuzz)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${name}"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
  if(PELNA_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${target})
    set(entry "${name} ${corpus} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.dict")
    if(ARG_OPTIONS)
      list(JOIN ARG_OPTIONS " " options)
      string(APPEND entry " ${options}")
    endif()
    file(APPEND "${CMAKE_BINARY_DIR}/fuzz/targets.txt" "${entry}\n")
  else()
    target_link_libraries(${target} PRIVATE pelna_fuzzreplay)
    pelna_test_code(${target})
    # A tree without sanitizers learns nothing from the replays that the sanitizer tree's miss:
    # there the target is built only when asked for by name.
    if(NOT PELNA_FUZZ_REPLAYS)
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
      return()
    endif()
    set(dictionary)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${name}.dict")
      set(dictionary "--dict=${CMAKE_CURRENT_SOURCE_DIR}/${name}.dict")
    endif()
    add_test(NAME fuzz_replay.${name} COMMAND ${target} ${dictionary} "${corpus}")
  endif()
endfunction()

# In the fuzz build, a library's coverage instrumentation only on the sources
# that its own fuzz targets read (READERS, paths beside the library's folder).
# The other targets only run through the rest of it, as a drawing runs
# through the MFC stand-in: there the counters and comparison hooks cost each
# input time, and libFuzzer's features there are no reader's. AddressSanitizer
# and UndefinedBehaviorSanitizer stay on everywhere.
function(pelna_fuzz_coverage target)
  cmake_parse_arguments(ARG "" "" "READERS" ${ARGN})
  if(NOT PELNA_FUZZ)
    return()
  endif()
  set(readers)
  foreach(reader IN LISTS ARG_READERS)
    get_filename_component(path "${reader}" ABSOLUTE)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "pelna_fuzz_coverage: no reader ${reader} in ${target}")
    endif()
    list(APPEND readers "${path}")
  endforeach()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE)
    if(NOT path IN_LIST readers)
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
        -fno-sanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
    endif()
  endforeach()
endfunction()

# Targets built file by file even in a unity build (CMAKE_UNITY_BUILD). The
# core's and the framework's benchmarks still build, file by file, environments
# of the same names (Environment, PRODUCT, FILE_SIZE) with other contents.
set(PELNA_NOT_UNITY
  bench_core
  bench_framework
)

# Called once, after every folder.
function(pelna_finish_unity_build)
  foreach(target IN LISTS PELNA_NOT_UNITY)
    # Test and benchmark targets exist only when the tests are built.
    if(TARGET ${target})
      set_property(TARGET ${target} PROPERTY UNITY_BUILD OFF)
    endif()
  endforeach()
endfunction()

# A benchmark's figures mean something only in the optimised tree, which builds
# and so also compiles them (g++, warnings failing it). The sanitizer tree
# leaves them out of its default build; `--target bench_x` still builds one.
# A tree configured with PELNA_BENCH_CHECK_ONLY (CI's) leaves them out too, and
# its default build only compiles their sources up to the language's checks
# (errors and warnings, no code and no link) in <bench>_compiles, at about half
# of the optimised compile's cost.
function(pelna_collect_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    pelna_collect_targets("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# <target>_compiles: the target's sources, flags and usage requirements, checked only
# (cmake/checkonly writes an empty object for each file that passed).
function(pelna_check_compiles target)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(paths)
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${dir}")
    list(APPEND paths "${path}")
  endforeach()
  set(check ${target}_compiles)
  add_library(${check} OBJECT ${paths})
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if(libraries)
    target_link_libraries(${check} PRIVATE ${libraries})
  endif()
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS UNITY_BUILD)
    get_target_property(value ${target} ${property})
    if(NOT value STREQUAL "value-NOTFOUND")
      set_property(TARGET ${check} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  set_target_properties(${check} PROPERTIES CXX_COMPILER_LAUNCHER "${PELNA_CMAKE_DIR}/checkonly")
  # A check makes no code, so it reads its headers from the tests' precompiled header, as the
  # tests' own code is built: the same header, the same optimisation and the same kind of object.
  set_target_properties(${check} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${check} PRIVATE -fPIE)
  target_link_libraries(${check} PRIVATE GTest::gtest)
  pelna_precompile(${check} test)
  pelna_test_code(${check})
endfunction()

# A benchmark over the one home of a run (core/benchmarks/benchenvironment.h): its code, the
# fixture report module its home's RULES takes, and what a run loads, the staged master set and
# the guidelines' rule modules of the projects it builds.
function(pelna_bench_environment target)
  target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/core/benchmarks/benchenvironment.cpp")
  target_compile_definitions(${target} PRIVATE PELNA_BENCH_RULE_MODULE="$<TARGET_FILE:fixture_report_rules>")
  add_dependencies(${target} master_stage fixture_report_rules rules_default_100 rules_index_100 rules_report_100)
endfunction()

# Called once, after every folder. A benchmark that starts the core runs over an application
# folder of its own (build/benchfolders/<benchmark>/, laid out as the tests' are), so that a module
# it puts where its core looks never lands in the stage users start.
function(pelna_finish_benchmarks)
  pelna_collect_targets("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    if(NOT target MATCHES "^bench_")
      continue()
    endif()
    pelna_reaches(${target} "^pelnabase$" reaches)
    if(reaches)
      set(folder "${CMAKE_BINARY_DIR}/benchfolders/${target}")
      pelna_link_stage("${folder}" ON core)
      add_custom_target(${target}_folder DEPENDS "${core}")
      target_link_options(${target} PRIVATE "LINKER:-rpath,${folder}")
      add_dependencies(${target} ${target}_folder)
    endif()
    if(PELNA_SANITIZE OR PELNA_BENCH_CHECK_ONLY)
      set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL ON)
      if(NOT PELNA_SANITIZE)
        pelna_check_compiles(${target})
      endif()
    elseif(PELNA_TESTS)
      # Each benchmark runs once at its smallest size among the tests: one that errors or
      # aborts fails them.
      add_test(NAME ${target} COMMAND "${CMAKE_SOURCE_DIR}/scripts/bench-once" $<TARGET_FILE:${target}>)
      set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endforeach()
endfunction()
