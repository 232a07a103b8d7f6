# The Python module's own Debian package, python3-sorafumi_<version>_amd64.deb:
# the module of component "python" (python/CMakeLists.txt), beside the
# packages of include(CPack), from a CPack configuration of its own:
#   cpack --config <build>/CPackPythonConfig.cmake
include(GNUInstallDirs)

if(NOT DEFINED SORAFUMI_SOVERSION)
  message(FATAL_ERROR "the Python package needs the library's SORAFUMI_SOVERSION")
endif()
set(SORAFUMI_PYTHON_PACKAGE python3-sorafumi)

# Every package carries the licence and the changelog in its own doc folder.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SORAFUMI_PYTHON_PACKAGE} COMPONENT python EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SORAFUMI_PYTHON_PACKAGE} COMPONENT python EXCLUDE_FROM_ALL)

# The module's Python: this minor version and no other (the file name
# carries its ABI).
math(EXPR python_next_minor_number "${Python_VERSION_MINOR} + 1")
set(SORAFUMI_PYTHON_DEPENDS
    "libsorafumi${SORAFUMI_SOVERSION} (>= ${PROJECT_VERSION}), python3 (>= ${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}~), python3 (<< ${Python_VERSION_MAJOR}.${python_next_minor_number})")

set(SORAFUMI_PYTHON_SUMMARY "almanac of the Japanese calendar - Python 3 module")
set(SORAFUMI_PYTHON_DESCRIPTION "The module sorafumi answers, for a civil date from 667 BC to AD 2050 or a
date written in the Japanese calendar, what the Sorafumi almanac shows: the
date in the old lunisolar calendar, the era and the emperor's year, the
weekday, rokuyou, the sexagenary names, the lunar mansion and the national
holiday. For a year, its solar terms and lunar phases (listed and true),
holidays and seasonal days. Whole columns of dates convert at once.

Every answer is plain Python data, equal to the JSON of sorafumi-cli.")

# Written once the whole tree has been read: the maintainer is set with the
# other packages' settings.
set_property(GLOBAL PROPERTY SORAFUMI_PYTHON_PACKAGE_SETTINGS
             "${SORAFUMI_PYTHON_PACKAGE}" "${SORAFUMI_PYTHON_DEPENDS}" "${SORAFUMI_PYTHON_SUMMARY}"
             "${SORAFUMI_PYTHON_DESCRIPTION}")
function(sorafumi_write_python_package_config)
  get_property(settings GLOBAL PROPERTY SORAFUMI_PYTHON_PACKAGE_SETTINGS)
  list(GET settings 0 SORAFUMI_PYTHON_PACKAGE)
  list(GET settings 1 SORAFUMI_PYTHON_DEPENDS)
  list(GET settings 2 SORAFUMI_PYTHON_SUMMARY)
  list(GET settings 3 SORAFUMI_PYTHON_DESCRIPTION)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/python_package_config.cmake.in
                 ${CMAKE_BINARY_DIR}/CPackPythonConfig.cmake @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL sorafumi_write_python_package_config)
