# The Debian package of the installed game, written by `cpack -G DEB` (see the
# dist script at the top). Its library dependencies come from dpkg-shlibdeps;
# the game also reads the TimGM6mb SoundFont and the Liberation fonts.
set(CPACK_PACKAGE_NAME tikirama)
set(CPACK_PACKAGE_VENDOR "${TIKIRAMA_VENDOR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TIKIRAMA_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-reel slot machine with three themes")
set(CPACK_PACKAGE_DESCRIPTION
  "Tikirama Slots is a single-player, three-reel slot machine. Three games
share the machine: Tropical Tikirama with three free spins, Coral Reef, and
Safari Beats, which spins until you win.
.
Feed the machine coins, pull the handle and watch the LED counters, the
scrolling banner and the progressive jackpot. A bank lends credits without
limit, Auto Play spins until the first win, and every game keeps ten saved
games in the player's data folder.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tikirama)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TIKIRAMA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
