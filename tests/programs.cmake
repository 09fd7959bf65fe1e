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
# keys and a click turn the comics' pages, and the game ends by itself.
add_test(NAME program.opening_flow
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_opening -DFRAMES=4000
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/opening.txt
                 -DEXPECT_SNAPSHOTS=pellor.png|logo.png|comics.png -DEXPECT_NO_SNAPSHOTS=late.png
                 -P ${ZARVO_RUN_SCRIPT})

# The same opening from resources.pak alone.
if(TARGET packtool)
  add_test(NAME program.packed_opening
           COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                   -DPACKTOOL=$<TARGET_FILE:packtool>
                   -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_packed -DFRAMES=4000
                   -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/opening.txt
                   -DEXPECT_SNAPSHOTS=pellor.png|logo.png|comics.png -DEXPECT_NO_SNAPSHOTS=late.png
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
