# The code the game's program runs from its start to its main window, laid
# out together. The system maps a program's code in 64 kB at a time, so that
# the start's few hundred functions, spread over the whole program, would bring
# nearly all of its code into memory before the first window shows. With
# every function in a section of its own, lld places those listed in
# app/start_functions.txt (scripts/list-start-functions.sh makes it) first.
# Optimised builds only, and only where lld is installed: elsewhere the
# program is linked as before.

include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" DELOVAR_HAVE_LLD)
set(DELOVAR_START_FUNCTIONS ${CMAKE_SOURCE_DIR}/app/start_functions.txt)
if(DELOVAR_HAVE_LLD)
  add_compile_options($<$<CONFIG:Release>:-ffunction-sections>)
endif()

# Links TARGET, a copy of the game's program, with the start's code first.
function(delovar_start_order target)
  if(DELOVAR_HAVE_LLD)
    target_link_options(${target} PRIVATE
      "$<$<CONFIG:Release>:-fuse-ld=lld;-Wl,--symbol-ordering-file=${DELOVAR_START_FUNCTIONS};-Wl,--no-warn-symbol-ordering>")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${DELOVAR_START_FUNCTIONS})
  endif()
endfunction()
