# Assembles the web app in DIST: the page files (the page stamped with the
# version), the art, the fonts, the icons, the published version file and the
# service worker with the list of everything it keeps offline. Run with
# cmake -P by the web_dist target.

set(KOTARAN_VERSION ${VERSION})
foreach(file ${PAGE_FILES})
  get_filename_component(name ${file} NAME)
  if(name STREQUAL "index.html")
    # The page tells the app its own version.
    configure_file(${file} ${DIST}/${name} @ONLY)
  else()
    file(COPY_FILE ${file} ${DIST}/${name} ONLY_IF_DIFFERENT)
  endif()
endforeach()

file(REMOVE_RECURSE ${DIST}/art)
file(GLOB art ${SOURCE_DIR}/data/art/*.svg)
file(COPY ${art} DESTINATION ${DIST}/art)

set(fonts
  roboto/Roboto-Regular.woff2 Roboto-Regular.woff2
  roboto/Roboto-Bold.woff2 Roboto-Bold.woff2
  roboto/Roboto-RegularItalic.woff2 Roboto-Italic.woff2
  roboto/Roboto-BoldItalic.woff2 Roboto-BoldItalic.woff2
  roboto-condensed/Roboto-Condensed-Bold.woff2 RobotoCondensed-Bold.woff2)
file(MAKE_DIRECTORY ${DIST}/fonts)
while(fonts)
  list(POP_FRONT fonts from to)
  if(NOT EXISTS ${FONT_DIR}/${from})
    message(FATAL_ERROR "Missing ${FONT_DIR}/${from}: install Debian's fonts-roboto-fontface")
  endif()
  file(COPY_FILE ${FONT_DIR}/${from} ${DIST}/fonts/${to} ONLY_IF_DIFFERENT)
endwhile()

set(icon ${SOURCE_DIR}/data/art/app_icon.svg)
file(MAKE_DIRECTORY ${DIST}/icons)
if(EXISTS ${icon})
  find_program(RSVG rsvg-convert)
  if(NOT RSVG)
    message(FATAL_ERROR "rsvg-convert not found: install Debian's librsvg2-bin")
  endif()
  file(COPY_FILE ${icon} ${DIST}/icons/app_icon.svg ONLY_IF_DIFFERENT)
  foreach(size 180 192 512)
    set(png ${DIST}/icons/icon-${size}.png)
    if(${icon} IS_NEWER_THAN ${png})
      execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${png} ${icon} RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "rsvg-convert could not draw ${icon}")
      endif()
    endif()
  endforeach()
else()
  message(WARNING "No ${icon} yet: the app has no icons")
endif()

file(WRITE ${DIST}/version.txt.tmp "${VERSION}\n")
file(COPY_FILE ${DIST}/version.txt.tmp ${DIST}/version.txt ONLY_IF_DIFFERENT)
file(REMOVE ${DIST}/version.txt.tmp)

# Everything but the worker itself and the version file, which must always
# come fresh from the host.
file(GLOB_RECURSE files RELATIVE ${DIST} ${DIST}/*)
list(REMOVE_ITEM files sw.js version.txt)
list(SORT files)
set(digests "")
set(list "")
foreach(file ${files})
  file(SHA256 ${DIST}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND list "\n  '${file}',")
endforeach()
string(SHA256 build "${VERSION}\n${digests}")
string(SUBSTRING ${build} 0 12 BUILD_HASH)
set(FILES "${list}\n")
configure_file(${SOURCE_DIR}/web/sw.js ${DIST}/sw.js @ONLY)
