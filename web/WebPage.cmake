# Link settings shared by every page built for the browser: the game page and the empty page that
# it is measured against.
#   wordspine_web_page(target PRELOAD src@dest ... [PRE_JS file ...] [DEPENDS file ...])
# makes TARGET an .html page with our shell, saves kept in IndexedDB (persist.js), the listed
# files or folders in its .data package and the PRE_JS scripts run before the program; DEPENDS
# names the files a preloaded folder (or a generated file) is made from, so that the page is
# packed again when they change. Each item says where the page's program finds the file.
set(WORDSPINE_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

function(wordspine_web_page target)
  cmake_parse_arguments(PAGE "" "" "PRELOAD;PRE_JS;DEPENDS" ${ARGN})
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  # SDL needs these runtime functions; a '$' written here would be mangled on its way to emcc.
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${WORDSPINE_WEB_DIR}/shell.html"
    "SHELL:--pre-js ${WORDSPINE_WEB_DIR}/persist.js"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WORDSPINE_WEB_DIR}/runtime-funcs.txt"
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -lidbfs.js)
  set(depends ${WORDSPINE_WEB_DIR}/shell.html ${WORDSPINE_WEB_DIR}/persist.js
    ${WORDSPINE_WEB_DIR}/runtime-funcs.txt)
  foreach(script ${PAGE_PRE_JS})
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${script}")
    list(APPEND depends ${script})
  endforeach()
  foreach(item ${PAGE_PRELOAD})
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${item}")
    string(REGEX REPLACE "@.*" "" source ${item})
    if(EXISTS ${source} AND NOT IS_DIRECTORY ${source})
      list(APPEND depends ${source})
    endif()
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${depends} ${PAGE_DEPENDS})
endfunction()
