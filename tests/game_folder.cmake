# The working folder of a run of the real executable: WORKDIR made afresh
# with a copy of the demo game folder's data (GAME_DIR) and, when OPTIONS is
# set, an options.ini of its lines ("|" separated), or OPTIONS_FILE copied
# as options.ini byte for byte.
function(zarvo_prepare_game_folder)
  file(REMOVE_RECURSE ${WORKDIR})
  file(MAKE_DIRECTORY ${WORKDIR})
  if(NOT EXISTS ${GAME_DIR}/data/config)
    message(FATAL_ERROR "no game folder at ${GAME_DIR}: build the gamedata target first")
  endif()
  file(COPY ${GAME_DIR}/data DESTINATION ${WORKDIR})
  if(OPTIONS)
    string(REPLACE "|" "\n" options "[options]|${OPTIONS}")
    file(WRITE ${WORKDIR}/options.ini "${options}\n")
  elseif(OPTIONS_FILE)
    file(COPY_FILE ${OPTIONS_FILE} ${WORKDIR}/options.ini)
  endif()
endfunction()
