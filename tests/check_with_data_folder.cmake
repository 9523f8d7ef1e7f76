# Runs `REPLAY --check --data data SCRIPT` in the current folder with
# the data folder made afresh: empty, or holding a copy of STARTING_FILES
# when that folder exists. REPLAY is the replay's command: the program, or a
# program and its first arguments (node and the WebAssembly replay).
file(REMOVE_RECURSE data)
if(IS_DIRECTORY ${STARTING_FILES})
  file(COPY ${STARTING_FILES}/ DESTINATION data)
endif()
execute_process(COMMAND ${REPLAY} --check --data data ${SCRIPT} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${err}")
endif()
