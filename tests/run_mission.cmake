# A whole mission of the real executable on the headless back-end: the demo
# game folder copied to WORKDIR with an options.ini of OPTIONS (lines joined
# by "|"), a fixed frame time and seed (SEED, 7 when not given), and input
#   SCRIPT  an input script file, or
#   PLAYER  the arguments of zarvo_player_script (player_script.cmake), "|"
#           separated, for a script written into WORKDIR that plays for
#           FRAMES frames ("-" alone: its defaults).
# Checks the clean end and no warning (mission_log.cmake), then
#   EXPECT_LOG           regular expressions, "|" separated, matched by log
#                        lines in this order
#   EXPECT_TALLY         "<level>:<figure>,<figure>..." entries, "|"
#                        separated: the level's last tally has those figures
#                        non-zero (enemies, installations, bonuses, shots)
#   EXPECT_SNAPSHOTS     files the script's snapshots must have written
#   EXPECT_NO_SNAPSHOTS  files that must not exist: the game had ended first
# and that neither profile.dat nor settings.ini was written.
include(${CMAKE_CURRENT_LIST_DIR}/mission_log.cmake)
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

zarvo_read_log(lines ${WORKDIR}/zarvo.log)
zarvo_expect_clean_end(lines)
string(REPLACE "|" ";" expected_lines "${EXPECT_LOG}")
zarvo_expect_log_order(lines ${expected_lines})
string(REPLACE "|" ";" tallies "${EXPECT_TALLY}")
foreach(entry IN LISTS tallies)
  if(NOT entry MATCHES "^([0-9]+):(.*)$")
    message(FATAL_ERROR "EXPECT_TALLY entry \"${entry}\" is not <level>:<figures>")
  endif()
  set(level ${CMAKE_MATCH_1})
  string(REPLACE "," ";" figures "${CMAKE_MATCH_2}")
  zarvo_expect_tally(lines ${level} ${figures})
endforeach()

string(REPLACE "|" ";" snapshots "${EXPECT_SNAPSHOTS}")
foreach(name ${snapshots})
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
foreach(name profile.dat settings.ini)
  if(EXISTS ${WORKDIR}/${name})
    message(FATAL_ERROR "the run wrote ${name}")
  endif()
endforeach()
