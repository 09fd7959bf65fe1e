# Checks of zarvo.log shared by the runs of the real program. Include it and
# call, with the log's lines in a list variable (zarvo_read_log):
#
#   zarvo_read_log(<var> <file>)
#       the lines of the log
#   zarvo_expect_clean_end(<lines-var>)
#       the last line is "Everything is OK ;)" and no line holds WARNING
#   zarvo_run_to_clean_end(<out-var> <folder> <what>)
#       runs ${ZARVO} in the folder, wants exit code 0 and a clean end, and
#       gives the log's lines
#   zarvo_expect_log_order(<lines-var> <regex>...)
#       a line matching each expression, each after the one before
#   zarvo_count_log_lines(<out-var> <lines-var> <regex>)
#       how many lines match
#   zarvo_report_state_changes(<lines-var>)
#       prints the slowest step (leave, delete, enter) of the state changes
#       the log timed; the sanitized build is far slower than a player's, so
#       this only reports
#   zarvo_expect_tally(<lines-var> <level> [<figure>...])
#       the last "mission-tally: level <level>, ..." line exists, is well
#       formed, destroys no more enemies than entered, counts the enemies
#       the level's "enemies destroyed: N in level <level>" line before it
#       counts (one kill rule for both), and has each figure named non-zero:
#       enemies, installations, bonuses, shots
#
# The level's own lines these runs look for:
#   checkpoint passed: level N at S s
#   mission-complete: level N, reward R, next level M
#   mission-lost: level N at T s
#   checkpoint restart: level N from S s
#   mission-aborted: level N
#   mission-tally: level N, enemies destroyed D of E, installations destroyed I, bonuses taken B, shots fired F
# The tally line follows each of the complete, lost and aborted lines.

function(zarvo_read_log out file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no log at ${file}")
  endif()
  file(STRINGS ${file} lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(zarvo_expect_clean_end lines_var)
  set(lines "${${lines_var}}")
  list(GET lines -1 last)
  if(NOT last MATCHES "^zarvo \\[[0-9]+\\] : Everything is OK ;\\)$")
    message(FATAL_ERROR "unexpected last line: ${last}")
  endif()
  foreach(line IN LISTS lines)
    if(line MATCHES "WARNING")
      message(FATAL_ERROR "warning in the log: ${line}")
    endif()
  endforeach()
endfunction()

# Runs the game in folder (its environment already set) and wants exit code
# 0 and a log with a clean end; out gets the log's lines. what names the run
# in a failure.
function(zarvo_run_to_clean_end out folder what)
  execute_process(COMMAND ${ZARVO} WORKING_DIRECTORY ${folder} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: zarvo exited with ${rc}")
  endif()
  zarvo_read_log(lines ${folder}/zarvo.log)
  zarvo_expect_clean_end(lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(zarvo_expect_log_order lines_var)
  set(lines "${${lines_var}}")
  list(LENGTH lines count)
  set(from 0)
  foreach(pattern IN LISTS ARGN)
    set(found -1)
    set(index ${from})
    while(index LESS count)
      list(GET lines ${index} line)
      if(line MATCHES "${pattern}")
        set(found ${index})
        break()
      endif()
      math(EXPR index "${index} + 1")
    endwhile()
    if(found EQUAL -1)
      message(FATAL_ERROR "no log line matching \"${pattern}\" after line ${from}")
    endif()
    math(EXPR from "${found} + 1")
  endforeach()
endfunction()

function(zarvo_count_log_lines out lines_var pattern)
  set(count 0)
  foreach(line IN LISTS ${lines_var})
    if(line MATCHES "${pattern}")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(zarvo_report_state_changes lines_var)
  set(slowest 0)
  set(slowest_line "")
  foreach(line IN LISTS ${lines_var})
    if(line MATCHES "state: [^,]+, leave ([0-9]+)\\.[0-9] ms, delete ([0-9]+)\\.[0-9] ms, enter ([0-9]+)\\.[0-9] ms$")
      foreach(step ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
        if(step GREATER slowest)
          set(slowest ${step})
          set(slowest_line "${line}")
        endif()
      endforeach()
    endif()
  endforeach()
  if(NOT slowest_line STREQUAL "")
    message(STATUS "slowest state change step ${slowest} ms: ${slowest_line}")
  endif()
endfunction()

function(zarvo_expect_tally lines_var level)
  set(tally "")
  set(counted "")
  set(level_counted "")
  foreach(line IN LISTS ${lines_var})
    if(line MATCHES "enemies destroyed: ([0-9]+) in level ${level}$")
      set(counted ${CMAKE_MATCH_1})
    elseif(line MATCHES "mission-tally: level ${level},")
      set(tally "${line}")
      set(level_counted "${counted}")
      set(counted "")
    endif()
  endforeach()
  if(tally STREQUAL "")
    message(FATAL_ERROR "no mission-tally line for level ${level}")
  endif()
  if(NOT tally MATCHES "mission-tally: level ${level}, enemies destroyed ([0-9]+) of ([0-9]+), installations destroyed ([0-9]+), bonuses taken ([0-9]+), shots fired ([0-9]+)$")
    message(FATAL_ERROR "malformed tally: ${tally}")
  endif()
  set(enemies ${CMAKE_MATCH_1})
  set(entered ${CMAKE_MATCH_2})
  set(installations ${CMAKE_MATCH_3})
  set(bonuses ${CMAKE_MATCH_4})
  set(shots ${CMAKE_MATCH_5})
  if(enemies GREATER entered)
    message(FATAL_ERROR "more enemies destroyed than entered: ${tally}")
  endif()
  if(NOT level_counted STREQUAL "" AND NOT level_counted EQUAL enemies)
    message(FATAL_ERROR "the level counted ${level_counted} enemies destroyed, its tally ${enemies}: ${tally}")
  endif()
  # A figure is non-zero, or with ">N" (e.g. "installations>1") above N.
  foreach(entry IN LISTS ARGN)
    if(NOT entry MATCHES "^(enemies|installations|bonuses|shots)(>([0-9]+))?$")
      message(FATAL_ERROR "zarvo_expect_tally: unknown figure ${entry}")
    endif()
    set(figure ${CMAKE_MATCH_1})
    set(least 0)
    if(NOT "${CMAKE_MATCH_3}" STREQUAL "")
      set(least ${CMAKE_MATCH_3})
    endif()
    if(NOT ${figure} GREATER least)
      message(FATAL_ERROR "${figure} not above ${least} in the tally of level ${level}: ${tally}")
    endif()
  endforeach()
  message(STATUS "${tally}")
endfunction()
