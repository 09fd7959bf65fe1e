# Starts the game headless in a fresh working folder and checks its exit code
# and log.
#   ZARVO     the executable
#   GAME_DIR  the demo game folder; its data is copied into WORKDIR, or packed
#             there when PACKTOOL is given
#   WORKDIR   the working folder (emptied first)
#   FRAMES    the frame limit
#   SCRIPT    optional input script (HGE_INPUT_SCRIPT)
#   EXPECT_SNAPSHOTS     files the script's snapshots must have written
#   EXPECT_NO_SNAPSHOTS  files that must not exist: the game had ended first
include(${CMAKE_CURRENT_LIST_DIR}/mission_log.cmake)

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
execute_process(COMMAND ${ZARVO} WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zarvo exited with ${rc}")
endif()

zarvo_read_log(lines ${WORKDIR}/zarvo.log)
list(GET lines 0 first)
list(GET lines 1 banner)
if(NOT first STREQUAL "**********************************************"
   OR NOT banner STREQUAL "************** ZARVO 0.9.36 ******************")
  message(FATAL_ERROR "unexpected banner: ${first} / ${banner}")
endif()
zarvo_expect_clean_end(lines)

string(REPLACE "|" ";" expected "${EXPECT_SNAPSHOTS}")
foreach(name ${expected})
  if(NOT EXISTS ${WORKDIR}/${name})
    message(FATAL_ERROR "the run ended before the snapshot ${name}")
  endif()
endforeach()
string(REPLACE "|" ";" unexpected "${EXPECT_NO_SNAPSHOTS}")
foreach(name ${unexpected})
  if(EXISTS ${WORKDIR}/${name})
    message(FATAL_ERROR "the run went on until the snapshot ${name}: the game did not end by itself")
  endif()
endforeach()
