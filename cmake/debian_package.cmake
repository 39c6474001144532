# The Debian package: cpack -G DEB in the build folder makes
# zeffik3d_VERSION_ARCH.deb of what cmake --install puts under /usr, in the
# Debian games layout. Its Depends come from the shared libraries the game
# links (dpkg-shlibdeps) and Qt's platform plugins, which nothing links; it
# recommends Qt's Wayland platform. lintian finds no fault in it
# (tests/package/debian_package.sh).
#
# The files Debian wants compressed (the manual pages, the changelog) are
# compressed at build time, without a time stamp so that builds are the same.
# The game is built hardened (cmake/hardening.cmake).

set(ZEFFIK_DEB_MAINTAINER "The Zeffik3D developers <zeffik3d@users.noreply.github.com>" CACHE STRING
    "The Debian package's Maintainer field")

find_program(GZIP gzip REQUIRED)
set(compressed ${CMAKE_BINARY_DIR}/packaging)
set(compressed_docs ${compressed}/changelog.gz)
set(compress_commands COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${compressed}/changelog.gz)
foreach(page ${ZEFFIK_MANUAL_PAGES})
  list(APPEND compressed_docs ${compressed}/${page}.gz)
  list(APPEND compress_commands COMMAND ${GZIP} -9n -c ${ZEFFIK_PACKAGING_DIR}/${page} > ${compressed}/${page}.gz)
  install(FILES ${compressed}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
list(TRANSFORM ZEFFIK_MANUAL_PAGES PREPEND ${ZEFFIK_PACKAGING_DIR}/ OUTPUT_VARIABLE manual_pages)
add_custom_command(
  OUTPUT ${compressed_docs}
  ${compress_commands}
  DEPENDS ${manual_pages} ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the manual pages and the changelog"
)
add_custom_target(zeffik_compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${compressed}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zeffik3d)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeffik3d)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zeffik3D developers")
set(CPACK_PACKAGE_CONTACT "${ZEFFIK_DEB_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEFFIK_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so no library names them and
# dpkg-shlibdeps cannot find them. X11's (libqxcb.so) is in qt6-qpa-plugins,
# which libqt6gui6 only recommends: without it, a system installed without
# recommends could open no window at all. Wayland's is wanted under a Wayland
# desktop.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D platform game: jump from block to block onto the WIN block")
# CPack makes the package's extended description of this, a space before
# each line and " ." for an empty one.
set(CPACK_PACKAGE_DESCRIPTION "Zeffik3D is a small single-player 3D platform game. You steer Zeffik, a
little animated fellow, across a level of textured blocks: walk, turn and
jump from block to block until you land on the golden win block. Land on a
red radioactive block and you lose; either way, play simply goes on.

The keyboard, the mouse and gamepads work. Levels are plain text files;
the launcher lists your own after the shipped ones.
")
# The same bytes for every build of one tree: every file of the package
# carries the time SOURCE_DATE_EPOCH gives, else the time of the
# changelog's newest entry (cmake/release_files.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/cpack_time.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${ZEFFIK_RELEASE_EPOCH})\nendif()\n")
include(CPack)
