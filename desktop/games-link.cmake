# Run by CPack on the staged files before it packs them. Debian keeps a game's command in
# /usr/games, which is on every player's PATH: the package's link is there instead of
# /usr/bin, and its launcher entry starts that link by its full path, whatever PATH the
# desktop session was given.
set(prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${prefix}/games")
file(CREATE_LINK "../lib/poroneka/poroneka" "${prefix}/games/poroneka" SYMBOLIC)
file(REMOVE "${prefix}/bin/poroneka")
file(GLOB left "${prefix}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${prefix}/bin")
endif()
set(entry "${prefix}/share/applications/poroneka.desktop")
file(READ "${entry}" text)
string(REGEX REPLACE "(^|\n)Exec=poroneka" "\\1Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/poroneka" text "${text}")
file(WRITE "${entry}" "${text}")
