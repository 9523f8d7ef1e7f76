# Which headers each part of the game may include. Sources name headers from
# the top of the repository ("core/game.h"). A library of the rules sees
# only a folder of its own in the build tree, holding links to the folders and
# headers it may use: a rule that reaches for a window's code, or for another
# rules folder's inner headers, fails to compile.
#
#   delovar_may_include(TARGET core game/status.h ...)
function(delovar_may_include target)
  set(root ${CMAKE_BINARY_DIR}/includes/${target})
  file(REMOVE_RECURSE ${root})
  foreach(entry ${ARGN})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${entry})
      message(FATAL_ERROR "${target} may include ${entry}, which does not exist")
    endif()
    get_filename_component(parent ${root}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${entry} ${root}/${entry} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# What every rules folder may use besides itself: the engine, the shared
# parts of the game, and the names the windows share.
set(DELOVAR_RULES_BASE
  core
  game/code_page.h game/game_start.h game/price_list.h game/status.h
  forms/names.h forms/contact.h)
