# Installing: `cmake --install build --prefix <folder>` gives a program folder that runs from where
# it is put (pictures, forms and version block are inside the program file):
#   <folder>/bin/VEXA-TOLM                                   the program; VEXA.act is written beside it
#   <folder>/share/applications/vexa-tolm.desktop            desktop entry, naming the program by its full path
#   <folder>/share/icons/hicolor/scalable/apps/vexa-tolm.svg the program's icon
#   <folder>/share/vexa-tolm/fonts/                          the program's fonts, copied from fonts-wine
# `cpack` (in the build folder) packs the same folder as a .tar.gz, whose desktop entry names the
# program under /opt/VEXA-TOLM, where the archive is meant to be unpacked, and makes a Debian
# package of the program under /opt/VEXA-TOLM with its desktop entry and icon where the desktop
# finds them (see packaging/debian/postinst for where the layout file goes).
include(GNUInstallDirs)

# Where the archive is unpacked and the Debian package installs.
set(VEXA_PACKAGE_PREFIX /opt/VEXA-TOLM)

install(TARGETS VEXA-TOLM RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/src/images/appicon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME vexa-tolm.svg COMPONENT menu)

# The desktop entry needs the program's full path, known only when installing.
install(CODE "
  set(VEXA_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/VEXA-TOLM\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/vexa-tolm.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/packaging/vexa-tolm.desktop\" @ONLY)
  file(INSTALL \"${PROJECT_BINARY_DIR}/packaging/vexa-tolm.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
" COMPONENT menu)

# The program's own fonts travel with the program folder (src/shell/ProgramFonts.h); they are
# free, metric-compatible versions from Debian's fonts-wine (tools/deps.sh installs it).
find_path(VEXA_FONTS_DIR ms_sans_serif.ttf PATHS /usr/share/wine/fonts NO_DEFAULT_PATH)
if(VEXA_FONTS_DIR AND EXISTS ${VEXA_FONTS_DIR}/tahoma.ttf)
  install(FILES ${VEXA_FONTS_DIR}/ms_sans_serif.ttf ${VEXA_FONTS_DIR}/tahoma.ttf
          DESTINATION ${CMAKE_INSTALL_DATADIR}/vexa-tolm/fonts COMPONENT fonts)
else()
  message(WARNING "fonts-wine is not installed: the program folder gets no fonts of its own "
                  "and the program falls back to DejaVu Sans (tools/deps.sh installs fonts-wine)")
endif()

# Only in the Debian package: the desktop entry and icon where the desktop looks for them, and the
# layout file's place, a link into /var/lib/vexa-tolm, which the package's postinst makes writable
# for the group vexa-tolm. The package takes its fonts from fonts-wine instead of carrying copies.
set(VEXA_EXEC ${VEXA_PACKAGE_PREFIX}/${CMAKE_INSTALL_BINDIR}/VEXA-TOLM)
configure_file(packaging/vexa-tolm.desktop.in packaging/debian/vexa-tolm.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/debian/vexa-tolm.desktop
        DESTINATION /usr/share/applications COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/src/images/appicon.svg
        DESTINATION /usr/share/icons/hicolor/scalable/apps RENAME vexa-tolm.svg COMPONENT debian EXCLUDE_FROM_ALL)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK /var/lib/vexa-tolm/VEXA.act
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/VEXA.act\" SYMBOLIC)
" COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_NAME VEXA-TOLM)
set(CPACK_PACKAGE_VENDOR "VEXA-TOLM developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RF immunity and emission test software")
set(CPACK_PACKAGE_DESCRIPTION "A desktop program for radio-frequency immunity and emission testing in an \
electromagnetic-compatibility laboratory. Demonstration pre-release: the whole user interface can be \
worked through, while most commands do nothing yet.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_INSTALL_PREFIX ${VEXA_PACKAGE_PREFIX})
# Staged through DESTDIR, so that the desktop entries name the program where it will stand.
set(CPACK_SET_DESTDIR ON)
# Without debugging data; the version block is a section of its own and stays.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME VEXA-TOLM-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# The archive holds the whole default install; the Debian package its own selection, in one package.
set(CPACK_COMPONENTS_ALL program debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_PACKAGE_NAME vexa-tolm)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VEXA-TOLM developers <vexa-tolm@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries as the program file names them (dpkg-shlibdeps), the fonts, and addgroup for postinst.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, adduser")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/debian/postinst ${PROJECT_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
