# A program that links the game without being it (the game's own tests,
# here listing themselves) keeps no log: no zarvo.log, nor any other, appears
# in the folder it runs in, and the terminal hears of no log in use.
#   -DPROGRAM=<program> -DWORKDIR=<empty folder made for the run>
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
                WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${result}): ${err}")
endif()
file(GLOB logs ${WORKDIR}/*.log)
if(logs)
  message(FATAL_ERROR "a program that is not the game opened a log: ${logs}")
endif()
if(err MATCHES "zarvo\\.log|in use by another game|can not be written")
  message(FATAL_ERROR "a program that is not the game spoke of a log: ${err}")
endif()
file(REMOVE_RECURSE ${WORKDIR})
