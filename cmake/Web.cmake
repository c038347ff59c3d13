# The game for the browser (emscripten): the same layers and assets as the desktop game, with
# the browser's backend (src/platform/web) in place of the Linux desktop's and the browser's
# host of the frame body (src/app/BrowserMain.cpp). `make web` configures it with the folder
# of libraries tools/web/build-libraries.sh made; the page lands in ZESTORA_WEB_OUT.
set(ZESTORA_WEB_LIBS "" CACHE PATH "The libraries tools/web/build-libraries.sh made (include/, lib/)")
set(ZESTORA_WEB_OUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page goes")
if(NOT EXISTS ${ZESTORA_WEB_LIBS}/lib/libSDL2.a)
  message(FATAL_ERROR "ZESTORA_WEB_LIBS (${ZESTORA_WEB_LIBS}) holds no libSDL2.a: run make web")
endif()
set(libs ${ZESTORA_WEB_LIBS})
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
                    "SHELL:-include ${CMAKE_SOURCE_DIR}/web/include/web_compat.h")
# emscripten 3.1.6's libc++ has only the Coroutines TS header; ours gives it C++20's names.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)

# Header-only, so Debian's copy serves, on a path of its own (not all of /usr/include).
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/json)
# The page has no threads (it needs no cross-origin isolation): workers run inline.
add_library(Threads::Threads INTERFACE IMPORTED)
# The libraries by path: emscripten takes -lSDL2_ttf and the like for its own (offline-broken) ports.
add_library(zestora_web_sdl INTERFACE)
target_include_directories(zestora_web_sdl INTERFACE ${libs}/include/SDL2 ${libs}/include)
target_link_libraries(zestora_web_sdl INTERFACE
  ${libs}/lib/libSDL2_ttf.a ${libs}/lib/libSDL2_image.a ${libs}/lib/libSDL2_mixer.a ${libs}/lib/libharfbuzz.a
  ${libs}/lib/libfreetype.a ${libs}/lib/libpng16.a ${libs}/lib/libz.a ${libs}/lib/libSDL2.a)

zestora_platform_layers()
zestora_layer(sdl FOLDERS platform/sdl LINKS device SYSTEM_HEADERS)
target_link_libraries(zestora_sdl PRIVATE zestora_web_sdl)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/sdl/AssetLocator.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ZESTORA_INSTALLED_ASSETS="/assets" ZESTORA_BUILD_DIR="/" ZESTORA_SOURCE_ASSETS="/assets")
# The browser's services: links and mail in a new tab, the picture as a download, storage.
zestora_layer(web FOLDERS platform/web LINKS device)
zestora_layer(game FOLDERS core catalogue building serving menus services album LINKS paint device)
zestora_include_rule(spine FOLDERS core catalogue
                     MAY_INCLUDE catalogue core platform/device platform/engine platform/paint platform/ui)
add_dependencies(zestora_game zestora_spine_includes)
zestora_layer(scene FOLDERS scene LINKS game)
include(cmake/Translations.cmake)
# The desktop's start (flags, settings files and their locks, instance lock, stop signals, the
# wake watcher, the desktop's services, scripts) stays out; the page has its own start.
zestora_layer(app FOLDERS app LINKS scene sdl web
              EXCLUDE app/main.cpp app/ZestoraApp.cpp app/WakeWatcher.cpp app/StopSignals.cpp
                      app/DesktopConnection.cpp app/AutomationDriver.cpp app/BrowserMain.cpp
                      app/CommandLine.cpp app/SettingsFile.cpp app/StartSettings.cpp app/SettingsLocks.cpp)
zestora_write_layer_rules()

add_executable(zestora ${CMAKE_SOURCE_DIR}/src/app/BrowserMain.cpp)
target_link_libraries(zestora PRIVATE zestora_app)
target_compile_definitions(zestora PRIVATE ZESTORA_VERSION="${PROJECT_VERSION}")
add_dependencies(zestora zestora_locales)
set_target_properties(zestora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZESTORA_WEB_OUT} SUFFIX .js)
# The game's fonts go with the page: a browser has no font configuration to ask.
set(ZESTORA_WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${ZESTORA_WEB_FONTS})
foreach(font /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
             /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf
             /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "The font ${font} is missing (tools/setup/install-deps.sh installs it)")
  endif()
  file(COPY ${font} DESTINATION ${ZESTORA_WEB_FONTS})
endforeach()
target_link_options(zestora PRIVATE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sMODULARIZE=0 -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain']" -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/locale@/locale"
  "SHELL:--preload-file ${ZESTORA_WEB_FONTS}@/fonts")
set_property(TARGET zestora APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
# The page around the game: the HTML, the service worker, the manifest and its icons.
add_custom_target(zestora_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html
          ${CMAKE_SOURCE_DIR}/web/service-worker.js ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${ZESTORA_WEB_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/UI/app_icon.svg ${ZESTORA_WEB_OUT}/icon.svg
  VERBATIM)
