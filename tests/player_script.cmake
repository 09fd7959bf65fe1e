# Writes an input script for the headless back-end that plays the way a
# player does, with nothing tied to the frame a wave or a box appears at:
#
#   zarvo_player_script(<file> FRAMES <n> [Y <y> | Y <low>-<high>]
#                       [NOFIRE | HOLDFIRE]
#                       [X <left>-<right>... [PHASE <frames>]] [STEP <px>]
#                       [SEED <n>] [DODGE | REST]
#                       [FROM <frame>] [UNTIL <frame>] [NOOPENING]
#                       [SNAPSHOT <frame> <name>]... [LATE <name>]
#                       [CLICKS <x>,<y>|<x>,<y>><x>,<y>...]
#                       [EXTRA <script file>])
#
# The opening's pages are turned (enter, space, a click; NOOPENING: not,
# where EXTRA's lines go through the menu), then from frame 3000 (or FROM)
# until frame n (or UNTIL):
# - the mouse sweeps across the screen, 20 pixels every 15 frames, at row y
#   (600 when not given) or up and down between the two rows given, from
#   x 40 to 880 or within the columns given (a player who keeps under a
#   boss), STEP pixels a time (20 when not given) across; with several X ranges it turns to the next every PHASE frames,
#   round and round, as a player who works on one target area after
#   another; with SEED the sweep starts at a column and in a direction
#   drawn from the seed;
# - DODGE instead of the sweep: hops sideways, 150-400 pixels at a time
#   (within the X range), every 0.5-1.4 s, and fires in pulses, the left
#   button held 1.6 s and let go 0.6 s; the hops' lengths, directions and
#   pauses are drawn from SEED (0 when not given); with CLICKS it lets go
#   and keeps still for each round's click;
# - REST instead of the sweep: rests 2-5 s (500-1250 frames) at a spot
#   within the rows and columns given, then darts to the next in four moves
#   15 frames apart; the spots and rests are drawn from SEED (0 when not
#   given); it keeps still for a round's click as the sweep does and goes
#   back to its spot after it;
# - every 3 s Escape is pressed twice, three frames apart: a hint or message
#   box closes (the second press reaches it while it slides away), and when
#   there is none the pause window opens and closes again;
# - the left button is held 2.4 s of every 3 s, so that the guns' energy
#   keeps up (NOFIRE: never; HOLDFIRE: held all the time, as a player who
#   never lets go, but for a moment at the end of each round and for its
#   clicks), and the right button
#   launches a rocket once every 3 s;
# - SNAPSHOT takes a picture at a frame; LATE one at the last frame, which a
#   run that must end by itself may never reach;
# - CLICKS: in each 3 s round, once the guns are let go, a click at each
#   point in turn: the buttons a player presses between missions (the
#   briefing's "Agree"); "<x>,<y>><x>,<y>" drags from the first point to
#   the second instead (an item from the hold onto the ship); in a mission
#   such a click or drag only moves the ship and fires the guns;
# - EXTRA's lines (a script file) join the others in frame order: what a
#   player does before and after the fight.
# The script is written a stretch of frames at a time, so that a whole
# campaign's script costs no more per frame than one mission's.
function(zarvo_player_script file)
  cmake_parse_arguments(PLAY "NOFIRE;HOLDFIRE;NOOPENING;DODGE;REST" "FRAMES;Y;LATE;FROM;UNTIL;EXTRA;PHASE;SEED;STEP"
                        "SNAPSHOT;X;CLICKS" ${ARGN})
  if(NOT PLAY_FRAMES)
    message(FATAL_ERROR "zarvo_player_script: FRAMES missing")
  endif()
  if(NOT PLAY_Y)
    set(PLAY_Y 600)
  endif()
  if(NOT PLAY_FROM)
    set(PLAY_FROM 3000)
  endif()
  if(NOT PLAY_UNTIL)
    set(PLAY_UNTIL ${PLAY_FRAMES})
  endif()
  if(PLAY_Y MATCHES "^([0-9]+)-([0-9]+)$")
    set(low ${CMAKE_MATCH_1})
    set(high ${CMAKE_MATCH_2})
  else()
    set(low ${PLAY_Y})
    set(high ${PLAY_Y})
  endif()
  if(PLAY_DODGE AND (PLAY_HOLDFIRE OR PLAY_NOFIRE))
    message(FATAL_ERROR "zarvo_player_script: DODGE fires in its own pulses, without HOLDFIRE or NOFIRE")
  endif()
  if(PLAY_DODGE AND PLAY_REST)
    message(FATAL_ERROR "zarvo_player_script: DODGE and REST are two ways to move; give one")
  endif()
  if(NOT PLAY_SEED)
    set(PLAY_SEED 0)
  endif()
  if(NOT PLAY_STEP)
    set(PLAY_STEP 20)
  endif()
  if(NOT PLAY_STEP MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "zarvo_player_script: STEP \"${PLAY_STEP}\" is not a positive number of pixels")
  endif()
  if(NOT PLAY_SEED MATCHES "^[0-9]+$")
    message(FATAL_ERROR "zarvo_player_script: SEED \"${PLAY_SEED}\" is not a number")
  endif()
  # The seed's draws: a linear congruential generator, the same numbers on
  # every machine.
  math(EXPR random "(${PLAY_SEED} * 7919 + 104729) % 2147483648")
  macro(draw low high out)
    math(EXPR random "(${random} * 1103515245 + 12345) % 2147483648")
    math(EXPR ${out} "${low} + (${random} / 65536) % (${high} - ${low} + 1)")
  endmacro()
  foreach(point IN LISTS PLAY_CLICKS)
    if(NOT point MATCHES "^[0-9]+,[0-9]+(>[0-9]+,[0-9]+)?$")
      message(FATAL_ERROR "zarvo_player_script: click point \"${point}\" is not <x>,<y> or <x>,<y>><x>,<y>")
    endif()
  endforeach()

  # Events as "<frame> <command>" of the stretch being written, in frame
  # order when it is written out.
  set(events "")
  macro(add_event frame command)
    if(${frame} LESS PLAY_FRAMES AND NOT ${frame} LESS stretch_start AND ${frame} LESS stretch_end)
      list(APPEND events "${frame} ${command}")
    endif()
  endmacro()
  # The fight's events stop at UNTIL (a held button is let go there).
  macro(add_fight_event frame command)
    if(${frame} LESS PLAY_UNTIL)
      add_event(${frame} "${command}")
    endif()
  endmacro()
  # The dodger's own moves and presses keep out of a round's click or drag
  # (frames 700-740 of each 750-frame round), which lets the guns go; its
  # loops stop before UNTIL, and a pulse's release at UNTIL still counts.
  macro(add_dodge_event frame command)
    math(EXPR within "(${frame} - ${PLAY_FROM}) % 750")
    if(clicks EQUAL 0 OR within LESS 700 OR within GREATER 740)
      add_event(${frame} "${command}")
    endif()
  endmacro()

  if(NOT PLAY_X)
    set(PLAY_X 40-880)
  endif()
  if(NOT PLAY_PHASE)
    set(PLAY_PHASE ${PLAY_FRAMES})
  endif()
  list(LENGTH PLAY_X ranges)
  set(range -1)
  set(x 40)
  set(dx ${PLAY_STEP})
  set(y ${low})
  set(dy 7)
  set(sweep ${PLAY_FROM})
  set(seeded_start NO)
  if(PLAY_SEED GREATER 0)
    set(seeded_start YES)
    draw(${low} ${high} y)
  endif()
  # The dodger's next hop and the start of its next fire pulse.
  set(hop ${PLAY_FROM})
  # The resting pilot's next dart, the dart's start and end and its moves made.
  set(rest_until ${PLAY_FROM})
  set(darted 4)
  set(pulse ${PLAY_FROM})
  set(extra "")
  if(PLAY_EXTRA)
    file(STRINGS ${PLAY_EXTRA} extra REGEX "^[0-9]+ ")
  endif()
  list(LENGTH PLAY_CLICKS clicks)

  # A round of 750 frames starts at FROM and every 750 frames after it; its
  # events reach at most 760 frames past its start.
  set(stretch 3000)
  file(WRITE ${file} "")
  set(stretch_start 0)
  while(stretch_start LESS PLAY_FRAMES)
    math(EXPR stretch_end "${stretch_start} + ${stretch}")
    set(events "")

    if(NOT PLAY_NOOPENING)
      add_event(2100 "key enter")
      add_event(2200 "key space")
      add_event(2300 "move 300 300")
      add_event(2301 "press l")
      add_event(2302 "release l")
    endif()

    while(PLAY_DODGE AND hop LESS PLAY_UNTIL AND hop LESS stretch_end)
      if(hop EQUAL PLAY_FROM)
        list(GET PLAY_X 0 span)
        string(REPLACE "-" ";" span "${span}")
        list(GET span 0 left)
        list(GET span 1 right)
        draw(${left} ${right} x)
      else()
        draw(150 400 length)
        draw(0 1 way)
        if(way EQUAL 0)
          math(EXPR length "-${length}")
        endif()
        math(EXPR to "${x} + ${length}")
        if(to GREATER right OR to LESS left)
          math(EXPR to "${x} - ${length}")
        endif()
        if(to GREATER right)
          set(to ${right})
        elseif(to LESS left)
          set(to ${left})
        endif()
        set(x ${to})
      endif()
      # A hop waits for a round's click or drag to be made.
      add_dodge_event(${hop} "move ${x} ${y}")
      draw(125 350 pause)
      math(EXPR hop "${hop} + ${pause}")
    endwhile()
    # The last stretch's final pulse may be let go in this one.
    if(PLAY_DODGE AND pulse GREATER PLAY_FROM)
      math(EXPR pulse "${pulse} - 550")
    endif()
    while(PLAY_DODGE AND pulse LESS PLAY_UNTIL AND pulse LESS stretch_end)
      # The round takes the pulse up again after its click or drag.
      add_dodge_event(${pulse} "press l")
      math(EXPR next "${pulse} + 400")
      if(next GREATER PLAY_UNTIL)
        set(next ${PLAY_UNTIL})
      endif()
      add_dodge_event(${next} "release l")
      math(EXPR pulse "${pulse} + 550")
    endwhile()

    while(NOT PLAY_DODGE AND sweep LESS PLAY_UNTIL AND sweep LESS stretch_end)
      math(EXPR now "((${sweep} - ${PLAY_FROM}) / ${PLAY_PHASE}) % ${ranges}")
      list(GET PLAY_X ${now} span)
      if(NOT span MATCHES "^([0-9]+)-([0-9]+)$")
        message(FATAL_ERROR "zarvo_player_script: X range \"${span}\" is not <low>-<high>")
      endif()
      set(left ${CMAKE_MATCH_1})
      set(right ${CMAKE_MATCH_2})
      if(NOT now EQUAL range)
        set(range ${now})
        set(x ${left})
        set(dx ${PLAY_STEP})
        if(seeded_start)
          draw(${left} ${right} x)
          draw(0 1 way)
          if(way EQUAL 0)
            set(dx -${PLAY_STEP})
          endif()
        endif()
      endif()
      if(PLAY_REST AND NOT sweep LESS rest_until)
        set(from_x ${x})
        set(from_y ${y})
        draw(${left} ${right} to_x)
        draw(${low} ${high} to_y)
        draw(500 1250 pause)
        math(EXPR rest_until "${sweep} + 60 + ${pause}")
        set(darted 0)
      endif()
      if(PLAY_REST AND darted LESS 4)
        math(EXPR darted "${darted} + 1")
        math(EXPR x "${from_x} + (${to_x} - ${from_x}) * ${darted} / 4")
        math(EXPR y "${from_y} + (${to_y} - ${from_y}) * ${darted} / 4")
      endif()
      # The sweep holds still while a round's click or drag is made.
      math(EXPR within "(${sweep} - ${PLAY_FROM}) % 750")
      if(clicks EQUAL 0 OR within LESS 704 OR within GREATER 738)
        add_fight_event(${sweep} "move ${x} ${y}")
      endif()
      # A resting pilot keeps to its spot (moved to again every 15 frames).
      if(NOT PLAY_REST)
        math(EXPR x "${x} + ${dx}")
        if(x GREATER right OR x LESS left)
          math(EXPR dx "-(${dx})")
          math(EXPR x "${x} + 2 * ${dx}")
        endif()
      endif()
      if(NOT PLAY_REST AND NOT low EQUAL high)
        math(EXPR y "${y} + ${dy}")
        if(y GREATER high OR y LESS low)
          math(EXPR dy "-(${dy})")
          math(EXPR y "${y} + 2 * ${dy}")
        endif()
      endif()
      math(EXPR sweep "${sweep} + 15")
    endwhile()

    # The rounds whose events can fall into this stretch.
    set(frame ${PLAY_FROM})
    if(stretch_start GREATER PLAY_FROM)
      math(EXPR frame "${PLAY_FROM} + (${stretch_start} - 760 - ${PLAY_FROM}) / 750 * 750")
      if(frame LESS PLAY_FROM)
        set(frame ${PLAY_FROM})
      endif()
    endif()
    set(round_index 0)
    math(EXPR round_index "(${frame} - ${PLAY_FROM}) / 750")
    while(frame LESS PLAY_UNTIL AND frame LESS stretch_end)
      add_fight_event(${frame} "key escape")
      math(EXPR next "${frame} + 3")
      add_fight_event(${next} "key escape")
      if(PLAY_DODGE)
        # Its pulses are its own but for a round's click or drag: let go
        # before it, held again after it while the pulse is on.
        if(clicks GREATER 0)
          math(EXPR next "${frame} + 700")
          add_fight_event(${next} "release l")
          math(EXPR next "${frame} + 740")
          math(EXPR phase "(${next} - ${PLAY_FROM}) % 550")
          if(phase LESS 400)
            add_fight_event(${next} "press l")
          endif()
        endif()
      elseif(PLAY_HOLDFIRE AND clicks EQUAL 0)
        # Held; let go for a moment at the round's end and pressed again,
        # as a player does whose guns fell silent (a restarted mission
        # waits for a new press).
        add_fight_event(${frame} "press l")
        math(EXPR next "${frame} + 746")
        if(next GREATER PLAY_UNTIL)
          set(next ${PLAY_UNTIL})
        endif()
        add_event(${next} "release l")
      elseif(NOT PLAY_NOFIRE)
        if(PLAY_HOLDFIRE)
          # Held from the round's start, let go for its click.
          set(next ${frame})
        else()
          math(EXPR next "${frame} + 100")
        endif()
        add_fight_event(${next} "press l")
        if(next LESS PLAY_UNTIL)
          math(EXPR next "${frame} + 700")
          if(next GREATER PLAY_UNTIL)
            set(next ${PLAY_UNTIL})
          endif()
          add_event(${next} "release l")
        endif()
      endif()
      math(EXPR next "${frame} + 500")
      if(next LESS PLAY_UNTIL)
        add_event(${next} "press r")
        math(EXPR next "${frame} + 504")
        add_event(${next} "release r")
      endif()
      if(clicks GREATER 0)
        # After the guns are let go (700) and before the next round.
        math(EXPR which "${round_index} % ${clicks}")
        list(GET PLAY_CLICKS ${which} point)
        if(point MATCHES "^([0-9]+),([0-9]+)>([0-9]+),([0-9]+)$")
          # A drag: pressed on the first point, carried there in eight
          # steps, let go on the second.
          set(fromx ${CMAKE_MATCH_1})
          set(fromy ${CMAKE_MATCH_2})
          set(tox ${CMAKE_MATCH_3})
          set(toy ${CMAKE_MATCH_4})
          math(EXPR next "${frame} + 706")
          add_fight_event(${next} "move ${fromx} ${fromy}")
          math(EXPR next "${frame} + 708")
          add_fight_event(${next} "press l")
          foreach(step RANGE 1 8)
            math(EXPR next "${frame} + 708 + 3 * ${step}")
            math(EXPR stepx "${fromx} + (${tox} - ${fromx}) * ${step} / 8")
            math(EXPR stepy "${fromy} + (${toy} - ${fromy}) * ${step} / 8")
            add_fight_event(${next} "move ${stepx} ${stepy}")
          endforeach()
          math(EXPR next "${frame} + 736")
          add_fight_event(${next} "release l")
        else()
          string(REPLACE "," " " point "${point}")
          math(EXPR next "${frame} + 720")
          add_fight_event(${next} "move ${point}")
          math(EXPR next "${frame} + 722")
          add_fight_event(${next} "press l")
          math(EXPR next "${frame} + 724")
          add_fight_event(${next} "release l")
        endif()
      endif()
      math(EXPR frame "${frame} + 750")
      math(EXPR round_index "${round_index} + 1")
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

    foreach(line IN LISTS extra)
      if(line MATCHES "^([0-9]+) ")
        if(NOT CMAKE_MATCH_1 LESS stretch_start AND CMAKE_MATCH_1 LESS stretch_end)
          list(APPEND events "${line}")
        endif()
      endif()
    endforeach()

    if(events)
      list(SORT events COMPARE NATURAL)
      list(JOIN events "\n" text)
      file(APPEND ${file} "${text}\n")
    endif()
    set(stretch_start ${stretch_end})
  endwhile()
endfunction()
