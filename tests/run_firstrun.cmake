cmake_policy(SET CMP0007 NEW)
# Starts the game as a newcomer might, in a fresh working folder, and checks
# what the terminal and zarvo.log say.
#   ZARVO     the executable
#   GAME_DIR  the demo game folder, copied into WORKDIR (not for "nodata")
#   WORKDIR   the working folder (emptied first)
#   MODE      nodisplay  the window back-end with no display at all, SDL's
#                        default driver order: fails at once, says why
#             offscreen  SDL's offscreen driver asked for by name, and ALSA
#                        without any device: runs, sound off in one line
#             nodata     headless in a folder without data: the fatal line
#                        on the terminal, exit code 1
#             badvariable  VARIABLE set to VALUE, which it does not accept:
#                        one line on the terminal naming the variable and
#                        what it accepts, the same line last in the log,
#                        exit code 1
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(NOT MODE STREQUAL "nodata" AND NOT MODE STREQUAL "badvariable")
  if(NOT EXISTS ${GAME_DIR}/data/config)
    message(FATAL_ERROR "no game folder at ${GAME_DIR}: build the gamedata target first")
  endif()
  file(COPY ${GAME_DIR}/data DESTINATION ${WORKDIR})
endif()

# CTest itself may run under a virtual X server: none of it reaches the game.
foreach(name DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_AUDIODRIVER HGE_BACKEND HGE_INPUT_SCRIPT
             HGE_HEADLESS_FRAMES)
  unset(ENV{${name}})
endforeach()
# Mesa and the sound libraries leave allocations behind at unload.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")

if(MODE STREQUAL "nodisplay")
  set(timeout 10)
elseif(MODE STREQUAL "offscreen")
  set(ENV{SDL_VIDEODRIVER} offscreen)
  # ALSA with a configuration that knows no device, whatever the machine has.
  set(ENV{SDL_AUDIODRIVER} alsa)
  file(WRITE ${WORKDIR}/alsa.conf "")
  set(ENV{ALSA_CONFIG_PATH} ${WORKDIR}/alsa.conf)
  file(WRITE ${WORKDIR}/script.txt "20 quit\n")
  set(ENV{HGE_INPUT_SCRIPT} ${WORKDIR}/script.txt)
  set(timeout 60)
elseif(MODE STREQUAL "nodata")
  set(ENV{HGE_BACKEND} headless)
  set(ENV{HGE_HEADLESS_FRAMES} 10)
  set(timeout 30)
elseif(MODE STREQUAL "badvariable")
  set(ENV{HGE_BACKEND} headless)
  set(ENV{HGE_HEADLESS_FRAMES} 10)
  set(ENV{${VARIABLE}} "${VALUE}")
  set(timeout 30)
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()

string(TIMESTAMP started "%s%f")
execute_process(COMMAND ${ZARVO} WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${timeout})
string(TIMESTAMP ended "%s%f")
# Microseconds: whole seconds made a run of 1.1 s look like 2 s whenever it
# crossed two ticks of the clock.
math(EXPR milliseconds "(${ended} - ${started}) / 1000")
message(STATUS "exit ${rc} after ${milliseconds} ms; standard error:\n${err}")

file(STRINGS ${WORKDIR}/zarvo.log lines)
list(GET lines -1 last)
foreach(line ${lines})
  if(line MATCHES "Everything is OK" AND NOT MODE STREQUAL "offscreen")
    message(FATAL_ERROR "a failed start logged as success: ${line}")
  endif()
endforeach()

if(MODE STREQUAL "nodisplay")
  if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "expected a non-zero exit code, got ${rc}")
  endif()
  # At once, not after a wait for a display: the sanitized build alone
  # takes up to about a second to load, more on a busy machine.
  if(milliseconds GREATER 3000)
    message(FATAL_ERROR "took ${milliseconds} ms to give up")
  endif()
  set(reason "No display was found: .*HGE_BACKEND=headless")
  if(NOT err MATCHES "${reason}")
    message(FATAL_ERROR "the terminal does not say that no display was found")
  endif()
  # Ours is the first line: no library spoke before it.
  if(NOT err MATCHES "^No display was found")
    message(FATAL_ERROR "the terminal shows other lines before ours:\n${err}")
  endif()
  if(NOT last MATCHES "^zarvo \\[[0-9]+\\] : ${reason}")
    message(FATAL_ERROR "unexpected last line of the log: ${last}")
  endif()
elseif(MODE STREQUAL "offscreen")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zarvo exited with ${rc}")
  endif()
  if(NOT last MATCHES "^zarvo \\[[0-9]+\\] : Everything is OK ;\\)$")
    message(FATAL_ERROR "unexpected last line of the log: ${last}")
  endif()
  if(err MATCHES "ALSA lib")
    message(FATAL_ERROR "the sound library's own lines reached the terminal")
  endif()
  string(REGEX MATCHALL "Sound is off" said "${err}")
  list(LENGTH said count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the terminal says ${count} times that sound is off, not once")
  endif()
  set(count 0)
  foreach(line ${lines})
    if(line MATCHES "^zarvo \\[[0-9]+\\] : Sound is off")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the log says ${count} times that sound is off, not once")
  endif()
elseif(MODE STREQUAL "nodata")
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "expected exit code 1, got ${rc}")
  endif()
  # The log's last line is the fatal one, and the terminal has it too.
  if(NOT last MATCHES "^[a-z\\\\]+ \\[[0-9]+\\] : .+")
    message(FATAL_ERROR "unexpected last line of the log: ${last}")
  endif()
  string(FIND "${err}" "${last}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the fatal line did not reach standard error: ${last}")
  endif()
  if(NOT err MATCHES "start it where data/ or resources.pak lies")
    message(FATAL_ERROR "the terminal does not say where to start the game")
  endif()
  # The last line of both names the file missed and where to start.
  if(NOT last MATCHES "strings\\.xml.*start it where data/ or resources.pak lies")
    message(FATAL_ERROR "the log's last line does not name the missing file and where to start: ${last}")
  endif()
  string(STRIP "${err}" stripped)
  string(REGEX REPLACE "^.*\n" "" last_err "${stripped}")
  if(NOT last_err STREQUAL last)
    message(FATAL_ERROR "the terminal's last line is not the log's: ${last_err}")
  endif()
elseif(MODE STREQUAL "badvariable")
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "expected exit code 1, got ${rc}")
  endif()
  string(STRIP "${err}" stripped)
  if(NOT stripped MATCHES "^${VARIABLE}=[^\n]* is not [^\n]*: use [^\n]+$")
    message(FATAL_ERROR "expected one line naming ${VARIABLE} and what it accepts, got:\n${err}")
  endif()
  if(NOT last MATCHES "^zarvo \\[[0-9]+\\] : ${VARIABLE}=")
    message(FATAL_ERROR "unexpected last line of the log: ${last}")
  endif()
endif()
