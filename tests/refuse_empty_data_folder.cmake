# `delovar-replay --data ""` names no folder: it must end with exit code 2
# and say why on stderr, writing nothing (an empty name would be the root of
# the file system, or the current folder).
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${REPLAY} --data "" ${SCRIPT} WORKING_DIRECTORY ${FOLDER}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "2")
  message(FATAL_ERROR "exit code ${code}, expected 2\n${out}${err}")
endif()
if(NOT err MATCHES "--data")
  message(FATAL_ERROR "stderr does not say what is wrong: '${err}'")
endif()
file(GLOB written ${FOLDER}/*)
if(written OR EXISTS /lock OR EXISTS /kept-game OR EXISTS /records.lock)
  message(FATAL_ERROR "files were written: ${written}")
endif()
