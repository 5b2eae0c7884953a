# Assembles the web app in DIST: the page (its modules and the core's glue
# from CORE bundled into one module, the style sheet and the start-up script
# inlined, the version stamped), the core, the art, the fonts cut down to the
# app's characters, the icons, the published version file and the service
# worker with the list of everything it keeps offline. Run with cmake -P by
# the web_dist target.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "Failed: ${command}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${DIST})
set(page ${SOURCE_DIR}/tools/web/page.mjs)
run(${NODE} ${page} bundle ${SOURCE_DIR}/web/main.mjs ${DIST}/app.mjs ./kotaran.mjs=${CORE}/kotaran.mjs)
run(${NODE} ${page} html ${SOURCE_DIR}/web/index.html ${SOURCE_DIR}/web/style.css ${SOURCE_DIR}/web/boot.js
    ${SOURCE_DIR}/data/art ${DIST}/index.html ${VERSION} ${INLINE_ART})
file(COPY_FILE ${CORE}/kotaran.wasm ${DIST}/kotaran.wasm ONLY_IF_DIFFERENT)
file(COPY_FILE ${SOURCE_DIR}/web/manifest.webmanifest ${DIST}/manifest.webmanifest ONLY_IF_DIFFERENT)
# The QR decoder for browsers with no barcode detector, loaded only there.
set(decoder ${SOURCE_DIR}/tools/web/decoder/node_modules/jsqr/dist/jsQR.js)
if(NOT EXISTS ${decoder})
  message(FATAL_ERROR "Missing ${decoder}: run tools/web/decoder.sh")
endif()
file(COPY_FILE ${decoder} ${DIST}/jsqr.js ONLY_IF_DIFFERENT)

file(REMOVE_RECURSE ${DIST}/art)
file(GLOB art ${SOURCE_DIR}/data/art/*.svg)
file(COPY ${art} DESTINATION ${DIST}/art)

set(fonts
  roboto/Roboto-Regular.woff2 Roboto-Regular.woff2
  roboto/Roboto-Bold.woff2 Roboto-Bold.woff2
  roboto/Roboto-RegularItalic.woff2 Roboto-Italic.woff2
  roboto/Roboto-BoldItalic.woff2 Roboto-BoldItalic.woff2
  roboto-condensed/Roboto-Condensed-Bold.woff2 RobotoCondensed-Bold.woff2)
set(pairs "")
set(names "")
while(fonts)
  list(POP_FRONT fonts from to)
  if(NOT EXISTS ${FONT_DIR}/${from})
    message(FATAL_ERROR "Missing ${FONT_DIR}/${from}: install Debian's fonts-roboto-fontface")
  endif()
  list(APPEND pairs ${FONT_DIR}/${from}=${to})
  list(APPEND names ${to})
endwhile()
execute_process(COMMAND ${FONT_PYTHON} -c "import fontTools, brotli" RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
if(missing)
  message(FATAL_ERROR "${FONT_PYTHON} lacks fontTools or brotli: install Debian's python3-fonttools and python3-brotli")
endif()
run(${FONT_PYTHON} ${SOURCE_DIR}/tools/web/fonts.py ${FONT_CACHE} ${SOURCE_DIR}/src ${SOURCE_DIR}/data ${SOURCE_DIR}/web
    -- ${pairs})
file(MAKE_DIRECTORY ${DIST}/fonts)
foreach(name ${names})
  file(COPY_FILE ${FONT_CACHE}/${name} ${DIST}/fonts/${name} ONLY_IF_DIFFERENT)
endforeach()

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

# The page's code is index.html and app.mjs alone: other modules and style
# sheets (of earlier builds) are not served.
file(GLOB stale ${DIST}/*.mjs ${DIST}/*.css)
list(REMOVE_ITEM stale ${DIST}/app.mjs)
if(stale)
  file(REMOVE ${stale})
endif()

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
set(KOTARAN_VERSION ${VERSION})
set(FILES "${list}\n")
configure_file(${SOURCE_DIR}/web/sw.js ${DIST}/sw.js @ONLY)
