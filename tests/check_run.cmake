# The checks every headless run of the real executable shares, included by
# run_headless.cmake and run_mission.cmake after the run in WORKDIR:
#   the banner first and "Everything is OK ;)" last in zarvo.log, no WARNING,
#   EXPECT_LOG           regular expressions ("|" separated) matching log
#                        lines in this order
#   EXPECT_ONCE          regular expressions ("|" separated) each matching
#                        exactly one log line
#   EXPECT_TALLY         "<level>:<figure>,<figure>..." entries ("|"
#                        separated): the level's last mission tally has
#                        those figures non-zero (enemies, installations,
#                        bonuses, shots), or above N when written figure>N
#   EXPECT_SNAPSHOTS     files the input script's snapshots must have written
#   EXPECT_NO_SNAPSHOTS  snapshots that must not exist: the game had ended
#   EXPECT_FILES         files below WORKDIR the run must have written
#   NOT_WRITTEN          files the run must not have written
# The log checks themselves are mission_log.cmake's.
include(${CMAKE_CURRENT_LIST_DIR}/mission_log.cmake)

zarvo_read_log(lines ${WORKDIR}/zarvo.log)
list(GET lines 0 first)
list(GET lines 1 banner)
if(NOT first STREQUAL "**********************************************"
   OR NOT banner STREQUAL "************** ZARVO 0.9.36 ******************")
  message(FATAL_ERROR "unexpected banner: ${first} / ${banner}")
endif()
zarvo_expect_clean_end(lines)
zarvo_report_state_changes(lines)
string(REPLACE "|" ";" expected_lines "${EXPECT_LOG}")
zarvo_expect_log_order(lines ${expected_lines})
string(REPLACE "|" ";" once "${EXPECT_ONCE}")
foreach(pattern IN LISTS once)
  zarvo_count_log_lines(count lines "${pattern}")
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${count} log lines match \"${pattern}\", not one")
  endif()
endforeach()
string(REPLACE "|" ";" tallies "${EXPECT_TALLY}")
foreach(entry IN LISTS tallies)
  if(NOT entry MATCHES "^([0-9]+):(.*)$")
    message(FATAL_ERROR "EXPECT_TALLY entry \"${entry}\" is not <level>:<figures>")
  endif()
  set(level ${CMAKE_MATCH_1})
  string(REPLACE "," ";" figures "${CMAKE_MATCH_2}")
  zarvo_expect_tally(lines ${level} ${figures})
endforeach()

string(REPLACE "|" ";" snapshots "${EXPECT_SNAPSHOTS}")
foreach(name ${snapshots})
  if(NOT EXISTS ${WORKDIR}/${name})
    message(FATAL_ERROR "the run ended before the snapshot ${name}")
  endif()
endforeach()
string(REPLACE "|" ";" unexpected "${EXPECT_NO_SNAPSHOTS}")
foreach(name ${unexpected})
  if(EXISTS ${WORKDIR}/${name})
    message(FATAL_ERROR "the run went on until the snapshot ${name}: the game did not end by itself")
  endif()
endforeach()
string(REPLACE "|" ";" written "${EXPECT_FILES}")
foreach(name ${written})
  if(NOT EXISTS ${WORKDIR}/${name})
    message(FATAL_ERROR "the run did not write ${name}")
  endif()
endforeach()
string(REPLACE "|" ";" not_written "${NOT_WRITTEN}")
foreach(name ${not_written})
  if(EXISTS ${WORKDIR}/${name})
    message(FATAL_ERROR "the run wrote ${name}")
  endif()
endforeach()
