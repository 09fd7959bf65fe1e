# Runs of the real executable on the headless back-end, in a copy of the demo
# game folder (${ZARVO_GAME_DIR}, built by the gamedata target) or in a folder
# that holds only that folder's pack.
set(ZARVO_RUN_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/run_headless.cmake)

# Ten frames: the banner and a clean shutdown.
add_test(NAME program.headless_run
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_run -DFRAMES=10
                 -P ${ZARVO_RUN_SCRIPT})

# The whole opening as a player sees it: both logos move on by their timers,
# keys and a click turn the comics' pages, and mission 1 starts.
add_test(NAME program.opening_flow
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_opening -DFRAMES=4000
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/opening.txt
                 -DEXPECT_SNAPSHOTS=pellor.png|logo.png|comics.png|late.png
                 -P ${ZARVO_RUN_SCRIPT})

# The same opening from resources.pak alone.
if(TARGET packtool)
  add_test(NAME program.packed_opening
           COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                   -DPACKTOOL=$<TARGET_FILE:packtool>
                   -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_packed -DFRAMES=4000
                   -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/opening.txt
                   -DEXPECT_SNAPSHOTS=pellor.png|logo.png|comics.png|late.png
                   -P ${ZARVO_RUN_SCRIPT})
endif()

# The window tests run the opening in-process from the same folder; the game
# tests check that its descriptions name no missing file.
foreach(tests window_tests game_tests)
  if(TARGET ${tests})
    target_compile_definitions(${tests} PRIVATE ZARVO_GAME_DIR="${ZARVO_GAME_DIR}")
  endif()
endforeach()

# First runs as a newcomer meets them: no display, no sound device, no data.
# Each run clears the display variables itself (CTest may run under Xvfb).
foreach(mode nodisplay offscreen nodata)
  add_test(NAME program.first_run_${mode}
           COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                   -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_first_${mode} -DMODE=${mode}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/run_firstrun.cmake)
endforeach()
# Whole missions (run_mission.cmake). God mode spares the ship: sweeps with
# the guns held and rockets win mission 1 in about three minutes of mission
# time; Escape closes the hint and the completion box, and mission 2 starts.
set(ZARVO_MISSION_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/run_mission.cmake)
add_test(NAME program.mission_won
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_mission_won -DFRAMES=56000 "-DOPTIONS=god=1|level=1"
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-god.txt
                 "-DEXPECT_LOG=mission-complete: level 1, reward [0-9]+, next level 2"
                 "-DEXPECT_SNAPSHOTS=hint.png|mission.png|complete.png|mission2.png"
                 -P ${ZARVO_MISSION_SCRIPT})
# Parked in the enemies' path without god mode: the ship dies before the
# first checkpoint, the mission is aborted and the game ends by itself.
add_test(NAME program.mission_lost
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_mission_lost -DFRAMES=30000 -DOPTIONS=level=1
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-lost.txt
                 "-DEXPECT_LOG=mission-lost: level 1|mission-aborted: level 1"
                 -DEXPECT_SNAPSHOTS=hint.png -DEXPECT_NO_SNAPSHOTS=late.png
                 -P ${ZARVO_MISSION_SCRIPT})
# Started 100 s into the mission: the earlier waves are skipped, so the same
# sweeps win it after less than a minute.
add_test(NAME program.mission_offset
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_mission_offset -DFRAMES=21000
                 "-DOPTIONS=god=1|offset=100|level=1"
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-offset.txt
                 "-DEXPECT_LOG=mission-complete: level 1, reward [0-9]+, next level 2"
                 "-DEXPECT_SNAPSHOTS=offset.png|offset-complete.png"
                 -P ${ZARVO_MISSION_SCRIPT})
# Mission 3 started by options.ini: the same kind of sweeps break the gear
# wheel, whose fall ends the tanks, and win the mission; Escape pressed in
# pairs now and then closes the completion box.
add_test(NAME program.mission_03
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_mission_03 -DFRAMES=72000 "-DOPTIONS=god=1|level=3"
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-03.txt
                 "-DEXPECT_LOG=gear-wheel broken: 1[0-9] parts destroyed|mission-complete: level 3, reward [0-9]+, next level 4"
                 -DEXPECT_SNAPSHOTS=machines.png
                 -P ${ZARVO_MISSION_SCRIPT})
# Mission 4 started by options.ini: the sweeps break the laser barrier's
# generators and the flames, and win the mission.
add_test(NAME program.mission_04
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_mission_04 -DFRAMES=72000 "-DOPTIONS=god=1|level=4"
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-04.txt
                 "-DEXPECT_LOG=laser barrier broken down|mission-complete: level 4"
                 -DEXPECT_SNAPSHOTS=hazards.png
                 -P ${ZARVO_MISSION_SCRIPT})
# The main menu after the opening: a pilot is made and kept in profile.dat,
# its window flies open and shut, and "new game" leads on to the mission.
add_test(NAME program.main_menu
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_main_menu -DFRAMES=3600 -DMENU=1
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/main-menu.txt
                 "-DEXPECT_LOG=state: ComicsState|state: MainMenuState|state: levelstate"
                 "-DEXPECT_SNAPSHOTS=menu.png|profile.png|mission.png"
                 -P ${ZARVO_MISSION_SCRIPT})
# The final battle's first form (mission 14 with the director stand-in) in
# god mode: once the sky is clear the campaign is finished, the ending plays,
# a click returns to the publisher's logo and the opening leads into the
# mission again. Without a profile nothing is stored.
add_test(NAME program.mission_final_battle
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_final_battle -DFRAMES=30000
                 "-DOPTIONS=god=1|level=14"
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/final-battle.txt
                 "-DEXPECT_LOG=final battle won: level 14|campaign finished: no current profile|ending: back to the publisher's logo|final battle won: level 14"
                 -P ${ZARVO_MISSION_SCRIPT})
# "zarvo editor": the curve editor instead of the opening. Clicks, a drag and
# the console's break and save as a developer types them write a curve file
# the game can read; the run ends at its frame limit without a warning.
add_test(NAME program.editor
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_editor -DFRAMES=200 -DARGS=editor
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/editor.txt
                 "-DEXPECT_LOG=curve saved: data.config.curve.demo.xml"
                 -DEXPECT_SNAPSHOTS=editor.png -DEXPECT_FILES=data/config/curve/demo.xml
                 -P ${ZARVO_RUN_SCRIPT})
