# The browser build (under emcmake): the core and the web services compiled
# to WebAssembly, and the page around them, into ${CMAKE_BINARY_DIR}/dist.
# Test and benchmark pages go beside it, outside what is shipped.

if(PROJECT_VERSION)
  set(KOTARAN_VERSION_DEFAULT ${PROJECT_VERSION})
else()
  set(KOTARAN_VERSION_DEFAULT 1.0.0)
endif()
set(KOTARAN_VERSION ${KOTARAN_VERSION_DEFAULT} CACHE STRING "The app's version, as the web app reports it")
set(KOTARAN_FONT_DIR /usr/share/fonts/woff/roboto-fontface CACHE PATH "Roboto woff2 files (Debian's fonts-roboto-fontface)")
# Debian's python3, which has python3-fonttools and python3-brotli.
set(KOTARAN_FONT_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with fontTools and brotli, to cut the fonts down")
find_program(NODE_EXECUTABLE node REQUIRED)

set(WEB_DIST ${CMAKE_BINARY_DIR}/dist)
# -Oz: a third smaller than -O3 for this app, with the same frame times.
set(WEB_COMPILE_FLAGS -Oz -fno-exceptions)
set(WEB_LINK_FLAGS
  -Oz -fno-exceptions --no-entry
  -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1
  -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2
  -sEXPORTED_FUNCTIONS=_malloc,_free)

# The layers as in the native build; the headless services are not part of the page.
add_library(kotaran_base STATIC ${BASE_SOURCES} ${RESOURCES_CPP})
target_include_directories(kotaran_base PUBLIC ${CMAKE_SOURCE_DIR}/src)
add_library(kotaran_engine STATIC ${ENGINE_SOURCES})
target_link_libraries(kotaran_engine PUBLIC kotaran_base)
kotaran_game_library()
add_library(kotaran_components STATIC ${COMPONENT_SOURCES})
target_link_libraries(kotaran_components PUBLIC kotaran_engine kotaran_game)
# Object libraries, linked whole: the web services hold the exported entry
# points, which no C++ calls, and the app holds the entry point.
add_library(kotaran_web OBJECT ${WEB_SOURCES})
target_link_libraries(kotaran_web PUBLIC kotaran_engine)
add_library(kotaran_app OBJECT ${APP_SOURCES} ${WEB_ENTRY_SOURCE})
target_link_libraries(kotaran_app PUBLIC kotaran_components)
foreach(layer kotaran_base kotaran_engine kotaran_components kotaran_web kotaran_app)
  target_compile_options(${layer} PRIVATE ${WEB_COMPILE_FLAGS})
endforeach()
if(GAME_SOURCES)
  target_compile_options(kotaran_game PRIVATE ${WEB_COMPILE_FLAGS})
endif()

function(kotaran_web_executable name outdir)
  add_executable(${name} ${ARGN} $<TARGET_OBJECTS:kotaran_web>)
  target_link_libraries(${name} PRIVATE kotaran_engine)
  target_compile_options(${name} PRIVATE ${WEB_COMPILE_FLAGS})
  target_link_options(${name} PRIVATE ${WEB_LINK_FLAGS})
  set_target_properties(${name} PROPERTIES SUFFIX ".mjs" RUNTIME_OUTPUT_DIRECTORY ${outdir})
endfunction()

# The core's glue goes into the page's one module, so it is built beside dist.
set(WEB_CORE ${CMAKE_BINARY_DIR}/core)
kotaran_web_executable(kotaran ${WEB_CORE} $<TARGET_OBJECTS:kotaran_app>)
target_link_libraries(kotaran PRIVATE kotaran_components)

# Pictures the page holds inline: the first screen's backdrop, so that the
# first paint needs no request.
set(WEB_INLINE_ART bg_loading)
add_custom_target(web_dist ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DDIST=${WEB_DIST} -DCORE=${WEB_CORE}
          -DVERSION=${KOTARAN_VERSION} -DFONT_DIR=${KOTARAN_FONT_DIR} -DFONT_PYTHON=${KOTARAN_FONT_PYTHON}
          -DFONT_CACHE=${CMAKE_BINARY_DIR}/fonts -DNODE=${NODE_EXECUTABLE} "-DINLINE_ART=${WEB_INLINE_ART}"
          -P ${CMAKE_SOURCE_DIR}/web/Dist.cmake
  DEPENDS kotaran
  COMMENT "Assembling the web app in ${WEB_DIST}"
  VERBATIM)

# Pages that are not shipped: the browser tests' stand-in app (fixed scenes,
# also used by the benchmarks) and a bare page built with the same flags.
set(WEB_FIXTURE ${CMAKE_BINARY_DIR}/fixture)
set(WEB_BENCH ${CMAKE_BINARY_DIR}/bench)
file(GLOB FIXTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/fixture/*.cpp)
kotaran_web_executable(kotaran-fixture ${WEB_FIXTURE} ${FIXTURE_SOURCES})
add_executable(hello-wasm ${CMAKE_SOURCE_DIR}/tools/web/bench/hello.cpp)
target_compile_options(hello-wasm PRIVATE ${WEB_COMPILE_FLAGS})
target_link_options(hello-wasm PRIVATE ${WEB_LINK_FLAGS})
set_target_properties(hello-wasm PROPERTIES SUFFIX ".mjs" RUNTIME_OUTPUT_DIRECTORY ${WEB_BENCH})
file(GLOB FIXTURE_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/fixture/*.html)
file(GLOB BENCH_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/bench/*.html
     ${CMAKE_SOURCE_DIR}/tools/web/bench/*.mjs)
add_custom_target(web_fixture
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${FIXTURE_PAGES} ${CMAKE_SOURCE_DIR}/web/style.css ${WEB_FIXTURE}
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/page.mjs bundle
          ${CMAKE_SOURCE_DIR}/tests/e2e/fixture/fixture.mjs ${WEB_FIXTURE}/fixture.mjs
          ./kotaran-fixture.mjs=${WEB_FIXTURE}/kotaran-fixture.mjs
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BENCH_PAGES} ${WEB_BENCH}
  DEPENDS kotaran-fixture hello-wasm web_dist
  COMMENT "Assembling the test and benchmark pages"
  VERBATIM)
