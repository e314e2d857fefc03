# Debian keeps a game's command in /usr/games, which is on every player's PATH: a package's
# link is there instead of /usr/bin, and its launcher entry starts that link by its full
# path, whatever PATH the desktop session was given.
# Run by CPack on the staged files before it packs them, and by debian/rules on the
# installed tree:
#   cmake -DSTAGED_ROOT=debian/poroneka -DSTAGED_PREFIX=/usr -P desktop/games-link.cmake
if(NOT DEFINED STAGED_ROOT)
  set(STAGED_ROOT "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
if(NOT DEFINED STAGED_PREFIX)
  set(STAGED_PREFIX "${CPACK_PACKAGING_INSTALL_PREFIX}")
endif()
set(prefix "${STAGED_ROOT}${STAGED_PREFIX}")
if(NOT EXISTS "${prefix}/lib/poroneka/poroneka")
  message(FATAL_ERROR "no installed program in ${prefix}/lib/poroneka")
endif()
file(MAKE_DIRECTORY "${prefix}/games")
file(CREATE_LINK "../lib/poroneka/poroneka" "${prefix}/games/poroneka" SYMBOLIC)
file(REMOVE "${prefix}/bin/poroneka")
file(GLOB left "${prefix}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${prefix}/bin")
endif()
set(entry "${prefix}/share/applications/poroneka.desktop")
file(READ "${entry}" text)
string(REGEX REPLACE "(^|\n)Exec=poroneka" "\\1Exec=${STAGED_PREFIX}/games/poroneka" text "${text}")
file(WRITE "${entry}" "${text}")
