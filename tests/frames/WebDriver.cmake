# The frame comparison's driver on the web backend (tests/frames), in the browser build's tree:
# the same libraries as the page's program, run by node, the piece's files copied into its own
# file system and the page stood in for by page_stub.js. Built on request only: --target frame_driver.
set(FRAMES ${CMAKE_SOURCE_DIR}/tests/frames)
add_executable(frame_driver EXCLUDE_FROM_ALL ${FRAMES}/FrameRun.cpp ${FRAMES}/web_main.cpp)
target_link_libraries(frame_driver PRIVATE game)
poroneka_warnings(frame_driver)
set_target_properties(frame_driver PROPERTIES SUFFIX ".js"
                      LINK_DEPENDS "${PAGE_LIBRARY};${FRAMES}/page_stub.js")
target_link_options(frame_driver PRIVATE
  ${PORONEKA_WEB_LINK_OPTIONS}
  -sENVIRONMENT=node
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=1
  --js-library ${PAGE_LIBRARY}
  --pre-js ${FRAMES}/page_stub.js)
