# Where `cmake --install` puts the program and its read-only data, under the prefix. The default
# is bin/ and share/boyanimal/; the Debian package takes Debian's place for games (games/ and
# share/games/boyanimal/, see scripts/package). The program finds its content from its own folder
# by the same relative path, so it runs from any prefix or unpacked package.
include(GNUInstallDirs)
set(BA_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder of the program, under the install prefix")
set(BA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/boyanimal CACHE STRING
  "Folder of the game's read-only data, under the install prefix")
file(RELATIVE_PATH content_from_bin /${BA_INSTALL_BINDIR} /${BA_INSTALL_DATADIR}/content)
set_source_files_properties(app/ContentLocation.cpp PROPERTIES COMPILE_DEFINITIONS
  "BA_BUILD_DIR=\"${CMAKE_BINARY_DIR}\";BA_CONTENT_FROM_BIN=\"${content_from_bin}\"")
