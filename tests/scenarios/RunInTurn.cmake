# Plays the scripts of one folder in name order, each by a new game process on one data folder:
# what a player's restarts do to stored data. -D: GAME DATA SCRIPTS_DIR.
file(REMOVE_RECURSE ${DATA})
file(GLOB scripts ${SCRIPTS_DIR}/*.script)
list(SORT scripts)
foreach(script IN LISTS scripts)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LANG=C.UTF-8 ${GAME} --headless --data-dir ${DATA} --script ${script}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game ended with status ${status} playing ${script}")
  endif()
endforeach()
