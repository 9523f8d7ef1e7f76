# What `cmake --install` puts where, and the Debian package CPack makes of it
# (`cpack -G DEB` in a release build folder).

include(GNUInstallDirs)

# The game goes where Debian puts games: /usr/games in the package.
set(DELOVAR_GAMES_DIR games)
install(TARGETS delovar RUNTIME DESTINATION ${DELOVAR_GAMES_DIR})

# The menu entry starts the program by its full path, which only installing
# knows (the package's /usr, or the prefix given to `cmake --install`), and
# which need not be on a desktop session's PATH.
set(entry ${DELOVAR_APP_ID}.desktop)
string(CONFIGURE [[
  set(DELOVAR_PROGRAM "${CMAKE_INSTALL_PREFIX}/@DELOVAR_GAMES_DIR@/delovar")
  set(entry "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/applications/@entry@")
  message(STATUS "Installing: $ENV{DESTDIR}${entry}")
  configure_file("@CMAKE_SOURCE_DIR@/data/@entry@.in" "$ENV{DESTDIR}${entry}" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
]] install_entry @ONLY)
install(CODE "${install_entry}")
install(FILES ${DELOVAR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${DELOVAR_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The documents: the manual page, the copyright, the changelog and the
# store's pictures of the windows.
install(FILES ${DELOVAR_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/data/copyright ${DELOVAR_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${DELOVAR_SCREENSHOT_FILES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/screenshots)

set(CPACK_PACKAGE_NAME delovar)
set(CPACK_PACKAGE_VENDOR "The Delovar developers")
set(CPACK_PACKAGE_CONTACT "The Delovar developers <delovar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based economic life game, in Russian")
set(CPACK_PACKAGE_DESCRIPTION "\
Start in the spring of 1999 with 100000 in cash, hire workers and staff, buy
property and businesses, use the bank, trade stakes in ten companies, visit
the casino and climb a six-step social ladder to become a Delovar.
All the game's texts are in Russian.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/delovar/delovar")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from dpkg-shlibdeps; the text is drawn in DejaVu Sans
# (Condensed), which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n")

include(CPack)
