# A whole mission of the real executable on the headless back-end: the demo
# game folder copied to WORKDIR with an options.ini of OPTIONS (lines joined
# by "|"), a fixed frame time and seed (SEED, 7 when not given), and input
#   SCRIPT  an input script file, or
#   PLAYER  the arguments of zarvo_player_script (player_script.cmake), "|"
#           separated, for a script written into WORKDIR that plays for
#           FRAMES frames ("-" alone: its defaults).
# Checks what check_run.cmake checks (the banner, the clean end, no warning,
# the log lines EXPECT_LOG in order, the mission tallies EXPECT_TALLY, the
# snapshots EXPECT_SNAPSHOTS and the absence of EXPECT_NO_SNAPSHOTS), and
# that settings.ini was not written. profile.dat is as expected:
#   PROFILE        a profile.dat the run starts with (else none)
#   MENU           the run goes through the main menu, which keeps the pilots
#                  in profile.dat: it may write it (else it must not)
#   EXPECT_PROFILE "written": the run wrote profile.dat; "same": the run
#                  ends with the bytes it started with (PROFILE)
include(${CMAKE_CURRENT_LIST_DIR}/player_script.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/game_folder.cmake)

zarvo_prepare_game_folder()
if(PROFILE)
  if(NOT EXISTS ${PROFILE})
    message(FATAL_ERROR "no profile.dat at ${PROFILE} to start with")
  endif()
  configure_file(${PROFILE} ${WORKDIR}/profile.dat COPYONLY)
endif()
if(PLAYER)
  set(SCRIPT ${WORKDIR}/player.txt)
  string(REPLACE "|" ";" player "${PLAYER}")
  list(REMOVE_ITEM player "-")
  zarvo_player_script(${SCRIPT} FRAMES ${FRAMES} ${player})
endif()
if(NOT SEED)
  set(SEED 7)
endif()

set(ENV{HGE_BACKEND} headless)
set(ENV{HGE_HEADLESS_FRAMES} ${FRAMES})
set(ENV{HGE_HEADLESS_DT} 0.004)
set(ENV{HGE_SEED} ${SEED})
set(ENV{HGE_INPUT_SCRIPT} ${SCRIPT})
execute_process(COMMAND ${ZARVO} WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zarvo exited with ${rc}")
endif()

if(MENU OR PROFILE)
  set(NOT_WRITTEN "settings.ini")
else()
  set(NOT_WRITTEN "profile.dat|settings.ini")
endif()
if(NOT EXPECT_PROFILE)
elseif(EXPECT_PROFILE STREQUAL "written")
  set(EXPECT_FILES "${EXPECT_FILES}|profile.dat")
elseif(EXPECT_PROFILE STREQUAL "same")
  file(SHA256 ${PROFILE} before)
  file(SHA256 ${WORKDIR}/profile.dat after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "profile.dat changed: what the run stored back differs from what it started with")
  endif()
else()
  message(FATAL_ERROR "EXPECT_PROFILE must be written or same, not ${EXPECT_PROFILE}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/check_run.cmake)
