# What `cmake --install` puts where, and the Debian package CPack makes of it
# (`cpack -G DEB` in a release build folder).

include(GNUInstallDirs)

# The game and its place on the desktop.
install(TARGETS delovar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/${DELOVAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${DELOVAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${DELOVAR_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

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
