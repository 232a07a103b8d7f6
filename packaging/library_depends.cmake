# Read by CPack when it runs: the library package's dependencies, from
# dpkg-shlibdeps on the built library, as CPack's own search would give them.
# CPack's search stays off for that package (debian_package.cmake) because it
# would also add maintainer scripts that call ldconfig, which the package's
# dpkg trigger does instead.
set(work ${CPACK_TOPLEVEL_DIRECTORY}/library-shlibdeps)
file(MAKE_DIRECTORY ${work}/debian)
file(WRITE ${work}/debian/control "Source: sorafumi\n\nPackage: libsorafumi\nArchitecture: any\n")
execute_process(COMMAND dpkg-shlibdeps -O "${CPACK_SORAFUMI_LIBRARY_FILE}"
                WORKING_DIRECTORY ${work} OUTPUT_VARIABLE found RESULT_VARIABLE failed
                ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR NOT found MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies of ${CPACK_SORAFUMI_LIBRARY_FILE}: ${errors}")
endif()
set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "${CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
