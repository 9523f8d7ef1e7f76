# Removes every file below FOLDERS and keeps the folders themselves.
file(GLOB_RECURSE leftovers LIST_DIRECTORIES false ${FOLDERS}/*)
if(leftovers)
  file(REMOVE ${leftovers})
endif()
