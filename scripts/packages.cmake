# On Debian, a configure stops at once when a package this build needs is missing, and names
# the packages and the script that installs them, rather than failing later on whichever
# find_package comes first. The lists are scripts/packages.sh's, of what each part needs to
# build (what the tests need to run, scripts/test installs); the browser tests and the frame
# comparison are on by default only where their packages are there, so they count only when
# asked for. Elsewhere (no dpkg-query), or with PORONEKA_CHECK_PACKAGES=OFF, CMake's own
# checks speak.
option(PORONEKA_CHECK_PACKAGES "Name the missing Debian packages before anything else is looked for" ON)
find_program(PORONEKA_DPKG_QUERY dpkg-query)
find_program(PORONEKA_BASH bash)
mark_as_advanced(PORONEKA_DPKG_QUERY PORONEKA_BASH)
if(PORONEKA_CHECK_PACKAGES AND PORONEKA_DPKG_QUERY AND PORONEKA_BASH)
  if(EMSCRIPTEN)
    set(lists WEB_PACKAGES)
  else()
    set(lists BUILD_PACKAGES)
    if(PORONEKA_TESTS)
      list(APPEND lists TEST_BUILD_PACKAGES)
    endif()
    if(PORONEKA_BENCH)
      list(APPEND lists BENCH_PACKAGES)
    endif()
    if(PORONEKA_TESTS AND (PORONEKA_WEB_TESTS OR PORONEKA_FRAMES_TEST))
      list(APPEND lists WEB_TEST_PACKAGES)
    endif()
  endif()
  list(TRANSFORM lists PREPEND "\"\${" OUTPUT_VARIABLE names)
  list(TRANSFORM names APPEND "[@]}\"")
  list(JOIN names " " names)
  execute_process(
    COMMAND ${PORONEKA_BASH} -c ". \"$0\" && missing_packages ${names}" ${CMAKE_CURRENT_LIST_DIR}/packages.sh
    OUTPUT_VARIABLE missing OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(status EQUAL 0 AND missing)
    string(REPLACE "\n" " " missing "${missing}")
    message(FATAL_ERROR "This build needs Debian packages that are not installed:\n"
      "  ${missing}\n"
      "scripts/packages.sh lists what each part needs; as root, scripts/test (or scripts/play)\n"
      "installs them, or run:\n"
      "  sudo apt-get install ${missing}\n"
      "A build of the program alone needs fewer: -DPORONEKA_TESTS=OFF -DPORONEKA_BENCH=OFF.")
  endif()
endif()
