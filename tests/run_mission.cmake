# A whole mission of the real executable on the headless back-end: the demo
# game folder copied to WORKDIR with an options.ini of OPTIONS (lines joined
# by "|"), a fixed frame time and seed (SEED, 7 when not given), and input
#   SCRIPT  an input script file, or
#   PLAYER  the arguments of zarvo_player_script (player_script.cmake), "|"
#           separated, for a script written into WORKDIR that plays for
#           FRAMES frames ("-" alone: its defaults).
# Checks what check_run.cmake checks (the banner, the clean end, no warning,
# the log lines EXPECT_LOG in order, the mission tallies EXPECT_TALLY, the
# snapshots EXPECT_SNAPSHOTS and the absence of EXPECT_NO_SNAPSHOTS), and that
# neither profile.dat nor settings.ini was written (profile.dat may be when
# MENU is set: the main menu keeps the pilots there).
include(${CMAKE_CURRENT_LIST_DIR}/player_script.cmake)

file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(NOT EXISTS ${GAME_DIR}/data/config)
  message(FATAL_ERROR "no game folder at ${GAME_DIR}: build the gamedata target first")
endif()
file(COPY ${GAME_DIR}/data DESTINATION ${WORKDIR})
if(OPTIONS)
  string(REPLACE "|" "\n" options "[options]|${OPTIONS}")
  file(WRITE ${WORKDIR}/options.ini "${options}\n")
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

if(MENU)
  set(NOT_WRITTEN "settings.ini")
else()
  set(NOT_WRITTEN "profile.dat|settings.ini")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/check_run.cmake)
