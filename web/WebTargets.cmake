# Two links of the same objects: the headless runner for node (the host's files as its own, for
# trace comparisons against the native build) and the page's module (content and fonts packed
# into its data file, the save folder in IndexedDB).
set(web_common_links -sALLOW_MEMORY_GROWTH=1)
set(fonts /usr/share/fonts/truetype/dejavu)

# Node 20 has a global fetch that cannot read files, which the asynchronous start would try.
add_executable(boyanimal-node app/main.cpp)
target_link_libraries(boyanimal-node PRIVATE applib)
target_link_options(boyanimal-node PRIVATE ${web_common_links} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0
  "--pre-js=${CMAKE_SOURCE_DIR}/web/node-env.js")
set_property(TARGET boyanimal-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node-env.js)

# The fonts cut down to the characters the game writes (Latin-1, the typographic punctuation,
# arrows, the tick): the full DejaVu faces would be 0.7 MB of the download gzipped. The glyphs
# kept are the same outlines, drawn the same.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(font_unicodes "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2190-2193,U+2713,U+2715,U+FFFD")
set(web_fonts)
foreach(face DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts/${face}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${PYFTSUBSET} ${fonts}/${face}.ttf --unicodes=${font_unicodes} --layout-features=* --notdef-outline
      --output-file=${CMAKE_BINARY_DIR}/fonts/${face}.ttf
    DEPENDS ${fonts}/${face}.ttf VERBATIM)
  list(APPEND web_fonts ${CMAKE_BINARY_DIR}/fonts/${face}.ttf)
endforeach()
add_custom_target(web_fonts DEPENDS ${web_fonts})

set(site "${CMAKE_BINARY_DIR}/site")
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)

# The content packed into the page is checked here, by the node runner's full check of every
# template and scene (bad content fails the build, naming its file), so the page need not check
# it on a phone's first visit.
find_program(NODE node REQUIRED)
set(content_checked ${CMAKE_BINARY_DIR}/content-check/passed)
add_custom_command(OUTPUT ${content_checked}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/content-check
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/content-check
  COMMAND ${CMAKE_COMMAND} -E env BA_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    ${NODE} $<TARGET_FILE_DIR:boyanimal-node>/boyanimal-node.js --headless --max-seconds 0
    --data-dir ${CMAKE_BINARY_DIR}/content-check
  COMMAND ${CMAKE_COMMAND} -E touch ${content_checked}
  DEPENDS boyanimal-node ${content_files} VERBATIM)
add_custom_target(content_check DEPENDS ${content_checked})
add_executable(boyanimal app/main.cpp)
target_link_libraries(boyanimal PRIVATE applib)
set_target_properties(boyanimal PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}")
target_link_options(boyanimal PRIVATE ${web_common_links} -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=BoyAnimal -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=FS,callMain -sINVOKE_RUN=0 -lidbfs.js
  "--preload-file=${CMAKE_SOURCE_DIR}/content@/content"
  "--preload-file=${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
  "--preload-file=${CMAKE_BINARY_DIR}/fonts/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
set_property(TARGET boyanimal APPEND PROPERTY LINK_DEPENDS ${content_files} ${web_fonts})
add_dependencies(boyanimal web_fonts content_check)

# The page around the module, with what a phone needs to keep it on its home screen and offline.
set(page_files index.html page.js manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png)
list(TRANSFORM page_files PREPEND ${CMAKE_SOURCE_DIR}/web/page/ OUTPUT_VARIABLE page_sources)
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_sources} "${site}"
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/page/sw.js
    -P ${CMAKE_SOURCE_DIR}/web/StampWorker.cmake
  DEPENDS ${page_sources} ${CMAKE_SOURCE_DIR}/web/page/sw.js)
add_dependencies(page boyanimal)

# Each compressible file of the site also brotli-compressed at its best, for servers that send
# precompressed files (scripts/web-serve).
add_custom_target(precompressed ALL
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/scripts/web-precompress "${site}"
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-precompress VERBATIM)
add_dependencies(precompressed page)
