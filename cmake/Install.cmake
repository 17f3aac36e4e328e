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
# The sample project, for the user's manual's worked example.
install(FILES ${CMAKE_SOURCE_DIR}/engine/tests/fixtures/sample/sample.axd
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/axilo2012/samples)

# The changelog, the copyright and the manual page, compressed as Debian
# wants them (gzip -9, no name or time in the header).
set(AXILO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(AXILO_PACKAGING_GZ)
foreach(pair "changelog|changelog.gz" "axilo2012.1|axilo2012.1.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT ${AXILO_PACKAGING_OUT}/${to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${AXILO_PACKAGING_OUT}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/packaging/${from} ${AXILO_PACKAGING_OUT}/${to}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${from}
    VERBATIM)
  list(APPEND AXILO_PACKAGING_GZ ${AXILO_PACKAGING_OUT}/${to})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${AXILO_PACKAGING_GZ})
install(FILES ${AXILO_PACKAGING_OUT}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/axilo2012)
install(FILES ${AXILO_PACKAGING_OUT}/axilo2012.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# bin/axilo2012 -> ../lib/axilo2012/axilo2012, also under DESTDIR (cpack).
install(CODE [[
  set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${bin}")
  message(STATUS "Installing: ${bin}/axilo2012 -> ../lib/axilo2012/axilo2012")
  file(CREATE_LINK ../lib/axilo2012/axilo2012 "${bin}/axilo2012" SYMBOLIC)
]])

set(CPACK_PACKAGE_NAME axilo2012)
set(CPACK_PACKAGE_VENDOR "Axilo")
set(CPACK_PACKAGE_CONTACT "Axilo developers <developers@axilo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Axial capacity and short-term settlement of drilled shafts under axial loading")
set(CPACK_PACKAGE_DESCRIPTION [[
A desktop program for geotechnical foundation design. It computes the side,
base and total resistance of drilled shafts (bored piles, straight or belled)
in layered soil and rock, in compression or in uplift, over a range of lengths
and stem diameters, for allowable stress design or load and resistance factor
design, and the load-settlement curve of each diameter.
Projects are entered in data windows and soil-layer tables; the results are a
text report and graphs that can be zoomed, printed and saved as pictures. The
user's and technical manuals come with the program.]])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The graphs' serif font, Qt's platform plugins for a real display, and
# xdg-open, which opens the manuals and web addresses; the libraries the
# program and the engine link are added when cpack runs (below).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "evince | pdf-viewer")
# CPack's own library dependencies (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) would
# also give the package maintainer scripts that run ldconfig, for an engine
# in a private folder where the dynamic linker never looks: the package has
# no scripts, and dpkg-shlibdeps is asked directly instead.
set(CPACK_AXILO_SHLIBDEPS_FOLDER ${AXILO_PACKAGING_OUT}/shlibdeps)
file(GENERATE OUTPUT ${AXILO_PACKAGING_OUT}/PackageDepends.cmake
     INPUT ${CMAKE_CURRENT_LIST_DIR}/PackageDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${AXILO_PACKAGING_OUT}/PackageDepends.cmake)
# The package carries no debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
