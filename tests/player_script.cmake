# Writes an input script for the headless back-end that plays the way a
# player does, with nothing tied to the frame a wave or a box appears at:
#
#   zarvo_player_script(<file> FRAMES <n> [Y <y> | Y <low>-<high>] [NOFIRE]
#                       [SNAPSHOT <frame> <name>]... [LATE <name>])
#
# The opening's pages are turned (enter, space, a click), then until frame n:
# - the mouse sweeps across the screen, 20 pixels every 15 frames, at row y
#   (600 when not given) or up and down between the two rows given;
# - every 3 s Escape is pressed twice, three frames apart: a hint or message
#   box closes (the second press reaches it while it slides away), and when
#   there is none the pause window opens and closes again;
# - the left button is held 2.4 s of every 3 s, so that the guns' energy
#   keeps up (NOFIRE: never), and the right button launches a rocket once
#   every 3 s;
# - SNAPSHOT takes a picture at a frame; LATE one at the last frame, which a
#   run that must end by itself may never reach.
function(zarvo_player_script file)
  cmake_parse_arguments(PLAY "NOFIRE" "FRAMES;Y;LATE" "SNAPSHOT" ${ARGN})
  if(NOT PLAY_FRAMES)
    message(FATAL_ERROR "zarvo_player_script: FRAMES missing")
  endif()
  if(NOT PLAY_Y)
    set(PLAY_Y 600)
  endif()
  if(PLAY_Y MATCHES "^([0-9]+)-([0-9]+)$")
    set(low ${CMAKE_MATCH_1})
    set(high ${CMAKE_MATCH_2})
  else()
    set(low ${PLAY_Y})
    set(high ${PLAY_Y})
  endif()

  # Events as "<frame> <command>", in frame order at the end.
  set(events "")
  macro(add_event frame command)
    if(${frame} LESS PLAY_FRAMES)
      list(APPEND events "${frame} ${command}")
    endif()
  endmacro()

  add_event(2100 "key enter")
  add_event(2200 "key space")
  add_event(2300 "move 300 300")
  add_event(2301 "press l")
  add_event(2302 "release l")

  set(x 40)
  set(dx 20)
  set(y ${low})
  set(dy 7)
  set(frame 3000)
  while(frame LESS PLAY_FRAMES)
    add_event(${frame} "move ${x} ${y}")
    math(EXPR x "${x} + ${dx}")
    if(x GREATER 880 OR x LESS 40)
      math(EXPR dx "-(${dx})")
      math(EXPR x "${x} + 2 * ${dx}")
    endif()
    if(NOT low EQUAL high)
      math(EXPR y "${y} + ${dy}")
      if(y GREATER high OR y LESS low)
        math(EXPR dy "-(${dy})")
        math(EXPR y "${y} + 2 * ${dy}")
      endif()
    endif()
    math(EXPR frame "${frame} + 15")
  endwhile()

  set(frame 3000)
  while(frame LESS PLAY_FRAMES)
    add_event(${frame} "key escape")
    math(EXPR next "${frame} + 3")
    add_event(${next} "key escape")
    if(NOT PLAY_NOFIRE)
      math(EXPR next "${frame} + 100")
      add_event(${next} "press l")
      math(EXPR next "${frame} + 700")
      add_event(${next} "release l")
    endif()
    math(EXPR next "${frame} + 500")
    add_event(${next} "press r")
    math(EXPR next "${frame} + 504")
    add_event(${next} "release r")
    math(EXPR frame "${frame} + 750")
  endwhile()

  set(snapshots ${PLAY_SNAPSHOT})
  while(snapshots)
    list(POP_FRONT snapshots frame name)
    add_event(${frame} "snapshot ${name}")
  endwhile()
  if(PLAY_LATE)
    math(EXPR last "${PLAY_FRAMES} - 1")
    add_event(${last} "snapshot ${PLAY_LATE}")
  endif()

  list(SORT events COMPARE NATURAL)
  list(JOIN events "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()
