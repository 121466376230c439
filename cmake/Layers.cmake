# The layers: which source folders each folder of src/ (and app/) may include besides its own,
# bottom up; "platform" stands for the SDL, fontconfig and emscripten headers.
# tests/architecture/LayerTest.cpp holds every #include to these lists, and each folder compiles
# against an include root of its own that holds only the folders it may reach, so that the
# compiler refuses the rest.
set(WORDSPINE_LAYERS engine vkeyboard content core feedback board input screens scenes driver frontend app)
set(WORDSPINE_LAYER_engine)
set(WORDSPINE_LAYER_vkeyboard engine)
set(WORDSPINE_LAYER_content engine)
set(WORDSPINE_LAYER_core engine content)
# Of content, core reads only the puzzle's data types.
set(WORDSPINE_LAYER_core_FROM_content LevelConteiner.h CrossWord.h)
set(WORDSPINE_LAYER_feedback engine core)
set(WORDSPINE_LAYER_board engine content core feedback)
set(WORDSPINE_LAYER_input engine content core feedback board)
set(WORDSPINE_LAYER_screens engine content core feedback board)
set(WORDSPINE_LAYER_scenes engine content core feedback board input screens vkeyboard)
set(WORDSPINE_LAYER_driver engine content core feedback board input screens vkeyboard scenes)
set(WORDSPINE_LAYER_frontend engine platform)
set(WORDSPINE_LAYER_app engine content core feedback board input screens vkeyboard scenes driver frontend platform)

# The include root of `folder`: a folder of the build tree with a link to each source folder it may
# include, its own, and those that their headers include in turn (so feedback's root holds content,
# which core's headers need). Sets `out` to its path.
function(wordspine_include_root folder out)
  set(reach ${folder})
  set(todo ${WORDSPINE_LAYER_${folder}})
  while(todo)
    list(POP_FRONT todo next)
    if(next STREQUAL "platform" OR next IN_LIST reach)
      continue()
    endif()
    list(APPEND reach ${next})
    list(APPEND todo ${WORDSPINE_LAYER_${next}})
  endwhile()
  set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(reached ${reach})
    if(NOT reached STREQUAL "app")
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${reached} ${root}/${reached} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()
