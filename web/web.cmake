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

set(WEB_DIST ${CMAKE_BINARY_DIR}/dist)
# -Oz: a third smaller than -O3 for this app, with the same frame times.
set(WEB_COMPILE_FLAGS -Oz -fno-exceptions)
set(WEB_LINK_FLAGS
  -Oz -fno-exceptions --no-entry
  -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1
  -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2
  -sEXPORTED_FUNCTIONS=_malloc,_free)

add_library(kotaran_core STATIC ${CORE_SOURCES} ${RESOURCES_CPP})
target_include_directories(kotaran_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kotaran_core PRIVATE ${WEB_COMPILE_FLAGS})
target_compile_definitions(kotaran_core PRIVATE KOTARAN_VERSION="${KOTARAN_VERSION}")

# An object library, so that the exported entry points are always linked.
add_library(kotaran_web OBJECT ${WEB_SOURCES})
target_include_directories(kotaran_web PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kotaran_web PRIVATE ${WEB_COMPILE_FLAGS})

function(kotaran_web_executable name outdir)
  add_executable(${name} ${ARGN} $<TARGET_OBJECTS:kotaran_web>)
  target_link_libraries(${name} PRIVATE kotaran_core)
  target_compile_options(${name} PRIVATE ${WEB_COMPILE_FLAGS})
  target_link_options(${name} PRIVATE ${WEB_LINK_FLAGS})
  set_target_properties(${name} PROPERTIES SUFFIX ".mjs" RUNTIME_OUTPUT_DIRECTORY ${outdir})
endfunction()

kotaran_web_executable(kotaran ${WEB_DIST} ${APP_SOURCES} ${WEB_ENTRY_SOURCE})

file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.mjs
     ${CMAKE_SOURCE_DIR}/web/*.css ${CMAKE_SOURCE_DIR}/web/*.webmanifest)
add_custom_target(web_dist ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DDIST=${WEB_DIST}
          -DVERSION=${KOTARAN_VERSION} -DFONT_DIR=${KOTARAN_FONT_DIR}
          "-DPAGE_FILES=${WEB_PAGE_FILES}" -P ${CMAKE_SOURCE_DIR}/web/Dist.cmake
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
file(GLOB FIXTURE_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/fixture/*.html
     ${CMAKE_SOURCE_DIR}/tests/e2e/fixture/*.mjs)
file(GLOB BENCH_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/bench/*.html
     ${CMAKE_SOURCE_DIR}/tools/web/bench/*.mjs)
add_custom_target(web_fixture
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${FIXTURE_PAGES} ${WEB_FIXTURE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BENCH_PAGES} ${WEB_BENCH}
  DEPENDS kotaran-fixture hello-wasm web_dist
  COMMENT "Assembling the test and benchmark pages"
  VERBATIM)
