# Installing (cmake --install) and the Debian package (make package). Paths follow
# GNUInstallDirs; the program finds its data folder relative to its own location, so an
# installed tree can be moved as a whole.

# The launcher icon in every size a desktop asks for, rendered from the game's icon picture.
set(ZESTORA_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/UI/app_icon.svg)
set(ZESTORA_ICON_SIZES 48 64 128 256 512)
add_executable(zestora_icon_png ${CMAKE_SOURCE_DIR}/tools/art/icons/IconPng.cpp)
target_link_libraries(zestora_icon_png PRIVATE PkgConfig::SDL2)
set(icon_pngs)
foreach(size ${ZESTORA_ICON_SIZES})
  list(APPEND icon_pngs ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/org.zestora.Zestora.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
                   COMMAND zestora_icon_png ${ZESTORA_ICON_SVG} ${CMAKE_BINARY_DIR}/icons ${ZESTORA_ICON_SIZES}
                   DEPENDS zestora_icon_png ${ZESTORA_ICON_SVG}
                   COMMENT "Rendering the launcher icons")
add_custom_target(zestora_icons ALL DEPENDS ${icon_pngs})

configure_file(${CMAKE_SOURCE_DIR}/packaging/org.zestora.Zestora.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/untranslated/org.zestora.Zestora.metainfo.xml @ONLY)
# The launcher entry and the listing carry every shipped language (po/LINGUAS), merged in by msgfmt.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/org.zestora.Zestora.desktop
                   COMMAND ${MSGFMT_EXECUTABLE} --desktop -d ${CMAKE_SOURCE_DIR}/po
                           --template=${CMAKE_SOURCE_DIR}/packaging/org.zestora.Zestora.desktop
                           -o ${CMAKE_BINARY_DIR}/packaging/org.zestora.Zestora.desktop
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/org.zestora.Zestora.desktop ${zestora_po_files}
                           ${CMAKE_SOURCE_DIR}/po/LINGUAS VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/org.zestora.Zestora.metainfo.xml
                   COMMAND ${MSGFMT_EXECUTABLE} --xml -d ${CMAKE_SOURCE_DIR}/po
                           --template=${CMAKE_BINARY_DIR}/packaging/untranslated/org.zestora.Zestora.metainfo.xml
                           -o ${CMAKE_BINARY_DIR}/packaging/org.zestora.Zestora.metainfo.xml
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/untranslated/org.zestora.Zestora.metainfo.xml
                           ${zestora_po_files} ${CMAKE_SOURCE_DIR}/po/LINGUAS VERBATIM)
add_custom_target(zestora_listing ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/org.zestora.Zestora.desktop
                                              ${CMAKE_BINARY_DIR}/packaging/org.zestora.Zestora.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zestora.6 ${CMAKE_BINARY_DIR}/packaging/zestora.6 @ONLY)

install(TARGETS zestora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${ZESTORA_INSTALL_ASSETS})
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.zestora.Zestora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.zestora.Zestora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZESTORA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME org.zestora.Zestora.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/packaging/zestora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/packaging/zestora.conf.example
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb follows Debian's policy (lintian finds no error or warning): cmake/DebianTree.cmake
# reshapes the staged tree, packaging/debian/ holds the copyright, changelog and conffiles.
set(ZESTORA_DEB_RELEASE 1)
set(ZESTORA_DEB_VERSION ${PROJECT_VERSION}-${ZESTORA_DEB_RELEASE})
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
# cpack and `cmake --install` take the tree as built (`make package` builds first), so a
# package made while tests run never relinks the programs under them.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zestora)
set(CPACK_PACKAGE_VENDOR "The Zestora developers")
set(CPACK_PACKAGE_CONTACT "The Zestora developers <feedback@zestora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "burger building game for young children")
set(CPACK_PACKAGE_DESCRIPTION "Build a burger layer by layer, dress the table with a drink, fries, a table
cloth and a background, take its picture, then eat it bite by bite and share
the picture. Plays with a mouse or a touch screen. Grown-ups can set it up as
a kiosk for a school or a library.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zestora.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZESTORA_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# A cross build names its own architecture (dpkg would name the build machine's).
if(ZESTORA_DEB_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZESTORA_DEB_ARCH})
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianTree.cmake)
set(CPACK_ZESTORA_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_ZESTORA_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
set(CPACK_ZESTORA_STRIP ${CMAKE_STRIP})
# The libraries come from the binary itself (dpkg-shlibdeps). Without Comfortaa and DejaVu the
# labels stay empty, so they are required; the game copes without the rest (it names a missing
# helper once in the log): the desktop helpers, systemd's user timer for invitations, and the
# Arabic font, from Noto's small UI set or its full one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-ui-core | fonts-noto-core, xdg-utils, xdg-user-dirs, libnotify-bin, systemd")
include(CPack)
