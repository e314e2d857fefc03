# Run by CPack on the staged files before it packs them.
set(games "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/games")
file(MAKE_DIRECTORY "${games}")
file(CREATE_LINK "../lib/poroneka/poroneka" "${games}/poroneka" SYMBOLIC)
