# Makes the Debian package of the build in BUILD afresh in FOLDER, as
# `cpack -G DEB` makes it, and unpacks it with `dpkg -x` into the empty folder
# UNPACKED, for the tests that look at what it holds.
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CPACK} -G DEB -B ${FOLDER} --config ${BUILD}/CPackConfig.cmake
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${PACKAGE})
  message(FATAL_ERROR "cpack made no ${PACKAGE} (${code})\n${out}${err}")
endif()
file(MAKE_DIRECTORY ${UNPACKED})
execute_process(COMMAND dpkg -x ${PACKAGE} ${UNPACKED} RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg -x failed (${code})\n${err}")
endif()
