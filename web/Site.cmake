# The browser build (emcmake cmake): the program on the web backend (the libraries are the
# top-level CMakeLists.txt's), and the page around it, staged into one static folder
# ${CMAKE_BINARY_DIR}/site.
set(SITE ${CMAKE_BINARY_DIR}/site)
set(WEB ${CMAKE_SOURCE_DIR}/web)

add_executable(poroneka ${CMAKE_SOURCE_DIR}/app/web/main.cpp ${CMAKE_SOURCE_DIR}/app/web/WarmUp.cpp
               ${CMAKE_SOURCE_DIR}/app/Start.cpp ${CMAKE_SOURCE_DIR}/app/Options.cpp)
target_link_libraries(poroneka PRIVATE game)
poroneka_warnings(poroneka)
set_target_properties(poroneka PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE}
                      LINK_DEPENDS ${WEB}/compile-now.js)
target_link_options(poroneka PRIVATE
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  --extern-pre-js ${WEB}/compile-now.js)

# A module of the portable layer's rules the page asks (NAME.js, a factory EXPORT_NAME), from
# SOURCES, giving FUNCTIONS; built small, in one file, without a file system.
function(poroneka_page_module target name export_name)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SOURCES;FUNCTIONS;COMPILE;RUNTIME")
  add_executable(${target} ${arg_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  poroneka_warnings(${target})
  target_compile_options(${target} PRIVATE -Oz ${arg_COMPILE})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE})
  list(TRANSFORM arg_FUNCTIONS PREPEND "'_")
  list(TRANSFORM arg_FUNCTIONS APPEND "'")
  list(JOIN arg_FUNCTIONS "," functions)
  set(runtime 'UTF8ToString' 'stringToUTF8' 'lengthBytesUTF8' ${arg_RUNTIME})
  list(JOIN runtime "," runtime)
  # -fwasm-exceptions, where asked, is a link option too.
  list(FILTER arg_COMPILE INCLUDE REGEX "^-fwasm-exceptions$")
  target_link_options(${target} PRIVATE
    -Oz ${arg_COMPILE}
    -sENVIRONMENT=web
    -sMODULARIZE=1
    -sEXPORT_NAME=${export_name}
    -sSINGLE_FILE=1
    -sFILESYSTEM=0
    "-sEXPORTED_FUNCTIONS=[${functions},'_malloc','_free']"
    "-sEXPORTED_RUNTIME_METHODS=[${runtime}]")
endfunction()

# The page's own-file rule (which of the player's files the piece takes) and the subtitles'
# languages (their order and names), the portable layer's, in a module of its own the page
# can ask at any time.
poroneka_page_module(poroneka_rules rules PoronekaRules
  SOURCES ${CMAKE_SOURCE_DIR}/platform/pagerules/OwnFileRules.cpp
          ${CMAKE_SOURCE_DIR}/platform/OwnFiles.cpp ${CMAKE_SOURCE_DIR}/platform/SubtitlesLocale.cpp
          ${CMAKE_SOURCE_DIR}/platform/LanguageCode.cpp
          ${CMAKE_SOURCE_DIR}/platform/pagerules/LanguageRules.cpp
          ${CMAKE_SOURCE_DIR}/platform/LanguageNames.cpp
  COMPILE -fno-exceptions
  FUNCTIONS pn_judge pn_languages pn_subtitles_for_locale)

# What of a player's own file is kept (the picture reader's header rule among it, which throws),
# in a module the page fetches only when a player first hands in files.
poroneka_page_module(poroneka_keeps keeps PoronekaKeeps
  SOURCES ${CMAKE_SOURCE_DIR}/platform/pagerules/KeepRules.cpp
          ${CMAKE_SOURCE_DIR}/platform/OwnFileReads.cpp ${CMAKE_SOURCE_DIR}/platform/OwnFiles.cpp
          ${CMAKE_SOURCE_DIR}/platform/BmpReader.cpp ${CMAKE_SOURCE_DIR}/platform/FileNames.cpp
          ${CMAKE_SOURCE_DIR}/platform/Messages.cpp ${CMAKE_SOURCE_DIR}/platform/LanguageCode.cpp
  COMPILE -fwasm-exceptions
  FUNCTIONS pn_own_keeps
  RUNTIME 'HEAPU8')

