# One CTest test per GoogleTest suite of a test binary, not one per test.
# Every test of a sanitized binary as its own process paid the binary's
# start-up (over two seconds each) more than a thousand times; a suite's
# tests share one start, and a failing test still names itself in the
# output ("[  FAILED  ] Suite.Test"), which CTest shows on failure.
#
#   zarvo_add_suites(<target> [PROPERTIES <name> <value> ...])
#
# adds the tests <target>.<Suite>, run in this folder of the build tree,
# with the given test properties. The suites are listed after each build
# (list_suites.cmake), so a suite added to the sources turns up without a
# new configure.
set(ZARVO_LIST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/list_suites.cmake)

function(zarvo_add_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "PROPERTIES")
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${suites_file}
                             -P ${ZARVO_LIST_SUITES_SCRIPT}
                     BYPRODUCTS ${suites_file}
                     VERBATIM)
  # The properties as bracket arguments, so that values holding quotes,
  # semicolons or colons (sanitizer options) reach CTest as written.
  set(properties "WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]")
  set(pending "")
  foreach(word IN LISTS ARG_PROPERTIES)
    if(pending STREQUAL "")
      set(pending ${word})
    else()
      string(APPEND properties " ${pending} [==[${word}]==]")
      set(pending "")
    endif()
  endforeach()
  if(NOT pending STREQUAL "")
    message(FATAL_ERROR "zarvo_add_suites(${target}): property ${pending} has no value")
  endif()
  file(GENERATE OUTPUT ${include_file} CONTENT
"if(EXISTS [==[${suites_file}]==])
  include([==[${suites_file}]==])
  foreach(suite IN LISTS ZARVO_SUITES)
    add_test(${target}.\${suite} [==[$<TARGET_FILE:${target}>]==] --gtest_filter=\${suite}.*)
    set_tests_properties(${target}.\${suite} PROPERTIES ${properties})
  endforeach()
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
