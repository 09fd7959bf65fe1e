# Starts the game headless in a fresh working folder and checks its exit code
# and log.
#   ZARVO     the executable
#   GAME_DIR  the demo game folder; its data is copied into WORKDIR, or packed
#             there when PACKTOOL is given
#   WORKDIR   the working folder (emptied first)
#   FRAMES    the frame limit
#   SCRIPT    optional input script (HGE_INPUT_SCRIPT)
#   ARGS      optional command line ("|" separated words)
# and the checks of check_run.cmake (EXPECT_LOG, EXPECT_SNAPSHOTS,
# EXPECT_NO_SNAPSHOTS, EXPECT_FILES, NOT_WRITTEN).
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(GAME_DIR)
  if(NOT EXISTS ${GAME_DIR}/data/config)
    message(FATAL_ERROR "no game folder at ${GAME_DIR}: build the gamedata target first")
  endif()
  if(PACKTOOL)
    execute_process(COMMAND ${PACKTOOL} pack ${GAME_DIR} ${WORKDIR}/resources.pak data
                    RESULT_VARIABLE rc OUTPUT_QUIET)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "packtool exited with ${rc}")
    endif()
  else()
    file(COPY ${GAME_DIR}/data DESTINATION ${WORKDIR})
  endif()
endif()

set(ENV{HGE_BACKEND} headless)
set(ENV{HGE_HEADLESS_FRAMES} ${FRAMES})
set(ENV{HGE_HEADLESS_DT} 0.004)
if(SCRIPT)
  set(ENV{HGE_INPUT_SCRIPT} ${SCRIPT})
endif()
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${ZARVO} ${arguments} WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zarvo exited with ${rc}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/check_run.cmake)
