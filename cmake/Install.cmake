# Installation and the Debian package. The program, its engine library and
# its manuals share one private folder, lib/axilo2012: the program loads the
# engine and opens the manuals from its own folder, wherever that is. bin/
# holds a link to the program; the desktop entry and the icon go where
# desktops look for them.
#   cmake --install build --prefix DIR     DIR/bin/axilo2012 runs
#   (cd build && cpack -G DEB)             the same files as a Debian package
include(GNUInstallDirs)
set(AXILO_PROGRAM_FOLDER lib/axilo2012)

install(TARGETS axilo2012 RUNTIME DESTINATION ${AXILO_PROGRAM_FOLDER})
install(TARGETS Axilo2012_DLL LIBRARY DESTINATION ${AXILO_PROGRAM_FOLDER})
install(FILES "${CMAKE_BINARY_DIR}/bin/Axilo 2012 Users Manual.pdf"
              "${CMAKE_BINARY_DIR}/bin/AxiloTechnicalManual.pdf"
        DESTINATION ${AXILO_PROGRAM_FOLDER})
install(FILES ${CMAKE_SOURCE_DIR}/app/resources/axilo2012.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/app/resources/axilo2012.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
# bin/axilo2012 -> ../lib/axilo2012/axilo2012, also under DESTDIR (cpack).
install(CODE [[
  set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${bin}")
  message(STATUS "Installing: ${bin}/axilo2012 -> ../lib/axilo2012/axilo2012")
  file(CREATE_LINK ../lib/axilo2012/axilo2012 "${bin}/axilo2012" SYMBOLIC)
]])

set(CPACK_PACKAGE_NAME axilo2012)
set(CPACK_PACKAGE_VENDOR "Axilo")
set(CPACK_PACKAGE_CONTACT "Axilo developers <axilo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Axial capacity and short-term settlement of drilled shafts under axial loading")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt libraries the program links, worked out from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The graphs' serif font and Qt's platform plugins for a real display.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
# The package carries no debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
