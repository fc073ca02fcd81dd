# The Debian package, built by `cpack -G DEB` (or the `package` target) from
# the install rules in cmake/Install.cmake.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ORVA_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The ORVA-Edit developers")
set(ORVA_PACKAGE_MAINTAINER "The ORVA-Edit developers" CACHE STRING
    "Maintainer field of the Debian package: name <address> of whoever releases it")
set(CPACK_PACKAGE_CONTACT "${ORVA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and remote control for ORVA network mixers")
set(CPACK_PACKAGE_DESCRIPTION
"ORVA-Edit is the control surface of the ORVA family of small network
mixers, which have no screen of their own. It finds the mixer on the local
network, mirrors its parameters over OSC/UDP in both directions, and edits
the same parameter set offline when no mixer is connected.

The package also holds orva-cli, a command-line companion for scripting and
backups, and orva-mixer-sim, a mixer simulator for working without
hardware.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link are found by dpkg-shlibdeps; the fonts the
# editor draws its texts with are looked up at run time and need naming.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# No maintainer scripts: the menu and icon caches are refreshed by the
# triggers of the packages that own them.

include(CPack)
