# Starts one benchmark program in its smoke run (ZARVO_BENCH_QUICK: a token
# amount of work) and fails when it exits with an error or prints no figure.
# -DBENCH=<program> [-DARGS=a|b] [-DWORKDIR=<folder>] [-DNO_LEAK_CHECK=1]
if(NOT BENCH)
  message(FATAL_ERROR "run_bench: BENCH not given")
endif()
set(ENV{ZARVO_BENCH_QUICK} 1)
# A program that drives the system's OpenGL driver through SDL's own
# renderer: the driver keeps allocations the leak checker cannot name.
if(NO_LEAK_CHECK)
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
endif()
if(NOT WORKDIR)
  set(WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
endif()
file(MAKE_DIRECTORY ${WORKDIR})
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${BENCH} ${arguments}
                WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                TIMEOUT 600)
message("${output}")
if(errors)
  message("${errors}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${BENCH} exited with ${result}")
endif()
if(NOT output MATCHES "[0-9]")
  message(FATAL_ERROR "${BENCH} printed no figure")
endif()