# The page's constants from the portable layer (page-rules.js): made at build time by a small
# program of the portable layer's, run under node (whose fetch this emscripten cannot use for files).
add_executable(poroneka_page_rules ${CMAKE_SOURCE_DIR}/platform/pagerules/PageRules.cpp)
target_link_libraries(poroneka_page_rules PRIVATE platform_core)
poroneka_warnings(poroneka_page_rules)
target_link_options(poroneka_page_rules PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -fexceptions)
find_program(PORONEKA_BUILD_NODE NAMES nodejs node REQUIRED)
add_custom_command(OUTPUT ${SITE}/page-rules.js
  COMMAND ${PORONEKA_BUILD_NODE} --no-experimental-fetch $<TARGET_FILE:poroneka_page_rules> ${SITE}/page-rules.js
  DEPENDS poroneka_page_rules VERBATIM)

# The page, the piece's files, the icons, the translations and the shipped face.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(IPA_FONT /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf)
if(NOT EXISTS ${IPA_FONT})
  message(FATAL_ERROR "The page ships a part of IPAPGothic: install fonts-ipafont-gothic")
endif()

# The page's scripts, each a module of one job, run in the order index.html lists them.
set(PAGE_FILES style.css manifest.webmanifest texts.js pictures.js portable.js bridge.js subtitles.js
    window.js boxes.js storage.js files.js own-files.js loading.js fullscreen.js updates.js main.js)
set(STAGED)
foreach(f ${PAGE_FILES})
  add_custom_command(OUTPUT ${SITE}/${f} COMMAND ${CMAKE_COMMAND} -E copy ${WEB}/${f} ${SITE}/${f}
                     DEPENDS ${WEB}/${f} VERBATIM)
  list(APPEND STAGED ${SITE}/${f})
endforeach()
# The page, with the languages it has texts in.
file(GLOB PAGE_TRANSLATIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/poroneka_*.ts)
add_custom_command(OUTPUT ${SITE}/index.html
  COMMAND ${Python3_EXECUTABLE} ${WEB}/site.py page ${WEB}/index.html ${SITE}/index.html ${PAGE_TRANSLATIONS}
  DEPENDS ${WEB}/site.py ${WEB}/index.html ${PAGE_TRANSLATIONS} VERBATIM)
