# A new pilot's first minute of mission 1, without god mode: the player
# script sweeps across the lower half of the screen with the guns held. For
# each of five seeds the run goes on until the 60 s checkpoint could have
# been passed; the ship must pass it before any "mission-lost" in at least
# four of them.
#   ZARVO, GAME_DIR  the executable and the demo game folder
#   WORKDIR          the working folder; one folder per seed below it
include(${CMAKE_CURRENT_LIST_DIR}/mission_log.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/player_script.cmake)

if(NOT EXISTS ${GAME_DIR}/data/config)
  message(FATAL_ERROR "no game folder at ${GAME_DIR}: build the gamedata target first")
endif()
file(REMOVE_RECURSE ${WORKDIR})
# The opening, the hint and 60 s of mission with a few seconds to spare.
set(frames 20500)
zarvo_player_script(${WORKDIR}/player.txt FRAMES ${frames} Y 450-700)

set(ENV{HGE_BACKEND} headless)
set(ENV{HGE_HEADLESS_FRAMES} ${frames})
set(ENV{HGE_HEADLESS_DT} 0.004)
set(ENV{HGE_INPUT_SCRIPT} ${WORKDIR}/player.txt)
set(survived 0)
foreach(seed 1 2 3 4 5)
  set(folder ${WORKDIR}/seed-${seed})
  file(MAKE_DIRECTORY ${folder})
  file(COPY ${GAME_DIR}/data DESTINATION ${folder})
  # Straight from the opening into mission 1, past the main menu.
  file(WRITE ${folder}/options.ini "[options]\nlevel=1\n")
  set(ENV{HGE_SEED} ${seed})
  zarvo_run_to_clean_end(lines ${folder} "seed ${seed}")
  set(outcome "")
  foreach(line IN LISTS lines)
    if(line MATCHES "mission-lost: level 1 at ([0-9.]+) s")
      set(outcome "lost at ${CMAKE_MATCH_1} s")
      break()
    elseif(line MATCHES "checkpoint passed: level 1 at 60 s")
      set(outcome "passed")
      break()
    endif()
  endforeach()
  if(outcome STREQUAL "passed")
    math(EXPR survived "${survived} + 1")
  elseif(outcome STREQUAL "")
    message(FATAL_ERROR "seed ${seed}: the run ended before the 60 s checkpoint")
  endif()
  message(STATUS "seed ${seed}: ${outcome}")
  file(REMOVE_RECURSE ${folder}/data)
endforeach()
if(survived LESS 4)
  message(FATAL_ERROR "the ship reached the first minute's checkpoint in ${survived} of 5 seeds")
endif()
