# The libraries of the WebAssembly build: SDL2, SDL_ttf (with FreeType and HarfBuzz), Box2D and
# zlib from the sysroot scripts/web-sysroot builds, and the header-only ones from the host's
# Debian packages, reached through a folder of links to their own include folders only (the host's
# /usr/include as a whole would bring glibc's headers in).
set(BA_WEB_SYSROOT "${CMAKE_BINARY_DIR}/sysroot" CACHE PATH "Where scripts/web-sysroot installed the libraries")
list(PREPEND CMAKE_PREFIX_PATH "${BA_WEB_SYSROOT}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${BA_WEB_SYSROOT}")

# The code is compiled for speed (-O3, the rasterizer is the frame's cost) and the linked module
# optimised for size (-Oz in wasm-opt), which trims the download.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz")
# The game unwinds on DestroyedError; without native wasm exceptions em++ aborts at the first
# throw. Task's final awaiter hands over to its caller by a tail call (symmetric transfer), which
# the coroutine lowering emits as a required tail call. Ordinary calls are kept out of tail
# position: this clang pops the caller's frame before a tail call that passes an aggregate by
# value, so the callee reads the copy from freed stack (Level 20's win stored a key of NULs).
add_compile_options(-fwasm-exceptions -mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)
# libc++ 13 keeps the coroutine names in std::experimental; web/include maps them into std.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
# emscripten's own SDL 1.3 headers would otherwise shadow SDL2's.
include_directories(BEFORE ${BA_WEB_SYSROOT}/include/SDL2)

# HarfBuzz's package names Threads; the page runs on one thread, where emscripten's pthread
# functions are single-threaded stand-ins that need no flag.
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED)
endif()
find_package(SDL2 2.26 REQUIRED CONFIG)
find_package(SDL2_ttf 2.20 REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
find_package(box2d 2.4.1 REQUIRED CONFIG)
foreach(lib SDL2 SDL2_ttf)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(dir nlohmann CLI spdlog fmt)
  if(NOT EXISTS "${host_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${host_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()
add_library(web_host_headers INTERFACE)
target_include_directories(web_host_headers SYSTEM INTERFACE "${host_headers}")
# Debian's spdlog uses an outside fmt; both are compiled in from their headers here.
target_compile_definitions(web_host_headers INTERFACE SPDLOG_HEADER_ONLY FMT_HEADER_ONLY)
foreach(name nlohmann_json::nlohmann_json CLI11::CLI11 spdlog::spdlog)
  add_library(${name} ALIAS web_host_headers)
endforeach()
