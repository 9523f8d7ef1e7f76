# Which headers each part of the game may include, and so which libraries it
# links. Sources name headers from the top of the repository
# ("core/game.h"). A library or program of the game sees only a folder of its
# own in the build tree, holding links to the folders and headers it may use:
# a rule that reaches for a window's code or for another rules folder's inner
# headers, or a front end that reaches past the game's interface, fails to
# compile.

# The folder each library of the game is built from.
set(DELOVAR_LIBRARIES
  core=delovar_core forms=delovar_forms game=delovar_game finance=delovar_finance assets=delovar_assets
  season=delovar_season health=delovar_health casino=delovar_casino journal=delovar_journal
  persist=delovar_persist play=delovar_rules replay=delovar_replay
  qt=delovar_qt qt/charts=delovar_charts qt/pictures=delovar_pictures
  tools/pictures-svg=delovar-pictures-svg)

# Makes `root` a folder of links to the given folders and headers.
function(delovar_include_root root)
  file(REMOVE_RECURSE ${root})
  foreach(entry ${ARGN})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${entry})
      message(FATAL_ERROR "${root} would hold ${entry}, which does not exist")
    endif()
    get_filename_component(parent ${root}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${entry} ${root}/${entry} SYMBOLIC)
  endforeach()
endfunction()

# The libraries that hold `entry`, a folder or a header: the one whose folder
# holds it, and for a folder, every library inside it.
function(delovar_libraries_of entry out)
  set(holder "")
  set(holder_length 0)
  set(libraries "")
  foreach(pair ${DELOVAR_LIBRARIES})
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 folder)
    list(GET pair 1 library)
    string(LENGTH ${folder} length)
    if((entry STREQUAL folder OR entry MATCHES "^${folder}/") AND length GREATER holder_length)
      set(holder ${library})
      set(holder_length ${length})
    elseif(folder MATCHES "^${entry}/")
      list(APPEND libraries ${library})
    endif()
  endforeach()
  if(NOT holder)
    message(FATAL_ERROR "${entry} belongs to no library of the game")
  endif()
  set(${out} ${holder} ${libraries} PARENT_SCOPE)
endfunction()

# What `target` may include, each entry a folder or a header, and so what it
# links: the library of each entry (its own aside).
#
#   delovar_uses(TARGET core game/status.h ...)
function(delovar_uses target)
  set(root ${CMAKE_BINARY_DIR}/includes/${target})
  delovar_include_root(${root} ${ARGN})
  target_include_directories(${target} PRIVATE ${root})

  set(libraries "")
  foreach(entry ${ARGN})
    delovar_libraries_of(${entry} held)
    list(APPEND libraries ${held})
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  list(REMOVE_ITEM libraries ${target})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_libraries(${target} PRIVATE ${libraries})
  else()
    target_link_libraries(${target} PUBLIC ${libraries})
  endif()
endfunction()

# What every rules folder may use besides itself: the engine, the shared
# parts of the game, and the names the windows share.
set(DELOVAR_RULES_BASE
  core
  game/code_page.h game/game_start.h game/price_list.h game/status.h
  forms/names.h forms/contact.h)

# The game's interface: all that a front end (the Qt windows, the replay, the
# tools) sees of the rules. A front end's sources include play/play.h, which
# gathers the rest of these.
set(DELOVAR_INTERFACE
  play/play.h play/rules.h
  core/front_end.h core/game.h core/rules.h core/form.h core/window_model.h core/game_state.h core/random.h
  core/state_fields.h core/quoted_text.h core/season_names.h
  forms/forms.h forms/names.h
  journal/journal.h
  persist/data_folder.h persist/storage.h)
