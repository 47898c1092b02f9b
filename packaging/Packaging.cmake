# The installed game (in the folders of InstallLayout.cmake) and its Debian package.
set(BA_MAINTAINER "Boy & Animals developers <boyanimal@example.org>" CACHE STRING
  "Maintainer of the Debian package (name <address>)")
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS boyanimal RUNTIME DESTINATION ${BA_INSTALL_BINDIR})
# The content is shipped minified: the same values in little more than half the bytes.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
add_custom_command(OUTPUT ${generated}/content.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${generated}/content
  COMMAND format-content --minify ${CMAKE_SOURCE_DIR}/content ${generated}/content
  COMMAND ${CMAKE_COMMAND} -E touch ${generated}/content.stamp
  DEPENDS format-content ${content_files} VERBATIM)
add_custom_target(shipped-content ALL DEPENDS ${generated}/content.stamp)
install(DIRECTORY ${generated}/content DESTINATION ${BA_INSTALL_DATADIR})
install(FILES ${packaging}/boyanimal.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# AppStream names a component in reverse-DNS form; its file is named after it.
set(BA_APP_ID io.github.boyanimal.boyanimal CACHE STRING "AppStream id of the game")
configure_file(${packaging}/boyanimal.metainfo.xml.in ${generated}/${BA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${BA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNGs are rendered from the SVG: rsvg-convert -w N -h N boyanimal.svg -o N.png
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/${size}.png RENAME boyanimal.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${packaging}/icons/boyanimal.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page is written from --help and --version, so it lists the flags the program takes.
find_program(HELP2MAN help2man REQUIRED)
add_custom_command(OUTPUT ${generated}/boyanimal.6.gz
  COMMAND ${HELP2MAN} --no-info --section 6 --name "a casual puzzle game" --include ${packaging}/boyanimal.h2m
    --output ${generated}/boyanimal.6
    $<TARGET_FILE:boyanimal>
  COMMAND gzip -9nf ${generated}/boyanimal.6
  DEPENDS boyanimal ${packaging}/boyanimal.h2m VERBATIM)
add_custom_target(manpage ALL DEPENDS ${generated}/boyanimal.6.gz)
install(FILES ${generated}/boyanimal.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Debian wants the copyright and a changelog compressed without a time stamp beside every package.
execute_process(COMMAND date -R -u -d ${BA_RELEASE_DATE} OUTPUT_VARIABLE BA_RELEASE_DATE_RFC2822
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
add_custom_command(OUTPUT ${generated}/changelog.gz
  COMMAND gzip -9nkf ${generated}/changelog
  DEPENDS ${generated}/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${generated}/changelog.gz)
set(docs ${CMAKE_INSTALL_DATADIR}/doc/boyanimal)
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${docs})
install(FILES docs/runner.md DESTINATION ${docs})

# `cpack` in the build folder writes boyanimal_<version>_<arch>.deb. Installing needs only the
# program and the files above, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME boyanimal)
set(CPACK_PACKAGE_VENDOR "The Boy & Animals developers")
set(CPACK_PACKAGE_CONTACT ${BA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual puzzle game: turn the boy into the animal that saves him")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lead a boy through twenty scripted levels. In every wave the scene plays up to
a moment of danger, two answer cards appear, and the player picks the animal
the boy turns into: the right one saves him and earns coins, the wrong one
dooms him. A level grid unlocks as the player advances.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sound is loaded at run time, which dpkg-shlibdeps cannot see; the fonts are Debian's.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6), fonts-dejavu-core")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
include(CPack)
