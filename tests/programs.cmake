# Runs of the real executable on the headless back-end.
add_test(NAME program.headless_run
         COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo>
                 -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_run
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/run_headless.cmake)
