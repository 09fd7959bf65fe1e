# Replays the seed corpus with a temporary directory of its own, then checks
# that the entries cleaned up after themselves: every folder they made there
# must be gone once the replay has exited.
#
#   cmake -DREPLAY=<fuzz_replay> -DCORPUS=<folder> -DTEMP=<folder> [-DPLATFORMS=<folder>] -P replay_check.cmake
file(REMOVE_RECURSE "${TEMP}")
file(MAKE_DIRECTORY "${TEMP}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${TEMP}" "${REPLAY}" "${CORPUS}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzz_replay failed: ${rc}")
endif()
# The shipped installation files are the installation entry's seeds too
# (fuzz/run.sh): each must load there, or the fuzzer starts from nothing.
if(PLATFORMS)
  file(GLOB shipped "${PLATFORMS}/*.xml")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${TEMP}" "${REPLAY}" --loads ${shipped} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "shipped installation files do not load in the fuzz entry: ${rc}")
  endif()
endif()
file(GLOB left "${TEMP}/*")
if(left)
  message(FATAL_ERROR "fuzz_replay left behind: ${left}")
endif()
file(REMOVE_RECURSE "${TEMP}")
