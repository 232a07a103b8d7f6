# `make package`: the Debian packages of the installation, split the Debian
# way: sorafumi_<version>_amd64.deb (the programs, packaging/CMakeLists.txt),
# libsorafumiN_<version>_amd64.deb (the shared library) and
# libsorafumi-dev_<version>_amd64.deb (headers, .so link, pkg-config file and
# CMake package; lib/CMakeLists.txt).
set(SORAFUMI_MAINTAINER "Sorafumi maintainers <maintainers@users.noreply.c-seed-1ebeddb2.example>"
    CACHE STRING "Maintainer of the Debian package")

# The last year the almanac covers, as the calendar states it.
file(STRINGS ${CMAKE_SOURCE_DIR}/calendar/accepted_ranges.h year_range_line REGEX "kYearRange\\{")
string(REGEX MATCH "kYearRange\\{(-?[0-9]+), *([0-9]+)\\}" year_range_match "${year_range_line}")
set(SORAFUMI_LAST_YEAR ${CMAKE_MATCH_2})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorafumi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Sorafumi developers")
set(CPACK_PACKAGE_CONTACT ${SORAFUMI_MAINTAINER})
# Each package's description, its synopsis first. CPack would put one summary
# before all three, so none is set.
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "desktop almanac of the Japanese calendar
Sorafumi shows, for a civil date from 667 BC to AD ${SORAFUMI_LAST_YEAR}, the era and the
year of the emperor, the date in the old lunisolar calendar, the weekday,
the rokuyou, the sexagenary names and the lunar mansion; the year's 24 solar
terms and lunar phases to the second; and a grid of the lunar year, one
column per month.
.
The command sorafumi-cli prints the same almanac as text, JSON or a PNG
image, without a display, and converts columns of dates in a batch.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_notes.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs library development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME sorafumi)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libsorafumi${SORAFUMI_SOVERSION})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libsorafumi-dev)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SORAFUMI_MAINTAINER})
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the rest is read at run time: the
# font every text is drawn in, Qt's own Japanese texts and the ephemeris data.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n, swe-basic-data")
# The library reads the ephemeris files too; the -dev package is for exactly
# this build of it.
set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "swe-basic-data")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "libsorafumi${SORAFUMI_SOVERSION} (= ${PROJECT_VERSION})")
# The library's package says which versions a program built against it needs
# (its shlibs file), and has dpkg's trigger run ldconfig rather than calling
# it from maintainer scripts.
set(shlibs ${CMAKE_BINARY_DIR}/packaging/library-control/shlibs)
set(triggers ${CMAKE_BINARY_DIR}/packaging/library-control/triggers)
file(WRITE ${shlibs}
     "libsorafumi ${SORAFUMI_SOVERSION} libsorafumi${SORAFUMI_SOVERSION} (>= ${PROJECT_VERSION})\n")
file(WRITE ${triggers} "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA "${shlibs};${triggers}")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/library_depends.cmake)
# CPack passes on only its own variables.
set(CPACK_SORAFUMI_LIBRARY_FILE ${CMAKE_BINARY_DIR}/lib/libsorafumi.so.${PROJECT_VERSION})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_MULTIARCH same)

set(CPACK_DEBIAN_LIBRARY_DESCRIPTION "almanac of the Japanese calendar - shared library
libsorafumi answers, for a civil date from 667 BC to AD ${SORAFUMI_LAST_YEAR}, what the
Sorafumi almanac shows: the date in the old lunisolar calendar, the era and
the emperor's year, the weekday, rokuyou, the sexagenary names and the lunar
mansion, the national holiday; for a year, its solar terms and lunar phases
(traditional and true), holidays and seasonal days; and the rising and
setting of the Sun and the Moon. It also reads dates written in the Japanese
calendar.
.
This package holds the shared library.")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "almanac of the Japanese calendar - development files
libsorafumi answers, for a civil date from 667 BC to AD ${SORAFUMI_LAST_YEAR}, what the
Sorafumi almanac shows: the date in the old lunisolar calendar, the era and
the emperor's year, the weekday, rokuyou, the sexagenary names and the lunar
mansion, the national holiday; for a year, its solar terms and lunar phases,
holidays and seasonal days; and the rising and setting of the Sun and the
Moon.
.
This package holds the C++ headers, the pkg-config file and the CMake
package (find_package(Sorafumi)) to build programs with the library.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
