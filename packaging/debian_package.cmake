# `make package`: a Debian package of the installation (packaging/CMakeLists.txt),
# named sorafumi_<version>_amd64.deb.
set(SORAFUMI_MAINTAINER "Sorafumi maintainers <maintainers@users.noreply.c-seed-1ebeddb2.example>"
    CACHE STRING "Maintainer of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorafumi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Sorafumi developers")
set(CPACK_PACKAGE_CONTACT ${SORAFUMI_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop almanac of the Japanese calendar")
set(CPACK_PACKAGE_DESCRIPTION
"Sorafumi shows, for a civil date from 667 BC to AD 2100, the era and the
year of the emperor, the date in the old lunisolar calendar, the weekday,
the rokuyou, the sexagenary names and the lunar mansion; the year's 24 solar
terms and lunar phases to the second; and a grid of the lunar year, one
column per month.

The command sorafumi-cli prints the same almanac as text, JSON or a PNG
image, without a display.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_notes.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SORAFUMI_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the rest is read at run time: the
# font every text is drawn in, Qt's own Japanese texts and the ephemeris data.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n, swe-basic-data")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
