# CTest entries of one GoogleTest program, one process per suite rather than per test (each
# process starts a QApplication, about a second under the sanitizers).
#
# Read by CTest (TEST_INCLUDE_FILES, see tests/CMakeLists.txt) with:
#   PROGRAMME  the test program          LISTE      its `--gtest_list_tests`, written after linking
#   DOSSIER    prefix of the entries     REPERTOIRE working folder of the tests
#   LENTS      patterns (`*` and `?`, as in --gtest_filter) of the heavy tests
#
# Entries: `DOSSIER:Suite` runs the suite's ordinary tests in one process; a heavy test (its suite
# named ...Lent, or its full name matching a pattern of LENTS) gets its own entry
# `DOSSIER:Suite.Test`, labelled `lent` and started first, so that `ctest -LE lent` skips it and
# `ctest -j` runs the heavy ones side by side.

# After linking (cmake -P, without DOSSIER): writes the list of the program's tests.
if(NOT DEFINED DOSSIER)
  execute_process(COMMAND "${PROGRAMME}" --gtest_list_tests OUTPUT_FILE "${LISTE}"
    RESULT_VARIABLE r TIMEOUT 120)
  if(NOT r EQUAL 0)
    file(REMOVE "${LISTE}")
    message(FATAL_ERROR "${PROGRAMME} --gtest_list_tests : ${r}")
  endif()
  return()
endif()

if(NOT EXISTS "${LISTE}")
  add_test("${DOSSIER}:NON_CONSTRUIT" "${DOSSIER}:NON_CONSTRUIT")
  return()
endif()

set(regex_lents "")
foreach(motif IN LISTS LENTS)
  string(REGEX REPLACE "([][.+^$(){}|\\\\])" "\\\\\\1" r "${motif}")
  string(REPLACE "*" ".*" r "${r}")
  string(REPLACE "?" "." r "${r}")
  list(APPEND regex_lents "^${r}$")
endforeach()

function(veltaris_entree nom filtre)
  add_test("${DOSSIER}:${nom}" "${PROGRAMME}" "--gtest_filter=${filtre}")
  set_tests_properties("${DOSSIER}:${nom}" PROPERTIES WORKING_DIRECTORY "${REPERTOIRE}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARGN})
endfunction()

# Suites in the order of the program, each with its ordinary and its heavy tests.
file(STRINGS "${LISTE}" lignes ENCODING UTF-8)
set(suites "")
set(suite "")
foreach(ligne IN LISTS lignes)
  string(REGEX REPLACE " *#.*$" "" ligne "${ligne}")  # `# GetParam() = ...`
  if(ligne MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(ordinaires_${suite} "")
    set(lents_${suite} "")
  elseif(ligne MATCHES "^  (.+)$" AND suite)
    set(test "${CMAKE_MATCH_1}")
    set(lent FALSE)
    if(suite MATCHES "Lent$")
      set(lent TRUE)
    endif()
    foreach(r IN LISTS regex_lents)
      if("${suite}.${test}" MATCHES "${r}")
        set(lent TRUE)
      endif()
    endforeach()
    if(lent)
      list(APPEND lents_${suite} "${test}")
    else()
      list(APPEND ordinaires_${suite} "${test}")
    endif()
  endif()
endforeach()

foreach(suite IN LISTS suites)
  list(LENGTH ordinaires_${suite} n)
  if(n GREATER 0)
    set(exclus "")
    foreach(test IN LISTS lents_${suite})
      string(APPEND exclus ":${suite}.${test}")
    endforeach()
    if(exclus)
      string(SUBSTRING "${exclus}" 1 -1 exclus)
      veltaris_entree("${suite}" "${suite}.*-${exclus}" COST ${n})
    else()
      veltaris_entree("${suite}" "${suite}.*" COST ${n})
    endif()
  endif()
  foreach(test IN LISTS lents_${suite})
    veltaris_entree("${suite}.${test}" "${suite}.${test}" LABELS lent COST 1000
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endforeach()
endforeach()
