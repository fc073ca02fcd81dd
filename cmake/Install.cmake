# What `cmake --install` puts where, in the layout a desktop expects: the
# programs in bin, the menu entry, icons, AppStream metadata, manual pages and
# the copyright. The Debian package (cmake/Package.cmake) is built from exactly
# these rules.

include(GNUInstallDirs)

# The application's identity on the desktop: desktop entry, metainfo and icon
# share this name, which is how software centres tie them together.
set(ORVA_APP_ID org.orvaedit.ORVAEdit)
set(ORVA_PACKAGE_NAME orva-edit)
set(ORVA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS ORVA-Edit orva-cli orva-mixer-sim
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${ORVA_PACKAGING_DIR}/${ORVA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metadata's newest release is the project's version.
configure_file(${ORVA_PACKAGING_DIR}/${ORVA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${ORVA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${ORVA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(ORVA_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ORVA_PACKAGING_DIR}/icons/orva-edit.svg
        DESTINATION ${ORVA_ICON_DIR}/scalable/apps RENAME ${ORVA_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${ORVA_PACKAGING_DIR}/icons/hicolor/orva-edit-${size}.png
            DESTINATION ${ORVA_ICON_DIR}/${size}x${size}/apps RENAME ${ORVA_APP_ID}.png)
endforeach()

# Manual pages and the changelog are compressed where they land, as Debian's
# policy asks; man and zless read them either way.
function(orva_install_compressed source destination)
    get_filename_component(name ${source} NAME)
    install(FILES ${source} DESTINATION ${destination})
    install(CODE "execute_process(COMMAND gzip -9nf
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${name}\"
        COMMAND_ERROR_IS_FATAL ANY)")
endfunction()

foreach(page ORVA-Edit.1 orva-cli.1 orva-mixer-sim.1)
    orva_install_compressed(${ORVA_PACKAGING_DIR}/man/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(ORVA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${ORVA_PACKAGE_NAME})
install(FILES ${ORVA_PACKAGING_DIR}/copyright DESTINATION ${ORVA_DOC_DIR})
orva_install_compressed(${ORVA_PACKAGING_DIR}/changelog ${ORVA_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/cli.md ${PROJECT_SOURCE_DIR}/docs/simulator.md
        DESTINATION ${ORVA_DOC_DIR})

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
