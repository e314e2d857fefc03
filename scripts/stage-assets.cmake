# Copies the piece's pictures and data beside the executable.
# my.dat is the player's record: it is copied only when there is none yet.
file(MAKE_DIRECTORY ${DST}/cg ${DST}/dat)
file(GLOB pictures ${SRC}/cg/*.bmp)
file(COPY ${pictures} DESTINATION ${DST}/cg)
file(COPY ${SRC}/dat/name.dat DESTINATION ${DST}/dat)
if(NOT EXISTS ${DST}/dat/my.dat)
  file(COPY ${SRC}/dat/my.dat DESTINATION ${DST}/dat)
endif()
# The shipped subtitles, when the caller names their folder.
if(DEFINED LANG_SRC)
  file(MAKE_DIRECTORY ${DST}/lang)
  file(GLOB translations ${LANG_SRC}/*.po)
  file(COPY ${translations} DESTINATION ${DST}/lang)
endif()