list(APPEND STAGED ${SITE}/index.html)
file(GLOB PICTURES ${CMAKE_SOURCE_DIR}/assets/cg/*.bmp)
foreach(p ${PICTURES})
  get_filename_component(name ${p} NAME)
  # Packed smaller without loss; the page unpacks them to the same bytes (pictures.js).
  add_custom_command(OUTPUT ${SITE}/cg/${name}
                     COMMAND ${Python3_EXECUTABLE} ${WEB}/site.py picture ${p} ${SITE}/cg/${name}
                     DEPENDS ${p} ${WEB}/site.py VERBATIM)
  list(APPEND STAGED ${SITE}/cg/${name})
endforeach()
foreach(name name.dat my.dat)
  add_custom_command(OUTPUT ${SITE}/dat/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/dat/${name} ${SITE}/dat/${name}
                     DEPENDS ${CMAKE_SOURCE_DIR}/assets/dat/${name} VERBATIM)
  list(APPEND STAGED ${SITE}/dat/${name})
endforeach()

# The subtitles, one PO file per language, and the list of them the page offers.
file(GLOB SUBTITLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lang/*.po)
set(SUBTITLE_LANGUAGES "")
foreach(po ${SUBTITLE_FILES})
  get_filename_component(name ${po} NAME)
  get_filename_component(code ${po} NAME_WE)
  add_custom_command(OUTPUT ${SITE}/lang/${name} COMMAND ${CMAKE_COMMAND} -E copy ${po} ${SITE}/lang/${name}
                     DEPENDS ${po} VERBATIM)
  list(APPEND STAGED ${SITE}/lang/${name})
  list(APPEND SUBTITLE_LANGUAGES "\"${code}\"")
endforeach()
list(JOIN SUBTITLE_LANGUAGES ", " SUBTITLE_LANGUAGES)
file(CONFIGURE OUTPUT ${SITE}/lang/languages.json CONTENT "[${SUBTITLE_LANGUAGES}]\n")

# The program's messages and the page's texts in each language of translations/ (messages-ja.js,
# messages-zh-TW.js, ...), each fetched only by a page in that language.
file(GLOB MESSAGE_TRANSLATIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/poroneka_*.ts)
set(MESSAGE_TABLES)
foreach(ts ${MESSAGE_TRANSLATIONS})
  string(REGEX REPLACE "^.*/poroneka_(.+)\\.ts$" "\\1" code ${ts})
  string(REPLACE "_" "-" tag ${code})
  add_custom_command(OUTPUT ${SITE}/messages-${tag}.js
    COMMAND ${Python3_EXECUTABLE} ${WEB}/site.py messages ${ts} ${SITE}/messages-${tag}.js
    DEPENDS ${WEB}/site.py ${ts} VERBATIM)
  list(APPEND MESSAGE_TABLES ${SITE}/messages-${tag}.js)
endforeach()
set(ICONS ${SITE}/icons/icon-32.png ${SITE}/icons/icon-192.png ${SITE}/icons/icon-512.png
    ${SITE}/icons/icon-maskable-512.png)
add_custom_command(OUTPUT ${ICONS}
  COMMAND ${Python3_EXECUTABLE} ${WEB}/site.py icons ${CMAKE_SOURCE_DIR}/desktop/poroneka.png ${SITE}/icons
  DEPENDS ${WEB}/site.py ${CMAKE_SOURCE_DIR}/desktop/poroneka.png VERBATIM)
set(SCREENSHOTS ${SITE}/screenshots/screenshot-wide.png ${SITE}/screenshots/screenshot-narrow.png)
add_custom_command(OUTPUT ${SCREENSHOTS}
  COMMAND ${Python3_EXECUTABLE} ${WEB}/site.py screenshots ${CMAKE_SOURCE_DIR}/desktop/screenshot.png
          ${SITE}/screenshots
  DEPENDS ${WEB}/site.py ${CMAKE_SOURCE_DIR}/desktop/screenshot.png VERBATIM)

# Every character the page, the buttons and the boxes can show in English or Japanese: the
# piece's texts, the program's messages and the page's own in both, the English subtitles.
# The other languages' characters are in faces of their own (below), so a first visit in
# English or Japanese fetches none of them.
file(GLOB TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ui/*.cpp ${CMAKE_SOURCE_DIR}/platform/*.cpp
     ${CMAKE_SOURCE_DIR}/platform/web/*.cpp ${WEB}/*.html ${WEB}/*.js)
set(TEXT_SOURCES ${TEXT_SOURCES} ${CMAKE_SOURCE_DIR}/translations/poroneka_ja.ts)
if(EXISTS ${CMAKE_SOURCE_DIR}/lang/en.po)
  list(APPEND TEXT_SOURCES ${CMAKE_SOURCE_DIR}/lang/en.po)
endif()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/face-chars.txt
  COMMAND ${Python3_EXECUTABLE} ${WEB}/site.py chars ${CMAKE_BINARY_DIR}/face-chars.txt ${TEXT_SOURCES}
  DEPENDS ${WEB}/site.py ${TEXT_SOURCES} VERBATIM)
add_custom_command(OUTPUT ${SITE}/fonts/poroneka-gothic.woff2
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}/fonts
  COMMAND ${PYFTSUBSET} ${IPA_FONT} --text-file=${CMAKE_BINARY_DIR}/face-chars.txt --flavor=woff2
          --layout-features=* --output-file=${SITE}/fonts/poroneka-gothic.woff2
  DEPENDS ${CMAKE_BINARY_DIR}/face-chars.txt ${IPA_FONT} VERBATIM)
# The face's licence goes with it.
add_custom_command(OUTPUT ${SITE}/fonts/IPA_Font_License.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-ipafont-gothic/copyright ${SITE}/fonts/IPA_Font_License.txt
  DEPENDS /usr/share/doc/fonts-ipafont-gothic/copyright VERBATIM)

# The faces of the scripts the Japanese face has not, or has only at the width of a kanji:
# Chinese in its two forms and Korean from Noto Sans CJK (the collection's faces 2, 3 and 1),
# Cyrillic from DejaVu Sans; each cut to the characters of its language's subtitles and
# messages, and fetched only when that language is the page's or the subtitles' (style.css).
set(NOTO_CJK /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(DEJAVU_SANS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
foreach(f ${NOTO_CJK} ${DEJAVU_SANS})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "The page ships a part of ${f}: install fonts-noto-cjk and fonts-dejavu-core")
  endif()
endforeach()
set(LANGUAGE_FACES)
foreach(face "zh_CN|sc|${NOTO_CJK}|2" "zh_TW|tc|${NOTO_CJK}|3" "ko|kr|${NOTO_CJK}|1" "ru|cyrillic|${DEJAVU_SANS}|0")
  string(REPLACE "|" ";" face "${face}")
  list(GET face 0 code)
  list(GET face 1 name)
  list(GET face 2 font)
  list(GET face 3 number)
  set(sources ${CMAKE_SOURCE_DIR}/translations/poroneka_${code}.ts)
  if(EXISTS ${CMAKE_SOURCE_DIR}/lang/${code}.po)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/lang/${code}.po)
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/face-chars-${name}.txt
    COMMAND ${Python3_EXECUTABLE} ${WEB}/site.py language-chars ${CMAKE_BINARY_DIR}/face-chars-${name}.txt ${sources}
    DEPENDS ${WEB}/site.py ${sources} VERBATIM)
  add_custom_command(OUTPUT ${SITE}/fonts/poroneka-${name}.woff2
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}/fonts
    COMMAND ${PYFTSUBSET} ${font} --font-number=${number} --text-file=${CMAKE_BINARY_DIR}/face-chars-${name}.txt
            --flavor=woff2 --layout-features=* --output-file=${SITE}/fonts/poroneka-${name}.woff2
    DEPENDS ${CMAKE_BINARY_DIR}/face-chars-${name}.txt ${font} VERBATIM)
  list(APPEND LANGUAGE_FACES ${SITE}/fonts/poroneka-${name}.woff2)
endforeach()
add_custom_command(OUTPUT ${SITE}/fonts/Noto_CJK_License.txt ${SITE}/fonts/DejaVu_License.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-noto-cjk/copyright ${SITE}/fonts/Noto_CJK_License.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright ${SITE}/fonts/DejaVu_License.txt
  DEPENDS /usr/share/doc/fonts-noto-cjk/copyright /usr/share/doc/fonts-dejavu-core/copyright VERBATIM)
list(APPEND LANGUAGE_FACES ${SITE}/fonts/Noto_CJK_License.txt ${SITE}/fonts/DejaVu_License.txt)

add_custom_target(site_files ALL DEPENDS ${STAGED} ${MESSAGE_TABLES} ${SITE}/page-rules.js ${LANGUAGE_FACES} ${ICONS} ${SCREENSHOTS}
                  ${SITE}/fonts/poroneka-gothic.woff2 ${SITE}/fonts/IPA_Font_License.txt)

# Last, the service worker: its list of files and its version come from what was staged, so
# any change to the site makes a new worker, which the next visit takes up (updates.js).
add_custom_target(site ALL
  COMMAND ${Python3_EXECUTABLE} ${WEB}/site.py worker ${SITE} ${WEB}/sw.js
  DEPENDS ${WEB}/site.py ${WEB}/sw.js VERBATIM)
add_dependencies(site site_files poroneka poroneka_rules poroneka_keeps)
