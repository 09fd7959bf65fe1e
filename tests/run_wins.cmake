# The same mission played several times without god mode, once per seed, by
# the same player: each run is run_mission.cmake's (its own copy of the game
# folder below WORKDIR, the player script of PLAYER, options.ini of OPTIONS,
# FRAMES frames, the clean-end checks; SCRIPT instead of PLAYER: a fixed
# input script), then the runs whose log completes
# mission LEVEL are counted:
#   SEEDS     the seeds, "|" separated
#   MIN_WINS  at least this many runs win (a newcomer's mission), or
#   MAX_WINS  at most this many (a player who does not fight)
#   LOST      "yes": every run loses the ship at least once
#   MENU      the runs go through the main menu (run_mission.cmake's MENU)
# Every run's deaths and result are printed, so a failing count shows how
# far each run came.
if(NOT SEEDS OR NOT LEVEL)
  message(FATAL_ERROR "run_wins.cmake needs SEEDS and LEVEL")
endif()
string(REPLACE "|" ";" seeds "${SEEDS}")
set(wins 0)
set(runs 0)
foreach(seed IN LISTS seeds)
  set(dir ${WORKDIR}/seed-${seed})
  execute_process(COMMAND ${CMAKE_COMMAND} -DZARVO=${ZARVO} -DGAME_DIR=${GAME_DIR} -DWORKDIR=${dir}
                          -DFRAMES=${FRAMES} -DSEED=${seed} "-DOPTIONS=${OPTIONS}" "-DPLAYER=${PLAYER}"
                          "-DSCRIPT=${SCRIPT}" "-DMENU=${MENU}"
                          -P ${CMAKE_CURRENT_LIST_DIR}/run_mission.cmake
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "seed ${seed}: the run failed (see above)")
  endif()
  file(STRINGS ${dir}/zarvo.log lines REGEX "mission-(complete|lost|aborted): level ${LEVEL}[ ,]")
  set(won NO)
  set(deaths "")
  foreach(line IN LISTS lines)
    if(line MATCHES "mission-complete: level ${LEVEL},")
      set(won YES)
    elseif(line MATCHES "mission-lost: level ${LEVEL} at ([0-9.]+) s")
      list(APPEND deaths ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(LENGTH deaths lost)
  message(STATUS "seed ${seed}: won ${won}, ship lost ${lost} times (at ${deaths} s)")
  if(LOST STREQUAL "yes" AND lost EQUAL 0)
    message(FATAL_ERROR "seed ${seed}: the ship was never lost")
  endif()
  if(won)
    math(EXPR wins "${wins} + 1")
  endif()
  math(EXPR runs "${runs} + 1")
  # The copies are large; the log tells what happened.
  file(REMOVE_RECURSE ${dir}/data)
endforeach()
message(STATUS "mission ${LEVEL}: won ${wins} of ${runs}")
if(DEFINED MIN_WINS AND wins LESS MIN_WINS)
  message(FATAL_ERROR "mission ${LEVEL} won in ${wins} of ${runs} runs, fewer than ${MIN_WINS}")
endif()
if(DEFINED MAX_WINS AND wins GREATER MAX_WINS)
  message(FATAL_ERROR "mission ${LEVEL} won in ${wins} of ${runs} runs, more than ${MAX_WINS}")
endif()
