# Runs `REPLAY --check SCRIPT` and passes when it exits with EXPECTED; REPLAY
# is the replay's command, as for check_with_data_folder.cmake.
execute_process(COMMAND ${REPLAY} --check ${SCRIPT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECTED)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED}\n${out}${err}")
endif()
