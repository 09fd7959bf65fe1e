# Random input, replayed: the real executable runs one script twice, each
# time in a fresh copy of the demo game folder with the same engine seed,
# and both runs must end cleanly and log the same lines.
#   ZARVO, GAME_DIR, WORKDIR (the runs use WORKDIR/1 and WORKDIR/2), FRAMES
#   PREFIX   a script whose lines come first (the route into a mission)
#   START    the frame the random events start at
#   EVENTS   how many random events
#   EVENT_SEED  the seed of the events
# An event is a click somewhere on the screen or on one of the buttons that
# change screens (the pause window's, "Agree", "New game"), a right click,
# a turn of the wheel, Escape, Enter or a rocket key, at most 40 frames
# after the one before. The lines of the two logs must be
# the same but for the milliseconds a state change took.
include(${CMAKE_CURRENT_LIST_DIR}/game_folder.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/mission_log.cmake)

foreach(required ZARVO GAME_DIR WORKDIR FRAMES PREFIX START EVENTS EVENT_SEED)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_random.cmake needs ${required}")
  endif()
endforeach()

# Nine decimal digits an event: the kind (00-99), the gap, x, y.
math(EXPR digits "${EVENTS} * 9")
string(RANDOM LENGTH ${digits} ALPHABET 0123456789 RANDOM_SEED ${EVENT_SEED} draw)
file(READ ${PREFIX} script)
set(frame ${START})
math(EXPR last "${EVENTS} - 1")
foreach(index RANGE ${last})
  math(EXPR at "${index} * 9")
  string(SUBSTRING "${draw}" ${at} 9 event)
  string(SUBSTRING "${event}" 0 2 kind)
  string(SUBSTRING "${event}" 2 2 gap)
  string(SUBSTRING "${event}" 4 3 x)
  string(SUBSTRING "${event}" 7 2 y)
  # A leading 1 keeps math() from reading a leading zero as octal.
  math(EXPR kind "1${kind} - 100")
  math(EXPR frame "${frame} + 1 + (1${gap} - 100) * 2 / 5")
  math(EXPR x "(1${x} - 1000) * 1023 / 999")
  math(EXPR y "(1${y} - 100) * 767 / 99")
  math(EXPR up "${frame} + 2")
  set(click "")
  if(kind LESS 30)
    set(click "${x} ${y}")
  elseif(kind LESS 45)
    # The pause window's "Continue" or "Main menu".
    math(EXPR y "408 + ${x} % 2 * 30")
    set(click "512 ${y}")
  elseif(kind LESS 55)
    string(APPEND script "${frame} key escape\n")
  elseif(kind LESS 63)
    # The map's "Agree".
    set(click "670 617")
  elseif(kind LESS 68)
    # The main menu's "New game".
    set(click "830 297")
  elseif(kind LESS 76)
    string(APPEND script "${frame} move ${x} ${y}\n${frame} press r\n${up} release r\n")
  elseif(kind LESS 82)
    math(EXPR steps "${y} % 3 - 1")
    string(APPEND script "${frame} wheel ${steps}\n")
  elseif(kind LESS 88)
    string(APPEND script "${frame} key enter\n")
  else()
    math(EXPR digit "1 + ${x} % 4")
    string(APPEND script "${frame} key ${digit}\n")
  endif()
  if(click)
    string(APPEND script "${frame} move ${click}\n${frame} press l\n${up} release l\n")
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORKDIR})
set(SCRIPT ${WORKDIR}/random.txt)
file(WRITE ${SCRIPT} "${script}")

set(ENV{HGE_BACKEND} headless)
set(ENV{HGE_HEADLESS_FRAMES} ${FRAMES})
set(ENV{HGE_HEADLESS_DT} 0.004)
set(ENV{HGE_SEED} 7)
set(ENV{HGE_INPUT_SCRIPT} ${SCRIPT})
set(base ${WORKDIR})
foreach(run 1 2)
  set(WORKDIR ${base}/${run})
  zarvo_prepare_game_folder()
  zarvo_run_to_clean_end(lines ${WORKDIR} "run ${run} of ${SCRIPT}")
  file(READ ${WORKDIR}/zarvo.log log)
  string(REGEX REPLACE "[0-9]+\\.[0-9] ms" "- ms" log "${log}")
  file(WRITE ${base}/log-${run}.txt "${log}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${base}/log-1.txt ${base}/log-2.txt RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the runs of ${SCRIPT} logged different lines: compare ${base}/log-1.txt and ${base}/log-2.txt")
endif()
