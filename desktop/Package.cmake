# The Debian package, from the install rules: in a Release build,
#   cmake --build build/release && (cd build/release && cpack -G DEB)
# gives poroneka_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME poroneka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "ぽろねか team <poroneka@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links against, found by dpkg-shlibdeps, and what it needs at run
# time besides: the Japanese face its texts are designed for, the faces of the subtitles'
# scripts (Chinese and Korean in Noto Sans CJK, Cyrillic in DejaVu Sans) and Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-noto-cjk, fonts-dejavu-core, qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small picture-and-dialogue piece with two characters")
# CPack writes the summary on the first line and indents this below it; an empty line
# becomes the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ぽろねか (ＶＥＬＭ３) opens one small window: two half-pictures flicker side
by side, and four buttons, seek and give, drive two story tracks told in
short Japanese dialogue between 大空 and アゲハ. The plays are counted.

The picture area flashes between pictures and black or white frames many
times a second; the --gentle option leaves the flashing out.")
# Debian keeps games in /usr/games: the package's link is there, not in /usr/bin.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/games-link.cmake)
include(CPack)
