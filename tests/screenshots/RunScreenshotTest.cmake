# Plays a script in the game's window under xvfb-run, then checks the screenshots it wrote.
# -D: XVFB_RUN GAME CHECKER SCRIPT CHECKS OUT, and GAME_ARGS with "|" between options; FIRST_SCRIPT
# optional.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
string(REPLACE "|" ";" game_args "${GAME_ARGS}")

# The screen is larger than any window the tests open (2400x1080 the widest).
# The script writes its screenshots by bare name, into OUT. Only the screenshots are drawn: the
# software renderer would spend the run on frames nobody looks at.
# FIRST_SCRIPT, when given, is played by a game process of its own before SCRIPT, on the same
# data folder: what the player left there in an earlier run.
foreach(script IN ITEMS ${FIRST_SCRIPT} ${SCRIPT})
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 2560x1440x24 -noreset"
            ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 LANG=C.UTF-8
            ${GAME} --data-dir ${OUT}/data --script ${script} --draw-screenshots-only ${game_args}
    WORKING_DIRECTORY ${OUT}
    RESULT_VARIABLE game_status)
  if(NOT game_status EQUAL 0)
    message(FATAL_ERROR "the game ended with status ${game_status} playing ${script}")
  endif()
endforeach()

execute_process(COMMAND ${CHECKER} dir ${OUT} checks ${CHECKS} RESULT_VARIABLE check_status)
if(NOT check_status EQUAL 0)
  message(FATAL_ERROR "screenshot checks failed (${check_status}): pictures are in ${OUT}")
endif()
